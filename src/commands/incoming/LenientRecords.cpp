/*
 * Builds the records that tolerate unknown keys. Lists are read in the member initializers, so a
 * value that is no list throws before the constructor's body runs and no record comes into being.
 * Letters and history rows go through `Payloads`, which drops entries that are no objects.
 */
#include "commands/incoming/LenientRecords.h"

#include "client/core/utils/Json.h"
#include "commands/Payloads.h"

// Keeps the entries as raw JSON and picks no codes, so `code` and `errorCode` stay 0.
DealInitLetters::DealInitLetters(const QJsonObject& payload)
    : letters(listOrEmptyAt(payload, "letters"))
{
}

SubmitWordResponse::SubmitWordResponse(const QJsonObject& payload)
    : errorWords(Payloads::readLetters(listOrEmptyAt(payload, "errorWords")))
    , successWords(Payloads::readLetters(listOrEmptyAt(payload, "successWords")))
{
    pickCodes(payload);
}

NewWordConstructed::NewWordConstructed(const QJsonObject& payload)
    : playerID(Json::toInt(payload["playerID"]))
    , word(Payloads::readLetters(listOrEmptyAt(payload, "word")))
{
    pickCodes(payload);
}

UpdateBoard::UpdateBoard(const QJsonObject& payload)
    : fixedTiles(Payloads::readLetters(listOrEmptyAt(payload, "fixedTiles")))
{
    pickCodes(payload);
}

BoardResetResponse::BoardResetResponse(const QJsonObject& payload)
    : boardLetters(Payloads::readLetters(listOrEmptyAt(payload, "boardLetters")))
    , myLetters(Payloads::readLetters(listOrEmptyAt(payload, "myLetters")))
    , historyWords(Payloads::readHistory(listOrEmptyAt(payload, "historyWords")))
{
    pickCodes(payload);
}

SeeOthersJokerResponse::SeeOthersJokerResponse(const QJsonObject& payload)
{
    pickCodes(payload);
    // A value that is no object reads as no hands, as `toObject()` then returns an empty one.
    const QJsonObject hands = payload["letters"].toObject();
    for (auto hand = hands.begin(); hand != hands.end(); ++hand) {
        // A hand that is no array is left out, so its player has no entry.
        if (hand->isArray())
            letters.put(Json::toInt(hand.key()), hand->toArray());
    }
}
