/*
 * Makes the named widgets and fonts that the panels are built from, and keeps the table that leads
 * from a clicked widget back to its panel. Widgets are created with a parent that owns them;
 * PanelWatch holds only their addresses.
 */
#include "monitor/PanelParts.h"

#include "monitor/Lamp.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QWidget>

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QFont SansSerif()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    // A stand-in family is wider: condensed, "128" still fits its small panel.
    if (QFontInfo(f).family() != f.family())
        f.setStretch(QFont::Condensed);
    return f;
}

QFont Narrow()
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(QFont::Condensed);
    f.setPointSizeF(9.75);
    return f;
}

QString Named(const char* control, int k)
{
    return QLatin1String(control) + QString::number(k);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

QFrame* MakeFrame(QWidget* parent, const QString& name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

Lamp* MakeLamp(QWidget* parent, const QString& name)
{
    auto* l = new Lamp(parent);
    l->setObjectName(name);
    return l;
}

// Installing the filter and adding the table entry belong together: without the entry HitOf
// returns index -1 for the widget.
void PanelWatch::Watch(QWidget* w, PanelPart part, int k)
{
    w->installEventFilter(filter_);
    hits_.insert(w, PanelHit { part, qint16(k) });
}

// Call this before the frame is deleted: it reads the frame's children, and an address left in the
// table could later match a new widget. Only direct children are removed.
void PanelWatch::Forget(const QWidget* frame)
{
    hits_.remove(frame);
    for (const QObject* child : frame->children())
        hits_.remove(child);
}

PanelHit PanelWatch::HitOf(const QObject* widget) const
{
    return hits_.value(widget, PanelHit {});
}
