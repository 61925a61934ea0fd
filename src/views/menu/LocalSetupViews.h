/*
 * Gives QML the setup of a game on one device. The two subclasses add no behaviour: they only pass
 * a flag to the shared base, which stores it beside an options form. Flag and form together decide
 * how many names are in use, and QML reaches the actions through the invokable methods.
 */
#pragma once

#include "views/MobileView.h"
#include "views/menu/GameOptionsForm.h"

/// Starts or resumes a game on this device.
class LocalSetupView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(GameOptionsForm* options READ options CONSTANT)
    Q_PROPERTY(bool isPassToPlayer MEMBER m_isPassToPlayer CONSTANT)
    /// How many of the names are in use.
    Q_PROPERTY(int nameCount READ nameCount NOTIFY nameCountChanged)
    Q_PROPERTY(QString robotLevelText READ robotLevelText NOTIFY robotLevelChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    OBSERVABLE(QStringList, names, setNames, {})
    EDITABLE(int, robotLevel, setRobotLevel, 0)
    OBSERVABLE(bool, canStart, setCanStart, true)
    OBSERVABLE(bool, canResume, setCanResume, false)

public:
    GameOptionsForm* options() { return &m_options; }
    // Depends on the form's player count as well as on the flag, so nameCountChanged has to follow
    // a change of that count, or QML bindings keep the old number.
    int nameCount() const { return m_isPassToPlayer ? m_options.numPlayers() : 1; }
    QString robotLevelText() const;
    QString title() const;

    Q_INVOKABLE void setName(int seat, const QString& name);
    Q_INVOKABLE void onStart();
    Q_INVOKABLE void onResume();
    Q_INVOKABLE void onBack() { model().changeView(Screen::InitView); }

    bool onBackPressed() override;

Q_SIGNALS:
    void nameCountChanged();

protected:
    explicit LocalSetupView(bool isPassToPlayer);

private:
    void onShow(const QJsonObject& data) override;
    QString nameKey(int seat) const;
    void openGame(QJsonObject params) const;

    // Declared CONSTANT to QML, which therefore never looks for a change: it must keep its
    // constructor value.
    bool m_isPassToPlayer;
    GameOptionsForm m_options;
};

/// One person against one to three robots.
class SoloView : public LocalSetupView {
    Q_OBJECT

public:
    SoloView()
        : LocalSetupView(false)
    {
    }
};

/// Two to four people who hand the device round.
class PassToPlayView : public LocalSetupView {
    Q_OBJECT

public:
    PassToPlayView()
        : LocalSetupView(true)
    {
    }
};
