#pragma once
// The main window: start-up and shut-down, timers, panels and lamps.

#include "MainWindowPort.h"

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
class SocketWrench;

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
    SocketWrench* sckSwitcher = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildForm();
    void BuildMenus();
    void BuildPanelTemplates();
    QWidget* Surface() const;
    void WriteOutputTexts();
    void WritePanelTexts(int i, const QString& tip, const QString& line1, const QString& line2);
    void ShowRowCaptions();
    bool unloaded_ = false;
};
