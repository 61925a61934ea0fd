/*
 * Reads web replies as JSON, words sign-in failures and builds the address of the player's picture
 * from the user ID in the model.
 */
#include "views/account/AccountUtils.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/Json.h"
#include "model/ModelLocator.h"
#include "platform/Random.h"

#include <QJsonDocument>

QJsonObject AccountUtils::parseReply(const WebReply& reply, const char* request)
{
    // Qt reads a bare number or text only inside a list.
    const QJsonArray values = QJsonDocument::fromJson('[' + reply.body + ']').array();
    // An empty body leaves no value and `1,2` leaves two, so both throw, while `1` passes and
    // reads as an empty object.
    if (values.size() != 1)
        throw std::runtime_error(std::string("The ") + request + " reply is not JSON");
    return values.first().toObject();
}

QString AccountUtils::loginFailureText(const WebFailure& failure)
{
    return Texts::Get("Failed to login") + " (" + QString::number(failure.status) + ')';
}

QString AccountUtils::avatarAddress()
{
    const int id = ModelLocator::getInstance().loggedUserID();
    return Config::AVATARS_URL.url() + "user_" + QString::number(id) + "_thumb.jpg";
}

QString AccountUtils::freshAvatarAddress()
{
    const ModelLocator& model = ModelLocator::getInstance();
    // A Google account's picture address is returned as stored, with nothing added to make it
    // unique.
    if (model.loggedWithGoogle())
        return model.selfPlayerInfo.avatar;
    return avatarAddress() + "?t=" + Json::toText(Random::current().uniform());
}
