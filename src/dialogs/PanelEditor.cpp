/*
 * Edits one panel of V.Outputs at a time through the PanelList functions. Each move, addition or
 * removal first stores a label still being typed, then changes CurrentPanel_, then redraws through
 * DisplayPanel, which also locks the controls again. Navigating is true while the program itself
 * fills or selects controls, so that the handlers which store choices can tell this from the
 * operator's actions. Choices go straight into the record; there is no separate copy to commit.
 */
#include "dialogs/PanelEditor.h"

#include "dialogs/ChannelEntry.h"
#include "dialogs/ChannelLists.h"
#include "dialogs/ControlArrays.h"
#include "dialogs/EntryKeys.h"
#include "dialogs/KeyFilter.h"
#include "dialogs/PanelList.h"
#include "records/Variables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

PanelEditor::PanelEditor(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("FrOutputSelect"));
    BuildPanelEditorForm(this, ui);
    // The callbacks read CurrentPanel_ and V when they are called, so one attachment serves
    // whichever panel is shown.
    ChannelEntry::Attach(ui.cmbOutputSelect,
        { .storedEntry = [this] { return StoredEntry(V.Outputs.value(CurrentPanel_).Dest, ChannelCount::FromOne); },
            .bound = [] { return int(V.SwitcherOutputCount); },
            .canSelect = {},
            .selected =
                [this](int entry, ChannelSelect how) {
                    // A KeyReselect selection is not passed on, so it stores nothing.
                    if (how != ChannelSelect::KeyReselect)
                        cmbOutputSelect_Click(entry);
                },
            .enterOnLeave = false });
    // The clicked signal does not fire for setChecked, so DisplayPanel can check a button without
    // storing it. That is why optDisplay_Click needs no Navigating test.
    for (int k = 0; k < ui.optDisplay.size(); ++k)
        connect(ui.optDisplay[k], &QRadioButton::clicked, this, [this, k] { optDisplay_Click(k); });
    KeyFilter::Attach(ui.txtCustom,
        { .key = [this](char16_t key) { return txtCustom_KeyPress(key); },
            .leave = [this] { txtCustom_LostFocus(); },
            .typedOnly = false });
    connect(ui.CmdStart, &QPushButton::clicked, this, [this] { Step(PanelStep::Start); });
    connect(ui.cmdBack, &QPushButton::clicked, this, [this] { Step(PanelStep::Back); });
    connect(ui.cmdForward, &QPushButton::clicked, this, [this] { Step(PanelStep::Forward); });
    connect(ui.cmdEnd, &QPushButton::clicked, this, [this] { Step(PanelStep::End); });
    connect(ui.cmdEdit, &QPushButton::clicked, this, &PanelEditor::cmdEdit_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &PanelEditor::cmdAdd_Click);
    connect(ui.CmdInsert, &QPushButton::clicked, this, &PanelEditor::CmdInsert_Click);
    connect(ui.cmdRemove, &QPushButton::clicked, this, &PanelEditor::cmdRemove_Click);
}

bool PanelEditor::Load()
{
    bool namesShort = false;
    Navigating = true; // filling the list selects entries too
    ui.cmbOutputSelect->clear();
    // namesShort is set by ChannelTexts and becomes the return value, turned round; the list and
    // the panel are shown either way.
    ui.cmbOutputSelect->addItems(ChannelTexts(V.OutputAlphas, V.SwitcherOutputCount, &namesShort));
    CurrentPanel_ = 0;
    DisplayPanel();
    Navigating = false;
    return !namesShort;
}

int PanelEditor::OutputListIndex() const
{
    return ListIndex(ui.cmbOutputSelect);
}

