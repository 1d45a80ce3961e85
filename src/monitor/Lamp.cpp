#include "monitor/Lamp.h"

#include "dialogs/BgrColour.h"
#include "records/Constants.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

struct PictureKey {
    int Width, Height;
    qreal Dpr;
    quint32 Bgr;
    QRgb Background;
    bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.Width, k.Height, k.Dpr, k.Bgr, k.Background);
}

// The picture of a lamp of one size and colour on one background; lamps
// share them, so a lamp changing colour is a copy.
QPixmap Picture(QSize size, qreal dpr, quint32 bgr, QColor background)
{
    static QHash<PictureKey, QPixmap> pictures;
    const PictureKey key { size.width(), size.height(), dpr, bgr, background.rgba() };
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    if (pictures.size() >= 64)
        pictures.clear();  // sizes or colours beyond the lamps of a window
    QPixmap picture(size * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(background);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(FromBgr(bgr));
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = qMin(r.width(), r.height()) / 4.0;
    p.drawRoundedRect(r, radius, radius);
    p.end();
    pictures.insert(key, picture);
    return picture;
}

} // namespace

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
    p.drawPixmap(0, 0, Picture(size(), devicePixelRatioF(), ShownColor(), palette().color(backgroundRole())));
}
