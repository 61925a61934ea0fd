/*
 * Runs the openssl command to write a key and a certificate, valid for two days, into a temporary
 * folder that goes with the object.
 */
#include "support/Certificate.h"

#include <QProcess>

#include <gtest/gtest.h>

Certificate::Certificate()
{
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                   "-days", "2", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=DNS:localhost", "-addext", "basicConstraints=critical,CA:FALSE",
                   "-keyout", keyPath(), "-out", path()});
    // waitForFinished() is also false when the command cannot be started.
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0)
        << openssl.readAllStandardError().constData();
}
