#pragma once
// The narrow way from the lower layers to the main window. frmMain
// implements it; tests put a recorder in its place. Until one is set,
// requests go nowhere.

#include <QString>
#include <QtGlobal>

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual void UpdateOutputs() {}
    virtual void UpdateStatus() {}
    virtual void UpdateShows() {}
    // Fill of the alarm lamp shAlarm, blue-green-red.
    virtual void SetAlarmLamp(quint32 /*bgr*/) {}
    // Panel 1 of the status bar.
    virtual void SetLinkStatus(const QString& /*text*/) {}
    // Fill of the lamp shShowtStatus(panel) of a show panel, blue-green-red.
    virtual void SetShowLamp(qint16 /*panel*/, quint32 /*bgr*/) {}
    // Refresh of the show silence status window, when it is open.
    virtual void RefreshShowSilenceStatus() {}
};

MainWindowPort& MainWindow();
void SetMainWindow(MainWindowPort* port);
