#include "Measure.h"
#include "platform/Random.h"
#include "platform/SystemClock.h"
#include "platform/Timer.h"
#include "services/store/Store.h"
#include "support/OnlineBot.h"
#include "support/ServicesProcess.h"
#include "support/Support.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <deque>
#include <sys/resource.h>

namespace {

constexpr int TABLES = 1000;
constexpr Milliseconds RAMP_UP = 10s;
constexpr Milliseconds MEASURED = 30s;

struct Tally {
    /// From sending a move to reading its answer, so the clients' own delays are included.
    std::vector<double> milliseconds;
    int refusedMoves = 0;
};

/// Behaves like the application, with a player who thinks for about a second.
class Player : public OnlineBot {
public:
    Player(quint16 port, const QString& ticket, const WordList& words, Tally& tally)
        : OnlineBot(port)
        , m_words(words)
        , m_tally(tally)
    {
        announce(ticket);
    }

    /// Plays one game after another with `guest`.
    void host(Player& guest, const QString& lang)
    {
        m_guest = &guest;
        m_request = tableRequest({{"lang", lang}});
        send("new table", m_request);
    }

    void startPinging()
    {
        m_ping.repeat(5s, [this] { send("ping"); });
    }

private:
    void onFrame(const Frame& frame) override
    {
        follow(frame);
        if (frame.name == "new table response") {
            m_guest->send("join table", {{"roomID", roomID}, {"action", "join"}});
        } else if (frame.name == "game starting") {
            m_next.start(1s, [this] { send("ready", {{"to_room_id", roomID}}); });
        } else if (frame.name == "play") {
            m_next.start(Milliseconds(Random::current().between(200, 1500)), [this] {
                const Letters tiles = findWord(m_words);
                m_waiting.start();
                submit(tiles);
            });
        } else if (frame.name == "submit_word_response") {
            m_tally.milliseconds.push_back(static_cast<double>(m_waiting.nsecsElapsed()) / 1e6);
            m_tally.refusedMoves += frame.message["errorCode"] != 0;
        } else if (frame.name == "game_over" && m_guest) {
            send("new table", m_request);
        }
    }

    const WordList& m_words;
    Tally& m_tally;
    Player* m_guest = nullptr;
    QJsonObject m_request;
    QElapsedTimer m_waiting;
    Timer m_next;
    Timer m_ping;
};

void runFor(Milliseconds span)
{
    QEventLoop loop;
    Timer end;
    end.start(span, [&] { loop.quit(); });
    loop.exec();
}

/// Wanted: a 99th percentile of 20 ms, and 250 MB. The real program serves tables in all seven
/// languages on loopback.
void thousandTables(benchmark::State& state)
{
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const Installed<SystemClock> clock;
    const QStringList languages{"en", "de", "fr", "it", "es", "bg", "ru"};
    QHash<QString, WordList::Shared> lists;
    for (const QString& lang : languages)
        lists.insert(lang, WordList::read(WordList::pathOf(lang)));

    ServicesProcess services;
    if (!services.start())
        return state.SkipWithError(qPrintable(services.log()));
    QStringList nicknames;
    for (int i = 0; i < 2 * TABLES; ++i)
        nicknames.append(QString("player%1").arg(i));
    Store store(services.dataFolder());
    const QList<SignedIn> accounts = signUp(store, nicknames);

    Tally tally;
    std::deque<Player> players;
    Timers arrivals;
    for (int table = 0; table < TABLES; ++table) {
        arrivals.after(5000ms * table / TABLES, [&, table] {
            const QString& lang = languages[table % languages.size()];
            for (const SignedIn& account : accounts.mid(2 * table, 2))
                players.emplace_back(services.gamePort(), account.ticket, *lists[lang], tally)
                    .startPinging();
            players[2 * table].host(players.back(), lang);
        });
    }
    runFor(RAMP_UP);

    tally = {};
    for (auto _ : state)
        runFor(MEASURED);
    std::vector<double>& times = tally.milliseconds;
    if (times.empty())
        return state.SkipWithError("no move was answered");
    std::ranges::sort(times);
    state.counters["moves"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["peak_MB"] = megabytes("VmHWM", QString::number(services.processId()));
    state.counters["refused"] = tally.refusedMoves;
    state.counters["dropped"] =
        static_cast<double>(std::ranges::count_if(players, &Player::isClosed));
}
BENCHMARK(thousandTables)->Iterations(1)->UseRealTime();

} // namespace
