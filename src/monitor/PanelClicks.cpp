// Mouse clicks on the output panels and the "Configure" popup menu.

#include "link/OutputNames.h"
#include "monitor/frmMain.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Buttons other than left and right give 0, and the click handlers below test only for 1 and 2, so
// a middle click does nothing.
qint16 ButtonNumber(Qt::MouseButton b)
{
    if (b == Qt::LeftButton)
        return 1;
    return b == Qt::RightButton ? 2 : 0;
}

// The modifiers are packed as bits and can be combined: Shift with Ctrl gives 1 | 2 = 3, and all
// three keys give 7.
qint16 ShiftState(Qt::KeyboardModifiers m)
{
    return qint16(
        (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// Null for an index outside either the configured count or the vector itself, so callers must test
// the result. It does not check whether monitoring is switched on; that is left to Monitored().
// The pointer leads into V.Outputs and must not be kept across a resize of it.
OutputRecord* MonitoredOutput(int index)
{
    if (index < 0 || index >= V.OutputCount || !InRange(V.Outputs, index))
        return nullptr;
    return &V.Outputs[index];
}

} // namespace

void frmMain::BuildPanelMenu()
{
    mnuPopup = new QMenu(QStringLiteral("Configure"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    // "Disable" is only a starting caption, since ShowConfigureMenu rewrites it for the clicked
    // output before each opening.
    mnuEnable = mnuPopup->addAction(QStringLiteral("Disable"), this, [this] { mnuEnable_Click(); });
    mnuEnable->setObjectName(QStringLiteral("mnuEnable"));
    mnuSchedule = mnuPopup->addAction(QStringLiteral("Configure Schedule"));
    mnuSchedule->setObjectName(QStringLiteral("mnuSchedule"));
    mnuSilence = mnuPopup->addAction(QStringLiteral("Configure Silence Detect"));
    mnuSilence->setObjectName(QStringLiteral("mnuSilence"));
    // The button has to exist before this runs, because connecting a null sender makes no
    // connection.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmMain::WatchPanel(const SmallPanel& p)
{
    p.frDisplay->installEventFilter(this);
    p.lblChanNumber->installEventFilter(this);
}

void frmMain::WatchPanel(const LargePanel& p)
{
    // The casts give the braced list a single element type; a QFrame pointer and QLabel pointers
    // side by side would not deduce one.
    for (QWidget* w : { static_cast<QWidget*>(p.frAltDisplay), static_cast<QWidget*>(p.lblAltNum),
             static_cast<QWidget*>(p.lblAltChanLabel), static_cast<QWidget*>(p.lblAltChanNumber) })
        w->installEventFilter(this);
}

// Turns a mouse release on a watched widget into a call of the handler for that widget. The
// panelIndex property gives the element number, and the pointer comparisons then settle which view
// and which part was hit, as both views use the same numbers.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant index = watched->property("panelIndex");
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return QMainWindow::eventFilter(watched, event);
    const auto* me = static_cast<QMouseEvent*>(event);
    const qint16 k = qint16(index.toInt());
    const qint16 b = ButtonNumber(me->button());
    const qint16 s = ShiftState(me->modifiers());
    const float x = float(me->position().x()), y = float(me->position().y());
    // An index may exist in one view and not in the other, so each view's panel is looked up
    // separately and is null where it is missing.
    const SmallPanel* sp = k < SmallPanels.size() ? &SmallPanels[k] : nullptr;
    const LargePanel* lp = k < LargePanels.size() ? &LargePanels[k] : nullptr;
    if (sp && watched == sp->frDisplay)
        frDisplay_MouseUp(k, b, s, x, y);
    else if (sp && watched == sp->lblChanNumber)
        lblChanNumber_MouseUp(k, b, s, x, y);
    else if (lp && watched == lp->frAltDisplay)
        frAltDisplay_MouseUp(k, b, s, x, y);
    else if (lp && watched == lp->lblAltNum)
        lblAltNum_MouseUp(k, b, s, x, y);
    else if (lp && watched == lp->lblAltChanLabel)
        lblAltChanLabel_MouseUp(k, b, s, x, y);
    else if (lp && watched == lp->lblAltChanNumber)
        lblAltChanNumber_MouseUp(k, b, s, x, y);
    return true; // a label's click does not reach its panel
}

// Left click cancels the output's alarm, right click opens the popup.
void frmMain::PanelMouseUp(qint16 Index, qint16 Button)
{
    // The right button is handled before the alarm conditions, so the popup also opens for an
    // output that is unmonitored or has no alarm to cancel.
    if (Button == 2) {
        ShowConfigureMenu(Index);
        return;
    }
    OutputRecord* o = MonitoredOutput(Index);
    // An alarm that is already cancelled ends here too, so a second click does not write a second
    // log line.
    if (Button != 1 || !o || !Monitored(*o) || o->AlarmState == AlarmStateCancelled || o->Dest < 1
        || o->Dest == UndefinedChannel)
        return;
    // The new state must be stored before UpdateStatus runs, since that call decides which lamps
    // to repaint.
    o->AlarmState = AlarmStateCancelled;
    DisplayMessage(OutputLogName(*o) + QStringLiteral(" Loss Alarm Canceled - User"));
    UpdateStatus();
}

// A left click on a label is deliberately without effect: the event filter has consumed it, so it
// does not cancel the alarm through the panel underneath either.
void frmMain::LabelMouseUp(qint16 Index, qint16 Button)
{
    if (Button == 2)
        ShowConfigureMenu(Index);
}

void frmMain::ShowConfigureMenu(qint16 Index)
{
    const OutputRecord* o = MonitoredOutput(Index);
    if (!o)
        return;
    // The menu action carries no index, so the output is remembered here, before the menu opens,
    // for mnuEnable_Click to find.
    V.SelectedOutput = Index;
    mnuEnable->setText(Monitored(*o) ? QStringLiteral("Disable") : QStringLiteral("Enable"));
    // When PopupMenuShown is set it receives the menu in place of exec(), which would otherwise
    // block here until the menu closes.
    if (PopupMenuShown)
        PopupMenuShown(*mnuPopup, QCursor::pos());
    else
        mnuPopup->exec(QCursor::pos());
}

void frmMain::frDisplay_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    PanelMouseUp(Index, Button);
}

void frmMain::frAltDisplay_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    PanelMouseUp(Index, Button);
}

void frmMain::lblChanNumber_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltNum_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltChanLabel_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::lblAltChanNumber_MouseUp(qint16 Index, qint16 Button, qint16, float, float)
{
    LabelMouseUp(Index, Button);
}

void frmMain::mnuEnable_Click()
{
    // The index was stored when the menu opened and is checked again, because the outputs may have
    // changed in the meantime.
    OutputRecord* o = MonitoredOutput(V.SelectedOutput);
    if (!o || o->Dest == UndefinedChannel)
        return;
    // The wanted state is taken from the record before Active is overwritten; the flag and the log
    // text both follow from this one value.
    const bool enable = !Monitored(*o);
    o->Active = enable ? FlagTrue : FlagFalse;
    const QString line = enable ? QStringLiteral(" Monitoring enabled - User")
                                : QStringLiteral(" Monitoring disabled - User");
    DisplayMessage(OutputLogName(*o) + line);
    UpdateStatus();
}
