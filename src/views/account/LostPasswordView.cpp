/*
 * Sends the typed address to the web API and turns the numeric reply into the lines the screen
 * shows, with canSend keeping a second request from starting while one is under way.
 */
#include "views/account/LostPasswordView.h"

#include "Config.h"
#include "client/core/utils/AccountRules.h"
#include "client/core/utils/Json.h"
#include "platform/Web.h"

namespace {

enum ReplyCode { UnknownAddress = 1, Sent = 9 };

} // namespace

void LostPasswordView::onSend()
{
    if (!canSend())
        return;
    setInvalidEmail(!AccountRules::isEmailAddress(email()));
    if (invalidEmail())
        return;

    setCanSend(false);
    Web::current().send(
        {.url = Config::FORGOT_URL, .fields = {{"email", email()}}, .showsBusy = true}, visit(),
        [this](const WebReply& reply) {
            const int code = Json::toInt(reply.text());
            // Code 1 shows the unknown-address line and lets the player send again; code 9 shows
            // the sent line and keeps sending closed.
            setNonexistingEmail(code == UnknownAddress);
            setCanSend(code == UnknownAddress);
            setSent(code == Sent);
        },
        [this](const WebFailure&) { setSendingFailed(true); });
}

bool LostPasswordView::onBackPressed()
{
    onBack();
    return true;
}
