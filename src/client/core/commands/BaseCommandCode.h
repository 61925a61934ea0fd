#pragma once

#include <QString>

/// In-game commands that concern the room, whatever game is played in it.
namespace BaseCommandCode {

inline constexpr QLatin1StringView USER_LEFT{"user_left"};
inline constexpr QLatin1StringView USER_JOINED{"user_joined"};
inline constexpr QLatin1StringView RESTORE_FAILED{"restore_failed"};
inline constexpr QLatin1StringView SEND_CHAT_ROOM_MESSAGE{"room_message"};

} // namespace BaseCommandCode
