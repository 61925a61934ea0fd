/*
 * Leads from the main menu to the rules page, the intro or an advertisement on show.
 */
#include "views/menu/InitView.h"

#include "Config.h"
#include "client/core/model/Texts.h"
#include "platform/Device.h"
#include "platform/Web.h"
#include "utils/AdUtils.h"

void InitView::onHelp()
{
    // The language picks the page: "en" gives "/RULES_EN.html".
    Device::current().openPage(Config::RULES_LINK.url() + "/RULES_"
                               + Web::encode(Texts::lang().toUpper()) + ".html");
}

void InitView::onBack()
{
    // With skipIntro the player lands on the language choice without the animation.
    model().changeView(Screen::IntroView, {{"skipIntro", true}}, true);
}

bool InitView::onBackPressed()
{
    onBack();
    return false; // On a phone, Back on the main menu also leaves the application.
}

void InitView::onShow(const QJsonObject& data)
{
    if (data["showAds"].toBool())
        AdUtils::showInterstitial();
}
