#pragma once

#include "support/Certificate.h"

#include <QProcess>

/// The real quillory-services on free ports of loopback, with a folder and a certificate of its
/// own. Link `quillory_test_services`.
class ServicesProcess {
public:
    /// `options` come last on the command line, so they also replace the usual ones.
    explicit ServicesProcess(QStringList options = {});
    /// Stops it. An unclean end, such as a sanitizer's, fails the test.
    ~ServicesProcess();

    /// Waits until it is ready; false if it ended instead. A restart keeps the data and the ports.
    [[nodiscard]] bool start();
    /// SIGTERM. Whether it ended in order.
    bool stop();
    /// SIGKILL.
    void kill();

    quint16 gamePort() const { return m_gamePort; }
    quint16 webPort() const { return m_webPort; }
    /// "https://localhost:port", to stand in for `Config::HOST`.
    QString webRoot() const;
    /// For `NetworkWeb` to trust.
    QString certificate() const { return m_certificate.path(); }
    QString dataFolder() const { return m_folder.filePath("data"); }

    /// All that it has printed, in every run.
    QString log() const;
    /// Whether the text is in its log or in any file of its data.
    bool hasWritten(const QByteArray& text) const;

    /// Of the latest run, once that has ended.
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }

private:
    QString logPath() const { return m_folder.filePath("log"); }

    QStringList m_options;
    Certificate m_certificate;
    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_isExpectedToRun = false;
    quint16 m_gamePort = 0;
    quint16 m_webPort = 0;
};
