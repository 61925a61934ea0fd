// The whole client in a process of its own, offscreen and on the manual clock. It prints one figure
// a line for ScreenBench.cpp.

#include "Measure.h"
#include "Quillory.h"
#include "platform/AppRun.h"
#include "platform/FileSettings.h"
#include "platform/ManualClock.h"
#include "platform/NetworkWeb.h"
#include "platform/Random.h"
#include "platform/ShippedFiles.h"
#include "platform/Tasks.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/NoAdverts.h"
#include "views/ScreenNavigator.h"
#include "views/game/TavlenGameView.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

namespace {

class Probe {
public:
    Probe()
    {
        window().resize(m_device.layoutSize());
        while (!m_app.hasStarted())
            QCoreApplication::processEvents();
    }

    /// Three robots fill the board while the player passes.
    void playRussianGame()
    {
        open(Screen::TavlenGameView, {{"isSinglePlayer", true},
                                      {"lang", "ru"},
                                      {"boardType", "classic"},
                                      {"numPlayers", 4},
                                      {"numTiles", 7},
                                      {"timeToThink", 30},
                                      {"robotLevel", 2}});
        while (!table().end.showGameOver())
            advance(5s);
        open(Screen::InitView, {});
    }

    /// The main thread's time for one step of a drag and of a pan, in microseconds.
    std::pair<double, double> timeSteps(int tiles)
    {
        open(Screen::TavlenGameView, {{"roomID", 1}});
        table().tiles.rack.add({"A", 1});
        for (int i = 0; i < tiles; ++i)
            table().tiles.board.putCommitted({"B", 3, false, i % BOARD_SIZE, 2 * (i / BOARD_SIZE)});
        table().zoom.zoomIn({270, 270});
        advance(1s);
        const double pan = timeMoves(table().geometry.boardGroup().center());
        return {timeMoves(table().geometry.rackSlot(0, 7).center()), pan};
    }

private:
    QQuickWindow& window() const { return m_app.window().quickWindow(); }

    GameTable& table() const
    {
        return *static_cast<TavlenGameView*>(m_app.window().navigator().currentView())->table();
    }

    void open(Screen screen, const QJsonObject& data)
    {
        ModelLocator::getInstance().changeView(screen, data);
        advance(1s);
    }

    void advance(Milliseconds span)
    {
        m_clock.advance(span);
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &frame);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    double timeMoves(QPointF from)
    {
        constexpr int STEPS = 5000;
        QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
        const double time = cpuMilliseconds([this] {
            // Sent directly: running the event loop would also draw.
            for (int step = 0; step < STEPS; ++step) {
                const QPointF point(120 + step % 300, 250 + step * 7 % 400);
                QMouseEvent move(QEvent::MouseMove, point, window().mapToGlobal(point),
                                 Qt::NoButton, Qt::LeftButton, {});
                QCoreApplication::sendEvent(&window(), &move);
            }
        });
        const bool hasMoved =
            table().drag.letter() || table().zoom.position() != QPointF(-270, -85);
        if (!hasMoved)
            throw std::logic_error("The pointer did not reach the table");
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, from.toPoint());
        return time * 1000 / STEPS;
    }

    QTemporaryDir m_data;
    Installed<ManualClock> m_clock;
    Installed<Random> m_random{1};
    Installed<ClockedTasks> m_tasks;
    Installed<NetworkWeb> m_web;
    Installed<ShippedFiles> m_files;
    Installed<FileSettings> m_settings{m_data.filePath("settings.json")};
    Installed<DesktopAudio> m_audio;
    Installed<DesktopDevice> m_device;
    Installed<NoAdverts> m_adverts;
    Installed<AppRun> m_run;
    Quillory m_app;
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    Probe probe;

    if (QCoreApplication::arguments().contains("steps")) {
        for (const int tiles : {0, 90}) {
            const auto [drag, pan] = probe.timeSteps(tiles);
            std::cout << "drag_us_" << tiles << "_tiles " << drag << '\n'
                      << "pan_us_" << tiles << "_tiles " << pan << '\n';
        }
        return 0;
    }
    for (int game = 1; game <= 20; ++game) {
        probe.playRussianGame();
        if (game == 2 || game == 20)
            std::cout << "MB_after_game_" << game << ' ' << megabytes("VmRSS") << '\n';
    }
    std::cout << "peak_MB " << megabytes("VmHWM") << '\n';
}
