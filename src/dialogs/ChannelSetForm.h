#pragma once
// The controls of the channel-set editor and their layout, and the captions
// of its Edit button in either state.

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QTreeWidget;

struct ChannelSetControls {
    QTreeWidget* lvList = nullptr;
    QLabel* lblLeftChan = nullptr;
    QComboBox* cmbLeftChan = nullptr;
    QLabel* lblRightChan = nullptr;
    QComboBox* cmbRightChan = nullptr;
    QLabel* lblCueChan = nullptr;
    QComboBox* cmbCueChan = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Creates the controls on dialog, named as the dialog's controls, Edit not editing.
void BuildChannelSetForm(QDialog* dialog, ChannelSetControls& c);

// Edit reads "Save" while an entry is edited; Add and Delete wait till then.
void ShowEditing(ChannelSetControls& c, bool editing);
bool Editing(const ChannelSetControls& c);
