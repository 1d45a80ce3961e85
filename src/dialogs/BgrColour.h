#pragma once
// Colours are stored blue-green-red.

#include <QColor>
#include <QtGlobal>

QColor FromBgr(quint32 bgr);
