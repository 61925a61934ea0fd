#pragma once

#include "platform/NetworkWeb.h"
#include "views/support/TableTest.h"

/// The screens with the real network, led to services on free ports.
class OnlineTest : public TableTest {
protected:
    ~OnlineTest() override;

    void reach(const QString& webRoot, const QString& certificate, quint16 gamePort);

    /// Waits for the network without letting the clock run, and then for the slide.
    [[nodiscard]] bool await(const std::function<bool()>& condition);
    // These throw when it does not come, since nothing after that could pass.
    void awaitItem(const QString& path);
    /// The lobby, connected.
    void awaitLobby();
    /// Closes the pop-up and tells what it said.
    QString awaitAlert();

    /// Taps, and waits for the screen that it leads to.
    void follow(const QString& path);
    /// From the sign-in screen into the lobby. The address is the name + "@example.org".
    void registerAs(const QString& name, const QString& password);
    void signIn(const QString& name, const QString& password);

private:
    class RedirectedWeb : public NetworkWeb {
    public:
        RedirectedWeb(QString root, const QString& certificate);

    private:
        void transfer(const WebRequest& request, Completion complete) override;

        QString m_root;
    };

    void require(const QString& what, const std::function<bool()>& condition);

    std::optional<Installed<RedirectedWeb>> m_web;
};
