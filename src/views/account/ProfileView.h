/*
 * Declares the form and avatar state that the profile screen binds to. Both ways to a new picture
 * end in imageSelected, while the save methods send the form and report through the result and
 * failure methods.
 */
#pragma once

#include "views/MobileView.h"

/// The signed-in player's picture, personal data and password.
class ProfileView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    OBSERVABLE(QString, avatar, setAvatar, {})
    OBSERVABLE(bool, isUploading, setIsUploading, false)

    EDITABLE(QString, firstName, setFirstName, {})
    EDITABLE(QString, lastName, setLastName, {})
    OBSERVABLE(bool, isMale, setIsMale, false)

    EDITABLE(QString, oldPassword, setOldPassword, {})
    EDITABLE(QString, password, setPassword, {})
    EDITABLE(QString, password2, setPassword2, {})
    OBSERVABLE(bool, wrongOldPassword, setWrongOldPassword, false)
    OBSERVABLE(bool, invalidPassword, setInvalidPassword, false)
    OBSERVABLE(bool, shortLongPassword, setShortLongPassword, false)
    OBSERVABLE(bool, changePassEnabled, setChangePassEnabled, true)

public:
    static bool hasCamera();

    Q_INVOKABLE void onUploadNew();
    Q_INVOKABLE void onCaptureNew();
    Q_INVOKABLE void onSexToggled(bool isMale);
    Q_INVOKABLE void onAboutSave();
    Q_INVOKABLE void onPasswordSave();
    Q_INVOKABLE void onStats();
    Q_INVOKABLE void onBack() { model().changeView(Screen::LoggedLobbyView); }

    bool onBackPressed() override;

private:
    void onShow(const QJsonObject& data) override;
    // Reloads the picture once `delay` has passed: 1 ms on entry, longer after an upload.
    void showAvatar(Milliseconds delay);

    void browse();
    void imageSelected(const QByteArray& picture);
    void countUploads(int change);

    void onSaveInfoFailed();
    void onChangePassResult(bool isChanged);
    void onChangePassFailed();
    void alertFailure();

    // Set by the first toggle and never cleared, so later saves on this screen write isMale too.
    bool m_changedSex = false;
    // Uploads under way; isUploading is true while this is above 0.
    int m_uploads = 0;
};
