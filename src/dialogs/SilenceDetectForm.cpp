/*
 * Builds the silence-detect dialog and selects times in its combo boxes. The controls are created
 * first, in lists indexed by number, and the layouts then pick them by index, so the order within
 * each list matters. Frames are nested: frame 4 holds the device types (0) and frame 5, which in
 * turn holds the device list and the association frame (1). SelectTime works on a box whose list
 * of times is already filled.
 */
#include "dialogs/SilenceDetectForm.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/SilenceDetectLists.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void BuildSilenceDetectForm(QDialog* dialog, SilenceDetectControls& c)
{
    for (int k = 0; k < 6; ++k)
        c.frDetect << MakeControl<QGroupBox>(QStringLiteral("frDetect") + QString::number(k), dialog);
    c.chkDetect = MakeControlArray<QCheckBox>(
        "chkDetect", dialog, Texts({ "Silence Detect Enabled", "Peak Detect Enabled" }));
    c.lblDetect = MakeControlArray<QLabel>("lblDetect", dialog,
        Texts({ "Silence Threshold", "Detect Time", "Return Time", "PeakThreshold", "Hold Time", "" }));
    for (int k = 0; k < 6; ++k)
        c.cmbDetect << MakeEntryList(
            dialog, QStringLiteral("cmbDetect") + QString::number(k), k == 0 ? 22 : 11);
    // Numbers typed into the device list are channel numbers, not names to complete.
    c.cmbDetect[0]->setCompleter(nullptr);

    c.OptDeviceType = MakeControlArray<QRadioButton>(
        "OptDeviceType", dialog, Texts({ "None", "Msg Only", "Relay", "Opto" }));
    c.OptAssoc = MakeControlArray<QRadioButton>("OptAssoc", dialog, Texts({ "Silence", "Peak" }));
    c.OptAction = MakeControlArray<QRadioButton>("OptAction", dialog, Texts({ "Off", "On" }));
    // Each set gets a group of its own, so that a choice in one set does not clear another,
    // whichever frame the buttons end up in.
    for (const QList<QRadioButton*>& options : { c.OptDeviceType, c.OptAssoc, c.OptAction })
        c.optionGroups << GroupOptions(dialog, options);

    // Label 5 starts empty and serves as the status line; changing a copy of its font makes it
    // bold and leaves the other labels as they are.
    QFont bold = c.lblDetect[5]->font();
    bold.setBold(true);
    c.lblDetect[5]->setFont(bold);
    // Created without a caption, so a text has to be set before the button means anything to the
    // user.
    c.cmdOk = MakeButton(dialog, "cmdOk", QString());
    c.CmdClose = MakeButton(dialog, "CmdClose", QStringLiteral("&Close"));

    // Label k goes with box k + 1, because box 0 is the device list and has no label here. For 3
    // to 4, row 0 gets label 3 with box 4 and row 1 gets label 4 with box 5; the empty row 2 takes
    // the spare height.
    const auto grid = [&c](QGroupBox* frame, int first, int last) {
        auto* g = new QGridLayout(frame);
        for (int k = first; k <= last; ++k) {
            g->addWidget(c.lblDetect[k], k - first, 0);
            g->addWidget(c.cmbDetect[k + 1], k - first, 1);
        }
        g->setRowStretch(last - first + 1, 1);
    };
    grid(c.frDetect[2], 0, 2);
    grid(c.frDetect[3], 3, 4);
    auto* types = new QVBoxLayout(c.frDetect[0]);
    for (QRadioButton* b : c.OptDeviceType)
        types->addWidget(b);
    auto* assoc = new QHBoxLayout(c.frDetect[1]);
    for (QRadioButton* b : c.OptAssoc)
        assoc->addWidget(b);
    // Puts the Off and On buttons on one line with the Silence and Peak frame, below the device
    // list.
    auto* pairs = new QHBoxLayout;
    pairs->addWidget(c.frDetect[1]);
    pairs->addSpacing(12);
    pairs->addWidget(c.OptAction[0]);
    pairs->addWidget(c.OptAction[1]);
    pairs->addStretch();
    auto* device = new QVBoxLayout(c.frDetect[5]);
    device->addWidget(c.cmbDetect[0]);
    device->addLayout(pairs);
    device->addStretch();
    KeepPlaceWhenHidden(c.frDetect[5]);
    auto* deviceGroup = new QHBoxLayout(c.frDetect[4]);
    deviceGroup->addWidget(c.frDetect[0]);
    deviceGroup->addWidget(c.frDetect[5], 1);

    auto* form = new QGridLayout(dialog);
    form->addWidget(c.chkDetect[0], 0, 0);
    form->addWidget(c.chkDetect[1], 0, 1);
    form->addWidget(c.frDetect[2], 1, 0);
    form->addWidget(c.frDetect[3], 1, 1);
    form->addWidget(c.frDetect[4], 2, 0, 1, 2);
    auto* foot = new QHBoxLayout;
    // The stretch factor gives the status text the free width and keeps both buttons at the right.
    foot->addWidget(c.lblDetect[5], 1);
    foot->addWidget(c.cmdOk);
    foot->addWidget(c.CmdClose);
    form->addLayout(foot, 3, 0, 1, 2);
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down each group in turn, then to the buttons.
    SetTabOrder({ c.chkDetect[0], c.cmbDetect[1], c.cmbDetect[2], c.cmbDetect[3], c.chkDetect[1],
        c.cmbDetect[4], c.cmbDetect[5], c.OptDeviceType[0], c.OptDeviceType[1], c.OptDeviceType[2],
        c.OptDeviceType[3], c.cmbDetect[0], c.OptAssoc[0], c.OptAssoc[1], c.OptAction[0], c.OptAction[1],
        c.cmdOk, c.CmdClose });
}

void SelectTime(QComboBox* box, int seconds)
{
    const int entry = TimeEntry(seconds);
    // Must come before setEditText: changing the index rewrites the box's text. A negative entry
    // first clears the selection, and the time is then written into the edit field, so it remains
    // visible instead of turning into a neighbouring list entry.
    box->setCurrentIndex(entry);
    if (entry < 0)
        box->setEditText(TimeText(seconds));
}
