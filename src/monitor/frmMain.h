#pragma once
// The main window: start-up and shut-down, timers, panels and lamps.

#include "link/TcpSocketWrench.h"
#include "records/MainWindowPort.h"

#include <QMainWindow>
#include <QTimer>
#include <QVector>
#include <functional>

class QFrame;
class QLabel;
class ActivityView;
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

    // Output labels.
    void UpdateOutputs() override;

    // Status lamps, loss alarm and clicks on the output panels.
    void UpdateStatus() override;
    void cmdCancel_Click();
    void frDisplay_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void frAltDisplay_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblChanNumber_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltNum_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltChanLabel_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltChanNumber_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void mnuEnable_Click();

    // Link events and the two timers.
    void sckSwitcher_Connect();
    void sckSwitcher_Disconnect();
    void sckSwitcher_Read(qint16 count);
    void tmrDecode_Timer();
    void tmrPoll_Timer();

    // MainWindowPort.
    void SetLinkStatus(const QString& text) override;
    void SetAlarmLamp(quint32 bgr) override;

    // Controls, named as on the form.
    QVector<SmallPanel> SmallPanels;   // frDisplay(k), lblChanNumber(k), shStatus(k)
    QVector<LargePanel> LargePanels;   // frAltDisplay(k), ...
    QVector<QLabel*> lblStatus;        // row captions of the small panels
    QLabel* lblAlarm = nullptr;
    Lamp* shAlarm = nullptr;
    QPushButton* cmdCancel = nullptr;
    ActivityView* lstDisplay = nullptr;
    QLabel* stbStatusPanel1 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuToggle = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuPopup = nullptr; // "Configure", opened by a right click on a panel
    QAction* mnuEnable = nullptr;
    QAction* mnuSchedule = nullptr;
    QAction* mnuSilence = nullptr;
    // When set, shows the popup menu in place of QMenu::exec (tests).
    std::function<void(QMenu& menu, const QPoint& at)> PopupMenuShown;
    QTimer tmrPoll;
    QTimer tmrDecode;
    TcpSocketWrench sckSwitcher;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void BuildMenus();
    void BuildPanelTemplates();
    void WireLink();
    QWidget* Surface() const;
    void WriteOutputTexts();
    void WritePanelTexts(int i, const QString& tip, const QString& line1, const QString& line2);
    void ShowRowCaptions();
    void BuildPanelMenu();
    void WatchPanel(const SmallPanel& p);
    void WatchPanel(const LargePanel& p);
    void PanelMouseUp(qint16 Index, qint16 Button);
    void LabelMouseUp(qint16 Index, qint16 Button);
    void ShowConfigureMenu(qint16 Index);
    void SetLamps(int i, quint32 bgr);
    bool unloaded_ = false;
};
