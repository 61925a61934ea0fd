/*
 * Finds a robot's best move by spelling the words that the tiles can form and keeping the one with
 * the most points. With the centre empty, words come from the hand alone; otherwise each tile on
 * the board serves in turn as an anchor, down and then across, and joins the hand as one more
 * tile. Line measures the room around the anchor, Orderings walks the trie, and a judge places
 * each finished word. The order of the search matters, since the first of equal moves wins.
 */
#include "PlainSearch.h"

namespace {

struct PlainTile {
    QChar letter;
    int points = 0;
    bool isAnchor = false;
    bool isTaken = false;
};

using Judge = std::function<void(QStringView text, int points, bool hasAnchor)>;

/// Judges every word that some ordering of some of the tiles spells, a longer one before its own
/// beginning.
struct Orderings {
    const WordTrie& dict;
    int maxLength;
    std::vector<PlainTile> tiles;
    Judge judge;
    std::u16string text;

    // `node` is where `text` ends in the trie, so a beginning that no word has is dropped at once.
    void tryAll(WordTrie::Node node = WordTrie::root, int points = 0, bool hasAnchor = false)
    {
        for (PlainTile& tile : tiles) {
            if (tile.isTaken || std::ssize(text) == maxLength)
                continue;
            WordTrie::Node next = dict.firstChild(node);
            while (next != WordTrie::none && dict.letter(next) != tile.letter.unicode())
                next = dict.nextSibling(next);
            if (next == WordTrie::none)
                continue;

            tile.isTaken = true;
            text.push_back(tile.letter.unicode());
            tryAll(next, points + tile.points, hasAnchor || tile.isAnchor);
            // Judged after the recursion, and that order decides more than ties: at the easy
            // level, whether a word is accepted depends on there being a best already.
            if (dict.isLeaf(next))
                judge(text, points + tile.points, hasAnchor || tile.isAnchor);
            text.pop_back();
            tile.isTaken = false;
        }
    }
};

void tryOrderings(const WordTrie& dict, int maxLength, const QList<PlainTile>& tiles,
                  const Judge& judge)
{
    Orderings{dict, maxLength, {tiles.begin(), tiles.end()}, judge}.tryAll();
}

/// A row or a column, by the place along it and the distance to its side.
struct Line {
    const Squares& squares;
    bool isRow;
    int index;

    // A square off the side of the board counts as free. `place` itself is not checked and must be
    // 0 to 14.
    bool isFree(int place, int side = 0) const
    {
        const int other = index + side;
        return other < 0 || other > 14 || !(isRow ? squares[place][other] : squares[other][place]);
    }

    bool isClear(int place) const { return isFree(place) && isFree(place, -1) && isFree(place, 1); }

    // Counts the squares before the anchor that a word may cover without touching another tile,
    // beside it or beyond its end. With the anchor at 7 and a tile at 3, places 6 and 5 count, but
    // 4 does not, as it touches 3. Place 0 can count in a column, but not in a row.
    int roomBefore(int place) const
    {
        int room = 0;
        for (int p = place - 1; p >= 0 && isClear(p) && (p == 0 ? !isRow : isFree(p - 1)); --p)
            ++room;
        return room;
    }

    int roomAfter(int place) const
    {
        int room = 0;
        for (int p = place + 1; p <= 14 && isClear(p) && (p == 14 || isFree(p + 1)); ++p)
            ++room;
        return room;
    }
};

} // namespace

std::optional<AIResult> plainSearch(const WordTrie& dict, const Squares& squares,
                                    const Letters& hand, int level, int easyLength)
{
    const int maxLength = level == 2 ? 100 : level == 1 ? 8 : 5;
    QList<PlainTile> rack;
    for (const LetterVO& tile : hand) {
        // Jokers in the hand are worth 0 and are left out.
        if (tile.points > 0)
            rack.append({tile.character[0], tile.points});
    }
    std::optional<AIResult> best;
    const auto offer = [&](const AIResult& result) {
        if (result.pointsTotal > (best ? best->pointsTotal : 0))
            best = result;
    };

    if (!squares[7][7]) {
        tryOrderings(dict, maxLength, rack, [&](QStringView text, int points, bool) {
            // Five letters give 7 - 2.5, cut to 4, so the word lies on 4 to 8 and covers the
            // centre.
            const int top = static_cast<int>(7 - static_cast<double>(text.size()) / 2);
            offer({top, 7, text.toString(), false, points + (text.size() >= 7 ? 50 : 0)});
        });
        return best;
    }

    const auto searchAnchor = [&](int x, int y, bool isRow) {
        const Line line{squares, isRow, isRow ? y : x};
        const int place = isRow ? x : y;
        const int before = line.roomBefore(place);
        const int after = line.roomAfter(place);
        // The test for the edges comes first and keeps place - 1 and place + 1 on the board. A
        // tile with a neighbour along the line is no anchor, as the new word would run into the
        // old one.
        if (place == 0 || place == 14 || !line.isFree(place - 1) || !line.isFree(place + 1)
            || before + after < 1)
            return;
        const PlainTile anchor{squares[x][y]->character[0], squares[x][y]->points, true};
        tryOrderings(dict, maxLength, rack + QList{anchor},
                     [&](QStringView text, int points, bool hasAnchor) {
                         // The first letter equal to the anchor's goes on its square, wherever the
                         // ordering used the anchor tile. For TAX through an A at 7, p is 1 and
                         // the word starts at 6.
                         const int p = static_cast<int>(text.indexOf(anchor.letter));
                         // At the easy level, a word longer than easyLength passes only while
                         // there is no best yet.
                         if (!hasAnchor || p > before || text.size() - p - 1 > after
                             || (level == 0 && best && text.size() > easyLength))
                             return;
                         offer({isRow ? y : y - p, isRow ? x - p : x, text.toString(), isRow,
                                points + (text.size() >= 8 ? 50 : 0)});
                     });
    };
    for (int square = 0; square < 225; ++square) {
        if (squares[square / 15][square % 15]) {
            searchAnchor(square / 15, square % 15, false);
            searchAnchor(square / 15, square % 15, true);
        }
    }
    return best;
}
