#pragma once

#include "Quillory.h"
#include "client/core/model/Texts.h"
#include "model/ModelLocator.h"
#include "support/Support.h"
#include "views/ScreenNavigator.h"
#include "views/support/AccountDoubles.h"
#include "views/support/DeviceDoubles.h"

#include <QAbstractAnimation>
#include <QQuickWindow>

/// The real application in an offscreen window, worked by real input events. Animations follow the
/// manual clock. Any warning fails the test.
class ScreenTest : public PlatformTest {
protected:
    /// Stop the application first when a derived fixture installs further services.
    ~ScreenTest() override;

    /// Starts the application on its intro. Uncaught errors go to `uncaught` unless the test is
    /// about the crash report.
    void start(bool sendsCrashReports = false);
    void stop();

    /// Goes to a screen, starting the application if need be, and waits out the slide.
    void open(Screen screen, const QJsonObject& data = {});

    /// Lets time pass for timers and animations alike, and lays the result out.
    void advance(Milliseconds span = 0ms);
    /// Long enough for a screen that was asked for to have slid in.
    void settle() { advance(ScreenNavigator::SLIDE_TIME + 20ms); }

    static ModelLocator& model() { return ModelLocator::getInstance(); }
    QQuickWindow& window() const { return app->window().quickWindow(); }
    ScreenNavigator& navigator() const { return app->window().navigator(); }
    /// The class of the screen that shows.
    QString screen() const;

    template <typename View>
    View& view() const
    {
        return dynamic_cast<View&>(*navigator().currentView());
    }

    /// The visible items of that `objectName`, bottom to top. "a/b" means a `b` inside an `a`.
    QList<QQuickItem*> items(const QString& path) const;
    /// The topmost of them. Throws when there is none.
    QQuickItem& item(const QString& path) const;
    bool shows(const QString& path) const { return !items(path).isEmpty(); }
    QString textOf(const QString& path) const { return item(path).property("text").toString(); }
    /// Every text that shows in the item, symbols aside, joined by "|".
    QString textsIn(const QString& path) const;
    /// "title|message" of the top pop-up; empty without one.
    QString alertText() const;

    /// A point of the item, given in fractions of its size, in the window.
    static QPoint pointOf(const QQuickItem& item, QPointF fraction = {0.5, 0.5});

    // Each scrolls the control into view first, as a user would have to.
    void tap(QQuickItem& item, QPointF fraction = {0.5, 0.5});
    void tap(const QString& path, QPointF fraction = {0.5, 0.5}) { tap(item(path), fraction); }
    /// Replaces what the input holds.
    void type(const QString& path, const QString& text);
    void press(Qt::Key key);

    /// Fails when a text on the screen is cut off or has shrunk beyond reading. With
    /// QUILLORY_SCREENSHOTS set to a folder, it also saves the window there.
    void inspect(const QString& name);

    Installed<RecordingAudio> audio;
    Installed<RecordingDevice> device;
    Installed<RecordingAdverts> adverts;
    Installed<ScriptedGoogle> google;
    Installed<ScriptedApple> apple;
    Installed<ScriptedPhotoLibrary> photos;
    Installed<ScriptedCamera> camera;
    Installed<RecordingMessageBoxes> messageBoxes;
    std::optional<Quillory> app;

private:
    class ClockedAnimations : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return (Clock::current().elapsed() - m_start).count(); }

    private:
        void start() override;

        Milliseconds m_start{};
    };

    void layOut() const;

    ClockedAnimations m_animations;
    std::optional<Installed<UncaughtErrors>> m_recorder;
};

/// Runs a test in every interface language, and in the longest ones also at the larger layout.
struct Look {
    const char* lang;
    int width;

    friend void PrintTo(const Look& look, std::ostream* out) { *out << look.lang << look.width; }
};

template <typename Fixture>
class InEveryLook : public Fixture, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        this->device.size = {GetParam().width, GetParam().width * 16 / 9};
        Texts::setLang(GetParam().lang);
        Fixture::SetUp();
    }
};

inline const auto everyLook = testing::Values(Look{"en", 540}, Look{"fr", 540}, Look{"de", 540},
                                              Look{"es", 540}, Look{"it", 540}, Look{"ru", 540},
                                              Look{"bg", 540}, Look{"de", 720}, Look{"ru", 720});
