#pragma once

#include "platform/Service.h"

#include <QStringList>

/// The files that come with the program and are too large to embed, such as the word lists.
class ShippedFiles : public Service<ShippedFiles> {
public:
    /// Looks beside the executable, then where an installation puts its data.
    ShippedFiles();
    explicit ShippedFiles(const QString& folder);

    /// Where the file at `relativePath` is, or would be.
    QString path(const QString& relativePath) const;

private:
    QStringList m_folders;
};
