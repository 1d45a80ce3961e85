#pragma once
// Panels with silence detectors, the alarm relay on switcher relay 2 and a
// fake socket that records what goes to the switcher.

#include "link/Sending.h"
#include "link/SocketWrench.h"
#include "monitor/Lamp.h"
#include "PanelFixture.h"
#include "records/Logs.h"
#include "support/FakeSocket.h"
#include "support/RelayFrames.h"
#include "support/WindowProbe.h"

#include <QStringList>

class AlarmFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        SetSwitcherSocket(&socket);
        V.AlarmRelay = 2;
        ActivityRows().setStringList({});
    }
    void TearDown() override
    {
        SetSwitcherSocket(nullptr);
        PanelFixture::TearDown();
    }

    // n monitored outputs 1..n, each with a detector and audio present, lamps
    // as the first report leaves them; nothing sent, no lines.
    void SetDetectedOutputs(int n)
    {
        for (int d = 0; d < n; ++d)
            V.OutputSilence[d] = { 0, 1 };
        SetOutputs(n);
        Forget();
    }
    void Report(int dest, quint8 state)
    {
        V.OutputSilence[dest - 1].SilenceState = state;
        w->UpdateStatus();
    }
    void Forget()
    {
        socket.written.clear();
        ActivityRows().setStringList({});
    }
    // The switcher reports the alarm relay.
    void RelayLatched(bool latched)
    {
        V.RelayStates[1] = latched ? 1 : 0;
        MainWindow().SetAlarmLamp(latched ? LampRed : LampGrey);
    }

    quint32 Small(int k) const { return SmallPanelOf(w, k).shStatus->FillColor(); }
    quint32 Large(int k) const { return LargePanelOf(w, k).shAltStatus->FillColor(); }

    FakeSocket socket;
};
