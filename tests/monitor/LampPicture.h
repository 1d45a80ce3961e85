#pragma once
// The colour a lamp is painted in, read from its picture.

#include "monitor/Lamp.h"

#include <QImage>

// Blue-green-red, as lamp colours are stored.
inline quint32 Painted(Lamp* lamp)
{
    const QImage picture = lamp->grab().toImage();
    const QColor c = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}
