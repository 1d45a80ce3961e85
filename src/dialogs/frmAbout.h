#pragma once
// The information box: the program's title and version, the server in use
// and the switcher link's pending requests, written to the error log on
// every showing. Hidden, not destroyed, between showings.

#include "dialogs/Modal.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;

// "Server:" ip " Port:" port.
QString ServerInfoText(const QString& ip, qint32 port);
// "Req1:" r1 ", Req2:" r2 ", Req3:" r3 ", Req4:" r4, signed decimals.
QString RequestInfoText(qint32 r1, qint32 r2, qint32 r3, qint32 r4);

class frmAbout : public QDialog, public Modal::Activated {
    Q_OBJECT
public:
    // owner: the main window.
    explicit frmAbout(QWidget* owner);
    ~frmAbout() override;

    void Form_Activate() override;
    void cmdAboutquit_Click();

private:
    void BuildForm();

    QLabel* Image1 = nullptr;
    QLabel* lblZALtitle = nullptr;
    QLabel* lblZALaddress = nullptr;
    QLabel* lblZALaddress2 = nullptr;
    QGroupBox* frmVersionInfo = nullptr;
    QLabel* lblVersionInfo = nullptr;
    QGroupBox* frmSetupInfo = nullptr;
    QLabel* lblTcpPort1 = nullptr;
    QLabel* lblTcpPort = nullptr;
    QLabel* lblRequest = nullptr;
    QPushButton* cmdAboutquit = nullptr;
};
