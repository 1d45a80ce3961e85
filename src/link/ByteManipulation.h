#pragma once
// Frame helpers of the switcher protocol: 14-bit pairs, the 7-bit checksum,
// the end byte and cutting bytes off the front of RecvBuffer.

#include <QByteArray>
#include <QTime>
#include <initializer_list>

inline constexpr char EOM = char(0xFF);

// True when v goes out as a 14-bit pair: 0 to 16383.
inline bool FitsPair(int v) { return v >= 0 && v <= 16383; }
bool FitsPairs(std::initializer_list<int> values);
// Appends the values as pairs when every one fits; else false, nothing
// appended and, unlike AppendPair, nothing logged: the caller reports.
bool TryAppendPairs(QByteArray& frame, std::initializer_list<int> values);
// Appends v as a 14-bit pair, low 7 bits first. A value outside 0..16383
// is refused with an error-log line; then false and nothing is appended.
bool AppendPair(QByteArray& frame, int v);
// Appends the checksum of frame (skip 0) and the end byte.
void FinishFrame(QByteArray& frame);

qint16 BytesToInteger(quint8 low, quint8 high);
// Checksum of bytes 1 .. last - skip.
qint16 CalcChecksum(const QByteArray& message, qint16 skip);
// True when the byte before the end byte is the checksum of the data.
bool ChecksumOk(const QByteArray& frame);
// 1-based position of the first 0xFF, 0 when none.
qint32 FindEOM(const QByteArray& text);
// Removes and returns the first n bytes of RecvBuffer.
QByteArray TrimBuffer(qint32 n);
// The 14-bit number at position pos of a frame (caller checks the length).
qint16 PairAt(const QByteArray& frame, qsizetype pos);

qint16 MinuteOfWeek(const QTime& Time, qint16 Day);
