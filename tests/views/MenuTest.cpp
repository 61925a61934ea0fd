/*
 * Tests the way from the intro through the choice of a language to the menu, and the screens that
 * set up a game. Settings are put into a store in memory beforehand and read from it afterwards.
 * For the set-up screens a recording navigator catches the parameters with which a game would
 * open, so no game is started.
 */
#include "Config.h"
#include "intro/VBoxQEV.h"
#include "views/support/ScreenTest.h"

namespace {

using Intro = ScreenTest;

TEST_F(Intro, AFirstRunFadesIntoTheLanguages)
{
    start();
    advance(3s);
    inspect("intro");
    tap("lang_de");
    EXPECT_EQ(screen(), "IntroView") << "the languages answer only once they are offered";
    EXPECT_TRUE(navigator().currentLayout()->findChild<VBoxQEV*>());
    EXPECT_FALSE(settings.values.contains("lang"));
    // This makes 4.999 seconds, the last millisecond before the languages begin to appear at five.
    advance(1999ms);
    EXPECT_EQ(item("langButtons").opacity(), 0);
    // Now 5.299 seconds, in the middle of the fade.
    advance(300ms);
    EXPECT_THAT(item("langButtons").opacity(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    advance(1s);
    inspect("languages");

    tap("lang_de");
    settle();
    // Looks at what was flushed, not merely set, as the choice must survive the end of the
    // program.
    EXPECT_EQ(settings.flushed["lang"], "de");
    EXPECT_EQ(textOf("helpBtn"), Texts::Get("HOW TO PLAY"));
    tap("helpBtn");
    EXPECT_EQ(device.pages,
              QStringList{Config::HOST + QString("/clients/quillory/rules/RULES_DE.html")});
}

TEST_F(Intro, ATapSkipsAndUnloadsTheAnimation)
{
    start();
    const QPointer animation = navigator().currentLayout()->findChild<VBoxQEV*>();
    ASSERT_TRUE(animation);
    tap("anim", {0.5, 0.1}); // Above the transparent language buttons.
    EXPECT_FALSE(animation);
    EXPECT_EQ(item("langButtons").opacity(), 1);
    EXPECT_EQ(item("bg").opacity(), 1);

    // With a stored language the intro would go on to the menu by itself after five seconds. Ten
    // seconds without that show that the skip ended its timer.
    settings.setValue("lang", "fr");
    advance(10s);
    EXPECT_EQ(screen(), "IntroView") << "the intro's timer must not fire after a skip";
}

TEST_F(Intro, AStoredLanguageLeadsToTheMenuAndBackOffersAnother)
{
    // Stored in capitals, to show that the case does not matter.
    settings.setValue("lang", "IT");
    start();
    advance(5s);
    settle();
    EXPECT_EQ(screen(), "InitView");
    EXPECT_EQ(Texts::lang(), "it");

    press(Qt::Key_Escape);
    settle();
    tap("lang_bg");
    EXPECT_EQ(screen(), "InitView");
    EXPECT_EQ(settings.flushed["lang"], "bg");
}

class GameSetup : public ScreenTest {
protected:
    /// Keeps what is pushed from being shown.
    struct Pushes : Navigator {
        void pushView(Screen, const QJsonObject& data, Slide) override { all.append(data); }

        QList<QJsonObject> all;
    };

    // Puts a recorder in the navigator's place while it taps, and returns the parameters of the
    // one push that must follow.
    QJsonObject paramsAfterTapping(const QString& button)
    {
        Pushes pushes;
        model().currentNavigator = &pushes;
        tap(button);
        // The second tap is that of an impatient player. The count below shows that it does not
        // open a second game.
        if (button == "startBtn")
            tap(button);
        // Must come before `pushes` goes out of scope, or the model would be left with a dangling
        // pointer.
        model().currentNavigator = &navigator();
        EXPECT_EQ(pushes.all.size(), 1);
        EXPECT_EQ(audio.played.last(), "openGame");
        return pushes.all.value(0);
    }

    void choose(const QString& list, int index)
    {
        tap(list);
        tap("choice" + QString::number(index));
    }
};

TEST_F(GameSetup, StartsWithTheDefaults)
{
    open(Screen::SoloView);
    EXPECT_FALSE(item("resume").isEnabled());
    EXPECT_EQ(textOf("playerName"), "Player");
    EXPECT_EQ(paramsAfterTapping("startBtn"),
              json(R"({'isSinglePlayer':true, 'isPassToPlayer':false,
        'lang':'en', 'boardType':'classic', 'timeToThink':120, 'numTiles':7, 'robotLevel':0,
        'vowelConsonantBagsEnabled':false, 'tilesReplacementEnabled':true,
        'jokerReplacementEnabled':true, 'dictionaryUseEnabled':true, 'numPlayers':2})"));
}

TEST_F(GameSetup, RemembersEveryChoiceAlsoForTheOtherMode)
{
    open(Screen::PassToPlayView);
    EXPECT_FALSE(shows("playerName3") || shows("robotLevel"));
    // The list begins at two players, so index 1 means three. That brings up the third name field,
    // which was hidden above.
    choose("playersDDL", 1);
    choose("langDDL", 6);
    type("playerName3", "Жанна has a long name");
    // Taps close to the ends of the sliders choose the extremes: ten tiles at the right, 30
    // seconds at the left.
    tap("numTiles", {0.99, 0.5});
    tap("timeSlider", {0.01, 0.5});
    for (const char* toggle : {"vowelToggle", "swapToggle", "dictionaryToggle"})
        tap(toggle);
    QJsonObject params = paramsAfterTapping("startBtn");
    EXPECT_EQ(params, json(R"({'isSinglePlayer':true, 'isPassToPlayer':true, 'lang':'it',
        'boardType':'classic', 'timeToThink':30, 'numTiles':10, 'vowelConsonantBagsEnabled':true,
        'tilesReplacementEnabled':false, 'jokerReplacementEnabled':true,
        'dictionaryUseEnabled':false, 'numPlayers':3})"));
    // Some entries are positions and not values: numPlayers 1 stands for three players and
    // timeToThink 1 for 30 seconds. The long name is cut to 16 characters.
    EXPECT_EQ(settings.values, json(R"({'lang':'it', 'numPlayers':1, 'numTiles':10, 'timeToThink':1,
        'vowelConsonantBagsEnabled':true, 'tilesReplacementEnabled':false,
        'dictionaryUseEnabled':false, 'ptpPlayerName1':'Player 1', 'ptpPlayerName2':'Player 2',
        'ptpPlayerName3':'Жанна has a long', 'ptpPlayerName4':'Player 4'})"));

    open(Screen::SoloView);
    tap("robotLevel");
    params["isPassToPlayer"] = false;
    params["robotLevel"] = 1;
    // The language does not carry over: the solo screen offers "en" although "it" was stored
    // above.
    params["lang"] = "en";
    EXPECT_EQ(paramsAfterTapping("startBtn"), params);
}

TEST_F(GameSetup, SurvivesNonsenseInTheStoreAndResumesItsOwnMode)
{
    // Numbers out of range are drawn to the nearest end: 9 gives four players, 99 ten tiles, -3
    // thirty seconds and 7 the hard robot. A name that is no string must do no harm.
    settings.values = json(R"({'numPlayers':9, 'numTiles':99, 'timeToThink':-3, 'robotLevel':7,
        'soloPlayerName':[], 'savedSoloGame':{'numRounds':3}})");
    open(Screen::PassToPlayView);
    // The saved game belongs to solo mode, so this screen must not offer it.
    EXPECT_FALSE(item("resume").isEnabled());
    open(Screen::SoloView);
    EXPECT_THAT(textsIn("scroller").split('|'),
                testing::IsSupersetOf({"4 Players", "10", "00:30", "hard"}));
    // A resumed game gets its mode and the saved state, but none of the choices on the screen.
    EXPECT_EQ(
        paramsAfterTapping("resume"),
        json("{'isSinglePlayer':true, 'isPassToPlayer':false, 'restoreGame':{'numRounds':3}}"));
}

TEST_F(GameSetup, TheBackKeyClosesAnOpenListFirst)
{
    open(Screen::SoloView);
    tap("langDDL");
    press(Qt::Key_Escape);
    EXPECT_FALSE(shows("choice0"));
    EXPECT_EQ(screen(), "SoloView");
    press(Qt::Key_Escape);
    EXPECT_EQ(screen(), "InitView");
}

using MenuLooks = InEveryLook<ScreenTest>;
INSTANTIATE_TEST_SUITE_P(, MenuLooks, everyLook, testing::PrintToStringParamName());

TEST_P(MenuLooks, NothingIsCutOff)
{
    open(Screen::InitView);
    inspect("menu");
    open(Screen::SoloView);
    inspect("solo");
    // Position 2 means four players, so the screen is inspected with the most name fields.
    settings.setValue("numPlayers", 2);
    open(Screen::PassToPlayView);
    inspect("pass-to-play");
    tap("langDDL");
    // Gives the list time to open before it is inspected.
    advance(200ms);
    inspect("language-list");
}

} // namespace
