#pragma once
// The schedule editor: the weekly events of Outputs(SelectedOutput), edited
// in place. Each save or delete sets ConfigChanged and plans the output's
// next event anew; the opener writes the events file.

#include "dialogs/Modal.h"
#include "dialogs/ScheduleForm.h"
#include "records/Constants.h"

#include <QDialog>
#include <QtGlobal>

struct EventRecord;
struct OutputRecord;

class frmSchedule : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    // Item data of each lvEvents row: the event's index and the row's key.
    static constexpr int EventIndexRole = Qt::UserRole;
    static constexpr int RowKeyRole = Qt::UserRole + 1;

    // Loads the events of Outputs(SelectedOutput).
    explicit frmSchedule(QWidget* owner = nullptr);
    ~frmSchedule() override;

    void Form_Load() override;
    void cmdAuto_Click(int Index);
    void cmdOk_Click();
    void lvEvents_Click();
    void chkConnect_Click();

    // Closing the window or Esc goes the way of OK.
    void reject() override;

private:
    void EnterEditMode();
    void FillEventList();
    void DisplayEvent();
    bool SaveEvent();
    bool SaveAsNew();
    void DeleteEvent();
    void Changed();
    OutputRecord* Subject() const;
    const EventRecord* ShownEvent() const;

    ScheduleControls ui;

    qint16 CurEvent = 0;
    qint16 NumEvents = 0;
    qint16 EventEditing = FlagFalse;
    // The event shown before New: what Cancel and Esc go back to.
    qint16 EventBeforeNew = 0;
    // Set while the list is filled by the dialog itself.
    bool filling_ = false;
};
