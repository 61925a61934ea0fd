#include "commands/incoming/LenientRecords.h"

#include "client/core/utils/Json.h"
#include "commands/Payloads.h"

DealInitLetters::DealInitLetters(const QJsonObject& payload)
    : letters(listAt(payload, "letters").value_or(QJsonArray()))
{
}

SubmitWordResponse::SubmitWordResponse(const QJsonObject& payload)
    : errorWords(Payloads::readLetters(payload["errorWords"].toArray()))
    , successWords(Payloads::readLetters(payload["successWords"].toArray()))
{
    pickCodes(payload);
}

NewWordConstructed::NewWordConstructed(const QJsonObject& payload)
    : playerID(Json::toInt(payload["playerID"]))
    , word(Payloads::readLetters(payload["word"].toArray()))
{
    pickCodes(payload);
}

UpdateBoard::UpdateBoard(const QJsonObject& payload)
    : fixedTiles(Payloads::readLetters(payload["fixedTiles"].toArray()))
{
    pickCodes(payload);
}

BoardResetResponse::BoardResetResponse(const QJsonObject& payload)
    : boardLetters(Payloads::readLetters(payload["boardLetters"].toArray()))
    , myLetters(Payloads::readLetters(payload["myLetters"].toArray()))
    , historyWords(Payloads::readHistory(payload["historyWords"].toArray()))
{
    pickCodes(payload);
}

SeeOthersJokerResponse::SeeOthersJokerResponse(const QJsonObject& payload)
{
    pickCodes(payload);
    const QJsonObject hands = payload["letters"].toObject();
    for (auto hand = hands.begin(); hand != hands.end(); ++hand) {
        if (hand->isArray())
            letters.put(Json::toInt(hand.key()), hand->toArray());
    }
}
