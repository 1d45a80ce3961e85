/*
 * Edits the channel triples (left, right, cue) of the current show, either its outputs or its
 * studio sources depending on mode_. CurrentItem is the entry the three combos show, or
 * UndefinedChannel for none. A choice in a combo goes straight into the show record, while the
 * list rows hold their own copies of the channels, renewed on Save or when the list is reloaded;
 * Ok stores those copies. UpdatingCombos and listing_ are set while the dialog itself changes the
 * widgets, so that its handlers do not take this for user input.
 */
#include "dialogs/frmChannelSelect2.h"

#include "dialogs/ChannelSets.h"
#include "dialogs/ReportList.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

const QString DisplayError = QStringLiteral("Display Error");
const QString ListError = QStringLiteral("List Error");

ChannelRow RowOf(const QTreeWidgetItem* row)
{
    return RowData(row).value<ChannelRow>();
}

} // namespace

frmChannelSelect2::frmChannelSelect2(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmChannelSelect2"));
    setWindowTitle(QStringLiteral("Channel Selection"));
    BuildChannelSetForm(this, ui);
    connect(ui.lvList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!listing_)
            lvList_Click();
    });
    for (int side = 0; side < 3; ++side)
        AttachEntry(side);
    connect(ui.cmdEdit, &QPushButton::clicked, this, &frmChannelSelect2::cmdEdit_Click);
    connect(ui.cmdAdd, &QPushButton::clicked, this, &frmChannelSelect2::cmdAdd_Click);
    connect(ui.cmdDelete, &QPushButton::clicked, this, &frmChannelSelect2::cmdDelete_Click);
    connect(ui.cmdOk, &QPushButton::clicked, this, &frmChannelSelect2::cmdOk_Click);
    connect(ui.cmdCancel, &QPushButton::clicked, this, &frmChannelSelect2::cmdCancel_Click);
}

// Typed channel numbers select the entry of CurrentItem's channel on this side.
void frmChannelSelect2::AttachEntry(int Side)
{
    // The lambdas read mode_ and CurrentItem when they are called, so attaching once in the
    // constructor serves every later load and selection. Side is captured by value because the
    // parameter is gone by then.
    ChannelEntryOptions entry;
    entry.storedEntry = [this, Side] {
        const ShowRecord* show = ChannelSetShow(mode_);
        if (!show || !EntryExists(*show, mode_, CurrentItem))
            return 0;
        return StoredEntry(EntryOf(*show, mode_, CurrentItem)[Side], ChannelCount::FromZero);
    };
    entry.bound = [this] { return int(ChannelsOf(mode_).Count); };
    entry.canSelect = [this] { return CurrentItem != UndefinedChannel; };
    entry.selected = [this, Side](int e, ChannelSelect how) { ComboClick(Side, e, how); };
    entry.enterOnLeave = true;
    ChannelEntry::Attach(Combos()[Side], entry);
}

QList<QComboBox*> frmChannelSelect2::Combos() const
{
    // The position in this list is the side number used for ChannelTriple and SetChannel: 0 left,
    // 1 right, 2 cue. Reordering it would store channels on the wrong side.
    return { ui.cmbLeftChan, ui.cmbRightChan, ui.cmbCueChan };
}

ShowRecord* frmChannelSelect2::Show(const char* Location, const QString& Caption) const
{
    // Reports a missing show under the caller's caption; code that should pass over it quietly
    // calls ChannelSetShow directly.
    ShowRecord* show = ChannelSetShow(mode_);
    if (!show)
        ReportError(QString::fromLatin1(Location), Caption,
            MakeError(ErrBadIndex, QStringLiteral("show %1, mode %2").arg(V.CurrentShow).arg(mode_)));
    return show;
}

