#include "Measure.h"
#include "controller/server/SinglePlayerController.h"
#include "platform/SystemClock.h"
#include "platform/Tasks.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <fstream>
#include <unordered_set>

namespace {

/// The yardstick of loading.
std::unordered_set<std::string> readIntoSet(const QString& path)
{
    std::unordered_set<std::string> words;
    std::ifstream file(path.toStdString());
    for (std::string line; std::getline(file, line);)
        words.emplace(line, 0, line.find('\r'));
    return words;
}

/// Wanted: at most a third of the set's time, and 64 MB.
void loadWordList(benchmark::State& state, const char* lang)
{
    const QString path = WordList::pathOf(lang);
    std::unordered_set<std::string> set;
    const double setTime = cpuMilliseconds([&] { set = readIntoSet(path); });
    set = decltype(set)();

    double listTime = 0;
    const double before = resetPeakMemory();
    for (auto _ : state)
        listTime += cpuMilliseconds([&] { benchmark::DoNotOptimize(WordList::read(path)); });
    state.counters["peak_MB"] = megabytes("VmHWM") - before;
    state.counters["of_unordered_set"] =
        listTime / static_cast<double>(state.iterations()) / setTime;
}
BENCHMARK_CAPTURE(loadWordList, ru, "ru")->Iterations(3);
BENCHMARK_CAPTURE(loadWordList, bg, "bg")->Iterations(3);

/// Wanted: 16 ms. Tries every text of two and of three letters, and some made of common runs.
void searchRussian(benchmark::State& state)
{
    const WordList::Shared words = WordList::read(WordList::pathOf("ru"));
    const QString letters = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    QStringList texts{"qq", "нннн", "ололол", "емемем", "огогого", "овововов", "ованов"};
    for (const QChar first : letters) {
        for (const QChar second : letters) {
            texts.append(QString(first) + second);
            for (const QChar third : letters)
                texts.append(QString(first) + second + third);
        }
    }

    double slowest = 0;
    qsizetype next = 0;
    for (auto _ : state) {
        const QString& text = texts[next++ % texts.size()];
        slowest = std::max(slowest, cpuMilliseconds([&] {
                               benchmark::DoNotOptimize(words->index().beginningWith(text, 20));
                               benchmark::DoNotOptimize(words->index().holdingInside(text, 20));
                           }));
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(searchRussian)->Iterations(7 + 32 * 32 * 33);

/// Wanted: no growth from one game to the next.
void twentyRussianGames(benchmark::State& state)
{
    struct Receiver : CommandReceiver, QEventLoop {
        void handleCommand(const QString& code, const QJsonObject& /*command*/) override
        {
            if (code == "letters_list_response")
                quit();
        }
    } receiver;
    const Installed<SystemClock> clock;
    const Installed<ThreadTasks> tasks;

    QList<double> afterGame;
    const double before = resetPeakMemory();
    for (auto _ : state) {
        {
            SinglePlayerController host({.lang = "ru"}, receiver);
            host.startGame();
            receiver.exec();
        }
        afterGame.append(megabytes("VmRSS") - before);
    }
    state.counters["MB_after_5"] = afterGame[4];
    state.counters["MB_after_20"] = afterGame[19];
}
BENCHMARK(twentyRussianGames)->Iterations(20)->UseRealTime();

} // namespace
