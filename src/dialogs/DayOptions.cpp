/*
 * Builds the seven day boxes and converts between their ticks and a day mask. A box's position in
 * the list is its bit number in both directions, so the list must stay in Monday-to-Sunday order.
 */
#include "dialogs/DayOptions.h"

#include "dialogs/ControlArrays.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

DayControls BuildDayOptions(QGroupBox* frame, Qt::Orientation order)
{
    DayControls c;
    c.chkAutoDay = MakeControlArray<QCheckBox>("chkAutoDay", frame,
        Texts({ "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" }),
        Texts({ "Event happens every Monday", "Event happens every Tuesday", "Event happens every Wedensday",
            "Event happens every Thursday", "Event happens every Friday", "Event happens every Saturday",
            "Event happens every Sunday" }));
    auto* grid = new QGridLayout(frame);
    // Slot 4, Friday, goes to row 0, column 1 when vertical and to row 1, column 0 otherwise.
    const auto place = [grid, order](QWidget* w, int k) {
        if (order == Qt::Vertical)
            grid->addWidget(w, k % 4, k / 4);
        else
            grid->addWidget(w, k / 4, k % 4);
    };
    for (int d = 0; d < 7; ++d)
        place(c.chkAutoDay[d], d);
    c.cmdAuto7 = MakeControl<QPushButton>("cmdAuto7", QStringLiteral("Every Day"), frame);
    // Slot 7 fills the last cell of the grid of eight.
    place(c.cmdAuto7, 7);
    return c;
}

qint16 TickedDays(const QList<QCheckBox*>& days)
{
    qint16 mask = 0;
    // Monday and Wednesday ticked give 1 | 4 = 5; a day without a box leaves its bit clear.
    for (int d = 0; d < 7 && d < days.size(); ++d)
        mask = qint16(mask | (days[d]->isChecked() ? 1 << d : 0));
    return mask;
}

void TickDays(const QList<QCheckBox*>& days, qint16 mask)
{
    for (int d = 0; d < days.size(); ++d)
        days[d]->setChecked(((mask >> d) & 1) == 1);
}
