/*
 * Unpacks a number holding red in its lowest byte: 0x0000FF gives pure red.
 */
#include "dialogs/BgrColour.h"

QColor FromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
