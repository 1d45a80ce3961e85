#pragma once
// The texts of a show panel, taken from the show and the name tables.

#include <QString>
#include <QtGlobal>

struct ShowPanelText {
    QString Title;
    QString Output;      // the first show output's name
    QString OutputTip;   // every show output's name, joined by ", "
    QString Source;      // the downlink source's name
};

// "Not Defined" for a channel of 16383, for a show without show outputs and
// for a number outside its name table (the last is logged).
ShowPanelText ShowPanelTexts(qint16 iShow);
