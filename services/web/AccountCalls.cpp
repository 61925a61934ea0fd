/*
 * Answers the client's account requests: signing in, registering, guests, social sign-ins,
 * password changes and profile edits. Password hashes are slow, so they are computed before the
 * transaction that needs them and never inside it. What was found out earlier may be outdated by
 * then, which is why that transaction gets the account from `Gatekeeper::admit`, or looks for
 * conflicts once more. Most refusals are ordinary responses with a number or a short text, and a
 * few are a thrown `Refusal`.
 */
#include "services/web/AccountCalls.h"

#include "client/core/utils/AccountRules.h"
#include "services/store/Accounts.h"
#include "services/store/Secrets.h"
#include "services/store/SignIns.h"

namespace {

using Kind = StoredPassword::Kind;

// These numbers are sent to the client, so they must keep their values.
enum Registration { BAD_PASSWORD = 1, BAD_NAME = 2, EMAIL_TAKEN = 3, NAME_TAKEN = 4, DONE = 9 };
// The same number as `BAD_PASSWORD`, but it answers a different call.
constexpr int SIGN_IN_REFUSED = 1;
enum Change { NOT_CHANGED = 0, CHANGED = 1 };

// Longer names are cut, not refused.
constexpr qsizetype LONGEST_NAME = 100;
// Longer ids are refused, not cut, since two players' ids could become equal by cutting.
constexpr qsizetype LONGEST_SOCIAL_ID = 255;
/// It still has to fit into a sign-in's address.
constexpr qsizetype LONGEST_PASSWORD = 1000;

// Set aside for the names from `unusedGuestName`: a player can choose neither "Guest7" nor
// "guest7".
constexpr QLatin1StringView GUEST_PREFIX{"Guest"};

/// Whether a player may choose it.
bool isValidNickname(const QString& nickname)
{
    return AccountRules::isUsername(nickname)
           && !nickname.startsWith(GUEST_PREFIX, Qt::CaseInsensitive);
}

// If both are taken, the nickname is the one reported.
std::optional<Registration> conflictOf(Sql& sql, const QString& nickname, const QString& email)
{
    if (Accounts(sql).withNickname(nickname))
        return NAME_TAKEN;
    if (Accounts(sql).withEmail(email))
        return EMAIL_TAKEN;
    return std::nullopt;
}

// Draws numbers from 1000000 to 9999999, so always seven digits, until a name is free. The name is
// only sure to stay free within the same transaction, so the account has to be made there too.
QString unusedGuestName(Sql& sql)
{
    QString name;
    do
        name = GUEST_PREFIX + QString::number(1'000'000 + Secrets::below(9'000'000));
    while (Accounts(sql).withNickname(name));
    return name;
}

// Does not check the nickname: the caller must have found it valid and free in the same
// transaction.
Account createSocialAccount(Sql& sql, const QString& socialId, const HttpRequest& request)
{
    Accounts accounts(sql);
    // Nothing proves the address, so it never leads into an account that has it already.
    const QString email = request.field("email");
    // An address that is malformed or taken does not stop the sign-in; the account is just made
    // without it.
    const bool isUsable = AccountRules::isEmailAddress(email) && !accounts.withEmail(email);
    const AccountId id =
        accounts.create(request.field("username"), isUsable ? email : "", socialId);
    // Read back for the values that the request did not supply, such as the coins and the Elo
    // points.
    return accounts.withId(id).value();
}

} // namespace

AccountCalls::AccountCalls(Database& database, Gatekeeper& gatekeeper, const WebOptions& options)
    : m_database(database)
    , m_gatekeeper(gatekeeper)
    , m_newAccounts(options.accountsPerHour, 1h)
    , m_trustsSocialIds(options.trustSocialIds)
{
}

