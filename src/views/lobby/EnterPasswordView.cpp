/*
 * Sends the join request for the table it was opened with and waits for the answer, which either
 * opens the waiting room or shows the error line.
 */
#include "views/lobby/EnterPasswordView.h"

void EnterPasswordView::onJoin()
{
    if (!canJoin())
        return;
    sendJoin(table().row.value("id"), "join", password());
    // Blocks a second request until a refusal allows another try.
    setCanJoin(false);
}

void EnterPasswordView::onShow(const QJsonObject& data)
{
    if (data.isEmpty())
        throw std::invalid_argument("roomID not passed to WaitinOpenView");
    setTable({data});
    setCanJoin(true);

    listen("join table response", [this](const QJsonObject& response) {
        setCanJoin(showJoinError(response));
        if (!showsError())
            openWaitingRoom({{"roomID", response["roomID"]}});
    });
}
