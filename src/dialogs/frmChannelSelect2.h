#pragma once
// The channel-set editor: the show outputs (mode 1) or the studio sources
// (mode 2) of TempShows(CurrentShow), as left, right and cue triples.
// Add, Delete and Save change the working copy at once.

#include "dialogs/ChannelEntry.h"
#include "dialogs/ChannelSetForm.h"
#include "dialogs/Modal.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QTreeWidgetItem;
struct ShowRecord;

class frmChannelSelect2 : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    explicit frmChannelSelect2(QWidget* owner = nullptr);

    void EnableControls(bool tState);
    void LoadDisplay(qint16 iType);
    void DisplayCurrentSelection();
    void UpdateCurrentSelection();
    // Removes the entry shown by row iIndex (from 1).
    void RemoveItem(int iIndex);

    // Lists the entries of the mode in ChannelSelectMode.
    void Form_Load() override;
    void lvList_Click();
    void cmbLeftChan_Click(int entry, ChannelSelect how) { ComboClick(0, entry, how); }
    void cmbRightChan_Click(int entry, ChannelSelect how) { ComboClick(1, entry, how); }
    void cmbCueChan_Click(int entry, ChannelSelect how) { ComboClick(2, entry, how); }
    void cmdEdit_Click();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    QList<QComboBox*> Combos() const;
    void AttachEntry(int Side);
    // The show edited; none, logged at Location, when there is none.
    ShowRecord* Show(const char* Location, const QString& Caption) const;
    void ComboClick(int Side, int entry, ChannelSelect how);
    QTreeWidgetItem* RowOfEntry(int k) const;

    ChannelSetControls ui;

    // Entry shown in the combos; 16383 = none.
    qint16 CurrentItem = 0;
    bool UpdatingCombos = false;
    qint16 mode_ = 0;
    bool listing_ = false;
    bool reportedBeyond_ = false;
};
