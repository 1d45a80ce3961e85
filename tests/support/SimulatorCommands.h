#pragma once
// The simulated switcher's terminal commands. Each is answered with what it
// did; outputs, inputs and relays are counted from 1 here, as on the monitor.

#include <QString>
#include <QStringList>

class SimulatedSwitcher;

struct CommandAnswer {
    QStringList Lines;
    bool Quit = false;
};

CommandAnswer RunCommand(SimulatedSwitcher& s, const QString& line);

// One line per command, for help.
QStringList CommandList();
