#include "monitor/Lamp.h"

#include "dialogs/BgrColour.h"
#include "records/Constants.h"

#include <QPainter>

Lamp::Lamp(QWidget* parent) : QWidget(parent), bgr_(LampGrey)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on the lamp is a click on its panel
}

void Lamp::SetFillColor(quint32 bgr)
{
    if (bgr == bgr_)
        return;
    bgr_ = bgr;
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FromBgr(bgr_));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = qMin(r.width(), r.height()) / 4.0;
    p.drawRoundedRect(r, radius, radius);
}