void frmChannelSelect2::Form_Load()
{
    CurrentItem = 0;
    // Copied once, so a later change of V.ChannelSelectMode does not switch the set under an open
    // dialog.
    mode_ = V.ChannelSelectMode;
    reportedBeyond_ = false;
    setWindowTitle(mode_ == ChannelSelectShowOutputs ? QStringLiteral("Configure Show Outputs")
                                                     : QStringLiteral("Configure Show Studio Sources"));
    const ChannelTable table = ChannelsOf(mode_);
    // CurrentItem is already 0 here, so without the flag a selection made while filling could
    // reach ComboClick and overwrite the show's first entry.
    UpdatingCombos = true;
    for (QComboBox* box : Combos()) {
        FillChannelList(box, *table.Alphas, table.Count);
        box->setCurrentIndex(0);
    }
    UpdatingCombos = false;
    ShowEditing(ui, false);
    EnableControls(false);
    LoadDisplay(mode_);
    CurrentItem = 0;
    DisplayCurrentSelection();
}

void frmChannelSelect2::EnableControls(bool tState)
{
    UpdatingCombos = true;
    for (QComboBox* box : Combos())
        box->setEnabled(tState);
    UpdatingCombos = false;
}

void frmChannelSelect2::LoadDisplay(qint16 iType)
{
    const char* location = "Error Loading Channel List";
    // Clearing can change the selection; the flag keeps lvList_Click from answering.
    listing_ = true;
    ui.lvList->clear();
    listing_ = false;
    const ShowRecord* show = Show(location, DisplayError);
    if (!show)
        return;
    for (int k = 0; k < EntriesHeld(*show, iType); ++k) {
        const ChannelTriple t = EntryOf(*show, iType, k);
        AppendRow(ui.lvList, ChannelSetRowText(t, iType), QStringLiteral("Item ") + QString::number(k),
            QVariant::fromValue(ChannelRow { k, t }));
    }
    // Such entries are listed all the same, with a stand-in name.
    if (!reportedBeyond_ && BeyondTables(*show, iType)) {
        // Add and Delete reload the list too; the flag limits the report to one for each
        // Form_Load.
        reportedBeyond_ = true;
        ReportError(QString::fromLatin1(location), DisplayError,
            MakeError(
                ErrBadIndex, QStringLiteral("show %1: entries beyond their tables").arg(V.CurrentShow)));
    }
}

void frmChannelSelect2::DisplayCurrentSelection()
{
    const ShowRecord* show = ChannelSetShow(mode_);
    // The show is tested before EntryExists, which takes it by reference. With no entry to show,
    // all three combos are given UndefinedChannel.
    const bool shown = CurrentItem != UndefinedChannel && show && EntryExists(*show, mode_, CurrentItem);
    UpdatingCombos = true;
    for (int side = 0; side < 3; ++side)
        SelectChannel(Combos()[side], shown ? EntryOf(*show, mode_, CurrentItem)[side] : UndefinedChannel);
    UpdatingCombos = false;
}

QTreeWidgetItem* frmChannelSelect2::RowOfEntry(int k) const
{
    for (QTreeWidgetItem* row : AllRows(ui.lvList)) {
        if (RowOf(row).Entry == k)
            return row;
    }
    return nullptr;
}

void frmChannelSelect2::UpdateCurrentSelection()
{
    ShowRecord* show = Show("Error updating item", ListError);
    // Both the show and the row are needed before anything is written, so record and row change
    // together or not at all.
    QTreeWidgetItem* row = RowOfEntry(CurrentItem);
    if (!show || !row)
        return;
    ChannelTriple t;
    for (int side = 0; side < 3; ++side) {
        t[side] = SelectedChannel(Combos()[side]);
        SetChannel(*show, mode_, CurrentItem, side, t[side]);
    }
    row->setText(0, ChannelSetRowText(t, mode_));
    // The row's copy must follow the record, because Ok stores the copies and would otherwise
    // bring back the old channels.
    row->setData(0, Qt::UserRole, QVariant::fromValue(ChannelRow { CurrentItem, t }));
}

