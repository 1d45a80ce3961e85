#pragma once
// The ignore-window editor: one show's silence ignore windows, edited on a
// list of its own and stored into the working copy on Ok.

#include "dialogs/Modal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct ShowRecord;

class frmSilenceIgnoreWindow : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    explicit frmSilenceIgnoreWindow(QWidget* owner = nullptr);

    // Lists the windows of TempShows(CurrentShow).
    void Form_Load() override;
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void BuildForm();
    static ShowRecord* Show(const QString& Location);
    void AppendWindow(const QString& Start, const QString& End);

    QTreeWidget* lstSilenceSched = nullptr;
    QLabel* lblShowStart = nullptr;
    QLineEdit* txtStartTime = nullptr;
    QLabel* lblShowEnd = nullptr;
    QLineEdit* txtEndTime = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Number of the next row key, so that keys stay unique after a Delete.
    int nextKey_ = 0;
};
