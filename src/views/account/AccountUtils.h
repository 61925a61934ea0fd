#pragma once

#include "platform/Web.h"

#include <QJsonObject>

/// What the account screens share.
namespace AccountUtils {

/// JSON that is no object reads as an empty one. Throws for what is no JSON; the error names
/// `request`, and never quotes the reply.
QJsonObject parseReply(const WebReply& reply, const char* request);

/// What to tell the player about a sign-in that got no reply.
QString loginFailureText(const WebFailure& failure);

/// Where the web API keeps the signed-in player's picture.
QString avatarAddress();
/// The same, made unique so that no cache can answer with an older picture.
QString freshAvatarAddress();

} // namespace AccountUtils
