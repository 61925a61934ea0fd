/*
 * Points the real application at services that a test runs itself: `reach` installs a web that
 * sends requests for the configured host to another root, and gives the dialer its game port. The
 * waits poll a condition between advances of zero length and then let one slide pass. `require`
 * turns a wait that failed into an exception that names the screen and its texts.
 */
#include "views/online/OnlineTest.h"

#include "Config.h"

OnlineTest::RedirectedWeb::RedirectedWeb(QString root, const QString& certificate)
    : NetworkWeb(certificate)
    , m_root(std::move(root))
{
}

void OnlineTest::RedirectedWeb::transfer(const WebRequest& request, Completion complete)
{
    WebRequest redirected = request;
    // The slash keeps a longer host name with the same beginning from matching. HOST + "/a"
    // becomes the root + "/a"; other addresses go out unchanged.
    if (request.url.startsWith(Config::HOST + '/'))
        redirected.url.replace(0, Config::HOST.size(), m_root);
    NetworkWeb::transfer(redirected, std::move(complete));
}

OnlineTest::~OnlineTest()
{
    // The base destructor would stop the application only after `m_web` is gone, so it has to
    // happen here.
    stop();
}

void OnlineTest::reach(const QString& webRoot, const QString& certificate, quint16 gamePort)
{
    m_web.emplace(webRoot, certificate);
    dialer.port = gamePort;
}

bool OnlineTest::await(const std::function<bool()>& condition)
{
    const bool holds = eventually([&] {
        advance();
        return condition();
    });
    settle();
    return holds;
}

void OnlineTest::awaitItem(const QString& path)
{
    require(path, [&] { return shows(path); });
}

void OnlineTest::awaitLobby()
{
    require("the lobby", [this] { return screen() == "LoggedLobbyView" && !shows("seekingVG"); });
}

QString OnlineTest::awaitAlert()
{
    awaitItem("alert");
    // Read before the tap, which closes the pop-up.
    QString text = alertText();
    tap("alertBtn");
    return text;
}

void OnlineTest::follow(const QString& path)
{
    tap(path);
    settle();
}

void OnlineTest::registerAs(const QString& name, const QString& password)
{
    follow("registerBtn");
    type("username", name);
    type("password", password);
    type("password2", password);
    type("email", name + "@example.org");
    tap("terms");
    tap("consent");
    tap("register");
    awaitLobby();
}

void OnlineTest::signIn(const QString& name, const QString& password)
{
    type("username", name);
    type("password", password);
    tap("loginBtn");
}

void OnlineTest::require(const QString& what, const std::function<bool()>& condition)
{
    if (!await(condition)) {
        throw std::runtime_error(
            (what + " never came; " + screen() + " shows " + textsIn("frame")).toStdString());
    }
}
