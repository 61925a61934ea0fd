/*
 * Ties each screen id to the function that makes its view and to the layout that displays it. The
 * navigator looks up the entry, creates and shows the view, then loads the layout with that view
 * as a property. A new screen needs a row here, or opening it throws. Screens may share a layout,
 * as the solo and pass-to-play ones do, and differ by their view alone.
 */
#include "views/Screens.h"

#include "platform/UncaughtErrors.h"
#include "views/account/LoginLobbyView.h"
#include "views/account/LostPasswordView.h"
#include "views/account/ProfileView.h"
#include "views/account/RegisterLobbyView.h"
#include "views/account/StatsView.h"
#include "views/game/TavlenGameView.h"
#include "views/lobby/EnterPasswordView.h"
#include "views/lobby/LoggedLobbyView.h"
#include "views/lobby/NewTableView.h"
#include "views/lobby/TablesView.h"
#include "views/lobby/WaitingOpenView.h"
#include "views/menu/InitView.h"
#include "views/menu/IntroView.h"
#include "views/menu/LocalSetupViews.h"

#include <stdexcept>

namespace {

// Each view type gives a plain function whose address fits in a constexpr table, so no view is
// built until its entry is used.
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
    {Screen::LoginLobbyView, create<LoginLobbyView>, "account/LoginLobbyLayout.qml"},
    {Screen::LostPasswordView, create<LostPasswordView>, "account/LostPasswordLayout.qml"},
    {Screen::ProfileView, create<ProfileView>, "account/ProfileLayout.qml"},
    {Screen::RegisterLobbyView, create<RegisterLobbyView>, "account/RegisterLobbyLayout.qml"},
    {Screen::StatsView, create<StatsView>, "account/StatsLayout.qml"},
    {Screen::EnterPasswordView, create<EnterPasswordView>, "lobby/EnterPasswordLayout.qml"},
    {Screen::LoggedLobbyView, create<LoggedLobbyView>, "lobby/LoggedLobbyLayout.qml"},
    {Screen::NewTableView, create<NewTableView>, "lobby/NewTableLayout.qml"},
    {Screen::TablesView, create<TablesView>, "lobby/TablesLayout.qml"},
    {Screen::WaitingOpenView, create<WaitingOpenView>, "lobby/WaitingOpenLayout.qml"},
};

} // namespace

const ScreenEntry& entryOf(Screen screen)
{
    // The order of rows does not matter, and the table is static, so the returned reference stays
    // valid.
    for (const ScreenEntry& entry : SCREENS) {
        if (entry.screen == screen)
            return entry;
    }
    // The navigator looks up the entry before it touches its pages, so the current screen stays as
    // it was.
    throw std::logic_error("No such screen");
}
