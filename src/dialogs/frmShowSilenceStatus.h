#pragma once
// The show silence status window: the silence state of one show's downlink
// and of the left channel of each of its studio sources, and the take of
// one studio source to all of the show's outputs. Opened for CurrentShow;
// ShowSilenceStatusOpen is True from its load until it closes.

#include "records/Errors.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QLabel;
class QPushButton;

class frmShowSilenceStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmShowSilenceStatus(QWidget* owner = nullptr);
    ~frmShowSilenceStatus() override;

    // Title, one box per studio source, then the states.
    void Form_Load();
    // The states of the show's channels, on every poll tick while open.
    void UpdateSilenceDetectStatus();
    void chkSource_Click(qint16 Index);
    void cmdTake_Click();
    void CmdClose_Click();
    // Every way of closing comes through here (Close, Esc, the window's X).
    void done(int r) override;

private:
    void BuildForm();
    void AddSourceBox(int k);
    void FitToBoxes(int n);
    void Form_Unload();
    // Logs what could not be read, unless it is what was logged last.
    void Report(const QString& Bad, ErrorNumber n = ErrBadIndex);

    QLabel* lblShow = nullptr;
    QVector<QCheckBox*> chkSource;
    QPushButton* cmdTake = nullptr;
    QPushButton* CmdClose = nullptr;
    bool InClick = false;
    int sources_ = 0;    // studio boxes in use
    QString reported_;   // the last trouble logged, so a refresh does not log it again
};
