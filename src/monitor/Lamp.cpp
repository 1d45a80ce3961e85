#include "monitor/Lamp.h"

#include "records/Constants.h"

#include <QPainter>

QColor FromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

Lamp::Lamp(QWidget* parent) : QWidget(parent), bgr_(LampGrey)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on the lamp is a click on its panel
    setAttribute(Qt::WA_OpaquePaintEvent);           // it paints its own background
}

void Lamp::SetFillColor(quint32 bgr)
{
    if (bgr == bgr_)
        return;
    const quint32 shown = ShownColor();
    bgr_ = bgr;
    if (ShownColor() != shown)
        update();
}

void Lamp::SetStale(bool stale)
{
    if (stale == stale_)
        return;
    const quint32 shown = ShownColor();
    stale_ = stale;
    if (ShownColor() != shown)
        update();
}

quint32 Lamp::ShownColor() const
{
    return stale_ ? LampGrey : bgr_;
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FromBgr(ShownColor()));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = qMin(r.width(), r.height()) / 4.0;
    p.drawRoundedRect(r, radius, radius);
}
