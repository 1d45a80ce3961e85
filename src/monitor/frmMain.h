#pragma once
// The main window: start-up and shut-down, the two timers, the link
// events, the output panels with their lamps and labels, and the menus.

#include "link/TcpSocketWrench.h"
#include "records/MainWindowPort.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>

class ActivityView;
class Lamp;
class LampTruth;
class OutputPanelSet;
class PanelWatch;
class ShowPanelSet;
class frmShowSilenceStatus;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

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

    // Show panels.
    void LoadShowStatus(qint16 iNewCount);
    void UnloadShowDisplays();
    void DisplayShows();

    // MainWindowPort.
    void UpdateOutputs() override;
    void UpdateStatus() override;
    void SetLinkStatus(const QString& text) override;
    void SetAlarmLamp(quint32 bgr) override;
    void UpdateShows() override;
    void SetShowLamp(qint16 panel, quint32 bgr) override;
    void RefreshShowSilenceStatus() override;

    // The operator on the panels and the alarm.
    void cmdCancel_Click();
    void frDisplay_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void frAltDisplay_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblChanNumber_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltNum_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltChanLabel_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void lblAltChanNumber_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void frShowDisplay_MouseUp(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void mnuEnable_Click();

    // Menu entries that open dialogs.
    void mnuSetup_Click();
    void mnuShowSetup_Click();
    void mnuPrintShows_Click();
    void mnuAbout_Click();
    void mnuSchedule_Click();
    void mnuSilence_Click();

    // Link events and the two timers.
    void sckSwitcher_Connect();
    void sckSwitcher_Disconnect();
    void sckSwitcher_Read(qint16 count);
    void tmrDecode_Timer();
    void tmrPoll_Timer();

    // Shows the popup menu in place of QMenu::exec when set (tests).
    std::function<void(QMenu& menu, const QPoint& at)> PopupMenuShown;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void BuildMenus();
    void BuildPanelMenu();
    // An entry of menu, named name, that calls click.
    QAction* MenuEntry(QMenu* menu, const char* name, const QString& caption, void (frmMain::*click)());
    void WireLink();
    QWidget* Surface() const;
    void ShowRowCaptions();
    void PanelMouseUp(qint16 Index, qint16 Button);
    void LabelMouseUp(qint16 Index, qint16 Button);
    void ShowConfigureMenu(qint16 Index);
    bool ShowMonitorMode() const;

    std::unique_ptr<PanelWatch> watch_;   // the widgets of both panel sets
    std::unique_ptr<OutputPanelSet> panels_;
    std::unique_ptr<ShowPanelSet> showPanels_;
    std::unique_ptr<LampTruth> lampTruth_;
    QPointer<frmShowSilenceStatus> showStatus_;   // while it is open
    QVector<QLabel*> lblStatus;   // row captions of the small panels
    QLabel* lblAlarm = nullptr;
    Lamp* shAlarm = nullptr;
    QPushButton* cmdCancel = nullptr;
    ActivityView* lstDisplay = nullptr;
    QLabel* stbStatusPanel1 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuShowSetup = nullptr;
    QAction* mnuPrintShows = nullptr;
    QAction* mnuToggle = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuAbout = nullptr;
    QMenu* mnuPopup = nullptr;    // "Configure", opened by a right click on a panel
    QAction* mnuEnable = nullptr;
    QAction* mnuSchedule = nullptr;
    QAction* mnuSilence = nullptr;
    QTimer* tmrPoll = nullptr;
    QTimer* tmrDecode = nullptr;
    TcpSocketWrench sckSwitcher;
    bool unloaded_ = false;
};
