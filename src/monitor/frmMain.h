#pragma once
// The main window: start-up and shut-down, timers, panels and lamps.

#include "MainWindowPort.h"
#include "TcpSocketWrench.h"

#include <QMainWindow>
#include <QTimer>
#include <QVector>

class QFrame;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QAction;
class Lamp;

struct SmallPanel {
    QFrame* frDisplay = nullptr;
    QLabel* lblChanNumber = nullptr;
    Lamp* shStatus = nullptr;
};

struct LargePanel {
    QFrame* frAltDisplay = nullptr;
    QLabel* lblAltNum = nullptr;
    QLabel* lblAltChanLabel = nullptr;
    QLabel* lblAltChanNumber = nullptr;
    Lamp* shAltStatus = nullptr;
};

class frmMain : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up and shut-down.
    void Form_Load();
    void Form_Unload();
    void mnuExit_Click();

    // Panels and layout.
    void LoadQuellmark(qint16 iNewCount);
    void UnloadOutputs();
    void SetFormSize();
    void mnuToggle_Click();

    // Link events and the two timers.
    void sckSwitcher_Connect();
    void sckSwitcher_Disconnect();
    void sckSwitcher_Read(qint16 count);
    void tmrDecode_Timer();
    void tmrPoll_Timer();

    // MainWindowPort.
    void SetLinkStatus(const QString& text) override;

    // Controls, named as on the form.
    QVector<SmallPanel> SmallPanels;   // frDisplay(k), lblChanNumber(k), shStatus(k)
    QVector<LargePanel> LargePanels;   // frAltDisplay(k), ...
    QVector<QLabel*> lblStatus;        // row captions of the small panels
    QLabel* lblAlarm = nullptr;
    Lamp* shAlarm = nullptr;
    QPushButton* cmdCancel = nullptr;
    QListView* lstDisplay = nullptr;
    QLabel* stbStatusPanel1 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuToggle = nullptr;
    QAction* mnuExit = nullptr;
    QTimer tmrPoll;
    QTimer tmrDecode;
    TcpSocketWrench sckSwitcher;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void BuildMenus();
    void BuildPanelTemplates();
    void WireLink();
    void KeepAlive();
    QWidget* Surface() const;
    bool unloaded_ = false;
};
