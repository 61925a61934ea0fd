/*
 * Turns the error code of a join response into the text and visibility of the error line.
 */
#include "views/lobby/ErrorLineScreen.h"

#include "client/core/commands/BaseErrorCodes.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"

namespace {

using namespace BaseErrorCodes;

// The texts are keys for Texts::Get, so they must match its entries exactly.
constexpr std::pair<int, const char*> JOIN_ERRORS[] = {
    {ERRCODE_USER_ALREADY_JOINED, "You are already joined to this room"},
    {ERRCODE_ROOM_FULL, "Room is full. Somebody joined faster"},
    {ERRCODE_WRONG_ROOM_PASSWORD, "Wrong password"},
    {ERRCODE_ROOM_DOES_NO_EXIST, "Room does not exist anymore"},
    {ERRCODE_ROOM_IS_PLAYING, "Room is full and playing. Please select another room"},
    {ERRCODE_ROOM_CREATOR_BLOCKED_YOU,
     "Cant join because the room creator has blocked you. Please select another room"},
};

} // namespace

ErrorLineScreen::ErrorLineScreen()
{
    // The starting text, which a first refusal with an unlisted code shows.
    setErrorText(Texts::Get("The operation failed. Please try again"));
}

bool ErrorLineScreen::showJoinError(const QJsonObject& response)
{
    const int errorCode = Json::toInt(response["errorCode"]);
    for (const auto& [code, key] : JOIN_ERRORS) {
        if (code == errorCode)
            setErrorText(Texts::Get(key));
    }
    // Depends on the code alone, so a refusal that the table does not list still shows the line.
    setShowsError(errorCode != ERRCODE_NO_ERROR);
    return showsError();
}
