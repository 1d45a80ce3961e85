#pragma once
// Texts that go to or come from a file or the switcher are single-byte
// Windows-1252, one byte per character.

#include <QByteArray>
#include <QString>

QString FromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?', so the length never changes.
QByteArray ToCp1252(const QString& text);
