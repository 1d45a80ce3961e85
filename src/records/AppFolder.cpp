/*
 * Answers with one process-wide override, or with the executable's folder while that is empty; the
 * result can take a file name directly.
 */
#include "records/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overrideFolder()
{
    static QString f;
    return f;
}
} // namespace

QString ProgramFolder()
{
    QString folder = overrideFolder().isEmpty()
                         ? QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
                         : overrideFolder();
    const QChar sep = QDir::separator();
    // A drive root already ends with a separator.
    if (!folder.endsWith(sep))
        folder += sep;
    return folder;
}

void SetProgramFolder(const QString& folder)
{
    overrideFolder() = QDir::toNativeSeparators(folder);
}
