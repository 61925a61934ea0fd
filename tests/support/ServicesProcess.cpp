/*
 * Runs the services program as a child process and judges how it ends. Its output is appended to
 * one log file, in which start() looks for the line that names the ports. Those ports are passed
 * again on the next start, so a restart keeps its addresses. stop() and kill() both clear the flag
 * that makes the destructor demand an orderly end.
 */
#include "support/ServicesProcess.h"

#include "support/Support.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ServicesProcess::ServicesProcess(QStringList options)
    : m_options(std::move(options))
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(logPath(), QIODevice::Append);
    // A test that crashes must not leave it running.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

ServicesProcess::~ServicesProcess()
{
    if (m_isExpectedToRun) {
        EXPECT_TRUE(stop()) << qPrintable(log());
    }
}

bool ServicesProcess::start()
{
    // The log keeps the output of earlier runs. Without this offset a restart would match the old
    // ready line and return too early.
    const qsizetype earlierOutput = log().size();
    m_process.start(SERVICES_PROGRAM,
                    QStringList{"--data", dataFolder(), "--cert", m_certificate.path(), "--key",
                                m_certificate.keyPath(), "--game-port", QString::number(m_gamePort),
                                "--web-port", QString::number(m_webPort)}
                        + m_options);

    // The final line break is part of the match, so that a half-written line cannot yield a port
    // with its last digits cut off.
    const QRegularExpression readyLine(R"(^ready game-port=(\d+) web-port=(\d+)\n)",
                                       QRegularExpression::MultilineOption);
    QRegularExpressionMatch ready;
    EXPECT_TRUE(eventually([&] {
        ready = readyLine.match(log().sliced(earlierOutput));
        // A process that has ended will print nothing more, so there is no point in waiting for
        // the limit.
        return ready.hasMatch() || m_process.state() == QProcess::NotRunning;
    }));
    m_isExpectedToRun = ready.hasMatch();
    if (ready.hasMatch()) {
        m_gamePort = ready.captured(1).toUShort();
        m_webPort = ready.captured(2).toUShort();
    }
    return ready.hasMatch();
}

bool ServicesProcess::stop()
{
    m_isExpectedToRun = false;
    m_process.terminate();
    return m_process.waitForFinished() && m_process.exitStatus() == QProcess::NormalExit
           && m_process.exitCode() == 0;
}

void ServicesProcess::kill()
{
    m_isExpectedToRun = false;
    m_process.kill();
    m_process.waitForFinished();
}

QString ServicesProcess::webRoot() const
{
    return QString("https://localhost:%1").arg(m_webPort);
}

QString ServicesProcess::log() const
{
    return QString::fromUtf8(contentOf(logPath()));
}

bool ServicesProcess::hasWritten(const QByteArray& text) const
{
    // The log lies in this folder beside the data, so one walk covers both.
    QDirIterator files(m_folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (contentOf(files.next()).contains(text))
            return true;
    }
    return false;
}
