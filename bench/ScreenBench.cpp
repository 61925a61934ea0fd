#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

/// One of the programs beside this one, offscreen, for a player who has chosen a language.
class Program {
public:
    explicit Program(const QString& name, const QStringList& arguments = {}, bool logsFrames = true)
    {
        QDir(m_home.path()).mkdir("Quillory");
        QFile settings(m_home.filePath("Quillory/settings.json"));
        settings.open(QIODevice::WriteOnly);
        settings.write(R"({"lang":"en"})");
        settings.close();

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        if (logsFrames)
            environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }

    ~Program()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Counts the frames that Qt logs within `span`, up to `enough`.
    int countFrames(std::chrono::milliseconds span, int enough = INT_MAX)
    {
        int frames = 0;
        for (const QDeadlineTimer end(span); frames < enough && !end.hasExpired();) {
            m_process.waitForReadyRead(static_cast<int>(end.remainingTime()));
            while (m_process.canReadLine())
                frames += m_process.readLine().contains("Frame rendered") ? 1 : 0;
        }
        return frames;
    }

    QByteArrayList outputLines()
    {
        m_process.waitForFinished(-1);
        return m_process.exitCode() == 0 ? m_process.readAllStandardOutput().trimmed().split('\n')
                                         : QByteArrayList();
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

double millisecondsToFirstFrame(const QString& name)
{
    QElapsedTimer time;
    time.start();
    Program program(name);
    return program.countFrames(std::chrono::seconds(30), 1) > 0 ? time.nsecsElapsed() / 1e6 : NAN;
}

void FirstFrame(benchmark::State& state)
{
    double game = 0;
    double empty = 0;
    for ([[maybe_unused]] const auto round : state) {
        game += millisecondsToFirstFrame("quillory");
        empty += millisecondsToFirstFrame("bench-empty-window");
    }
    state.counters["game_ms"] = {game, benchmark::Counter::kAvgIterations};
    state.counters["empty_window_ms"] = {empty, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = game / empty;
}
BENCHMARK(FirstFrame)->Iterations(20);

void MenuAtRest(benchmark::State& state)
{
    for ([[maybe_unused]] const auto round : state) {
        Program game("quillory");
        state.counters["frames_of_intro"] = game.countFrames(std::chrono::seconds(7));
        state.counters["frames_in_3s_of_menu"] = game.countFrames(std::chrono::seconds(3));
    }
}
BENCHMARK(MenuAtRest)->Iterations(1);

void Table(benchmark::State& state, const char* mode)
{
    for ([[maybe_unused]] const auto round : state) {
        for (const QByteArray& line : Program("bench-table-probe", {mode}, false).outputLines())
            state.counters[line.split(' ').first().toStdString()] =
                line.split(' ').last().toDouble();
    }
    if (state.counters.empty())
        state.SkipWithError("bench-table-probe failed");
}
BENCHMARK_CAPTURE(Table, DragAndPan, "steps")->Iterations(1);
BENCHMARK_CAPTURE(Table, TwentyRussianGames, "games")->Iterations(1);

} // namespace
