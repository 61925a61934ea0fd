/*
 * Names the numeric results that the server puts into its replies, so that callers compare with a
 * name instead of a number. The numbers arrive from outside, so changing one here would make
 * replies be misread.
 */
#pragma once

/// The `errorCode` of the game server's lobby replies.
namespace BaseErrorCodes {

// Json::toInt also gives 0 for an absent value, so a reply without a code, read that way, equals
// this one.
inline constexpr int ERRCODE_NO_ERROR = 0;
inline constexpr int ERRCODE_USER_ALREADY_LOGGED_IN = 1;
inline constexpr int ERRCODE_USER_KICKED = 2;
inline constexpr int ERRCODE_RESTORE_FROM_BROKEN_GAME = 3;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN = 4;
inline constexpr int ERRCODE_WRONG_USERNAME_PASSWORD = 5;
inline constexpr int ERRCODE_USER_ALREADY_JOINED = 6;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN_WHILE_PLAYING = 7;
inline constexpr int ERRCODE_ROOM_FULL = 8;
inline constexpr int ERRCODE_WRONG_ROOM_PASSWORD = 9;
inline constexpr int ERRCODE_CAN_NOT_UNJOIN_NOT_JOINED = 10;
inline constexpr int ERRCODE_ROOM_DOES_NO_EXIST = 11;
inline constexpr int ERRCODE_ROOM_IS_PLAYING = 12;
inline constexpr int ERRCODE_NOT_LOGGED_IN = 13;
inline constexpr int ERRCODE_NO_GAME = 14;
inline constexpr int ERRCODE_GAME_ALREADY_STARTED = 15;
inline constexpr int ERRCODE_INVALID_COMMAND_PARAMETERS = 16;
// This and the next name lack the usual prefix but belong to the same sequence of numbers.
inline constexpr int WATCH_FAIL_NO_ROOM = 17;
inline constexpr int WATCH_FAIL_ROOM_NOT_PLAYING = 18;
inline constexpr int ERRCODE_ALREADY_WATCHING_THIS_ROOM = 19;
// The value 20 has no name here; the numbers after it must not move up.
inline constexpr int ERRCODE_TABLE_CREATION_LOCKED = 21;
inline constexpr int ERRCODE_CONNECT_SERVER_ERROR = 22;
inline constexpr int ERRCODE_UNIMPLEMENTED_COMMAND = 23;
inline constexpr int ERRCODE_ROOM_CREATOR_BLOCKED_YOU = 24;
inline constexpr int ERRCODE_MAX_USERS_EXCEEDED = 25;
inline constexpr int ERRCODE_NOT_ENOUGH_CREDITS = 26;
inline constexpr int ERRCODE_JOINED_TO_LOBBY_TABLE = 27;

} // namespace BaseErrorCodes
