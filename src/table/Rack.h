#pragma once

#include "model/ObjectList.h"
#include "table/Letter.h"

/// Rack tiles in the order in which they are drawn.
class RackTiles : public ObjectList<RepoLetter> {
public:
    /// Draws it above the others.
    void raise(const RepoLetter& letter);
};

/// The local player's tiles that are not on the board. A tile that leaves keeps its slot empty.
class Rack : public QObject {
    Q_OBJECT
    Q_PROPERTY(ObjectListModel* letters READ letters CONSTANT)

public:
    ObjectListModel* letters() { return &m_letters; }

    /// Not in slot order: the tile grabbed last comes last, as it is drawn on top.
    QList<RepoLetter*> getRepository() const { return m_letters.items(); }
    RepoLetter* getRepoLetterAt(int repositoryIndex) const;
    int getFirstFreeRepoIndex() const;
    int count() const { return m_letters.count(); }

    /// Into the lowest free slot, sliding there for `slide`.
    void add(const LetterVO& letter, bool swapped = false, Milliseconds slide = 0ms);
    /// Exchanges places with the tile in that slot, if there is one.
    void move(RepoLetter& letter, int repositoryIndex) const;
    /// It is in the player's hand.
    void grab(const RepoLetter& letter) { m_letters.raise(letter); }
    void remove(Letter* letter);
    void clear();

Q_SIGNALS:
    void removed(Letter* letter);

private:
    RackTiles m_letters;
};
