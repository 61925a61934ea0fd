/*
 * Tests the socket client against a peer on localhost, while the delays run on a clock that the
 * tests advance by hand. The fixture records chosen events as text, and reading them empties the
 * record, so each expectation covers only what came since the last one. Where no event is
 * expected, a marker frame shows that the client has read everything written before it.
 */
#include "client/core/KorvelSocket.h"
#include "client/core/utils/Json.h"
#include "client/core/utils/UtilsAPI.h"
#include "support/FramePeer.h"
#include "support/Support.h"

namespace {

class Connection : public PlatformTest {
protected:
    void open()
    {
        socket = std::make_unique<KorvelSocket>("localhost:" + QString::number(peer.port()));
        // Only these types reach the record, as the type followed by its JSON payload if there is
        // one; a test that needs another type adds its own listener.
        for (const char* type : {"connect", "reconnect", "close", "a", "b"}) {
            socket->addEventListener(type, &run, [this](const ConnectionEvent& event) {
                events << event.type + (event.data.isEmpty() ? "" : Json::toText(event.data));
            });
        }
    }

    void openAndConnect()
    {
        open();
        ASSERT_EQ(nextEvents(1), "connect");
    }

    // Waits for at least `count` events but returns all that are there. With 0 there is nothing to
    // wait for, which suits events that an advance of the clock has already set off.
    QString nextEvents(int count)
    {
        EXPECT_TRUE(eventually([&] { return events.size() >= count; }));
        return std::exchange(events, {}).join(' ');
    }

    /// Returns once the client has read all that the peer wrote before.
    void drain()
    {
        QObject owner;
        bool seen = false;
        socket->addEventListener("mark", &owner, [&](auto) { seen = true; });
        peer.send("mark");
        EXPECT_TRUE(eventually([&] { return seen; }));
    }

    /// `text` with "|" for the zero byte and single for double quotes.
    void write(QByteArray text) { peer.write(text.replace('|', '\0').replace('\'', '"')); }

