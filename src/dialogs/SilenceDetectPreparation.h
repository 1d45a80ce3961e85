#pragma once
// The prepare step of the silence-detect dialog, called before it is shown.

#include <QtGlobal>

class SilenceDetectPreparation {
public:
    virtual ~SilenceDetectPreparation() = default;
    // Loads the dialog from the settings of switcher output iOutput,
    // numbered from 0; UndefinedChannel keeps the output shown last.
    virtual void UpdateSilenceDetectConfig(qint16 iOutput) = 0;
};
