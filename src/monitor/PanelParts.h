#pragma once
// The pieces the panels of the main window are made of: their frames,
// labels, lamps, fonts and element names.

#include <QFont>
#include <QString>

class Lamp;
class QFrame;
class QLabel;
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
