/*
 * Plays the intro for a set time and then goes on to the main menu if a language is stored, or
 * offers the choice if not.
 */
#include "views/menu/IntroView.h"

#include "client/core/model/Texts.h"
#include "platform/Settings.h"

namespace {

constexpr Milliseconds INTRO_TIME = 5s;

constexpr std::pair<const char*, const char*> LANGUAGES[] = {
    {"en", "English"},  {"fr", "Français"}, {"de", "Deutsch"},   {"es", "Español"},
    {"it", "Italiano"}, {"ru", "Русский"},  {"bg", "Български"},
};

} // namespace

QVariantList IntroView::languages()
{
    QVariantList list;
    for (const auto& [code, name] : LANGUAGES)
        list.append(QVariantMap{{"code", code}, {"name", name}});
    return list;
}

void IntroView::onSkipIntro()
{
    skip();
    onAnimEnd();
}

void IntroView::onLangSelected(const QString& code)
{
    // Ignores a choice that arrives while the animation still runs.
    if (!animationOver())
        return;
    Texts::setLang(code);
    Settings::current().setValue("lang", code);
    Settings::current().flush();
    model().changeView(Screen::InitView);
}

void IntroView::onShow(const QJsonObject& data)
{
    if (data["skipIntro"].toBool()) {
        skip();
        // Offered even when a language is stored, so that a player coming back from the menu can
        // change it.
        setOffersLanguages(true);
    } else {
        timers().after(INTRO_TIME, [this] { onAnimEnd(); });
    }
}

void IntroView::skip()
{
    // Otherwise the pending timer would call onAnimEnd() later and could leave the screen by
    // itself.
    timers().stop();
    setSkipped(true);
    setAnimationOver(true);
}

void IntroView::onAnimEnd()
{
    setAnimationOver(true);
    const QString stored = Settings::current().value("lang").toString();
    if (stored.isEmpty())
        return setOffersLanguages(true);
    Texts::setLang(stored.toLower());
    model().changeView(Screen::InitView);
}
