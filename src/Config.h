#pragma once

#include <QString>

/// The application's fixed configuration.
namespace Config {

// Chosen when the program is built: see cmake/Settings.cmake.
extern const QLatin1StringView VERSION;
extern const QLatin1StringView HOST;
extern const QLatin1StringView VELKOR_HOST;
extern const char* const TRUSTED_CERTIFICATE;
extern const QLatin1StringView ADMOB_APP_ID_ANDROID;
extern const QLatin1StringView ADMOB_APP_ID_IOS;
extern const QLatin1StringView ADMOB_UNIT_ID_ANDROID;
extern const QLatin1StringView ADMOB_UNIT_ID_IOS;
extern const QLatin1StringView ADMOB_TEST_DEVICE;
extern const QLatin1StringView GOOGLE_CLIENT_ID_ANDROID;
extern const QLatin1StringView GOOGLE_CLIENT_ID_IOS;

inline constexpr QLatin1StringView OS{"android"};
inline constexpr QLatin1StringView GAME_ID{"quillory"};
inline constexpr quint16 TAVLEN_DESKTOP_PORT = 5568;

/// A path of the web API. It converts to the whole address; the services route by `path`.
struct WebAddress {
    const char* path;

    QString url() const { return QString(HOST) + path; }
    operator QString() const { return url(); }
};

inline constexpr WebAddress LOGIN_URL{"/Auth/loginmobile"};
inline constexpr WebAddress GUEST_URL{"/Auth/guestmobilelogin"};
inline constexpr WebAddress REGISTER_URL{"/Auth/registermobile/aff/apple_tavlen"};
inline constexpr WebAddress REGISTER_GOOGLE_URL{"/Auth/registergoogle"};
inline constexpr WebAddress REGISTER_APPLE_URL{"/Auth/registerapple"};
inline constexpr WebAddress FORGOT_URL{"/Auth/mobileforgot"};
inline constexpr WebAddress PASSWORD_URL{"/Auth/changepassmobile"};
inline constexpr WebAddress INFO_EDIT_URL{"/Users/mobileedit"};
inline constexpr WebAddress RELOAD_COINS_URL{"/Users/mobilecoins"};
inline constexpr WebAddress UPLOAD_AVATAR_URL{"/Users/upload-picture/userID/"};
inline constexpr WebAddress STATS_URL{"/Users/user/mobile/true/nickname/"};
inline constexpr WebAddress AVATARS_URL{"/avatars/"};
inline constexpr WebAddress WORD_DESCRIPTION_REQUEST{"/Games/quillorywordinfo"};
inline constexpr WebAddress RULES_LINK{"/clients/quillory/rules"};
inline constexpr WebAddress TERMS_URL{"/Help/terms"};
inline constexpr WebAddress PRIVACYPOLICY_URL{"/Help/privacypolicy"};
inline constexpr WebAddress ERROR_URL{"/Help/gameerr"};
inline constexpr WebAddress REPORT_BUG_URL{"/Help"};
inline constexpr WebAddress SUGGEST_URL{"/Help/gameerr"};

/// In UTF-16 code units.
inline constexpr int CHAT_MESSAGE_MAX = 200;

// The extras' prices in coins.
inline constexpr int BAG_SNEAK_CREDITS = 1;
inline constexpr int SEE_OTHERS_CREDITS = 2;

/// Seconds after which a player who was left alone may end the game.
inline constexpr int FINISH_GAME_TIME = 40;
/// A turn's countdown shows red from this many seconds down.
inline constexpr int ELAPSE_SECONDS_TRESHHOLD = 10;

} // namespace Config
