/*
 * Shows QML dialogs to pick a picture, take one or display a message. Dialog::open() loads the QML
 * and hands it the Dialog object, whose choose() and dismiss() it can call. For pictures the
 * answer is a path, which readingPicture() turns into bytes on a task before the caller's handler
 * gets them.
 */
#include "platform/desktop/DesktopDialogs.h"

#include "platform/Tasks.h"
#include "platform/UncaughtErrors.h"

#include <QCameraDevice>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Skips windows with a transient parent, so that a dialog's window is not taken for the main one.
// Null when no window fits or the first that does is not a QQuickWindow.
QQuickWindow* mainWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto found = std::ranges::find_if(windows, [](const QWindow* window) {
        return window->isVisible() && !window->transientParent();
    });
    return found == windows.end() ? nullptr : qobject_cast<QQuickWindow*>(*found);
}

/// One open dialog of the folder dialogs/. It goes when it is answered, or with its owner.
class Dialog : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(const QString& file)>;

    ~Dialog() override
    {
        // A dialog that Qt draws inside the window takes the keyboard and does not hand it back.
        m_root.reset();
        // Null when nothing had the focus or that item has since been destroyed.
        if (m_hadFocus)
            m_hadFocus->setFocus(true);
    }

    /// Throws when the dialog does not load.
    static void open(const QString& name, QVariantMap properties, QObject* owner,
                     Answer answer = {})
    {
        // Stays owned here until the QML has loaded, so a throw below destroys it and its
        // destructor returns the focus.
        auto dialog = std::make_unique<Dialog>();
        dialog->m_answer = std::move(answer);
        properties.insert("dialog", QVariant::fromValue(dialog.get()));
        QQuickWindow* window = mainWindow();
        properties.insert("over", QVariant::fromValue(window));
        if (window)
            dialog->m_hadFocus = window->contentItem()->scopedFocusItem();

        QQmlComponent component(&dialog->m_engine, QUrl("qrc:/dialogs/" + name + ".qml"));
        if (component.isReady())
            dialog->m_root.reset(component.createWithInitialProperties(properties));
        if (!dialog->m_root)
            throw std::runtime_error(component.errorString().toStdString());
        dialog.release()->setParent(owner);
    }

    Q_INVOKABLE void choose(const QUrl& file)
    {
        // Empties m_answer before the call, so a second choose() ahead of the deferred deletion
        // answers nothing. A URL made from a bare path has no file scheme, hence the fallback to
        // path().
        if (const Answer answer = std::exchange(m_answer, {}))
            guarded("dialog",
                    [&] { answer(file.isLocalFile() ? file.toLocalFile() : file.path()); });
        dismiss();
    }

    // Deferred, because the call may come from this dialog's own QML, whose engine is destroyed
    // with it.
    Q_INVOKABLE void dismiss() { deleteLater(); }

private:
    Answer m_answer;
    QPointer<QQuickItem> m_hadFocus;
    // Must outlive m_root, which is therefore declared after it.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

/// Reads off the main thread, since the file may lie on a slow disk. `folder` is kept until then.
Dialog::Answer readingPicture(QObject* owner, PictureHandler handler,
                              std::shared_ptr<QTemporaryDir> folder = {})
{
    // The closure shares the folder, so the temporary directory lasts until the last copy is gone,
    // even after the dialog has closed.
    return [owner, handler = std::move(handler), folder = std::move(folder)](const QString& path) {
        Tasks::current().run(
            [path, folder] {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            },
            owner,
            [handler](const QByteArray& picture) {
                // A file that is empty or cannot be read gives no bytes, and the handler is then
                // not called.
                if (!picture.isEmpty())
                    handler(picture);
            });
    };
}

} // namespace

void DesktopPhotoLibrary::browse(QObject* owner, PictureHandler onChosen)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QUrl folder = QUrl::fromLocalFile(QFile::exists(pictures) ? pictures : QDir::homePath());
    Dialog::open("PhotoPicker", {{"currentFolder", folder}}, owner,
                 readingPicture(owner, std::move(onChosen)));
}

bool DesktopCamera::isAvailable() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopCamera::capture(QObject* owner, PictureHandler onTaken)
{
    const auto folder = std::make_shared<QTemporaryDir>();
    // Without a temporary folder no dialog opens and `onTaken` is never called.
    if (folder->isValid()) {
        Dialog::open("Viewfinder", {{"target", folder->filePath("picture.jpg")}}, owner,
                     readingPicture(owner, std::move(onTaken), folder));
    }
}

void DesktopMessageBoxes::show(const QString& text)
{
    Dialog::open("MessageBox", {{"text", text}}, &m_boxes);
}

#include "DesktopDialogs.moc"
