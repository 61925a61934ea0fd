/*
 * Collects the player's text, the account data, the app version and the trace log into one form
 * and posts it. open sets the room that the report names. Success closes the overlay, while
 * failure leaves it open and emits failed for its owner to handle.
 */
#include "views/game/ReportBugView.h"

#include "Config.h"
#include "client/core/utils/UtilsAPI.h"
#include "model/ModelLocator.h"
#include "platform/Device.h"
#include "platform/Web.h"

void ReportBugView::open(int roomID)
{
    m_roomID = roomID;
    setIsOpen(true);
}

void ReportBugView::onSend(const QString& text)
{
    const SelfPlayerInfo& self = ModelLocator::getInstance().selfPlayerInfo;
    const QString version = Device::current().appVersion();
    // For room 0 and the text "Hi", msg holds the version tag, then "[0]Hi", then the traces from
    // a new line on.
    const FormFields report{
        {"msg", "[Quillory Mobile " + version + " BUG][" + QString::number(m_roomID) + ']' + text
                    + "\n TRACES:\n" + UtilsAPI::traceTexts()},
        {"username", self.nickname},
        {"version", version},
        {"os", Config::OS},
        {"gameID", Config::GAME_ID},
        {"game", Config::GAME_ID},
        {"email", self.email},
        {"subject", text},
    };

    setIsSending(true);
    // The context is the overlay itself and not a visit of the screen, so an answer may still
    // arrive after the player has left the game.
    Web::current().send(
        {.url = Config::SUGGEST_URL, .fields = report, .showsBusy = true}, this,
        [this](const WebReply&) {
            setIsSending(false);
            setIsOpen(false);
        },
        [this](const WebFailure&) {
            setIsSending(false);
            Q_EMIT failed();
        });
}
