#pragma once
// Geometry is given in twips: 15 twips per pixel at 96 dpi, scaled with the screen.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

inline double PixelsPerTwip()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi / 96.0 / 15.0;
}

inline int Tw(int twips)
{
    return qRound(twips * PixelsPerTwip());
}

inline int ToTwips(int pixels)
{
    return qRound(pixels / PixelsPerTwip());
}

inline void PlaceTw(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}
