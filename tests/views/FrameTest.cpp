/*
 * Tests the frame around the screens: start-up, crash reports, slides between screens, pop-ups and
 * sound. Time moves when a test advances the clock, so a slide can be halted halfway and examined.
 * The web, the adverts, the audio and the device are doubles that record their calls, and most
 * checks compare those records. Real waiting is left to the window's activation.
 */
#include "Config.h"
#include "client/core/utils/UtilsAPI.h"
#include "utils/SoundUtils.h"
#include "views/support/ScreenTest.h"

#include <QQmlEngine>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using StartUp = ScreenTest;

TEST_F(StartUp, SetsEverythingUpOnce)
{
    start();
    advance(1s);
    EXPECT_TRUE(device.isKeptAwake);
    EXPECT_THAT(adverts.calls, ElementsAre("initialise", "tracking", "identifier"));
    EXPECT_THAT(audio.played, ElementsAre("musicPlay"));
    EXPECT_EQ(audio.lastVolume, 0.8);
}

TEST_F(StartUp, AdvertsNeverStandInTheWay)
{
    // Each row names a flag to flip and the advert calls that are still expected after that.
    const std::pair<bool RecordingAdverts::*, QStringList> cases[] = {
        {&RecordingAdverts::allowsTracking, {"initialise", "tracking"}},
        {&RecordingAdverts::isBroken, {"initialise"}},
        {&RecordingAdverts::supported, {}},
    };
    for (const auto& [flag, calls] : cases) {
        // The flips add up, as none is undone. The rows must therefore go from the longest list of
        // calls to the shortest: with `supported` flipped first, the later rows would see no
        // calls.
        adverts.*flag = !(adverts.*flag);
        start();
        // Emptying the record here lets the next row start from nothing.
        EXPECT_EQ(std::exchange(adverts.calls, {}), calls);
        EXPECT_THAT(std::exchange(audio.played, {}), ElementsAre("musicPlay"));
        stop();
    }
    // Trouble with adverts is not sent as a crash report either.
    EXPECT_TRUE(web.requests.isEmpty());
}

TEST_F(StartUp, DoesNotWaitForAWindowThatStaysHidden)
{
    app.emplace();
    window().hide();
    // No frame is drawn while the window is hidden, so the start has to come from the passing of
    // time.
    clock.advance(4s);
    EXPECT_TRUE(app->hasStarted()) << "the menu would be built without its translations";

    window().show();
    // Renders a frame at once, without waiting for the window system to ask for one.
    window().grabWindow();
    ASSERT_TRUE(eventually([this] { return window().isActive(); }));
    advance();
    // Exactly one entry: showing the window late does not start the music a second time.
    EXPECT_THAT(audio.played, ElementsAre("musicPlay"));
    app.reset();
}

using CrashReport = ScreenTest;

TEST_F(CrashReport, EachBoundaryReportsOnceAndTheProgramGoesOn)
{
    start(true);
    open(Screen::InitView);
    model().setLoggedUserID(42);

    Timer timer;
    // The first boundary is a timer's callback. Its name ends up behind the bar in the report, as
    // in "from a timer|timer".
    timer.start(1ms, [] { throw std::runtime_error("from a timer"); });
    advance(1ms);
    ASSERT_EQ(web.requests.size(), 1);
    const auto first = web.requests[0];
    EXPECT_EQ(first.url, Config::ERROR_URL.url());
    EXPECT_EQ(first.method, WebRequest::Method::Post);
    EXPECT_THAT(first.field("msg").toStdString(),
                StartsWith("[1.2.3 | Maker | System]from a timer|timer\n TRACES:\n"));
    // mid(1) drops `msg`, which was checked just above. In the rest, the colon of "UserID:42"
    // appears as %3A.
    EXPECT_EQ(Web::encodeForm(first.fields.mid(1)),
              "image=&username=UserID%3A42&subject=QY%20Exception&game=quillory&version=1.2.3&os="
              "android");
    // The report itself fails. That must not cause another report, or the count of three below
    // would be four.
    web.fail(500);

    // An int is no std::exception and has no text, hence "Unknown exception" below.
    web.send({.url = "https://elsewhere"}, &run, [](auto) { throw 7; });
    web.reply("");
    // The report of the timer, the request to "elsewhere" and the report of its callback, which is
    // therefore at index 2.
    ASSERT_EQ(web.requests.size(), 3);
    EXPECT_THAT(web.requests[2].field("msg").toStdString(),
                HasSubstr("]Unknown exception|web reply"));
    // The trace at the end of the second report still holds the first error.
    EXPECT_THAT(web.requests[2].field("msg").toStdString(),
                EndsWith("]Runtime error: [1.2.3 | Maker | System]from a timer|timer<br />"));

    {
        struct BrokenBrowser : RecordingDevice {
            void openPage(const QString&) override { throw std::runtime_error("from a button"); }
        };
        const Installed<BrokenBrowser> broken;
        tap("helpBtn");
    }
    ASSERT_EQ(web.requests.size(), 4);
    // For an error from a tap, the origin is the name of the screen, InitView.
    EXPECT_THAT(web.requests[3].field("msg").toStdString(), HasSubstr("]from a button|InitView"));

    // After three exceptions the buttons must still work.
    tap("soloBtn");
    EXPECT_EQ(screen(), "SoloView");
}

