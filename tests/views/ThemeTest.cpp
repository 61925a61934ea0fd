/*
 * Builds single controls from snippets of QML on top of a running screen and checks their
 * pictures, texts and pixels. A test hands its snippet to place(), which swaps the previous
 * control for the new one and lets time advance; from then on the control is found under the
 * object name "control" and its parts under paths below that. Pictures are compared by file name,
 * colours by grabbing the window, so a state has to be set, and an animation run out, before the
 * grab.
 */
#include "views/controls/WebPicture.h"
#include "views/support/ScreenTest.h"

#include <QBuffer>
#include <QQmlEngine>
#include <QTest>

namespace {

class Theme : public ScreenTest {
protected:
    /// Puts one control on the main menu.
    QQuickItem& place(const QByteArray& control)
    {
        // Further calls in the same test reuse the screen that is already open.
        if (!app)
            open(Screen::InitView);
        QQmlComponent component(qmlEngine(navigator().currentLayout()));
        // The snippet follows the import on a line of its own, so it may begin with imports too,
        // as the panel test does. It has to compile and have an item as its root, since the result
        // is used without a check.
        component.setData("import Quillory\n" + control, QUrl("qrc:/Probe.qml"));
        // The new control is created first, then the old one is deleted, and only then is the name
        // given, so one item at a time is called "control". References from an earlier place()
        // dangle from here on.
        m_control.reset(qobject_cast<QQuickItem*>(component.create()));
        m_control->setObjectName("control");
        // This sets the visual parent only; m_control stays the owner.
        m_control->setParentItem(navigator().currentLayout());
        advance();
        return *m_control;
    }

    // An empty source gives an empty name, which is how a skin without a picture for a state shows
    // up.
    QString face() const
    {
        return QFileInfo(item("control/face").property("source").toUrl().path()).baseName();
    }

private:
    std::unique_ptr<QQuickItem> m_control;
};

TEST_F(Theme, EverySkinHasItsFaces)
{
    // The names stand in the order up, pressed, disabled. A trailing blank, as in "joinUp joinDown
    // ", means that the third name is empty, because join() still puts a blank before it.
    const std::pair<const char*, const char*> skins[] = {
        {"MainButton", "mainUp mainDown mainDisabled"},
        {"MainBlueButton", "blueUp blueDown mainDisabled"},
        {"MainRedButton", "mainUpRed mainDownRed mainDisabled"},
        {"OrangeButton", "mainUp3 mainDown3 mainDisabled"},
        {"BlueButton", "mainUp2 mainDown2 mainDisabled"},
        {"YellowButton", "mainUp4 mainDown4 mainDisabled"},
        {"NewTableButton", "mainUp2 mainDown2 mainDisabled"},
        {"ShowTablesButton", "mainUp3 mainDown3 mainDisabled"},
        {"GeneralButton", "generalUp generalDown generalDisabled"},
        {"GoogleButton", "generalUp generalDown generalDisabled"},
        {"AppleButton", "generalUp generalDown generalDisabled"},
        {"JoinButton", "joinUp joinDown "},
        {"UnJoinButton", "unjoinUp unjoinDown "},
    };
    for (const auto& [skin, faces] : skins) {
        QQuickItem& button = place(skin + QByteArray(" { y: 300 }"));
        QStringList seen{face()};
        QTest::mousePress(&window(), Qt::LeftButton, {}, pointOf(button));
        // Has to be read while the button is held; the release comes before disabling, so the
        // third face is that of a button at rest.
        seen << face();
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, pointOf(button));
        button.setEnabled(false);
        seen << face();
        EXPECT_EQ(seen.join(' '), faces) << skin;
    }
}

