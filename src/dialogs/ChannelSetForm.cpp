/*
 * Creates the editor's controls, lays them out in a dialog and switches them between browsing and
 * editing. BuildChannelSetForm fills the caller's ChannelSetControls, which the other two
 * functions then work on, so it has to run first. No separate flag records the editing state:
 * ShowEditing writes it into the Edit button's caption and Editing reads it back from there.
 */
#include "dialogs/ChannelSetForm.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/ReportList.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Serves as caption and as state marker, so ShowEditing and Editing must both use this one
// constant.
const QString SaveCaption = QStringLiteral("Save");

QComboBox* ChannelBox(QWidget* parent, const char* name)
{
    auto* box = MakeControl<QComboBox>(name, parent);
    box->setEditable(true);
    // Enter in the editable box would otherwise add the typed text to the list as a new entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(18);
    return box;
}

} // namespace

void BuildChannelSetForm(QDialog* dialog, ChannelSetControls& c)
{
    c.lvList = MakeReportList(dialog, "lvList", QStringLiteral("Channel Alpha"), false);
    c.lblLeftChan = MakeControl<QLabel>("lblLeftChan", QStringLiteral("Left Channel"), dialog);
    c.cmbLeftChan = ChannelBox(dialog, "cmbLeftChan");
    c.lblRightChan = MakeControl<QLabel>("lblRightChan", QStringLiteral("Right Channel"), dialog);
    c.cmbRightChan = ChannelBox(dialog, "cmbRightChan");
    c.lblCueChan = MakeControl<QLabel>("lblCueChan", QStringLiteral("Cue Channel"), dialog);
    c.cmbCueChan = ChannelBox(dialog, "cmbCueChan");
    // Made without a caption, because the ShowEditing call at the end supplies it.
    c.cmdEdit = MakeButton(dialog, "cmdEdit", QString());
    c.cmdAdd = MakeButton(dialog, "cmdAdd", QStringLiteral("Add"), QStringLiteral("Add an additional item"));
    c.cmdDelete = MakeButton(
        dialog, "cmdDelete", QStringLiteral("Delete"), QStringLiteral("Delete the selected item"));
    c.cmdOk = MakeButton(
        dialog, "cmdOk", QStringLiteral("&Ok"), QStringLiteral("Save changes and close the form"));
    c.cmdCancel = MakeButton(dialog, "cmdCancel", QStringLiteral("&Cancel"));

    auto* channels = new QGridLayout;
    const QList<QWidget*> rows[3] = { { c.lblLeftChan, c.lblRightChan, c.lblCueChan },
        { c.cmbLeftChan, c.cmbRightChan, c.cmbCueChan }, { c.cmdEdit, c.cmdAdd, c.cmdDelete } };
    for (int r = 0; r < 3; ++r) {
        // Labels and boxes fill their grid cells; the buttons of row 2 keep their own width at the
        // left.
        for (int side = 0; side < 3; ++side)
            channels->addWidget(rows[r][side], r, side, r == 2 ? Qt::AlignLeft : Qt::Alignment());
    }
    auto* form = new QVBoxLayout(dialog);
    // Stretch 1 gives the list the spare height when the dialog grows.
    form->addWidget(c.lvList, 1);
    form->addLayout(channels);
    form->addLayout(ButtonRow({ c.cmdOk, c.cmdCancel }));
    dialog->resize(720, 380);
    // Needs the Edit, Add and Delete buttons, so it comes after their creation.
    ShowEditing(c, false);
}

void ShowEditing(ChannelSetControls& c, bool editing)
{
    c.cmdEdit->setText(editing ? SaveCaption : QStringLiteral("Edit"));
    c.cmdEdit->setToolTip(editing
            ? QStringLiteral("Save changes to the working copy of the current selection")
            : QStringLiteral("Edit the current selection"));
    c.cmdAdd->setEnabled(!editing);
    c.cmdDelete->setEnabled(!editing);
}

bool Editing(const ChannelSetControls& c)
{
    return c.cmdEdit->text() == SaveCaption;
}
