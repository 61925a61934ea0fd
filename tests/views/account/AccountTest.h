#pragma once

#include "Config.h"
#include "client/core/utils/UtilsAPI.h"
#include "views/support/ScreenTest.h"

/// The account screens against a scripted web API. The game server never answers.
class AccountTest : public ScreenTest {
protected:
    AccountTest() { dialer.isBlackHole = true; }

    static SelfPlayerInfo& self() { return model().selfPlayerInfo; }

    /// Single quotes stand for double ones.
    void reply(QByteArray body, Config::WebAddress to)
    {
        web.reply(body.replace('\'', '"'), to.path);
        settle();
    }

    void fail(int status, Config::WebAddress to)
    {
        web.fail(status, to.path);
        settle();
    }

    QList<ScriptedWeb::Call> sentTo(Config::WebAddress address) const
    {
        auto calls = web.requests;
        calls.removeIf([&](const auto& call) { return !call.url.startsWith(address.url()); });
        return calls;
    }

    /// The form last sent to `address`, as "name=value&…" without encoding.
    QString lastForm(Config::WebAddress address) const
    {
        const auto calls = sentTo(address);
        QStringList pairs;
        for (const auto& [name, value] : calls.value(calls.size() - 1).fields)
            pairs.append(name + '=' + value);
        return pairs.join('&');
    }

    /// Which of the blank-separated `names` show.
    QString shownOf(const QString& names) const
    {
        QStringList shown = names.split(' ');
        shown.removeIf([this](const QString& name) { return !shows(name); });
        return shown.join(' ');
    }

    /// Closes the pop-up and tells what it said.
    QString takeAlert()
    {
        QString text = alertText();
        if (!text.isEmpty())
            tap("alertBtn");
        return text;
    }

    /// The messages of the uncaught errors, which then no longer fail the test.
    QString takeErrors()
    {
        QStringList messages;
        for (const UncaughtError& error : std::exchange(uncaught, {}))
            messages.append(error.message);
        return messages.join('|');
    }
};
