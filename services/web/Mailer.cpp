/*
 * Starts the mail program as a child process, writes the headers and text to its standard input
 * and waits for it to end. A failed start, a timeout, a crash and a non-zero exit code all become
 * exceptions.
 */
#include "services/web/Mailer.h"

#include "services/ServiceError.h"

#include <QProcess>

namespace {

/// The client gives up after 20 seconds.
constexpr int PATIENCE_MS = 15'000;

} // namespace

void sendMail(const QString& program, const QString& recipient, const QString& subject,
              const QString& text)
{
    QProcess mailer;
    // It might quote the mail, which must not reach the log.
    mailer.setStandardOutputFile(QProcess::nullDevice());
    mailer.setStandardErrorFile(QProcess::nullDevice());
    // The arguments go to the program without a shell. "-i" keeps a line with a single dot from
    // ending the mail, and "--" keeps the recipient from being read as an option.
    mailer.start(program, {"-i", "--", recipient});
    if (!mailer.waitForStarted(PATIENCE_MS))
        throw ServiceError(program + " did not start: " + mailer.errorString());

    // One call fills all three places at once, so a "%1" within the text is left as it is.
    mailer.write(QString("To: %1\n"
                         "Subject: %2\n"
                         "MIME-Version: 1.0\n"
                         "Content-Type: text/plain; charset=utf-8\n"
                         "Auto-Submitted: auto-generated\n"
                         "\n"
                         "%3")
                     .arg(recipient, subject, text)
                     .toUtf8());
    // The end of input tells the program that the mail is complete; without it both sides would
    // wait.
    mailer.closeWriteChannel();
    if (!mailer.waitForFinished(PATIENCE_MS)) {
        mailer.kill();
        // Collects the killed process before its QProcess is destroyed.
        mailer.waitForFinished();
        throw ServiceError(program + " did not finish");
    }
    if (mailer.exitStatus() != QProcess::NormalExit || mailer.exitCode() != 0)
        throw ServiceError(program + " ended with status " + QString::number(mailer.exitCode()));
}
