#pragma once
// ZALEvents.dat as the tests write it, record by record.

#include <QByteArray>
#include <QList>

// One 27-byte record: an event of output output (from 0) at time
// "hh:mm:ss" that shows the destination label.
inline QByteArray EventBytes(quint8 output, const QByteArray& time, quint8 days, bool active, bool take,
    qint16 source, const char* label)
{
    QByteArray r;
    r += char(output);
    r += time;
    r += char(days);
    r += char(active ? 0xFF : 0);
    r += char(0); // destination label
    r += char(take ? 0xFF : 0);
    r += char(source & 0xFF);
    r += char((source >> 8) & 0xFF);
    r += QByteArray(label).leftJustified(12, ' ');
    return r;
}

// The file holding these records.
inline QByteArray EventsFileOf(const QList<QByteArray>& records)
{
    QByteArray f("\x01\x00", 2);
    f += char(records.size());
    f += char(0);
    for (const QByteArray& r : records)
        f += r;
    return f;
}
