// The Setup dialog through the main menu: what the panel editor does to
// the list of outputs reaches both files, so that after a restart each
// schedule is still with its output, on OK and on Cancel alike; and a
// changed port closes the link, which the poll timer opens to the new port.

#include "dialogs/Dialogs.h"
#include "dialogs/frmSetup.h"
#include "LoopbackFixture.h"
#include "OpenerFixture.h"
#include "records/ConfigFile.h"
#include "records/EventsFile.h"
#include "support/FakeDialogs.h"
#include "support/SimulatedSwitcher.h"
#include "support/WindowProbe.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Dialogs::Kind;

namespace {

// An event showing its custom label.
EventRecord Labelled(const char* time, const char* label)
{
    return Event(time, label, DisplayCustomLabel);
}

// The real Setup dialog; fakes for the dialogs it opens.
void RealSetupAndFakes(QStringList* log)
{
    Dialogs::ReplaceMaker([log](Kind kind, QWidget* owner) -> QDialog* {
        if (kind == Kind::Setup)
            return new frmSetup(owner);
        return new FakeDialog(kind, owner, log);
    });
}

void Click(QDialog& d, const char* button)
{
    QPushButton* b = Control<QPushButton>(&d, button);
    ASSERT_NE(b, nullptr);
    b->click();
}

// Five panels on outputs 1 to 5; the second and the fourth have events,
// and the files hold them.
class SetupSaves : public OpenerFixture {
protected:
    void SetUp() override
    {
        OpenerFixture::SetUp();
        FivePanels();
        ASSERT_TRUE(WriteConfigFile());
        WriteEventsFile();
        RealSetupAndFakes(&log);
    }
    void TearDown() override
    {
        Dialogs::Reset();
        OpenerFixture::TearDown();
    }
    // The five panels, the second and the fourth with their events.
    void FivePanels()
    {
        SetPlainOutputs(5);
        V.Outputs[1].Events = { Labelled("08:00:00", "Second A"), Labelled("18:00:00", "Second B") };
        V.Outputs[1].EventCount = 2;
        V.Outputs[3].Events = { Labelled("09:30:00", "Fourth") };
        V.Outputs[3].EventCount = 1;
    }
    // Opens Setup from the menu; edit drives it and closes it.
    void RunSetup(const std::function<void(frmSetup&)>& edit)
    {
        dialogScript.AnswerAs<frmSetup>([edit](frmSetup& d) {
            edit(d);
            EXPECT_FALSE(d.isVisible()) << "Setup left open";
            return d.result();
        });
        Control<QAction>(w, "mnuSetup")->trigger();
    }
    // Each panel's output and the labels of its events, as read back.
    static QStringList Panels()
    {
        QStringList panels;
        for (int k = 0; k < V.OutputCount; ++k) {
            const OutputRecord& o = V.Outputs[k];
            QString p = QString::number(o.Dest);
            for (int e = 0; e < o.EventCount && e < o.Events.size(); ++e)
                p += u" "_s + o.Events[e].Label.trimmed();
            panels << p;
        }
        return panels;
    }

