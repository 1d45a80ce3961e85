#pragma once
// A switcher with names, routes, relays and silence detectors, on top of
// the fake switcher. It opens each connection with a type request, answers
// the information requests, takes crosspoint changes and relay commands,
// and reports silence on an output when told to.

#include "support/FakeSwitcher.h"

#include <QStringList>
#include <QVector>

class SimulatedSwitcher : public FakeSwitcher {
public:
    struct Detector {
        int Flags = 0x109;  // Msg Only, action on, silence detection enabled
        int Device = 16383;
        int Threshold = 824;
        int DetectTime = 8;
        int ReturnTime = 5;
        int PeakThreshold = 1024;
        int HoldTime = 0;
    };

    // A switcher of the given size with made-up names; output k is fed by input k.
    SimulatedSwitcher(int inputs, int outputs, int relays, quint16 port = 0);

    int NameLength = 8;
    QStringList InputNames, OutputNames, OptoNames, RelayNames;
    QVector<int> Routes;        // per output, input from 0; -1 = nothing routed
    QVector<int> RelayStates;   // per relay, 1 = latched
    QVector<Detector> Detectors;
    QVector<int> States;        // per output: bit 0 silence, bit 1 peak
    bool SendTypeRequestOnConnect = true;

    // Outputs and relays numbered from 0 here, as on the wire.
    void SetSilence(int output, bool silent);
    void Route(int output, int input);
    void SetRelay(int relay, int state);

    QByteArray AlphaTable(int type, const QStringList& names) const;
    QByteArray CrosspointMap(int first, int count) const;
    QByteArray RelayReport() const;
    QByteArray SilenceConfig(int first, int count) const;
    QByteArray SilenceStates(int first, int count) const;

protected:
    void HandleMessage(const QByteArray& message) override;
    void Connected() override;

private:
    void AnswerInfoRequest(const QByteArray& m);
    void AnswerAdvancedRequest(const QByteArray& m);
    void TakeCrosspointChange(const QByteArray& m);
    void TakeSilenceConfig(const QByteArray& m);
    void SendRequestType(int type);
};