    FramePeer peer;
    std::unique_ptr<KorvelSocket> socket;
    QStringList events;
};

TEST_F(Connection, ReadsFramesHoweverTheyAreCut)
{
    openAndConnect();
    // The third frame is cut inside a letter: Ж is d0 96 in UTF-8, and only the first byte is
    // sent. Just two events may appear until the rest arrives.
    write("{'name':'a'}|{'name':'b','message':null}|{'name':'a','message':{'w':'\xd0");
    EXPECT_EQ(nextEvents(2), "a b");
    write("\x96'}}|{'name':'b','message':'text'}|{'name':'close','message':{'n':1}}|");
    // A frame may bear the name "close" without closing anything: listeners get it with its
    // payload and the socket stays connected. The text message of "b" leaves no payload.
    EXPECT_EQ(nextEvents(3), R"(a{"w":"Ж"} b close{"n":1})");
    EXPECT_TRUE(socket->connected());
}

TEST_F(Connection, SendsFramesAndTracesOnlyTheirNames)
{
    open();
    // Emitted before the connection stands, this must be lost, not queued: the peer ends up with
    // game, ping and farewell and nothing else.
    socket->emit("too early");
    ASSERT_EQ(nextEvents(1), "connect");
    const QJsonObject game = json("{'name':'letter_request','message':{'secret':'hush'}}");
    socket->emit("game", game);
    socket->emit("ping");
    socket->emit("farewell");
    // Closing straight after the last emit must not cost the peer that frame.
    socket->close();

    EXPECT_EQ(peer.take("game"), game);
    peer.take("ping");
    peer.take("farewell");
    EXPECT_TRUE(peer.received.isEmpty());
    const QString log = UtilsAPI::traceTexts();
    // The trace shows the name inside the message, not the outer "game", and none of the payload;
    // a ping leaves no trace.
    EXPECT_TRUE(log.contains("]Emitting:letter_request<br />"));
    EXPECT_FALSE(log.contains("hush") || log.contains("Emitting:ping"));
}

TEST_F(Connection, DelaysAFrameByItsTimeoutEvenPastTheClose)
{
    openAndConnect();
    // A timeout written as text counts like a number, and a negative one means no delay, so "b"
    // overtakes "a".
    write("{'name':'a','message':{'timeout':'1500'}}|{'name':'b','message':{'timeout':-1}}|");
    EXPECT_EQ(nextEvents(1), R"(b{"timeout":-1})");
    socket->close();
    // The delayed frame was accepted before the close and still arrives, exactly at 1500 ms.
    clock.advance(1499ms);
    EXPECT_TRUE(events.isEmpty());
    clock.advance(1ms);
    EXPECT_EQ(nextEvents(0), R"(a{"timeout":"1500"})");
}

TEST_F(Connection, DropsWhenAPongIsMissingAndComesBack)
{
    openAndConnect();
    clock.advance(5s);
    peer.take("ping");
    peer.send("pong");
    // The pong has to be read before the clock moves on, or the client could take it for missing.
    drain();
    clock.advance(5s);
    peer.take("ping");
    // The second ping gets no pong, so the drop comes 5 s after it (4999 + 1 ms) and the next dial
    // 2 s after the drop (1999 + 1 ms).
    clock.advance(4999ms);
    EXPECT_TRUE(socket->connected());
    clock.advance(1ms);
    EXPECT_EQ(nextEvents(0), "close");
    clock.advance(1999ms);
    EXPECT_EQ(dialer.dialed.size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(nextEvents(1), "reconnect");
    EXPECT_TRUE(peer.received.isEmpty());
}

TEST_F(Connection, ASuccessAfterFailedAttemptsIsAReconnect)
{
    // Only the first dial goes unanswered; it is given up after 12 s and a second follows at once,
    // this time to a peer that does not listen.
    dialer.isBlackHole = true;
    open();
    dialer.isBlackHole = false;
    peer.setListening(false);
    clock.advance(11999ms);
    EXPECT_EQ(dialer.dialed.size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(dialer.dialed.size(), 2);

    // That failure comes in real time, not by the test clock, so the clock may move only once the
    // trace shows that the next attempt is set.
    ASSERT_TRUE(eventually([] { return UtilsAPI::traceTexts().endsWith("attempt 2000<br />"); }));
    peer.setListening(true);
    clock.advance(2s);
    EXPECT_EQ(nextEvents(1), "reconnect");
}

TEST_F(Connection, ReadsTheServersLastWordsBeforeItsClose)
{
    openAndConnect();
    peer.send("a");
    peer.dropClient();
    EXPECT_EQ(nextEvents(2), "a close");
}

TEST_F(Connection, AListenerMayEndTheConnection)
{
    // Each way of ending is tried from inside a data event and from inside a close event; the
    // second way destroys the socket in the middle of its own dispatch.
    const std::function<void()> endings[] = {[&] { socket->close(); }, [&] { socket.reset(); }};
    for (const auto& end : endings) {
        for (const QString type : {"a", "close"}) {
            openAndConnect();
            // The peer must have accepted the newest connection before the test writes to it or
            // drops it.
            ASSERT_TRUE(eventually([&] { return peer.connections() == dialer.dialed.size(); }));
            // Added after the recording listener, so the event is noted before the end comes; the
            // "b" from the same write must then stay unheard.
            socket->addEventListener(type, &run, [&](auto) { end(); });
            if (type == "a")
                write("{'name':'a'}|{'name':'b'}|");
            else
                peer.dropClient();
            EXPECT_EQ(nextEvents(1), type);

            const auto attempts = dialer.dialed.size();
            // A minute is far longer than the 2 s retry and the 12 s limit, so a timer left over
            // would show as a new dial.
            clock.advance(1min);
            processEvents();
            EXPECT_EQ(dialer.dialed.size(), attempts);
            EXPECT_TRUE(events.isEmpty());
        }
    }
}

TEST_F(Connection, RemovesAListenerByItsTypeAndOwnerEvenDuringADispatch)
{
    openAndConnect();
    QObject first;
    QObject second;
    QStringList heard;
    socket->addEventListener("c", &first, [&](auto) {
        heard << "first c";
        // The second listener is removed while the event is being dispatched and must already be
        // skipped in this round.
        socket->removeEventListener("c", &second);
    });
    socket->addEventListener("c", &second, [&](auto) { heard << "second c"; });
    socket->addEventListener("d", &first, [&](auto) { heard << "first d"; });
    socket->addEventListener("d", &second, [&](auto) { heard << "second d"; });
    socket->removeEventListener("d", &first);
    write("{'name':'c'}|{'name':'d'}|");
    drain();
    EXPECT_EQ(heard.join(", "), "first c, second d");

    socket->removeEventListener("c", &first);
    EXPECT_FALSE(socket->hasEventListener("c"));
    EXPECT_TRUE(socket->hasEventListener("d"));
}

TEST_F(Connection, AListenersFailureIsACrashOnlyWhenTheFrameWasDelayed)
{
    openAndConnect();
    socket->addEventListener("x", &run, [](auto) { throw std::runtime_error("boom"); });
    // The first frame is dispatched while reading, where the exception is contained; the delayed
    // one throws from the timer and counts as uncaught.
    write("{'name':'x'}|{'name':'x','message':{'timeout':5}}|");
    drain();
    EXPECT_TRUE(uncaught.isEmpty());
    clock.advance(5ms);
    EXPECT_EQ(std::exchange(uncaught, {}).size(), 1);
}

TEST_F(Connection, SurvivesGarbage)
{
    openAndConnect();
    // None of these frames may become an event, not even the last, whose name is valid but whose
    // timeout is far too large. Very deep nesting and a flood of empty frames follow, and drain
    // then shows that the connection still works.
    write("|nonsense|[1]|{'name':7}|{'message':{}}|\xff\xfe|{'name':'a','message':{'timeout':1e300}"
          "}|");
    write("{'name':'a','message':" + QByteArray(500'000, '[') + '|');
    write(QByteArray(20'000, '|'));
    drain();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(UtilsAPI::traceTexts().endsWith("]invalid socket data:<br />"));
}

TEST_F(Connection, EndlessInputCountsAsADrop)
{
    openAndConnect();
    // One byte over the limit with no zero byte to end the frame.
    write(QByteArray(KorvelSocket::maxFrameBytes + 1, 'x'));
    EXPECT_EQ(nextEvents(1), "close");

    clock.advance(2s);
    EXPECT_EQ(nextEvents(1), "reconnect");
    ASSERT_TRUE(eventually([&] { return peer.connections() == 2; }));
    // These frames are short and complete, but a delay of 1e9 ms, over eleven days, makes them
    // pile up, and that ends the connection too.
    write(QByteArray("{'name':'a','message':{'timeout':1e9}}|").repeated(30'000));
    EXPECT_EQ(nextEvents(1), "close");
}

} // namespace