TEST_F(Theme, ADisabledIconTakesTheColourOfTheLabel)
{
    // The three coloured skins show a disabled icon as it is.
    place("OrangeButton { text: 'PLAY'; icon.source: IconsLib.menuOnline; enabled: false }");
    EXPECT_TRUE(shows("control/iconDisplay"));
    EXPECT_FALSE(shows("control/disabledIcon"));

    // The first two skins get neither text nor icon here, so what they show is their own. Each
    // string leaves its brace open for the rest added below.
    for (const char* skin : {"NewTableButton {", "ShowTablesButton {",
                             "MainButton { text: 'PLAY'; icon.source: IconsLib.menuOnline;"}) {
        QQuickItem& button = place(skin + QByteArray(" y: 300; width: 400; enabled: false }"));
        const QImage shot = window().grabWindow();
        const QColor face = shot.pixelColor(pointOf(button, {0.03, 0.5}));
        // Sums the differences of the channels, from 0 to 765: (10,20,30) and (20,20,0) are 10 + 0
        // + 30 = 40 apart.
        const auto distance = [](QColor one, QColor other) {
            return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green())
                   + std::abs(one.blue() - other.blue());
        };
        // What stands out most from the face: where the part covers its pixels wholly.
        const auto inkOf = [&](const QString& part) {
            const QQuickItem& shown = item("control/" + part);
            // Scene units serve as pixel positions, which needs a grab of one pixel per unit.
            // QRect's bottom() and right() still belong to the area, hence the <= in the loops.
            const QRect area = shown.mapRectToScene(shown.boundingRect()).toAlignedRect();
            // A part that draws nothing keeps the colour of the face and so fails the checks
            // below.
            QColor ink = face;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (distance(shot.pixelColor(x, y), face) > distance(ink, face))
                        ink = shot.pixelColor(x, y);
                }
            }
            return ink;
        };
        const QColor label = inkOf("labelDisplay");
        // Without this check, a label and a symbol that are both invisible would count as equal.
        EXPECT_GT(distance(label, face), 60) << skin;
        EXPECT_LE(distance(inkOf("symbol"), label), 24) << skin;
    }
}

TEST_F(Theme, SwitchesNameTheirPosition)
{
    Texts::setLang("de");
    for (const auto& [skin, texts] : {std::pair{"MyToggleSwitchSkin {}", "NEIN JA"},
                                      {"SexToggleSwitchSkin {}", "Weiblich Männlich"}}) {
        place(skin);
        const QString off = textsIn("control");
        tap("control");
        EXPECT_EQ(off + ' ' + textsIn("control"), texts);
    }
}

TEST_F(Theme, ADisabledPanelOrSwitchIsDimmedAsAWhole)
{
    // On black, each part at half opacity would let the parts under it show.
    const auto colourAt = [&](const QString& path, QPointF fraction) {
        // Each call grabs anew, so the colour is that of the state at the time of the call.
        return window().grabWindow().pixelColor(pointOf(item(path), fraction)).name();
    };
    place(R"(import QtQuick
    Rectangle {
        y: 200; width: 500; height: 400; color: "black"
        MobilePanelSkin { objectName: "panel"; x: 50; y: 50; width: 400; height: 300; enabled: false }
        MyToggleSwitchSkin { objectName: "switch"; x: 50; y: 360; enabled: false }
    })");
    const QString bar = "control/panel/titleDisplay";
    // Two heights of the same title bar: if the bar were translucent by itself, differences
    // beneath it would show as different colours.
    EXPECT_EQ(colourAt(bar, {0.9, 0.1}), colourAt(bar, {0.9, 0.9}));

    QQuickItem& toggle = item("control/switch");
    // The knob is looked for at 20% of the width when off and, after time to move, at 80% when on.
    const QString offKnob = colourAt("control/switch", {0.2, 0.5});
    toggle.setProperty("checked", true);
    advance(200ms);
    EXPECT_EQ(colourAt("control/switch", {0.8, 0.5}), offKnob);
}

TEST_F(Theme, AnAvatarShowsOnlyAPictureFromTheWeb)
{
    QQuickItem& avatar = place("AvatarImageSkin { y: 300 }");
    const auto colour = [&] {
        return window().grabWindow().pixelColor(pointOf(avatar, {0.5, 0.15}));
    };
    const QColor fallback = colour();

    for (const char* address : {"file:///etc/passwd", "qrc:/assets/quillory.png"}) {
        avatar.setProperty("address", address);
        EXPECT_EQ(avatar.property("status"), WebPicture::Invalid);
    }
    EXPECT_TRUE(web.requests.isEmpty());

    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QBuffer png;
    red.save(&png, "png");
    // The second address replaces the first before any reply. The late, unreadable answer to the
    // first must then leave the indicator running for the second.
    avatar.setProperty("address", "https://host/stale.jpg");
    avatar.setProperty("address", "https://host/red.jpg");
    web.reply("no picture", "stale");
    EXPECT_TRUE(shows("progressIndicator"));
    web.reply(png.data());
    EXPECT_EQ(colour(), Qt::red);

    avatar.setProperty("address", "https://host/broken.jpg");
    web.reply("no picture");
    // A picture that cannot be read brings back the fallback, not the red one shown before.
    EXPECT_EQ(colour(), fallback);
}

} // namespace
