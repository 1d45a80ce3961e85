#include "dialogs/SilenceDetectForm.h"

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
#include <initializer_list>

namespace {

// Element k of a control array, named name + k.
template <class W> W* Element(W* widget, const char* name, int k)
{
    widget->setObjectName(QString::fromLatin1(name) + QString::number(k));
    return widget;
}

} // namespace

void BuildSilenceDetectForm(QDialog* dialog, SilenceDetectControls& c)
{
    for (int k = 0; k < 6; ++k)
        c.frDetect << Element(new QGroupBox(dialog), "frDetect", k);
    const char* checks[] = { "Silence Detect Enabled", "Peak Detect Enabled" };
    for (int k = 0; k < 2; ++k)
        c.chkDetect << Element(new QCheckBox(QString::fromLatin1(checks[k]), dialog), "chkDetect", k);
    const char* labels[]
        = { "Silence Threshold", "Detect Time", "Return Time", "PeakThreshold", "Hold Time", "" };
    for (int k = 0; k < 6; ++k)
        c.lblDetect << Element(new QLabel(QString::fromLatin1(labels[k]), dialog), "lblDetect", k);
    for (int k = 0; k < 6; ++k) {
        auto* box = Element(new QComboBox(dialog), "cmbDetect", k);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(k == 0 ? 22 : 11);
        box->setMaxVisibleItems(16);
        c.cmbDetect << box;
    }
    // Numbers typed into the device list are channel numbers, not names to complete.
    c.cmbDetect[0]->setCompleter(nullptr);

    const auto options = [&c, dialog](QList<QRadioButton*>& array, const char* name,
                             std::initializer_list<const char*> captions) {
        auto* group = new QButtonGroup(dialog);
        for (const char* caption : captions) {
            auto* b
                = Element(new QRadioButton(QString::fromLatin1(caption), dialog), name, int(array.size()));
            group->addButton(b, int(array.size()));
            array << b;
        }
        c.optionGroups << group;
    };
    options(c.OptDeviceType, "OptDeviceType", { "None", "Msg Only", "Relay", "Opto" });
    options(c.OptAssoc, "OptAssoc", { "Silence", "Peak" });
    options(c.OptAction, "OptAction", { "Off", "On" });

    QFont bold = c.lblDetect[5]->font();
    bold.setBold(true);
    c.lblDetect[5]->setFont(bold);
    c.cmdOk = new QPushButton(dialog);
    c.cmdOk->setObjectName(QStringLiteral("cmdOk"));
    c.CmdClose = new QPushButton(QStringLiteral("&Close"), dialog);
    c.CmdClose->setObjectName(QStringLiteral("CmdClose"));
    for (QPushButton* b : { c.cmdOk, c.CmdClose })
        b->setAutoDefault(false); // Enter in a list presses no button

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
    QSizePolicy keepSpace = c.frDetect[5]->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    c.frDetect[5]->setSizePolicy(keepSpace);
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
    foot->addWidget(c.lblDetect[5], 1);
    foot->addWidget(c.cmdOk);
    foot->addWidget(c.CmdClose);
    form->addLayout(foot, 3, 0, 1, 2);
    form->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down each group in turn, then to the buttons.
    const QList<QWidget*> order { c.chkDetect[0], c.cmbDetect[1], c.cmbDetect[2], c.cmbDetect[3],
        c.chkDetect[1], c.cmbDetect[4], c.cmbDetect[5], c.OptDeviceType[0], c.OptDeviceType[1],
        c.OptDeviceType[2], c.OptDeviceType[3], c.cmbDetect[0], c.OptAssoc[0], c.OptAssoc[1], c.OptAction[0],
        c.OptAction[1], c.cmdOk, c.CmdClose };
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

int ListIndex(const QComboBox* box)
{
    const int i = box->currentIndex();
    return i >= 0 && box->currentText() == box->itemText(i) ? i : -1;
}

void SelectTime(QComboBox* box, int seconds)
{
    const int entry = TimeEntry(seconds);
    box->setCurrentIndex(entry);
    if (entry < 0)
        box->setEditText(TimeText(seconds));
}

void ClearOptions(QButtonGroup* group)
{
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}
