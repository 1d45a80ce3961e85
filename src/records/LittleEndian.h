#pragma once
// Little-endian fields of the binary files: bytes, 16-bit integers and
// Windows-1252 texts of a fixed length, with no padding between them.

#include <QByteArray>
#include <QString>

// Reads fields one after the other. A read past the end returns 0 or an
// empty text and leaves ok() false from then on.
class LeReader {
public:
    explicit LeReader(const QByteArray& bytes)
        : bytes_(bytes)
    {
    }
    bool ok() const { return ok_; }
    qsizetype remaining() const { return bytes_.size() - pos_; }
    // True when n more bytes are there; otherwise the reader fails now.
    bool Holds(qsizetype n);
    quint8 Byte();
    qint16 Int16();
    QString Text(qsizetype length);

private:
    bool take(qsizetype n);
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

class LeWriter {
public:
    void Byte(quint8 v) { bytes_.append(char(v)); }
    void Int16(qint16 v);
    void Text(const QString& text);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
