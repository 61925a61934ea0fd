/*
 * Keeps the local player's tiles in two independent orders: the list gives the order of drawing,
 * repositoryIndex the slot. Raising a tile changes the first, moving it the second.
 */
#include "table/Rack.h"

void RackTiles::raise(const RepoLetter& letter)
{
    const auto row = static_cast<int>(m_objects.indexOf(&letter));
    const int last = count() - 1;
    if (row < 0 || row == last)
        return;
    // Qt wants the row before which the tile goes, counted before the move: of five tiles, row 1
    // goes to 5 here but to 4 in the list.
    beginMoveRows({}, row, row, {}, count());
    m_objects.move(row, last);
    endMoveRows();
}

RepoLetter* Rack::getRepoLetterAt(int repositoryIndex) const
{
    return m_letters.find(
        [&](const RepoLetter* letter) { return letter->repositoryIndex() == repositoryIndex; });
}

int Rack::getFirstFreeRepoIndex() const
{
    int slot = 0;
    // With slots 0, 1 and 3 taken this gives 2.
    while (getRepoLetterAt(slot))
        ++slot;
    return slot;
}

void Rack::add(const LetterVO& letter, bool swapped, Milliseconds slide)
{
    auto tile = std::make_unique<RepoLetter>(letter, swapped);
    tile->setRepositoryIndex(getFirstFreeRepoIndex());
    tile->setArrivalMs(static_cast<int>(slide.count()));
    m_letters.append(std::move(tile));
}

void Rack::move(RepoLetter& letter, int repositoryIndex) const
{
    if (RepoLetter* other = getRepoLetterAt(repositoryIndex))
        other->setRepositoryIndex(letter.repositoryIndex());
    letter.setRepositoryIndex(repositoryIndex);
}

void Rack::remove(Letter* letter)
{
    m_letters.remove(letter);
    Q_EMIT removed(letter);
}

void Rack::clear()
{
    // Goes through remove(), so that the signal also ends a drag of one of these tiles.
    for (Letter* letter : m_letters.items())
        remove(letter);
}