void frmChannelSelect2::RemoveItem(int iIndex)
{
    ShowRecord* show = Show("Error removing item", ListError);
    // iIndex counts from 1, so 1 means the top row. topLevelItem gives null outside the list, and
    // then nothing is removed.
    if (const QTreeWidgetItem* row = ui.lvList->topLevelItem(iIndex - 1); show && row)
        RemoveEntry(*show, mode_, RowOf(row).Entry);
}

void frmChannelSelect2::lvList_Click()
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(ui.lvList);
    // With nothing selected CurrentItem stays, and the combos show the same entry again.
    if (!rows.isEmpty())
        CurrentItem = qint16(RowOf(rows.first()).Entry);
    DisplayCurrentSelection();
}

// The combo's channel goes into the current entry at once; its row follows on Save.
void frmChannelSelect2::ComboClick(int Side, int entry, ChannelSelect how)
{
    ShowRecord* show = ChannelSetShow(mode_);
    const QComboBox* box = Combos()[Side];
    // Drops whatever is not a real choice for an existing entry: the dialog's own updates, a key
    // that selects the same entry again, no current item, or an entry outside the combo.
    if (UpdatingCombos || how == ChannelSelect::KeyReselect || CurrentItem == UndefinedChannel || !show
        || !EntryExists(*show, mode_, CurrentItem) || entry < 0 || entry >= box->count())
        return;
    // The channel number is the item's data; the entry's position in the combo is not the channel.
    SetChannel(*show, mode_, CurrentItem, Side, qint16(box->itemData(entry).toInt()));
}

void frmChannelSelect2::cmdEdit_Click()
{
    // One button serves as Edit and Save. Starting an edit needs a current item, whereas saving is
    // let through.
    if (!Editing(ui) && CurrentItem == UndefinedChannel)
        return;
    // Read before ShowEditing changes the state, since the steps below depend on which of the two
    // was pressed.
    const bool save = Editing(ui);
    if (save)
        UpdateCurrentSelection();
    EnableControls(!save);
    ShowEditing(ui, !save);
}

void frmChannelSelect2::cmdAdd_Click()
{
    ShowRecord* show = Show("Error adding item", ListError);
    if (!show)
        return;
    CurrentItem = qint16(AddEntry(*show, mode_));
    // The list is rebuilt first so that the new entry has a row. Rows are appended in entry order,
    // so the entry number is also the row position.
    LoadDisplay(mode_);
    listing_ = true;
    ui.lvList->setCurrentItem(ui.lvList->topLevelItem(CurrentItem));
    listing_ = false;
    // Called directly because listing_ has just muted the selection change that would have done
    // it.
    DisplayCurrentSelection();
}

void frmChannelSelect2::cmdDelete_Click()
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(ui.lvList);
    if (rows.isEmpty())
        return;
    // Only the first selected row is deleted; the added 1 fits RemoveItem, which counts from 1.
    RemoveItem(ui.lvList->indexOfTopLevelItem(rows.first()) + 1);
    // The old rows still carry the entry numbers from before the removal, so they are rebuilt.
    LoadDisplay(mode_);
    // No entry is current now, so ComboClick writes nothing until a row is selected or added.
    CurrentItem = UndefinedChannel;
    DisplayCurrentSelection();
}

void frmChannelSelect2::cmdOk_Click()
{
    // Yes acts as pressing Save. Otherwise the rows keep the channels of the last save or reload,
    // and those go to StoreEntries below.
    if (Editing(ui)
        && Modal::Ask(this, QMessageBox::NoIcon, QStringLiteral("Save Changes?"),
            QStringLiteral("You are currently editing a selection.\r\nDo you wish to save these changes?")))
        cmdEdit_Click();
    ShowRecord* show = Show("Error saving changes", DisplayError);
    if (!show)
        return;
    QVector<ChannelTriple> entries;
    // Entries are passed on in row order, taken from the rows' copies and not from the combos.
    for (const QTreeWidgetItem* row : AllRows(ui.lvList))
        entries << RowOf(row).Channels;
    StoreEntries(*show, mode_, entries);
    accept();
}

void frmChannelSelect2::cmdCancel_Click()
{
    reject();
}
