/*
 * Puts the web API together: it builds the objects that answer calls around one store and gives
 * the HTTPS server a table of routes to them. Each route joins a path and its methods to a thread
 * pool and a handler, so that slow hashing, decoding or mailing does not hold up the quick calls.
 * Word descriptions are answered here, from WordNet.
 */
#include "services/web/WebApi.h"

#include "Config.h"
#include "services/web/Pages.h"

namespace {

/// The client sends a camera's picture as it is.
constexpr qsizetype LARGEST_UPLOAD = 16 * 1024 * 1024;
/// A report comes with the whole trace log, percent-encoded.
constexpr qsizetype LARGEST_REPORT = 4 * 1024 * 1024;

} // namespace

// The members are built in the order of their declaration, whatever the order here. The server
// takes the routes last, when the pools and call objects that they point to exist.
WebApi::WebApi(Store& store, const WebOptions& options)
    : m_wordNet(WORDNET_FOLDER)
    , m_gatekeeper(store.database())
    , m_accounts(store.database(), m_gatekeeper, options)
    , m_recovery(store.database(), options.sendmail, m_mailing)
    , m_players(store, m_gatekeeper)
    , m_server(options, routes())
{
    // Only a warning, since the other calls do not need the dictionary.
    if (!m_wordNet.isAvailable())
        qWarning("WordNet is not in %s, so words will have no descriptions", WORDNET_FOLDER);
}

QList<Route> WebApi::routes()
{
    using namespace Config;
    using enum Route::Methods;
    using std::bind_front;
    // The handlers hold plain pointers to members, so they must not be called after this object is
    // gone.
    const auto account = [this](auto call) { return bind_front(call, &m_accounts); };
    const auto player = [this](auto call) { return bind_front(call, &m_players); };
    // Binds the provider as the first argument, so that one method serves both sign-ins.
    const auto social = [this](const QString& provider) {
        return bind_front(&AccountCalls::signInSocially, &m_accounts, provider);
    };

    return {
        {Get, LOGIN_URL.path, &m_hashing, account(&AccountCalls::signIn)},
        {Post, GUEST_URL.path, &m_hashing, account(&AccountCalls::registerGuest)},
        {Post, REGISTER_URL.path, &m_hashing, account(&AccountCalls::registerPlayer)},
        {Post, REGISTER_GOOGLE_URL.path, &m_hashing, social("google")},
        {Post, REGISTER_APPLE_URL.path, &m_hashing, social("apple")},
        {Post, PASSWORD_URL.path, &m_hashing, account(&AccountCalls::changePassword)},
        {Post, INFO_EDIT_URL.path, &m_hashing, account(&AccountCalls::editProfile)},
        {Post, FORGOT_URL.path, &m_mailing, bind_front(&RecoveryCall::recover, &m_recovery)},

        {Post, RELOAD_COINS_URL.path, &m_quick, player(&PlayerCalls::charge)},
        {Post, UPLOAD_AVATAR_URL.path, &m_decoding, player(&PlayerCalls::uploadAvatar),
         LARGEST_UPLOAD},
        {Get, AVATARS_URL.path, &m_quick, player(&PlayerCalls::avatar)},
        {GetOrPost, STATS_URL.path, &m_quick, player(&PlayerCalls::statistics)},
        // Crash and bug reports alike.
        {Post, ERROR_URL.path, &m_quick, player(&PlayerCalls::report), LARGEST_REPORT},

        {Get, WORD_DESCRIPTION_REQUEST.path + QString("/lang/"), &m_quick,
         bind_front(&WebApi::describeWord, this)},
        {Get, RULES_LINK.path + QString("/"), &m_quick, Pages::rules},
        {Get, TERMS_URL.path, &m_quick, Pages::terms},
        {Get, PRIVACYPOLICY_URL.path, &m_quick, Pages::privacy},
        {Get, Pages::ICON_PATH, &m_quick, Pages::icon},
    };
}

HttpResponse WebApi::describeWord(const HttpRequest& request) const
{
    // A tail of "en/word/house" gives the language "en" and the word "house". The count is tested
    // first, so that the indexes below exist; a further slash makes a fourth part and is refused.
    const QStringList parts = request.tail.split('/');
    if (parts.size() != 3 || parts[1] != "word")
        throw Refusal(HttpStatus::NotFound);
    return HttpResponse::text(descriptionOf(parts[0], parts[2]));
}

QString WebApi::descriptionOf(const QString& lang, const QString& word) const
{
    // "EN" counts as English too. Another language gets an empty text, not a refusal.
    return lang.toLower() == "en" ? m_wordNet.describe(word) : "";
}
