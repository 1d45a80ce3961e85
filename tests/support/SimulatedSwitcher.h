#pragma once
// A switcher with names, routes, relays and silence detectors, on top of
// the fake switcher. It opens each connection with a type request, answers
// the information requests, takes crosspoint changes and relay commands,
// and reports silence on an output or an input when told to.
//
// An output reports silence while it is set silent itself or while the
// input routed to it is silent; an output with nothing routed is silent
// only when set so.

#include "support/FakeSwitcher.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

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
    QVector<int> States;        // per output as reported: bit 0 silence, bit 1 peak
    QVector<int> SilentOutputs; // per output, 1 = set silent by SetSilence
    QVector<int> SilentInputs;  // per input, 1 = set silent by SetInputSilence
    bool SendTypeRequestOnConnect = true;
    // Told one line for each change the monitor asks for (takes, clears,
    // relay commands, detector set-ups), outputs and inputs counted from 1.
    std::function<void(const QString&)> OnMonitorCommand;

    // Outputs, inputs and relays numbered from 0 here, as on the wire.
    // Reports the output's silence whether or not it changed.
    void SetSilence(int output, bool silent);
    // Every output fed by the input whose silence changes reports it, all
    // in one state-change report; returns those outputs.
    QVector<int> SetInputSilence(int input, bool silent);
    // Sends the output's map; when its silence changes with its new input,
    // reports that too and returns true.
    bool Route(int output, int input);
    void SetRelay(int relay, int state);
    // Silence as the output hears it: set silent, or fed by a silent input.
    bool Silent(int output) const;

    QByteArray AlphaTable(int type, const QStringList& names) const;
    QByteArray CrosspointMap(int first, int count) const;
    QByteArray RelayReport() const;
    QByteArray SilenceConfig(int first, int count) const;
    QByteArray SilenceStates(int first, int count) const;
    // Sub-type 10 report of the present silence bit of each output.
    QByteArray StateChanges(const QVector<int>& outputs) const;
    // What the switcher sends for a request type; empty for a type it does
    // not answer.
    QByteArray Answer(int type) const;
    // The types an information request (F2) or an advanced one (CD) asks
    // for, in their order; none for another message.
    static QList<int> RequestedTypes(const QByteArray& request);

protected:
    void HandleMessage(const QByteArray& message) override;
    void Connected() override;

private:
    void TakeCrosspointChange(const QByteArray& m);
    void TakeSilenceConfig(const QByteArray& m);
    // Takes the output's silence from Silent(); true when it changed.
    bool Refresh(int output);
    void Tell(const QString& line) const;
};
