#pragma once

#include <QTemporaryDir>

/// A new self-signed certificate for localhost and its key, as PEM files.
class Certificate {
public:
    Certificate();

    QString path() const { return m_folder.filePath("certificate.pem"); }
    QString keyPath() const { return m_folder.filePath("key.pem"); }

private:
    QTemporaryDir m_folder;
};
