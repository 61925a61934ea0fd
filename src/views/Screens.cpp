#include "views/Screens.h"

#include "platform/UncaughtErrors.h"
#include "views/game/TavlenGameView.h"
#include "views/menu/InitView.h"
#include "views/menu/IntroView.h"
#include "views/menu/LocalSetupViews.h"

#include <stdexcept>

namespace {

template <typename View>
std::unique_ptr<MobileView> create()
{
    return std::make_unique<Guarded<View>>();
}

constexpr ScreenEntry SCREENS[] = {
    {Screen::IntroView, create<IntroView>, "menu/IntroLayout.qml"},
    {Screen::InitView, create<InitView>, "menu/InitLayout.qml"},
    {Screen::SoloView, create<SoloView>, "menu/LocalSetupLayout.qml"},
    {Screen::PassToPlayView, create<PassToPlayView>, "menu/LocalSetupLayout.qml"},
    {Screen::TavlenGameView, create<TavlenGameView>, "game/TavlenGameLayout.qml"},
};

} // namespace

const ScreenEntry& entryOf(Screen screen)
{
    for (const ScreenEntry& entry : SCREENS) {
        if (entry.screen == screen)
            return entry;
    }
    throw std::logic_error("No such screen");
}
