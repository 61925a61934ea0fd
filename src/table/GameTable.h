#pragma once

#include "platform/UncaughtErrors.h"
#include "table/Chat.h"
#include "table/DictionarySearch.h"
#include "table/Extras.h"
#include "table/GameEnd.h"
#include "table/Gestures.h"
#include "table/MoveHistory.h"
#include "table/Moves.h"
#include "table/Seats.h"

/// Gives layouts a part of the table as a constant property.
#define TABLE_PART(Type, name, member)                                                             \
    Q_PROPERTY(Type* name READ name##Part CONSTANT)                                                \
    Type* name##Part()                                                                             \
    {                                                                                              \
        return &(member);                                                                          \
    }

/// Everything that a game screen holds, without its looks. Incoming commands write to its parts,
/// and the layout binds to them.
class GameTable : public QObject {
    Q_OBJECT
    TABLE_PART(Match, match, match)
    TABLE_PART(TableGeometry, geometry, geometry)
    TABLE_PART(FleetingText, status, status)
    TABLE_PART(FleetingText, correctWord, correctWord)
    TABLE_PART(Seats, seats, seats)
    TABLE_PART(Panels, panels, panels)
    TABLE_PART(Board, board, tiles.board)
    TABLE_PART(Rack, rack, tiles.rack)
    TABLE_PART(BoardZoom, zoom, zoom)
    TABLE_PART(TileDrag, drag, drag)
    TABLE_PART(Gestures, gestures, gestures)
    TABLE_PART(Moves, moves, moves)
    TABLE_PART(MoveHistory, history, history)
    TABLE_PART(DictionarySearch, dictionary, dictionary)
    TABLE_PART(Chat, chat, chat)
    TABLE_PART(Extras, extras, extras)
    TABLE_PART(GameEnd, end, end)

public:
    explicit GameTable(TableOwner& owner);

    void setStatus(const QString& text) { status.show(text, Moves::STATUS_TIME); }

    /// The turn has ended under the player's hand: nothing is held, asked for or sent any more.
    void takeTurnAway();

    /// The screen is being left. Nothing more may be heard of this game.
    void stop();

    TableOwner& owner;
    Match match;
    TableGeometry geometry;
    FleetingText status;
    /// How a misspelt word is written.
    FleetingText correctWord;
    Seats seats{geometry};
    Panels panels;
    Tiles tiles{owner};
    BoardZoom zoom{geometry};
    TileDrag drag{tiles, match, geometry, zoom};
    Gestures gestures{drag, zoom, geometry};
    Guarded<Moves> moves{owner, match, tiles, drag, panels, status};
    Guarded<MoveHistory> history{owner};
    Guarded<DictionarySearch> dictionary{owner};
    Guarded<Chat> chat{owner};
    Guarded<Extras> extras{owner, panels};
    Guarded<GameEnd> end{owner};

    /// Delayed commands, and the waits that follow some of them.
    Timers timers;
    /// A board has been restored, and the turn that follows has not opened yet.
    bool restoring = false;
    /// The hint on replacing a joker comes once a game.
    bool jokerAlerted = false;
};