// Hands out both proofs of the new sign-in: the ticket as `external_id` in the body, the cookie
// beside it.
HttpResponse AccountCalls::signIn(const HttpRequest& request)
{
    const auto password = m_gatekeeper.check(request, request.field("username"));
    if (!password)
        return HttpResponse::number(SIGN_IN_REFUSED);

    return m_database.transact([&](Sql& sql) {
        const Account account = Gatekeeper::admit(sql, *password);
        const SignIn signIn = SignIns(sql).open(account.id, request.root);
        const QString& gender = account.profile.gender;
        // The password is returned as it was sent. An unset gender goes out as the number 0, and
        // so does the age, which the tables do not hold.
        HttpResponse response = HttpResponse::json({
            {"id", account.id},
            {"nickname", account.nickname},
            {"password", request.field("password")},
            {"external_id", signIn.ticket},
            {"coins", account.coins},
            {"elo_points", account.elo},
            {"avatar_thumb", avatarAddress(request.root, account.id)},
            {"first_name", account.profile.firstName},
            {"last_name", account.profile.lastName},
            {"gender", gender.isEmpty() ? QJsonValue(0) : gender},
            {"age", 0},
        });
        response.cookie = signIn.cookie;
        return response;
    });
}

// The checks run from cheap to costly: first the fields alone, then the limit for the origin, then
// the database, and the slow hash last. A request that is bound to fail thus rarely costs a hash.
HttpResponse AccountCalls::registerPlayer(const HttpRequest& request)
{
    const QString nickname = request.field("username");
    const QString password = request.field("password");
    const QString email = request.field("email");
    if (password != request.field("password2") || password.size() < AccountRules::MIN_PASSWORD
        || password.size() > AccountRules::MAX_FIRST_PASSWORD)
        return HttpResponse::number(BAD_PASSWORD);
    if (!isValidNickname(nickname))
        return HttpResponse::number(BAD_NAME);
    // No code makes the client show this, but it does show a failed request.
    if (!AccountRules::isEmailAddress(email))
        throw Refusal(HttpStatus::BadRequest);

    // Lives until the end of the call, so that the transaction can still keep it once the account
    // is made.
    auto turn = m_newAccounts.take(request.origin);
    const auto findConflict = [&](Sql& sql) { return conflictOf(sql, nickname, email); };
    // This first look only saves the hash for a name or address that is already taken; the one in
    // the second transaction decides.
    if (const auto conflict = m_database.transact(findConflict))
        return HttpResponse::number(*conflict);

    const QString hash = Secrets::hashOfPassword(password);
    return HttpResponse::number(m_database.transact([&](Sql& sql) {
        // Someone else may have been quicker while the password was hashed.
        if (const auto conflict = findConflict(sql))
            return *conflict;
        Passwords(sql).set({Accounts(sql).create(nickname, email), Kind::Own, hash});
        // The returns for a conflict leave without this, so only a registration that made an
        // account keeps its turn.
        turn.keep();
        return DONE;
    }));
}

HttpResponse AccountCalls::registerGuest(const HttpRequest& request)
{
    // Kept at once, because no name or address from the request can be refused later on. It also
    // comes before the hash, so a request over the limit does not cost one.
    m_newAccounts.take(request.origin).keep();
    const QString password = Secrets::newPassword();
    const QString hash = Secrets::hashOfPassword(password);
    return m_database.transact([&](Sql& sql) {
        const QString nickname = unusedGuestName(sql);
        Passwords(sql).set({Accounts(sql).create(nickname), Kind::Own, hash});
        // The client has to remember this password: only its hash is stored, so it cannot be told
        // again.
        return HttpResponse::json({{"nickname", nickname}, {"password", password}});
    });
}

