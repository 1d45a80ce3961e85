#pragma once
// Texts that go to or come from a file or the switcher are single-byte
// Windows-1252, one byte per character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString FromCp1252(QByteArrayView bytes);
// Characters outside the code page become '?', so the length never changes.
QByteArray ToCp1252(QStringView text);
void AppendCp1252(QByteArray& out, QStringView text);
