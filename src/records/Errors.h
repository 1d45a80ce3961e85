/*
 * Builds the error values that the reading and writing code hands around: a number for the caller
 * to test and a text for the log. ErrNone in Number means success, so a default AppError reads as
 * no error.
 */
#pragma once
// This program's own error numbers, written to the error log by ReportError.

#include <QString>

enum ErrorNumber : int {
    ErrNone = 0,
    ErrFileOpen = 1001,
    ErrFileRead = 1002,
    ErrFileWrite = 1003,
    ErrOutOfRange = 1004,
    ErrBadIndex = 1005,
    ErrEndOfData = 1006,
    ErrBadFormat = 1007,
    ErrSocket = 1008,
    ErrTooLong = 1009,
};

struct AppError {
    int Number = ErrNone;
    QString Description;
};

// The detail follows the fixed text after a colon: ErrBadIndex with "event for panel 3" gives
// "Index out of range: event for panel 3". Without a detail no colon is added.
inline AppError MakeError(ErrorNumber n, const QString& detail = QString())
{
    static const auto text = [](ErrorNumber e) -> QString {
        switch (e) {
        case ErrNone: return QString();
        case ErrFileOpen: return QStringLiteral("File could not be opened");
        case ErrFileRead: return QStringLiteral("File could not be read");
        case ErrFileWrite: return QStringLiteral("File could not be written");
        case ErrOutOfRange: return QStringLiteral("Value out of range");
        case ErrBadIndex: return QStringLiteral("Index out of range");
        case ErrEndOfData: return QStringLiteral("Unexpected end of data");
        case ErrBadFormat: return QStringLiteral("Invalid format");
        case ErrSocket: return QStringLiteral("Socket error");
        case ErrTooLong: return QStringLiteral("Text too long");
        }
        // Reached only by a value that has no case above.
        return QString();
    };
    QString d = text(n);
    if (!detail.isEmpty())
        d += QStringLiteral(": ") + detail;
    return {n, d};
}
