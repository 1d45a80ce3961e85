#pragma once
// What an output panel says: the small panel's tooltip and the large
// panel's two lines, from the output's display option.

#include "records/Variables.h"

#include <QString>

struct PanelTexts {
    QString Name;
    QString Number;   // "0000" form; empty when no number is shown
    bool Bad = false; // a value pointed outside the switcher image
};

// The texts of output o. An unknown display option keeps previous, the
// texts of the panel before.
PanelTexts OutputPanelTexts(const OutputRecord& o, const PanelTexts& previous);
// Name, then four blanks and the number in brackets when there is one.
QString PanelToolTip(const PanelTexts& t);
