#pragma once
// The switcher of the schedule tests: eight inputs and eight outputs with
// their names, output 6 being "STUDIO B".

#include "records/Variables.h"
#include "support/TestEnv.h"

class ScheduleEnv : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        V.SwitcherInputCount = 8;
        V.InputAlphas = { QStringLiteral("MIC 1"), QStringLiteral("MIC 2"), QStringLiteral("CD 3"),
            QStringLiteral("SAT 4"), QStringLiteral("NEWS 5"), QStringLiteral("LINE 6"),
            QStringLiteral("LINE 7"), QStringLiteral("LINE 8") };
        V.SwitcherOutputCount = 8;
        V.OutputAlphas = { QStringLiteral("Out 1"), QStringLiteral("Out 2"), QStringLiteral("Out 3"),
            QStringLiteral("Out 4"), QStringLiteral("Out 5"), QStringLiteral("STUDIO B"),
            QStringLiteral("Out 7"), QStringLiteral("Out 8") };
    }
};