// Shows the current panel read-only; selecting its entries stores nothing.
void PanelEditor::DisplayPanel()
{
    // The list may have become shorter since the last showing, so the index is brought back inside
    // it before use.
    CurrentPanel_ = qint16(ClampPanel(CurrentPanel_));
    // With no panels at all, the default values of NewPanel are shown; no record is made.
    const OutputRecord shown = V.Outputs.value(CurrentPanel_, NewPanel());
    // Saved and put back rather than set to false, because Load, Step and cmdRemove_Click call
    // this with the flag already true and still need it afterwards.
    const bool navigating = Navigating;
    Navigating = true;
    ui.cmbOutputSelect->setCurrentIndex(OutputEntryOf(shown.Dest, ui.cmbOutputSelect->count()));
    EnablePanelControls(false);
    // A stored option without a button of its own must not be used as an index; the group is
    // cleared instead.
    if (shown.DisplayOptions >= 0 && shown.DisplayOptions < ui.optDisplay.size())
        ui.optDisplay[shown.DisplayOptions]->setChecked(true);
    else
        ClearOptions(ui.displayGroup);
    ui.txtCustom->setText(shown.Label);
    setTitle(QStringLiteral("Monitor Outputs (%1)").arg(CurrentPanel_ + 1));
    Navigating = navigating;
    EnableListButtons();
}

void PanelEditor::EnablePanelControls(bool Enabled)
{
    ui.cmbOutputSelect->setEnabled(Enabled);
    SetEnabled(ui.optDisplay, Enabled);
    ui.txtCustom->setEnabled(Enabled);
}

void PanelEditor::EnableListButtons()
{
    ui.cmdAdd->setEnabled(CanAddPanel());
    ui.CmdInsert->setEnabled(CanAddPanel());
    ui.cmdRemove->setEnabled(CanRemovePanel());
    // txtCount stays null until ShowCountIn is called, and the editor works without it.
    if (txtCount)
        txtCount->setText(QString::number(V.OutputCount));
}

void PanelEditor::Step(PanelStep step)
{
    // Must come before CurrentPanel_ changes, or the typed label would be stored in the panel
    // being moved to.
    LeaveLabelBox();
    Navigating = true;
    CurrentPanel_ = qint16(StepPanel(step, CurrentPanel_));
    DisplayPanel();
    Navigating = false;
}

void PanelEditor::cmbOutputSelect_Click(int entry)
{
    if (!Navigating)
        ChooseOutput(CurrentPanel_, entry);
}

void PanelEditor::optDisplay_Click(int Index)
{
    ChooseDisplayOption(CurrentPanel_, Index);
}

bool PanelEditor::txtCustom_KeyPress(char16_t key)
{
    if (key == KeyEnter) {
        // The key is reported as taken, so Enter stores the label and does not go on to press a
        // dialog's default button.
        StoreLabel(CurrentPanel_, ui.txtCustom->text());
        return true;
    }
    if (key == KeyEscape) {
        // Puts back the label last stored, dropping what was typed since. Taking the key also
        // keeps Escape from closing the dialog.
        ui.txtCustom->setText(V.Outputs.value(CurrentPanel_).Label);
        return true;
    }
    return false;
}

// Disabling the box as another panel is shown also takes its focus: that
// is the program leaving it, not the operator.
void PanelEditor::txtCustom_LostFocus()
{
    // Leaving the box counts as Enter, so both ways of finishing a label share one path.
    if (!Navigating && ui.txtCustom->isEnabled())
        txtCustom_KeyPress(KeyEnter);
}

void PanelEditor::LeaveLabelBox()
{
    if (ui.txtCustom->hasFocus())
        txtCustom_LostFocus();
}

void PanelEditor::cmdEdit_Click()
{
    // With no panels the controls stay locked, as there is no record to store a choice in.
    EnablePanelControls(PanelCount() > 0);
}

void PanelEditor::ShowNewPanel(int panel)
{
    CurrentPanel_ = qint16(panel);
    DisplayPanel();
    // Has to follow DisplayPanel, which locks the controls; a new panel is thus open for editing
    // at once.
    cmdEdit_Click();
}

void PanelEditor::cmdAdd_Click()
{
    LeaveLabelBox();
    ShowNewPanel(AddPanel());
}

void PanelEditor::CmdInsert_Click()
{
    LeaveLabelBox();
    ShowNewPanel(InsertPanel(CurrentPanel_));
}

void PanelEditor::cmdRemove_Click()
{
    LeaveLabelBox();
    Navigating = true;
    // The returned index is the panel that moved into the gap, or the new last one when the last
    // was removed.
    CurrentPanel_ = qint16(RemovePanel(CurrentPanel_));
    ui.cmbOutputSelect->setEnabled(false);
    DisplayPanel();
    Navigating = false;
}