    QStringList log;
};

TEST_F(SetupSaves, EachScheduleStaysWithItsOutputAfterARestart)
{
    const QString U = QString::number(UndefinedChannel);
    const QStringList before { u"1"_s, u"2 Second A Second B"_s, u"3"_s, u"4 Fourth"_s, u"5"_s };
    const struct {
        const char* what;
        std::function<void(frmSetup&)> edit;
        QStringList after;
    } edits[] = {
        { "add", [](frmSetup& d) { Click(d, "cmdAdd"); }, before + QStringList { U } },
        { "insert before the second",
            [](frmSetup& d) {
                Click(d, "cmdForward");
                Click(d, "CmdInsert");
            },
            { u"1"_s, U, u"2 Second A Second B"_s, u"3"_s, u"4 Fourth"_s, u"5"_s } },
        { "remove the second",
            [](frmSetup& d) {
                Click(d, "cmdForward");
                Click(d, "cmdRemove");
            },
            { u"1"_s, u"3"_s, u"4 Fourth"_s, u"5"_s } },
    };
    for (const auto& e : edits) {
        for (const char* close : { "cmdOk", "cmdCancel" }) {
            SCOPED_TRACE(std::string(e.what) + " then " + close);
            RemoveDataFiles();
            RunSetup([&](frmSetup& d) {
                e.edit(d);
                Click(d, close);
            });
            EXPECT_EQ(DataFilesWritten(), DataFiles);
            EXPECT_EQ(Elements(w, "frDisplay"), e.after.size()); // the panels follow at once
            Restart();
            EXPECT_EQ(Panels(), e.after);

            // Back to the five panels for the next edit.
            FivePanels();
            RealSetupAndFakes(&log);
        }
    }
}

TEST_F(SetupSaves, CancelWithNothingChangedWritesNothing)
{
    RemoveDataFiles();
    RunSetup([](frmSetup& d) {
        Click(d, "cmdEnd");
        Click(d, "CmdStart");
        Click(d, "cmdEdit");
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(DataFilesWritten(), QStringList {});
    EXPECT_EQ(Elements(w, "frDisplay"), 5);
}

TEST_F(SetupSaves, CancelAfterAScheduleEditFromSetupStillWritesTheFiles)
{
    V.SelectedOutput = 2;
    RemoveDataFiles();
    RunSetup([this](frmSetup& d) {
        dialogScript.Answer([](QDialog& schedule) {
            EXPECT_EQ(schedule.objectName(), u"Schedule"_s);
            V.Outputs[2].Events = { Labelled("07:15:00", "Third") }; // as the editor saves an event
            V.Outputs[2].EventCount = 1;
            V.ConfigChanged = FlagTrue;
            return int(QDialog::Accepted);
        });
        Click(d, "cmdConfigSchedule");
        // The events are written and the output replanned at once.
        EXPECT_EQ(DataFilesWritten(), QStringList { u"ZALEvents.dat"_s });
        EXPECT_EQ(V.Outputs[2].NextEvent, 0);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(DataFilesWritten(), DataFiles);
    Restart();
    EXPECT_EQ(Panels(), (QStringList { u"1"_s, u"2 Second A Second B"_s, u"3 Third"_s, u"4 Fourth"_s, u"5"_s }));
}

// A main window linked to one simulated switcher, with a second one
// listening on another port.
class SetupReconnects : public LoopbackFixture {
protected:
    SetupReconnects()
        : LoopbackFixture(8, 8, 4)
    {
    }
    void SetUp() override
    {
        LoopbackFixture::SetUp();
        WriteConfig(peer.Port(), { 1, 2 });
        ASSERT_NO_FATAL_FAILURE(
            Start([] { return V.Connected && V.SwitcherOutputCount == 8 && V.PendingReq1 == 0; }));
        RealSetupAndFakes(&log);
    }
    void TearDown() override
    {
        Dialogs::Reset();
        LoopbackFixture::TearDown();
    }

    SimulatedSwitcher second { 16, 16, 4 };
    QStringList log;
};

TEST_F(SetupReconnects, ANewPortClosesTheLinkAndThePollTimerOpensItThere)
{
    const quint16 port = second.Port();
    dialogScript.AnswerAs<frmSetup>([port](frmSetup& d) {
        Control<QLineEdit>(&d, "txtIPPort")->setText(QString::number(port));
        Click(d, "cmdOk");
        EXPECT_EQ(V.Connected, FlagFalse); // closed at once
        return d.result();
    });
    Control<QAction>(w.get(), "mnuSetup")->trigger();
    EXPECT_EQ(V.ServerPort, port);
    ASSERT_TRUE(WaitFor([this] { return second.HasClient() && V.Connected && V.SwitcherOutputCount == 16; }));
    EXPECT_FALSE(peer.HasClient());
    EXPECT_EQ(peer.Connections(), 1);
    const QByteArray line = "Server IP Port=" + QByteArray::number(port) + "\r\n";
    EXPECT_TRUE(ReadFile(u"zalconfig.ini"_s).contains(line));
}

} // namespace
