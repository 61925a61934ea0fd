/*
 * Gives both ends of a match one spelling for each command. `CommandHandler` keys its handler
 * table by the incoming strings, and a string without a row there is traced but has no other
 * effect. The strings are the protocol: a constant can be renamed freely, but changing its text
 * breaks the exchange with a host that still uses the old one. Incoming texts must also stay
 * distinct, since the table holds one handler per text.
 */
#pragma once

#include <QString>

/// The names of the in-game commands, the same for the game server and the local host.
namespace TavlenCommands {

// From the player.
inline constexpr QLatin1StringView OUTGOING_REQUEST_LETTER{"letter_request"};
inline constexpr QLatin1StringView OUTGOING_SWAP_LETTER_REQUEST{"swap_request"};
inline constexpr QLatin1StringView OUTGOING_SUBMIT_WORD_REQUEST{"submit_word_request"};
inline constexpr QLatin1StringView OUTGOING_REPLACE_JOKER_REQUEST{"replace_joker_request"};
// `CommandHandler::startGame` sends this in an online match.
inline constexpr QLatin1StringView OUTGOING_LETTERS_LIST_REQUEST{"letters_list"};
inline constexpr QLatin1StringView OUTGOING_QUERY_DICTIONARY_REQUEST{"search_dictionary_request"};
inline constexpr QLatin1StringView OUTGOING_WORD_DESCRIPTION_REQUEST{"word_description_request"};
inline constexpr QLatin1StringView OUTGOING_BAG_JOKER_REQUEST{"bag_joker_request"};
inline constexpr QLatin1StringView OUTGOING_SEE_OTHERS_JOKER_REQUEST{"see_others_request"};
inline constexpr QLatin1StringView OUTGOING_FINISH_GAME_REQUEST{"finish_game_request"};
inline constexpr QLatin1StringView OUTGOING_BOARD_RESET_REQUEST{"board_reset_request"};

// To the player.
inline constexpr QLatin1StringView INCOMING_PLAYERS_INFO{"players_info"};
inline constexpr QLatin1StringView INCOMING_START_GAME{"start"};
inline constexpr QLatin1StringView INCOMING_LETTERS_LIST_RESPONSE{"letters_list_response"};
inline constexpr QLatin1StringView INCOMING_DEAL_INIT_LETTERS{"deal_init_letters"};
inline constexpr QLatin1StringView INCOMING_UPDATE_BAG_TILES{"update_bag_tiles"};
// The payload carries a keyword such as "playerTurn", which `CommandHandler::showStatus` turns
// into the text to show.
inline constexpr QLatin1StringView INCOMING_UPDATE_STATUS{"status"};
inline constexpr QLatin1StringView INCOMING_CURRENT_PLAYER_TURN{"current_player_turn"};
// Hints and plays a sound for the player on turn. It does not change whose turn it is;
// "current_player_turn" does.
inline constexpr QLatin1StringView INCOMING_PLAY{"play"};
// This is a command name. The payload key `timeout`, which delays a command, is something else.
inline constexpr QLatin1StringView INCOMING_TIME_OUT{"timeout"};
// Shows the same text as a "status" command whose keyword is "turnSkipped".
inline constexpr QLatin1StringView INCOMING_TURN_SKIPPED{"turn_skipped"};
inline constexpr QLatin1StringView INCOMING_LETTER_RESPONSE{"letter_response"};
inline constexpr QLatin1StringView INCOMING_SWAP_LETTER_RESPONSE{"swap_response"};
inline constexpr QLatin1StringView INCOMING_SUBMIT_WORD_RESPONSE{"submit_word_response"};
inline constexpr QLatin1StringView INCOMING_NEW_WORD_CONSTRUCTED{"new_word"};
inline constexpr QLatin1StringView INCOMING_UPDATE_HISTORY{"update_history"};
inline constexpr QLatin1StringView INCOMING_UPDATE_POINTS{"update_players_points"};
inline constexpr QLatin1StringView INCOMING_REPLACE_JOKER_RESPONSE{"replace_joker_response"};
// The text differs from the constant's name. It carries the fixed tiles of the board, as
// `UpdateBoard` reads them.
inline constexpr QLatin1StringView INCOMING_UPDATE_BOARD{"update_joker"};
inline constexpr QLatin1StringView INCOMING_BOARD_RESET_RESPONSE{"board_reset_response"};
inline constexpr QLatin1StringView INCOMING_QUERY_DICTIONARY_RESPONSE{"search_dictionary_response"};
inline constexpr QLatin1StringView INCOMING_WORD_DESCRIPTION_RESPONSE{"word_description_response"};
inline constexpr QLatin1StringView INCOMING_BAG_JOKER_RESPONSE{"bag_joker_response"};
inline constexpr QLatin1StringView INCOMING_SEE_OTHERS_JOKER_RESPONSE{"see_others_response"};
inline constexpr QLatin1StringView INCOMING_GAME_OVER{"game_over"};
inline constexpr QLatin1StringView INCOMING_WRONG_SPELL{"wrong_spell"};
// The spaces are part of the text that is matched.
inline constexpr QLatin1StringView INCOMING_ROOM_CHAT_MESSAGE{"chat room msg"};

// Reserved: nothing sends or answers these.
inline constexpr QLatin1StringView CMD_ROOM_CHAT_MESSAGE_OUTGOING{"chat_message_request"};
// Has no row in the handler table; room chat arrives as `INCOMING_ROOM_CHAT_MESSAGE`.
inline constexpr QLatin1StringView CMD_ROOM_CHAT_MESSAGE_INCOMING{"chat_message_response"};
inline constexpr QLatin1StringView OUTGOING_SUGGEST_WORD_REQUEST{"suggest_word_request"};
inline constexpr QLatin1StringView INCOMING_SUGGEST_WORD_RESPONSE{"suggest_word_response"};
inline constexpr QLatin1StringView OUTGOING_HELP_JOKER_REQUEST{"help_joker_request"};
inline constexpr QLatin1StringView INCOMING_HELP_JOKER_RESPONSE{"help_joker_response"};

} // namespace TavlenCommands
