#include "Measure.h"
#include "controller/server/Bag.h"
#include "controller/server/LetterSet.h"
#include "controller/server/Matrix.h"
#include "controller/server/WordList.h"
#include "platform/Random.h"
#include "solver/newai/AI2.h"

#include <benchmark/benchmark.h>

namespace {

/// A game in which every turn has a fresh hand of that size. Returns its slowest search.
double playGame(const WordList& words, const LetterSet& set, int level, int handSize)
{
    Matrix matrix;
    double slowest = 0;
    for (qsizetype laid = 0, passes = 0; laid < set.tiles().size() && passes < 4;) {
        Bag bag(set.tiles());
        Letters hand = bag.pullNLetters(3, Bag::Kind::Vowel);
        hand += bag.pullNLetters(handSize - 3, Bag::Kind::NoJoker);

        std::optional<AIResult> move;
        slowest =
            std::max(slowest, cpuMilliseconds([&] {
                         move =
                             AI2(words.trie(), matrix.getMatrix(), hand, level).calculateResults();
                     }));
        const Letters tiles = move ? matrix.resultToWord(set, *move) : Letters();
        matrix.submitWord(tiles);
        laid += tiles.size();
        passes = move ? 0 : passes + 1;
    }
    return slowest;
}

/// Wanted: 8 ms for the slowest search. An iteration is a game at each level and hand size.
void robotGames(benchmark::State& state, const char* lang)
{
    const WordList::Shared words = WordList::read(WordList::pathOf(lang));
    Random::current().seed(1);
    double slowest = 0;
    for (auto _ : state) {
        for (const int level : {AI2::Easy, AI2::Medium, AI2::Hard}) {
            for (const int handSize : {7, 10, 13})
                slowest = std::max(slowest, playGame(*words, LetterSet::of(lang), level, handSize));
        }
    }
    state.counters["slowest_search_ms"] = slowest;
}
BENCHMARK_CAPTURE(robotGames, en, "en")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, de, "de")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, fr, "fr")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, it, "it")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, es, "es")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, bg, "bg")->Iterations(20);
BENCHMARK_CAPTURE(robotGames, ru, "ru")->Iterations(20);

} // namespace
