#include "table/Chat.h"

#include "Config.h"
#include "client/core/commands/BaseCommandCode.h"
#include "client/core/model/Texts.h"
#include "utils/Utils.h"

namespace {

/// Another player decides how much is said, but not how slow the log gets.
constexpr int MAX_LINES = 300;

} // namespace

bool Chat::canSend() const
{
    return !chatInput().isEmpty() && chatInput().size() <= Config::CHAT_MESSAGE_MAX;
}

QString Chat::title()
{
    // In capitals, as the other panels and the menu's entries stand.
    return Texts::Get("Chat").toUpper();
}

void Chat::send()
{
    if (!canSend())
        return;
    const QString message = chatInput();
    setChatInput({});
    m_owner.sendGame(BaseCommandCode::SEND_CHAT_ROOM_MESSAGE, {{"message", message}});
}

void Chat::append(const QString& name, const QString& message)
{
    m_lines.append(name + " (" + Utils::getTimeStampString() + "): " + message + '\n');
    if (m_lines.size() > MAX_LINES)
        m_lines.removeFirst();
    Q_EMIT logChanged();
}
