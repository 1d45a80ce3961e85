#pragma once
// A loaded main window with a list of monitored outputs.

#include "monitor/frmMain.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QRect>

class PanelFixture : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        w = new frmMain;
        w->Form_Load();
        w->show();
    }
    void TearDown() override
    {
        delete w;
        TestEnv::TearDown();
    }

    // n outputs watching switcher outputs 1..n by their names, monitored.
    void SetOutputs(int n)
    {
        V.OutputCount = qint16(n);
        V.Outputs.resize(n);
        for (int k = 0; k < n; ++k) {
            V.Outputs[k].Dest = qint16(k + 1);
            V.Outputs[k].Active = FlagTrue;
        }
        w->UpdateOutputs();
    }

    // The link comes up and the silence states are asked for and answered,
    // as the handshake of a new connection does.
    void LinkUp()
    {
        w->sckSwitcher_Connect();
        V.PendingReq4 = 0xC0;
        w->UpdateStatus();
        V.PendingReq4 = 0;
        w->UpdateStatus();
    }

    frmMain* w = nullptr;
};

// A rectangle given in twips, in pixels.
QRect TwRect(int left, int top, int width, int height);
