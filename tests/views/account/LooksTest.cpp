/*
 * Brings the sign-in, registration, recovery, profile and statistics screens into states with much
 * to show and calls inspect() on each under its own name. The test runs once for each look in
 * everyLook. The steps build on one another, so an inspect() has to stay behind the tap or reply
 * that brings its state about.
 */
#include "views/account/AccountTest.h"

namespace {

using AccountLooks = InEveryLook<AccountTest>;
INSTANTIATE_TEST_SUITE_P(, AccountLooks, everyLook, testing::PrintToStringParamName());

TEST_P(AccountLooks, NothingIsCutOff)
{
    open(Screen::LoginLobbyView);
    type("username", "ann");
    type("password", "12345");
    tap("loginBtn");
    inspect("sign-in");
    // Set only after the first inspection; the screen is opened again to be seen with the social
    // sign-ins supported.
    google.supported = apple.supported = true;
    open(Screen::LoginLobbyView);
    inspect("sign-in-social");

    open(Screen::RegisterLobbyView);
    inspect("register");
    type("password", "1");
    tap("register");
    inspect("register-errors");

    open(Screen::LostPasswordView);
    type("email", "anna@mail.example");
    tap("sendBtn");
    reply("1", Config::FORGOT_URL);
    inspect("recovery-unknown");
    // The reply "1" leaves the button enabled, so the same address can be sent a second time.
    tap("sendBtn");
    reply("9", Config::FORGOT_URL);
    inspect("recovery-sent");

    self().password = "secret";
    open(Screen::ProfileView);
    fail(404, Config::AVATARS_URL);
    inspect("profile");
    type("password", "1");
    tap("changePassBtn");
    tap("changePassBtn"); // Scrolls past the lines that have appeared.
    inspect("profile-errors");

    open(Screen::StatsView, {{"nickname", "Wilhelmina_Marie"}});
    reply(R"({'stats':[{'game_id':'quillory', 'num_games':120, 'num_games_won':57,
                        'elo_points':1240, 'rank':4}],
        'history':[{'date_start':'2024-01-07 09:05', 'participants':'Wilhelmina_Marie,boris,Robot 2',
                    'duration':24, 'winners':'Wilhelmina_Marie'},
                   {'date_start':'2024-01-06 21:40:13', 'duration':0, 'is_broken_game':true,
                    'participants':'Maximilian_Weber,Konstantina_1987,Bartholomew_Long'}]})",
          Config::STATS_URL);
    inspect("stats");
    tap("eloLbl");
    inspect("stats-callout");
    open(Screen::StatsView, {{"nickname", "anna"}});
    reply("{'stats':[]}", Config::STATS_URL);
    inspect("stats-empty");
}

} // namespace
