/*
 * Draws random numbers and formats times for display, with each part padded to two digits.
 */
#include "utils/Utils.h"

#include "platform/Clock.h"
#include "platform/Random.h"

int Utils::randRange(int min, int max)
{
    return Random::current().between(min, max);
}

QString Utils::dateNumToStr(int dateNumber)
{
    return QString::number(dateNumber).rightJustified(2, '0');
}

QString Utils::timeText(int seconds)
{
    // Minutes are not folded into hours: 3725 gives "62:05".
    return dateNumToStr(seconds / 60) + ':' + dateNumToStr(seconds % 60);
}

QString Utils::getTimeStampString()
{
    const QTime time = Clock::current().now().time();
    return dateNumToStr(time.hour()) + ':' + dateNumToStr(time.minute());
}
