/*
 * Lets every touch reach the panels, and halts what is under way when the turn or screen is left.
 */
#include "table/GameTable.h"

GameTable::GameTable(TableOwner& owner)
    : owner(owner)
{
    connect(&gestures, &Gestures::touched, &panels, &Panels::onGlobalClick);
}

void GameTable::takeTurnAway()
{
    drag.cancel();
    moves.abandon();
    moves.enableButtons(false);
}

void GameTable::stop()
{
    gestures.cancel();
    timers.stop();
    seats.stop();
    end.stop();
}
