/*
 * Reads mode and player from ModelLocator on each call, caching neither.
 */
#include "table/Match.h"

#include "model/ModelLocator.h"

bool Match::isOnline()
{
    return ModelLocator::getInstance().mode() == ModelLocator::MULTIPLAYER;
}

int Match::selfID()
{
    return ModelLocator::getInstance().selfPlayerInfo.id;
}