TEST_F(CrashReport, ALayoutsErrorIsReportedTooUnlessItAsksNotToBe)
{
    start(true);
    // The engine of the live layout, so that the warnings take the same way as those of a real
    // screen.
    QQmlEngine* engine = qmlEngine(navigator().currentLayout());
    engine->setOutputWarningsToStandardError(false);
    QQmlComponent broken(engine);
    // Both bindings fail on the second line, which is where the ":2" below comes from. Only the
    // name `reporterror` sets them apart.
    broken.setData("import QtQuick\nItem { x: missing.x; y: reporterror.y }",
                   QUrl("qrc:/Broken.qml"));
    delete broken.create();

    ASSERT_EQ(web.requests.size(), 1);
    EXPECT_THAT(web.requests[0].field("msg").toStdString(),
                HasSubstr("missing is not defined|qrc:/Broken.qml:2"));
    // The error that was not sent is still kept in the trace.
    EXPECT_TRUE(UtilsAPI::traceTexts().contains("reporterror is not defined"));
}

using Navigation = ScreenTest;

TEST_F(Navigation, SlidesEitherWayAndDestroysTheScreenLeft)
{
    open(Screen::InitView);
    for (const bool moveBack : {false, true}) {
        // A QPointer turns null when its object is destroyed, which the last check of the loop
        // relies on.
        const QPointer oldView = navigator().currentView();
        const QPointer oldLayout = navigator().currentLayout();
        model().changeView(Screen::SoloView, {}, moveBack);
        EXPECT_EQ(model().currentViewClassName(), "SoloView");
        // The model names the new screen at once, while the navigator keeps the old one until the
        // clock moves.
        EXPECT_EQ(navigator().currentView(), oldView);

        advance(100ms);
        // Going back, the new screen comes in from the left, so its x is negative in mid-slide.
        // Going forward it comes from the right.
        EXPECT_EQ(navigator().currentLayout()->x() < 0, moveBack);
        // Both layouts move together, one width of 540 apart.
        EXPECT_NEAR(std::abs(navigator().currentLayout()->x() - oldLayout->x()), 540, 1);
        EXPECT_FALSE(oldLayout->isEnabled());
        settle();
        EXPECT_EQ(navigator().currentLayout()->x(), 0);
        EXPECT_FALSE(oldView || oldLayout);
    }
}

TEST_F(Navigation, APushInMidSlideEndsThatSlide)
{
    open(Screen::InitView);
    model().changeView(Screen::SoloView);
    advance(60ms);
    model().changeView(Screen::PassToPlayView);
    settle();
    // Neither the screen left first nor the one that was still sliding in may remain on the stage.
    EXPECT_EQ(navigator().stage()->childItems().size(), 1);
    EXPECT_EQ(navigator().currentLayout()->x(), 0);
}

TEST_F(Navigation, TheWindowScalesAsAWholeAndShowsWhenItIsBusy)
{
    open(Screen::InitView);
    window().resize(800, 480);
    advance();
    // The frame fills the height of 480 and is 270 wide, so (800 - 270) / 2 = 265 stay free on
    // either side and its right edge is at 535.
    EXPECT_EQ(pointOf(item("frame"), {0, 0}), QPoint(265, 0));
    EXPECT_EQ(pointOf(item("frame"), {1, 1}), QPoint(535, 480));
    tap("passBtn");
    settle();
    EXPECT_EQ(screen(), "PassToPlayView");

    web.send({.url = "https://slow", .showsBusy = true}, &run);
    EXPECT_TRUE(shows("busyIndicator"));
    web.reply("");
    EXPECT_FALSE(shows("busyIndicator"));
}

