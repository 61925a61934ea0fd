/*
 * Searches a list of folders in order and returns the first match.
 */
#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>

ShippedFiles::ShippedFiles()
    : m_folders{QCoreApplication::applicationDirPath(),
                QCoreApplication::applicationDirPath() + "/../share/quillory"}
{
}

ShippedFiles::ShippedFiles(const QString& folder)
    : m_folders{folder}
{
}

QString ShippedFiles::path(const QString& relativePath) const
{
    for (const QString& folder : m_folders) {
        if (QDir(folder).exists(relativePath))
            return QDir(folder).filePath(relativePath);
    }
    // Found nowhere: the first folder supplies the path, so the caller still gets a name.
    return QDir(m_folders.first()).filePath(relativePath);
}