// Finds the account that belongs to the provider's id, or makes one at the first sign-in. Refusals
// are short words; success is a single line of fields joined by commas.
HttpResponse AccountCalls::signInSocially(const QString& provider, const HttpRequest& request)
{
    // The id is used as it was sent, so the whole call is off unless the options accept that.
    if (!m_trustsSocialIds)
        return HttpResponse::text("failed");
    const QString id = request.field("id");
    if (id.isEmpty() || id.size() > LONGEST_SOCIAL_ID)
        return HttpResponse::text("invalid_request");

    // With the provider in front, the same id from two providers stays apart: "a:42" and "b:42"
    // are two accounts.
    const QString socialId = provider + ':' + id;
    const QString password = Secrets::newPassword();
    // Computed even though the nickname may still be refused, because inside the transaction it
    // would keep others waiting. A refusal simply drops it.
    const QString hash = Secrets::hashOfPassword(password);
    return m_database.transact([&](Sql& sql) {
        auto account = Accounts(sql).withSocialId(socialId);
        // Only a new account needs a nickname and counts against the limit; a player who is
        // already known skips both.
        if (!account) {
            if (!isValidNickname(request.field("username")))
                return HttpResponse::text("choose_nickname");
            if (Accounts(sql).withNickname(request.field("username")))
                return HttpResponse::text("nickname_taken");
            m_newAccounts.take(request.origin).keep();
            account = createSocialAccount(sql, socialId, request);
        }
        // Takes the place of the password from the last social sign-in, which stops working. One
        // that the player chose stays valid.
        Passwords(sql).set({account->id, Kind::Social, hash});
        const SignIn signIn = SignIns(sql).open(account->id, request.root);

        // None of these can hold a comma: the picture is ours, never the one that was sent.
        const QStringList fields{QString::number(DONE),
                                 account->nickname,
                                 QString::number(account->id),
                                 signIn.ticket,
                                 QString::number(account->coins),
                                 QString::number(account->elo),
                                 avatarAddress(request.root, account->id),
                                 password};
        // The fields carry no names, so the client can tell them apart only by position: their
        // order must stay.
        return HttpResponse{.body = fields.join(',').toUtf8(), .cookie = signIn.cookie};
    });
}

HttpResponse AccountCalls::changePassword(const HttpRequest& request)
{
    const QString chosen = request.field("newPassword");
    // Comes before the old password is checked, since it costs next to nothing. The upper limit is
    // not the one for registering.
    if (chosen.size() < AccountRules::MIN_PASSWORD || chosen.size() > LONGEST_PASSWORD)
        return HttpResponse::number(NOT_CHANGED);
    const auto old = m_gatekeeper.check(request, request.field("nickname"));
    if (!old)
        return HttpResponse::number(NOT_CHANGED);

    const QString hash = Secrets::hashOfPassword(chosen);
    m_database.transact([&](Sql& sql) {
        const AccountId id = Gatekeeper::admit(sql, *old).id;
        // Whatever kind of password let the player in, the new one is stored as their own. That
        // also ends a mailed or social one.
        Passwords(sql).set({id, Kind::Own, hash});
        // Whoever else knew the old password is signed out.
        SignIns(sql).closeAll(id, request.cookie);
    });
    return HttpResponse::number(CHANGED);
}

// A failed check throws `Forbidden` here, where `changePassword` answers with `NOT_CHANGED`.
HttpResponse AccountCalls::editProfile(const HttpRequest& request)
{
    const auto password = m_gatekeeper.check(request, request.field("nickname"));
    if (!password)
        throw Refusal(HttpStatus::Forbidden);

    const QString gender = request.field("gender");
    // Built from the request alone, with nothing merged in from the stored profile. A gender other
    // than "male" or "female" becomes unset, which `signIn` later reports as 0.
    const Profile profile{request.field("first_name").left(LONGEST_NAME),
                          request.field("last_name").left(LONGEST_NAME),
                          gender == "male" || gender == "female" ? gender : ""};
    m_database.transact(
        [&](Sql& sql) { Accounts(sql).setProfile(Gatekeeper::admit(sql, *password).id, profile); });
    return HttpResponse::number(CHANGED);
}
