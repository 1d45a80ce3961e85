#pragma once
// The receive decoder.

#include <QByteArray>
#include <QtGlobal>

// Most bytes RecvBuffer holds. The longest legal message, a crosspoint map
// of 16383 outputs with 64 entries each, is about 7.4 MB.
inline constexpr qsizetype RecvBufferCap = qsizetype(16) * 1024 * 1024;

// Appends received bytes to RecvBuffer. Beyond RecvBufferCap the oldest
// bytes are dropped, with one "Invalid Data n bytes" line.
void AppendReceived(const QByteArray& Bytes);

// Handles at most one message from the front of RecvBuffer.
void ProcessReceiveBuffer();
