#pragma once
// The show editor: adds, removes and edits the shows on the working copy
// TempShows; OK makes the copy the live list and writes the shows file,
// Cancel leaves the live list as it was.

#include "dialogs/Dialogs.h"
#include "dialogs/Modal.h"
#include "dialogs/ShowEdit.h"
#include "dialogs/ShowsForm.h"
#include "records/Constants.h"

#include <QDate>
#include <QDialog>

struct ShowRecord;

class frmShows : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    explicit frmShows(QWidget* owner = nullptr);
    ~frmShows() override;

    void Form_Load() override;
    // Shows TempShows(iShow); without a show the controls are blank and disabled.
    void DisplayShowInfo(qint16 iShow);
    void EnableDisabelControls(bool tEnable);
    // Stores the controls that have no handler of their own.
    void UpdateTempStruct();

private:
    ShowRecord* Shown() const;
    void StoreTitle();
    void Navigate(Move To);
    void OpenSubDialog(Dialogs::Kind Kind, qint16 Mode);
    void cmdEdit_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdAuto_Click(int Index);
    void cmbDownlinkSource_Click();
    void cmbDetect_Click(int Index);
    void cmdOk_Click();

    ShowsControls ui;
    ShowWork work; // CurShow, NumShows and where each entry came from
    qint16 LoadingShow = FlagFalse;
    // The dates the pickers showed: a picker left on its date stores nothing.
    QDate shownStart;
    QDate shownEnd;
};
