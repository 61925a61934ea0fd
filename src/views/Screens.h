#pragma once

#include "model/Navigation.h"

#include <memory>

class MobileView;

/// What stands behind a screen's name.
struct ScreenEntry {
    Screen screen;
    std::unique_ptr<MobileView> (*createView)();
    /// The layout's path below src/views/.
    const char* layout;
};

const ScreenEntry& entryOf(Screen screen);
