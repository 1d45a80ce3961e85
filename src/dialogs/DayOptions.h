#pragma once
// The "Day Options" frame of the schedule and show editors: seven day
// boxes, Monday first, and the button that ticks them all.

#include <QList>
#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Every day of the week, as a day mask.
inline constexpr qint16 EveryDay = 0x7F;

struct DayControls {
    QList<QCheckBox*> chkAutoDay; // 0 Monday .. 6 Sunday
    QPushButton* cmdAuto7 = nullptr; // "Every Day"
};

// The day boxes and the "Every Day" button after Sunday, made and laid out
// in frame four to a column (Qt::Vertical) or four to a row.
DayControls BuildDayOptions(QGroupBox* frame, Qt::Orientation order);

// The day mask of the ticked boxes, bit 0 Monday.
qint16 TickedDays(const QList<QCheckBox*>& days);
// Each box ticked when its day is in the mask, cleared when it is not.
void TickDays(const QList<QCheckBox*>& days, qint16 mask);
