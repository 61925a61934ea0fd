/*
 * Edits the signed-in player's data and sends the changes to the web API. onShow fills the form
 * from the model, and each save sends its part of the form along with the nickname and password. A
 * picture from the library or the camera goes to imageSelected, which writes it to a temporary
 * file, uploads it and then reloads the avatar. The password change is owned by the model instead
 * of the visit, so its reply is handled even after the screen is left.
 */
#include "views/account/ProfileView.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "client/core/utils/AccountRules.h"
#include "platform/PictureSources.h"
#include "views/account/AccountUtils.h"
#include "views/account/RememberedSignIn.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using Gender = SelfPlayerInfo::Gender;

/// The web API is given this long to make the thumbnail of an upload.
constexpr Milliseconds THUMBNAIL_TIME = 1s;

const char* wireName(Gender gender)
{
    // LoginLobbyView reads "0" back as NotChosen.
    return gender == Gender::Male ? "male" : gender == Gender::Female ? "female" : "0";
}

/// The month and the day of the week count from 0, which is January and Sunday.
QString uploadName()
{
    const QDateTime now = Clock::current().now();
    QString name = "IMG";
    // The parts are joined without padding: a Sunday in January at 9:07:03 adds 00973 after the
    // year.
    for (const int part : {now.date().year(), now.date().month() - 1, now.date().dayOfWeek() % 7,
                           now.time().hour(), now.time().minute(), now.time().second()})
        name += QString::number(part);
    return name + ".jpg";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write may only fill a buffer, so flush is needed to notice a full disk. The file closes when
    // this function returns, before the upload starts.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

bool ProfileView::hasCamera()
{
    return Camera::current().isAvailable();
}

void ProfileView::onUploadNew()
{
    if (PhotoLibrary::current().isPermitted())
        return browse();
    try {
        PhotoLibrary::current().requestPermission(visit(), [this] { browse(); });
    } catch (...) {
        // As good as a refusal.
    }
}

void ProfileView::onCaptureNew()
{
    if (hasCamera())
        Camera::current().capture(visit(),
                                  [this](const QByteArray& picture) { imageSelected(picture); });
}

void ProfileView::onSexToggled(bool isMale)
{
    setIsMale(isMale);
    m_changedSex = true;
}

void ProfileView::onAboutSave()
{
    SelfPlayerInfo& self = model().selfPlayerInfo;
    self.first_name = firstName();
    self.last_name = lastName();
    self.age = 0;
    // isMale is also false for a player who has not chosen, so a save without a toggle must leave
    // the gender alone, or NotChosen would turn into Female.
    if (m_changedSex)
        self.gender = isMale() ? Gender::Male : Gender::Female;

    const FormFields fields{
        {"nickname", self.nickname},
        {"password", self.password},
        {"age", "0"},
        {"gender", wireName(self.gender)},
        {"first_name", self.first_name},
        {"last_name", self.last_name},
    };
    Web::current().send({.url = Config::INFO_EDIT_URL, .fields = fields, .showsBusy = true},
                        visit(), {}, [this](const WebFailure&) { onSaveInfoFailed(); });
}

void ProfileView::onPasswordSave()
{
    const SelfPlayerInfo& self = model().selfPlayerInfo;
    // The three checks all run before the return, so that each error line fits this attempt.
    setWrongOldPassword(oldPassword() != self.password);
    setInvalidPassword(password() != password2());
    setShortLongPassword(password().size() < AccountRules::MIN_PASSWORD);
    if (wrongOldPassword() || invalidPassword() || shortLongPassword())
        return;

    // Stays off until onChangePassResult or onChangePassFailed turns it on again, so the same
    // change is not sent twice.
    setChangePassEnabled(false);
    const FormFields fields{
        {"nickname", self.nickname}, {"password", self.password}, {"newPassword", password()}};

    // The reply belongs to the run: the new password counts even when the player has moved on.
    const QPointer isShown(visit());
    Web::current().send(
        {.url = Config::PASSWORD_URL, .fields = fields, .showsBusy = true}, &model(),
        [this, isShown, nickname = self.nickname, id = model().loggedUserID(),
         sent = password()](const WebReply& reply) {
            const bool isChanged = reply.body == "1";
            // Another account may have signed in meanwhile, and its password must not be
            // overwritten.
            if (isChanged && model().loggedUserID() == id)
                model().selfPlayerInfo.password = sent;
            // Called whoever is signed in by now, because replacePassword itself checks that the
            // remembered account is the one meant.
            if (isChanged)
                RememberedSignIn::instance().replacePassword(nickname, id, sent);
            // isShown turns null with the end of the visit, and the screen is then left alone.
            if (isShown)
                onChangePassResult(isChanged);
        },
        [this, isShown](const WebFailure&) {
            if (isShown)
                onChangePassFailed();
        });
}

void ProfileView::onStats()
{
    model().changeView(Screen::StatsView, {{"nickname", model().selfPlayerInfo.nickname}});
}

bool ProfileView::onBackPressed()
{
    onBack();
    return true;
}

void ProfileView::onShow(const QJsonObject&)
{
    const SelfPlayerInfo& self = model().selfPlayerInfo;
    setFirstName(self.first_name);
    setLastName(self.last_name);
    setIsMale(self.gender == Gender::Male);
    showAvatar(1ms);
}

void ProfileView::showAvatar(Milliseconds delay)
{
    timers().after(delay, [this] {
        // Emptied first because a Google player's address is the same each time, and setting it
        // again would change nothing.
        setAvatar({});
        setAvatar(AccountUtils::freshAvatarAddress());
    });
}

void ProfileView::browse()
{
    PhotoLibrary& library = PhotoLibrary::current();
    if (library.canBrowse())
        library.browse(visit(), [this](const QByteArray& picture) { imageSelected(picture); });
}

void ProfileView::imageSelected(const QByteArray& picture)
{
    // The handlers hold the folder, so it also goes with an upload that outlasts the screen.
    const auto tempDir = std::make_shared<QTemporaryDir>();
    const QString file = tempDir->isValid() ? tempDir->filePath(uploadName()) : QString();
    // Returning before the count goes up keeps it balanced, as neither handler will run.
    if (file.isEmpty() || !writeFile(file, picture))
        return;

    countUploads(+1);
    const auto end = [this, tempDir] {
        tempDir->remove();
        countUploads(-1);
    };
    Web::current().send(
        {.url = Config::UPLOAD_AVATAR_URL.url() + QString::number(model().selfPlayerInfo.id),
         .upload = file},
        visit(),
        [this, end](const WebReply&) {
            end();
            showAvatar(THUMBNAIL_TIME);
        },
        [end](const WebFailure&) { end(); });
}

void ProfileView::countUploads(int change)
{
    m_uploads += change;
    // Uploads can overlap: with two running, the first end leaves 1 and the mark stays on until
    // the second brings 0.
    setIsUploading(m_uploads > 0);
}

void ProfileView::onSaveInfoFailed()
{
    onShow({});
    alertFailure();
}

void ProfileView::onChangePassResult(bool isChanged)
{
    // Done for a refusal too, so that the player can try again; the typed passwords stay in that
    // case and are cleared only after a success.
    setChangePassEnabled(true);
    if (!isChanged)
        return alert(Texts::Get("Password was NOT changed! Please try again"));
    alert(Texts::Get("Password was changed!"));
    setOldPassword({});
    setPassword({});
    setPassword2({});
}

void ProfileView::onChangePassFailed()
{
    alertFailure();
    setChangePassEnabled(true);
}

void ProfileView::alertFailure()
{
    alert(Texts::Get("The operation failed. Please try again"));
}
