#pragma once
// A loaded main window whose openers write the program's three data files:
// plain panels to start from, events to put in them, which files a step
// wrote, and the next start that reads them back.

#include "PanelFixture.h"
#include "records/Constants.h"
#include "records/Variables.h"

#include <QFile>
#include <QString>
#include <QStringList>

inline const QStringList DataFiles { QStringLiteral("zalconfig.ini"), QStringLiteral("ZALEvents.dat"),
    QStringLiteral("ZALShows.dat") };

// An active event of every day that takes no source.
inline EventRecord Event(const char* time, const char* label, qint16 displayOptions = DisplayDestinationLabel)
{
    EventRecord e;
    e.Time = QString::fromLatin1(time);
    e.Active = FlagTrue;
    e.Days = 127;
    e.DisplayOptions = displayOptions;
    e.Label = QString::fromLatin1(label);
    e.Source = UndefinedChannel;
    return e;
}

class OpenerFixture : public PanelFixture {
protected:
    // n monitored panels on outputs 1 to n, labelled "None", without events.
    void SetPlainOutputs(int n)
    {
        SetOutputs(n);
        for (OutputRecord& o : V.Outputs) {
            o.Label = QStringLiteral("None");
            o.Events = { EventRecord {} };
            o.EventCount = 0;
        }
    }
    void RemoveDataFiles() const
    {
        for (const QString& name : DataFiles)
            QFile::remove(PathOf(name));
    }
    // The next start, reading the files back.
    void Restart()
    {
        delete w;
        ResetVariables();
        w = new frmMain;
        w->Form_Load();
    }
    QStringList DataFilesWritten() const
    {
        QStringList written;
        for (const QString& name : DataFiles)
            if (QFile::exists(PathOf(name)))
                written << name;
        return written;
    }
};