using PopUps = ScreenTest;

TEST_F(PopUps, BlockTheScreenAndOnlyTheLatestGoesWithIt)
{
    open(Screen::InitView);
    view<MobileView>().alert("<b>first</b>", "Title");
    view<MobileView>().alert("second");
    // An open alert covers the button, so this tap must not change the screen.
    tap("backBtn");
    EXPECT_EQ(screen(), "InitView");

    open(Screen::SoloView);
    // "second" was on top and went with the screen. "first" lay beneath it and is shown now, its
    // markup unchanged.
    EXPECT_EQ(alertText(), "Title|<b>first</b>");
    // With these arguments the alert outlasts the change of screen, unlike "second" above.
    view<MobileView>().alert("lasting", "", true, false);
    open(Screen::PassToPlayView);
    EXPECT_EQ(alertText(), "|lasting");

    press(Qt::Key_Escape);
    tap("alertBtn");
    EXPECT_FALSE(shows("alert"));
    EXPECT_EQ(screen(), "PassToPlayView");
    press(Qt::Key_Back);
    EXPECT_EQ(screen(), "InitView");
}

TEST_F(PopUps, TheKeyboardCannotReachTheScreenBehind)
{
    open(Screen::SoloView);
    for (const bool asksForInput : {false, true}) {
        if (asksForInput)
            view<MobileView>().alertInput("", "Name?");
        else
            view<MobileView>().alert("Hello");
        // Several steps forward and one back, so that a way out at either end of the tab order
        // would show.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
            press(key);
            EXPECT_TRUE(item("alert").hasActiveFocus());
        }
        // Return closes both kinds, the one with an input too, although nothing was typed.
        press(Qt::Key_Return);
        ASSERT_FALSE(shows("alert"));
    }
}

TEST_F(PopUps, AnInputTakesFourToFifteenSymbolsWithoutSpaces)
{
    open(Screen::InitView);
    QStringList entered;
    const auto ask = [&] {
        view<MobileView>().alertInput("Taken", "Name?", "", true,
                                      [&](auto text) { entered << text; });
    };
    ask();
    EXPECT_EQ(textOf("errText"), "Taken");
    // The first has six symbols but three without its spaces, which is too few. The second has
    // sixteen, one too many.
    for (const char* text : {"a b  c", "sixteen_symbols_"}) {
        type("inputText", text);
        tap("alertBtn");
        EXPECT_EQ(textOf("errText"), "Enter between 4 and 15 symbols");
    }
    inspect("alert");
    // Without the space this is "abcd", exactly the minimum of four, and it is handed on in that
    // form.
    type("inputText", "ab cd");
    press(Qt::Key_Return);
    ask();
    type("inputText", "ignored");
    // Closing in this way does not call back, so "ignored" is not among the entries.
    tap("closeBtn");
    EXPECT_THAT(entered, ElementsAre("abcd"));
    EXPECT_FALSE(shows("alert"));
}

using Sound = ScreenTest;

TEST_F(Sound, EffectsOverlapAndSettingsConcernOnlyWhatFollows)
{
    SoundUtils& sounds = SoundUtils::instance();
    // Relies on the ids from ALERT to PLACE_TILE being consecutive. The set below then shows that
    // no two share a sound.
    for (int id = SoundUtils::ALERT; id <= SoundUtils::PLACE_TILE; ++id)
        sounds.playSound(static_cast<SoundUtils::Id>(id));
    EXPECT_EQ(QSet(audio.played.begin(), audio.played.end()).size(), 9);
    sounds.setVolume(0.5);
    sounds.playMusic();
    EXPECT_EQ(audio.lastVolume, 0.5);

    sounds.mute(true);
    sounds.playSound(SoundUtils::MOVE);
    sounds.playMusic();
    sounds.stopSound();
    // Nine effects and the music make ten. The two calls while muted added nothing.
    EXPECT_EQ(audio.played.size(), 10);
    // Stopping works even when muted.
    EXPECT_THAT(audio.stopped, ElementsAre("gameOver"));
}

} // namespace
