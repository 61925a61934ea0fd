#pragma once

#include "platform/ShippedFiles.h"

#include <QDir>
#include <QTemporaryDir>

/// While it lives, the only word list that games find.
class TinyWordList {
public:
    /// `words` are lower case, with blanks between them.
    explicit TinyWordList(QString words, const QString& lang = "en")
    {
        QDir(m_folder.path()).mkdir("dict");
        QFile file(m_folder.filePath("dict/" + lang + ".txt"));
        if (file.open(QIODevice::WriteOnly))
            file.write(words.replace(' ', "\r\n").toUtf8() + "\r\n");
    }

private:
    QTemporaryDir m_folder;
    Installed<ShippedFiles> m_files{m_folder.path()};
};
