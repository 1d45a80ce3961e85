// Status lamps of the output panels and the loss-alarm relay.

#include "link/Crosspoints.h"
#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "watch/LossAlarm.h"
#include "watch/OutputStatus.h"

#include <optional>



void frmMain::SetAlarmLamp(quint32 bgr)
{
    shAlarm->SetFillColor(bgr);
}

void frmMain::SetLamps(int i, quint32 bgr)
{
    // The two views may hold different numbers of panels, so each is checked on its own. The upper
    // end alone is tested; i must not be negative.
    if (i < SmallPanels.size())
        SmallPanels[i].shStatus->SetFillColor(bgr);
    if (i < LargePanels.size())
        LargePanels[i].shAltStatus->SetFillColor(bgr);
}

void frmMain::UpdateStatus()
{
    // Only outputs reported as changed are repainted; other lamps keep their colour.
    for (const qint16 i : DecideOutputStatus().Changed)
        SetLamps(i, V.Outputs[i].RuleColour);
}

void frmMain::cmdCancel_Click()
{
    CancelLossAlarm();
}
