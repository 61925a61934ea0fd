#pragma once

#include "views/MobileView.h"

/// The first screen: the tumbling tiles, then the choice of the interface language.
class IntroView : public MobileView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")
    /// {code, name}, each language in its own words.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    OBSERVABLE(bool, animationOver, setAnimationOver, false)
    /// The animation is unloaded, and what follows it appears without a fade.
    OBSERVABLE(bool, skipped, setSkipped, false)
    OBSERVABLE(bool, offersLanguages, setOffersLanguages, false)

public:
    static QVariantList languages();

    Q_INVOKABLE void onSkipIntro();
    Q_INVOKABLE void onLangSelected(const QString& code);

private:
    void onShow(const QJsonObject& data) override;
    void skip();
    void onAnimEnd();
};
