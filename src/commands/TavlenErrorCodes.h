/*
 * Names the numbers that a host puts into `errorCode` to say why it refused a request. The first
 * group runs from 21 to 40 without a gap, and `CommandHandler` maps some of it to status texts.
 * The second group starts again at 0, so those values mean something only in the answer they
 * belong to.
 */
#pragma once

/// The `errorCode` of the answers to in-game requests. 0 is success.
namespace TavlenErrorCodes {

inline constexpr int ERRCODE_CANT_WITHDRAW_TOO_MANY_LETTERS = 21;
inline constexpr int ERRCODE_CANT_WITHDRAW_LETTERS_YOUR_TURN = 22;
inline constexpr int ERRCODE_CANT_WITHDRAW_LETTERS_NO_LETTERS = 23;
inline constexpr int ERRCODE_CANT_SWAP_LETTER_BAG_EMPTY = 24;
inline constexpr int ERRCODE_CANT_SWAP_LETTER_NOT_NOW = 25;
inline constexpr int ERRCODE_SUBMIT_FAILED_NOT_YOUR_TURN = 26;
inline constexpr int ERRCODE_SUBMIT_FAILED_LETTER_COLLISION = 27;
inline constexpr int ERRCODE_SUBMIT_FAILED_AXIS_ERROR = 28;
inline constexpr int ERRCODE_SUBMIT_FAILED_NO_WORD = 29;
// The one refusal for which the client still glows the words of the answer, right and wrong ones
// alike.
inline constexpr int ERRCODE_SUBMIT_FAILED_INVALID_WORD = 30;
inline constexpr int ERRCODE_SUBMIT_FAILED_INCOMPLETE_WORD = 31;
inline constexpr int ERRCODE_SUBMIT_FAILED_NOT_CENTERED = 32;
inline constexpr int ERRCODE_SUBMIT_FAILED_NOT_CONNECTED = 33;
inline constexpr int ERRCODE_REPLACE_JOKER_FAIL_NO_JOKER = 34;
inline constexpr int ERRCODE_REPLACE_JOKER_FAIL_WRONG_CHAR = 35;
inline constexpr int ERRCODE_HELP_JOKER_VIP_ONLY = 36;
inline constexpr int ERRCODE_HELP_JOKER_FAILED = 37;
inline constexpr int ERRCODE_HELP_JOKER_USED = 38;
inline constexpr int ERRCODE_TURN_SKIPPED = 39;
inline constexpr int ERRCODE_CANT_WITHDRAW_NOT_NOW = 40;

// Reserved for the answer to a word suggestion.
inline constexpr int ADDED_FOR_APPROVAL = 0;
inline constexpr int ALREADY_AWAITING_APPROVAL = 1;
inline constexpr int WORD_EXIST = 2;
inline constexpr int DENIED = 3;
inline constexpr int WORD_DOES_NOT_EXIST = 4;
inline constexpr int NO_PERMISSIONS = 5;

} // namespace TavlenErrorCodes
