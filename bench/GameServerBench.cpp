#include "Measure.h"
#include "platform/Random.h"
#include "platform/SystemClock.h"
#include "platform/Timer.h"
#include "services/game/Connection.h"
#include "services/store/Store.h"
#include "support/OnlineBot.h"
#include "support/ServicesProcess.h"
#include "support/Support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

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

constexpr int FLOODERS = 150;
constexpr Milliseconds FLOODED = 10s;
/// A room that no run reaches.
constexpr int MISSING_ROOM = std::numeric_limits<int>::max();

/// What the server charges for each request of the flood.
constexpr int JOIN_UNITS = 1;
constexpr int NEW_TABLE_UNITS = 1 + Connection::COSTLY_FRAME;

/// Sends one request over and over, as many a second as its allowance lets through: the worst a
/// signed-in client may do without being taken for a flood. It reads all and looks at nothing.
class Flooder {
public:
    Flooder(quint16 port, const QString& ticket, Frame request, int units)
        : m_request(request.encode())
        , m_units(units)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        m_socket.write(Frame{"new player", {{"externalID", ticket}}}.encode());
    }

    /// A tenth of the allowance at a time, with a little to spare for the tick that comes late.
    void start()
    {
        m_tick.repeat(100ms, [this] {
            m_credit += Connection::ALLOWANCE * 9 / 100;
            const int requests = m_credit / m_units;
            m_credit -= requests * m_units;
            m_socket.write(m_request.repeated(requests));
        });
    }

    bool isClosed() const { return m_socket.state() != QAbstractSocket::ConnectedState; }

private:
    QTcpSocket m_socket;
    QByteArray m_request;
    int m_units;
    int m_credit = 0;
    Timer m_tick;
};

/// An honest client that only pings, and times the answers.
class Bystander : public GameClient {
public:
    Bystander(quint16 port, const QString& ticket)
        : GameClient(port)
    {
        announce(ticket);
    }

    void start()
    {
        m_ping.repeat(50ms, [this] {
            m_sent.push_back(m_clock.nsecsElapsed());
            send("ping");
        });
    }

    /// The round trips, those still unanswered counted until now.
    std::vector<double> milliseconds() const
    {
        std::vector<double> times = m_times;
        for (const qint64 sent : m_sent)
            times.push_back(static_cast<double>(m_clock.nsecsElapsed() - sent) / 1e6);
        return times;
    }

private:
    void onFrame(const Frame& frame) override
    {
        if (frame.name != "pong" || m_sent.empty())
            return;
        m_times.push_back(static_cast<double>(m_clock.nsecsElapsed() - m_sent.front()) / 1e6);
        m_sent.pop_front();
    }

    QElapsedTimer m_clock{[] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }()};
    std::deque<qint64> m_sent;
    std::vector<double> m_times;
    Timer m_ping;
};

/// The server's processor time, user and system, in seconds.
double cpuSecondsOf(qint64 process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The name in parentheses may hold spaces; utime and stime are the 12th and 13th fields after
    // it.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields[11].toDouble() + fields[12].toDouble())
           / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Wanted: a 99th percentile under 100 ms, nothing over a second, and the bystander kept. Two
/// thirds ask to join a table that does not exist, a third open tables.
void lobbyFlood(benchmark::State& state)
{
    const Installed<SystemClock> clock;
    ServicesProcess services;
    if (!services.start())
        return state.SkipWithError(qPrintable(services.log()));
    QStringList nicknames;
    for (int i = 0; i <= FLOODERS; ++i)
        nicknames.append(QString("player%1").arg(i));
    Store store(services.dataFolder());
    const QList<SignedIn> accounts = signUp(store, nicknames);

    const Frame join{"join table",
                     {{"roomID", MISSING_ROOM}, {"action", "join"}, {"password", ""}}};
    const Frame newTable{"new table", GameClient::tableRequest()};
    std::deque<Flooder> flooders;
    for (int i = 0; i < FLOODERS; ++i) {
        const bool joins = i % 3 != 2;
        flooders.emplace_back(services.gamePort(), accounts[i].ticket, joins ? join : newTable,
                              joins ? JOIN_UNITS : NEW_TABLE_UNITS);
    }
    Bystander bystander(services.gamePort(), accounts.back().ticket);
    runFor(2s);

    // Spread over a second, as independent clients would be.
    Timers starts;
    for (Flooder& flooder : flooders)
        starts.after(Milliseconds(Random::current().between(0, 999)),
                     [&flooder] { flooder.start(); });
    bystander.start();
    const double cpuBefore = cpuSecondsOf(services.processId());
    for (auto _ : state)
        runFor(FLOODED);
    const double cpu = cpuSecondsOf(services.processId()) - cpuBefore;

    std::vector<double> times = bystander.milliseconds();
    if (times.empty())
        return state.SkipWithError("no ping was sent");
    std::ranges::sort(times);
    state.counters["pings"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
    state.counters["server_cpu"] = cpu / std::chrono::duration<double>(FLOODED).count();
    state.counters["dropped"] =
        static_cast<double>(std::ranges::count_if(flooders, &Flooder::isClosed));
    // The application gives up on a connection whose pong is five seconds late.
    state.counters["bystander_dropped"] = bystander.isClosed() || times.back() >= 5000;
}
BENCHMARK(lobbyFlood)->Iterations(1)->UseRealTime();

} // namespace
