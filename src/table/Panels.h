#pragma once

#include "client/core/utils/Observable.h"

/// Which of the table's menus and panels are open.
class Panels : public QObject {
    Q_OBJECT
    OBSERVABLE(bool, additionalMenuVisible, setAdditionalMenuVisible, false)
    /// The vowel and the consonant bag.
    OBSERVABLE(bool, showOtherBags, setShowOtherBags, false)
    EDITABLE(bool, showHistory, setShowHistory, false)
    EDITABLE(bool, showDictionary, setShowDictionary, false)
    EDITABLE(bool, showChat, setShowChat, false)
    /// The extras on offer, and the two that can be bought.
    EDITABLE(bool, showVIP, setShowVIP, false)
    EDITABLE(bool, showBag, setShowBag, false)
    EDITABLE(bool, showOthers, setShowOthers, false)

public:
    /// Any tap but one on its own button closes a menu.
    Q_INVOKABLE void onGlobalClick() { setMenus(false, false); }
    Q_INVOKABLE void onMenuButton() { setMenus(!additionalMenuVisible(), false); }
    void toggleOtherBags() { setMenus(false, !showOtherBags()); }

private:
    void setMenus(bool additional, bool bags)
    {
        setAdditionalMenuVisible(additional);
        setShowOtherBags(bags);
    }
};
