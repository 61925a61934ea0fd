/*
 * Registers the table's classes with QML through empty wrapper structs, so that their own headers
 * need no QML macros. No wrapper holds data or behaviour; QML_FOREIGN points the registration at
 * the real class.
 */
#pragma once

#include "table/GameTable.h"

#include <QtQml/qqmlregistration.h>

// The table knows nothing of QML; this gives its classes their names there.

struct LetterVOForQml {
    // Anonymous, so QML can read such a value from a property but cannot name the type.
    Q_GADGET
    QML_FOREIGN(LetterVO)
    QML_ANONYMOUS
};

// EXPOSE_TO_QML(Rack) defines RackForQml and registers Rack under its own name. Type is pasted
// into an identifier, so it must be a plain, unqualified class name.
#define EXPOSE_TO_QML(Type)                                                                        \
    struct Type##ForQml {                                                                          \
        Q_GADGET                                                                                   \
        QML_FOREIGN(Type)                                                                          \
        QML_NAMED_ELEMENT(Type)                                                                    \
        QML_UNCREATABLE("The table owns it")                                                       \
    };

// The table classes that a layout makes itself.
struct SeatPictureForQml {
    // Written out because the macro would make the type uncreatable, and a layout could then not
    // instantiate it.
    Q_GADGET
    QML_FOREIGN(SeatPicture)
    QML_NAMED_ELEMENT(SeatPicture)
};

struct WinnerPlaceForQml {
    Q_GADGET
    QML_FOREIGN(WinnerPlace)
    QML_NAMED_ELEMENT(WinnerPlace)
};

EXPOSE_TO_QML(Board)
EXPOSE_TO_QML(BoardZoom)
EXPOSE_TO_QML(Chat)
EXPOSE_TO_QML(DictionarySearch)
EXPOSE_TO_QML(Extras)
EXPOSE_TO_QML(FleetingText)
EXPOSE_TO_QML(GameEnd)
EXPOSE_TO_QML(GameTable)
EXPOSE_TO_QML(Gestures)
EXPOSE_TO_QML(HistoryRow)
EXPOSE_TO_QML(Letter)
EXPOSE_TO_QML(Match)
EXPOSE_TO_QML(MoveHistory)
EXPOSE_TO_QML(Moves)
EXPOSE_TO_QML(Panels)
EXPOSE_TO_QML(PlayerVO)
EXPOSE_TO_QML(PlayerView)
EXPOSE_TO_QML(PointsBadge)
EXPOSE_TO_QML(Rack)
EXPOSE_TO_QML(RepoLetter)
EXPOSE_TO_QML(Seats)
EXPOSE_TO_QML(TableGeometry)
EXPOSE_TO_QML(TileDrag)
