#pragma once
// The pool picker: every switcher output on the left, the silence-monitor
// pool on the right; Ok puts the listed outputs in place of the pool.

#include "dialogs/Modal.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmChannelSelect : public QDialog, public Modal::Loaded {
    Q_OBJECT
public:
    explicit frmChannelSelect(QWidget* owner = nullptr);

    // Lists the outputs and the pool of this moment.
    void Form_Load() override;
    void LoadCurrentList();
    bool KeyExists(const QString& sKey) const;

    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void BuildForm();
    void ShowSelected();

    QTreeWidget* lvChannel = nullptr;
    QTreeWidget* lvList = nullptr;
    QLabel* lblRequired = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* lblOutCount = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdRemoveAll = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};
