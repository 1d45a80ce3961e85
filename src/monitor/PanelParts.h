#pragma once
// The pieces the panels of the main window are made of: their frames,
// labels, lamps, fonts and element names, and the table of which widget
// belongs to which panel.

#include <QFont>
#include <QHash>
#include <QString>

class Lamp;
class QFrame;
class QLabel;
class QObject;
class QWidget;

// n with at least two digits: "01", "24", "128".
QString TwoDigits(int n);
// MS Sans Serif 8.25 pt, condensed where a wider stand-in takes its place.
QFont SansSerif();
// Arial Narrow 9.75 pt.
QFont Narrow();
// Element k of the control array control: its name followed by k.
QString Named(const char* control, int k);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font);
QFrame* MakeFrame(QWidget* parent, const QString& name);
Lamp* MakeLamp(QWidget* parent, const QString& name);

// Which part of which panel a widget is.
enum class PanelPart { Small, SmallNumber, Large, LargeNumber, LargeLabel, LargeChannel, Show };
struct PanelHit {
    PanelPart Part = PanelPart::Small;
    qint16 Index = -1;   // -1: not a panel's widget
};

// The panels' widgets that answer the mouse, all watched by one event filter.
class PanelWatch {
public:
    explicit PanelWatch(QObject* filter) : filter_(filter) {}
    void Watch(QWidget* w, PanelPart part, int k);
    // A panel removed: its frame and the widgets on it.
    void Forget(const QWidget* frame);
    PanelHit HitOf(const QObject* widget) const;

private:
    QObject* filter_;
    QHash<const QObject*, PanelHit> hits_;
};
