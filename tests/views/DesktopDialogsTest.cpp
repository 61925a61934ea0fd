/*
 * Checks how the file dialog and the message box share the keyboard with the screen beneath, when
 * Qt draws them inside the window. A test opens a screen, brings up a dialog, waits for it to take
 * the focus and then presses Escape to see who reacts. Waiting first matters, since an early
 * Escape would go to the screen.
 */
#include "platform/desktop/DesktopDialogs.h"
#include "views/support/ScreenTest.h"

namespace {

/// Offscreen there is no desktop to lend a dialog, so Qt draws its own inside the window.
class DesktopDialogs : public ScreenTest {
protected:
    // A dialog is recognised by the focus: some item has it, but neither the frame with the screen
    // in it nor the window's bare content item.
    bool showsDialog() const
    {
        const QQuickItem* focus = window().activeFocusItem();
        return focus && !item("frame").hasActiveFocus() && focus != window().contentItem();
    }

    /// What every visible text in the window says, dialogs drawn inside it included.
    QStringList textsInWindow() const
    {
        QStringList texts;
        // A std::function, because a lambda held by `auto` cannot name itself in order to recurse.
        std::function<void(const QQuickItem*)> collect = [&](const QQuickItem* item) {
            // Leaves out the whole branch beneath a hidden item.
            if (!item->isVisible())
                return;
            if (const QString text = item->property("text").toString(); !text.isEmpty())
                texts.append(text);
            for (const QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(window().contentItem());
        return texts;
    }

    // The first Escape must close the dialog and leave the screen alone. The second must reach the
    // screen, which shows that the focus came back.
    void expectEscapeToCloseItAndThenToGoBack()
    {
        ASSERT_TRUE(eventually([this] { return showsDialog(); }));
        press(Qt::Key_Escape);
        settle();
        EXPECT_EQ(screen(), "SoloView");
        press(Qt::Key_Escape);
        EXPECT_EQ(screen(), "InitView");
    }
};

TEST_F(DesktopDialogs, TheFileDialogHandsTheKeyboardBack)
{
    open(Screen::SoloView);
    QObject owner;
    // Escape chooses no photo, so a call of this callback is a failure.
    DesktopPhotoLibrary().browse(&owner, [](const QByteArray&) { ADD_FAILURE(); });
    expectEscapeToCloseItAndThenToGoBack();
}

TEST_F(DesktopDialogs, TheFileDialogGoesWithAScreenThatIsTakenAway)
{
    Installed<DesktopPhotoLibrary> library;
    dialer.isBlackHole = true;
    open(Screen::ProfileView);
    tap("chooseBtn");
    ASSERT_TRUE(eventually([this] { return showsDialog(); }));
    open(Screen::LoggedLobbyView); // As when the connection drops.
    // Had the dialog stayed, it would have swallowed this key. Instead the new screen gets it and
    // goes back.
    press(Qt::Key_Escape);
    EXPECT_EQ(screen(), "LoginLobbyView");
}

TEST_F(DesktopDialogs, TheFileDialogSpeaksTheInterfaceLanguage)
{
    Installed<DesktopPhotoLibrary> library;
    dialer.isBlackHole = true;
    open(Screen::ProfileView);
    // The words of Qt's own catalogues.
    const std::pair<const char*, const char*> cancels[] = {
        {"en", "Cancel"}, {"ru", "Отмена"}, {"de", "Abbrechen"}, {"en", "Cancel"}};
    // English comes up again at the end, to show that a translation can also be taken off after
    // others were in use.
    for (const auto& [lang, cancel] : cancels) {
        Texts::setLang(lang);
        tap("chooseBtn");
        ASSERT_TRUE(eventually([this] { return showsDialog(); }));
        EXPECT_THAT(textsInWindow(), testing::Contains(cancel)) << lang;
        press(Qt::Key_Escape);
    }
}

TEST_F(DesktopDialogs, TheMessageBoxHandsItBackAndMayOutliveTheWindow)
{
    open(Screen::SoloView);
    DesktopMessageBoxes boxes;
    boxes.show("You are banned");
    expectEscapeToCloseItAndThenToGoBack();
    boxes.show("You are banned");
    // The second box is still open when the window goes, and `boxes` is destroyed after that.
    stop();
}

} // namespace
