// The menu bar and the popup's entries, and the openers around their
// dialogs: what each clears before, and what it redraws, writes and
// replans after. Fake dialogs stand in for the ones still to come.

#include "dialogs/Dialogs.h"
#include "OpenerFixture.h"
#include "records/ConfigFile.h"
#include "records/EventsFile.h"
#include "records/Logs.h"
#include "support/FakeDialogs.h"
#include "support/WindowProbe.h"

#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;
using Dialogs::Kind;

namespace {

// Each test starts from three plain outputs and no data files, so DataFilesWritten() reports just
// what an opener wrote during the test. The fakes cover the four kinds listed in SetUp. The About
// box is not among them.
class Openers : public OpenerFixture {
protected:
    void SetUp() override
    {
        OpenerFixture::SetUp();
        SetPlainOutputs(3);
        RemoveDataFiles();
        fakes = std::make_unique<FakeDialogs>(
            QList<Kind> { Kind::Setup, Kind::Shows, Kind::Schedule, Kind::SilenceDetect });
    }
    // The fakes go first because their destruction puts the real dialogs back, which has to happen
    // before the base fixture takes its own state down.
    void TearDown() override
    {
        fakes.reset();
        OpenerFixture::TearDown();
    }

    void Click(const char* entry) const { Control<QAction>(w, entry)->trigger(); }
    // k counts panels from zero. The tooltip carries the output's name as of the last redraw, so
    // changing V.OutputAlphas and reading the tooltip tells whether the panels were redrawn.
    QString ToolTip(int k) const { return SmallPanelOf(w, k).frDisplay->toolTip(); }
    void SetSetupFlags(qint16 value)
    {
        V.ConfigChanged = V.PanelsChanged = V.PoolChanged = value;
    }
    bool AnySetupFlag() const { return V.ConfigChanged || V.PanelsChanged || V.PoolChanged; }

    std::unique_ptr<FakeDialogs> fakes;
};

// Compares each menu with a table in order, so a moved, missing or additional entry fails as well
// as a changed caption.
TEST_F(Openers, MenuEntriesCaptionsAndAccessKeys)
{
    struct Entry {
        const char* name;
        const char* caption;
    };
    struct Menu {
        const char* name;
        const char* title;
        QList<Entry> entries;
    };
    const Menu menus[] = {
        { "mnuFile", "&File",
            { { "mnuSetup", "Set&up" }, { "mnuShowSetup", "Sho&w Setup" },
                { "mnuPrintShows", "&Print Show List to Text File" }, { "mnuToggle", "Toggle &View" },
                { "mnuExit", "E&xit" } } },
        { "mnuHelp", "&Help", { { "mnuAbout", "A&bout" } } },
        { "mnuPopup", "Configure",
            { { "mnuEnable", "Disable" }, { "mnuSchedule", "Configure Schedule" },
                { "mnuSilence", "Configure Silence Detect" } } },
    };
    QStringList bar;
    for (const QAction* a : w->menuBar()->actions())
        bar << a->text();
    // The popup has a title like the others but must not appear in the bar, hence two names for
    // three menus.
    EXPECT_EQ(bar, (QStringList { u"&File"_s, u"&Help"_s }));
    for (const Menu& m : menus) {
        const QMenu* menu = Control<QMenu>(w, m.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(m.title));
        QStringList names, captions, expectedNames, expectedCaptions, keys;
        for (const QAction* a : menu->actions()) {
            names << a->objectName();
            captions << a->text();
            // The access key is the letter after the ampersand, in lower case so that "Set&up"
            // gives "u" and a capital would clash with it. Entries without an ampersand add no
            // key.
            const qsizetype amp = a->text().indexOf(u'&');
            if (amp >= 0)
                keys << a->text().mid(amp + 1, 1).toLower();
        }
        for (const Entry& e : m.entries) {
            expectedNames << QString::fromLatin1(e.name);
            expectedCaptions << QString::fromLatin1(e.caption);
        }
        EXPECT_EQ(names, expectedNames) << m.name;
        EXPECT_EQ(captions, expectedCaptions) << m.name;
        // A set drops duplicates, so the sizes differ as soon as two entries share a key. The File
        // menu gives u, w, p, v and x: five in both. The popup gives none, and 0 equals 0.
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << m.name << ": an access key twice";
    }
}

TEST_F(Openers, SetupClosedWithNothingChangedWritesAndRedrawsNothing)
{
    SetSetupFlags(FlagTrue); // left over: cleared before the dialog shows
    // A probe for the redraw: the new name is in the variables but reaches the tooltip only if
    // Setup redraws the panels.
    V.OutputAlphas[0] = u"Renamed"_s;
    dialogScript.Answer([this](QDialog&) {
        // This runs while the dialog is showing, so it proves that the flags were cleared
        // beforehand and not merely afterwards.
        EXPECT_FALSE(AnySetupFlag());
        return int(QDialog::Rejected);
    });
    Click("mnuSetup");
    EXPECT_EQ(dialogScript.shown.size(), 1);
    EXPECT_EQ(dialogScript.shown.value(0).Owner, nullptr);
    EXPECT_EQ(DataFilesWritten(), QStringList {});
    EXPECT_FALSE(ToolTip(0).contains(u"Renamed"_s)) << ToolTip(0).toStdString();
    EXPECT_EQ(Elements(w, "frDisplay"), 3);
    EXPECT_FALSE(AnySetupFlag());
}

// One flag at a time is raised, and three of the four cases end in Cancel: it is the flag, not the
// dialog's result, that decides whether to redraw and write.
TEST_F(Openers, AnySetupChangeRedrawsAndWritesAllThreeFiles)
{
    struct Case {
        const char* what;
        // A pointer to member lets the table name the flag that the scripted dialog raises through
        // V.*c.flag.
        qint16 Variables::*flag;
        int result;
    };
    const Case cases[] = {
        { "confirmed", &Variables::ConfigChanged, QDialog::Accepted },
        { "schedule saved through Setup, then Cancel", &Variables::ConfigChanged, QDialog::Rejected },
        { "panel edited, then Cancel", &Variables::PanelsChanged, QDialog::Rejected },
        { "pool picked, then Cancel", &Variables::PoolChanged, QDialog::Rejected },
    };
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        RemoveDataFiles();
        // Name and size differ in each round (Renamed 1 with 71, up to Renamed 4 with 74), so what
        // an earlier round left behind cannot satisfy a later one.
        V.OutputAlphas[0] = u"Renamed %1"_s.arg(k);
        dialogScript.Answer([&c, k](QDialog&) {
            V.MaxLogFileSize = 70 + k;
            V.DefaultView = DefaultViewLarge;
            V.ProgramMode = ProgramModeShow;
            V.*c.flag = FlagTrue;
            return c.result;
        });
        Click("mnuSetup");
        EXPECT_EQ(DataFilesWritten(), DataFiles) << c.what;
        // The size was set inside the dialog, so finding it in the file shows that the file was
        // written after the dialog closed.
        const QByteArray size = "Maximum Log File Size=" + QByteArray::number(70 + k);
        EXPECT_TRUE(ReadFile(u"zalconfig.ini"_s).contains(size)) << c.what;
        EXPECT_TRUE(ToolTip(0).contains(u"Renamed %1"_s.arg(k))) << c.what;
        EXPECT_FALSE(AnySetupFlag()) << c.what;
        // Neither the view nor the mode is switched before the next start.
        EXPECT_EQ(V.LargeView, FlagFalse) << c.what;
        EXPECT_TRUE(Control<ActivityView>(w, "lstDisplay")->isVisible()) << c.what;
        // Put back so that the next round again starts in output mode with the normal view as
        // default.
        V.ProgramMode = ProgramModeOutput;
        V.DefaultView = DefaultViewNormal;
    }
}

// Events are filed under the number of their output, so inserting a panel shifts the numbers
// behind it. "Second" belongs to index 1 before the insert and to index 2 after it.
TEST_F(Openers, SetupCancelledAfterAnInsertKeepsEachScheduleWithItsOutput)
{
    V.Outputs[0].Events = { Event("08:00:00", "First") };
    V.Outputs[0].EventCount = 1;
    V.Outputs[1].Events = { Event("09:00:00", "Second") };
    V.Outputs[1].EventCount = 1;
    // Both files first hold the three-panel state. If Setup rewrote one without the other, the
    // restart would give "Second" to the inserted panel.
    ASSERT_TRUE(WriteConfigFile());
    WriteEventsFile();
    dialogScript.Answer([](QDialog&) {
        OutputRecord blank; // a new panel as the panel editor inserts it before panel 2
        blank.Dest = UndefinedChannel;
        blank.Label = u"None"_s;
        blank.Events = { EventRecord {} };
        // Inserting changes the list alone, so OutputCount has to be raised by hand to match the
        // four records.
        V.Outputs.insert(1, blank);
        V.OutputCount = 4;
        V.PanelsChanged = FlagTrue;
        return int(QDialog::Rejected);
    });
    Click("mnuSetup");
    EXPECT_EQ(Elements(w, "frDisplay"), 4);

    Restart(); // the next start reads the files back
    ASSERT_EQ(V.OutputCount, 4);
    const struct {
        qint16 dest;
        qint16 events;
        const char* label;
    } expected[] = { { 1, 1, "First" }, { UndefinedChannel, 0, "" }, { 2, 1, "Second" }, { 3, 0, "" } };
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(V.Outputs[p].Dest, expected[p].dest) << "panel " << p + 1;
        ASSERT_EQ(V.Outputs[p].EventCount, expected[p].events) << "panel " << p + 1;
        // With a count of zero there may be no record at index 0 to look at. The label is trimmed
        // because labels are padded with blanks in the file.
        if (expected[p].events) {
            EXPECT_EQ(V.Outputs[p].Events[0].Label.trimmed(), QString::fromLatin1(expected[p].label));
        }
    }
}

// Covers the check that both popup openers make before anything else, including the clearing of
// ConfigChanged.
TEST_F(Openers, PopupEntriesOnAPanelWithoutAnOutputOpenNothing)
{
    V.Outputs[1].Dest = UndefinedChannel;
    const struct {
        const char* what;
        // The selection counts from zero. With three panels, 3 is one past the last index. With
        // OutputCount lowered to 2, index 2 still has a record but no longer counts as a panel.
        qint16 selected;
        qint16 outputCount;
    } cases[] = {
        { "destination undefined", 1, 3 },
        { "beyond the panels", 3, 3 },
        { "removed in Setup", 2, 2 },
        { "negative", -1, 3 },
    };
    for (const auto& c : cases) {
        V.SelectedOutput = c.selected;
        V.OutputCount = c.outputCount;
        for (const char* entry : { "mnuSchedule", "mnuSilence" }) {
            // Raised before each click, so an opener that got as far as clearing the flag is
            // caught even if it showed no dialog.
            V.ConfigChanged = FlagTrue;
            Click(entry);
            EXPECT_EQ(V.ConfigChanged, FlagTrue) << c.what << " " << entry; // not even cleared
        }
        EXPECT_EQ(fakes->log, QStringList {}) << c.what;
    }
    EXPECT_TRUE(dialogScript.shown.isEmpty());
    EXPECT_EQ(DataFilesWritten(), QStringList {});
}

// Both rounds close with Accepted, so ConfigChanged alone decides whether the events are written
// and the output is replanned.
TEST_F(Openers, ScheduleSavedWritesTheEventsAndReplansOnlyThatOutput)
{
    const struct {
        const char* what;
        bool saved;
    } cases[] = { { "closed without saving", false }, { "event saved", true } };
    V.Outputs[0].Events = { Event("21:00:00", "Other") };
    V.Outputs[0].EventCount = 1;
    V.SelectedOutput = 1;
    for (const auto& c : cases) {
        // UndefinedChannel serves as a marker. After a save, output 1 must hold 0, the index of
        // its single event, while output 0 keeps the marker although it has an event that could be
        // planned.
        for (OutputRecord& o : V.Outputs)
            o.NextEvent = UndefinedChannel; // stale plans
        V.ConfigChanged = FlagTrue;
        dialogScript.Answer([&c](QDialog&) {
            EXPECT_EQ(V.ConfigChanged, FlagFalse);
            if (c.saved) { // as the editor saves a new event
                V.Outputs[1].Events = { Event("20:00:00", "Mine") };
                V.Outputs[1].EventCount = 1;
                V.ConfigChanged = FlagTrue;
            }
            return int(QDialog::Accepted);
        });
        Click("mnuSchedule");
        EXPECT_EQ(V.ConfigChanged, FlagFalse) << c.what;
        EXPECT_EQ(V.Outputs[1].NextEvent, c.saved ? 0 : UndefinedChannel) << c.what;
        EXPECT_EQ(V.Outputs[0].NextEvent, UndefinedChannel) << c.what;
        // The files are not removed between the rounds. That works because the first round must
        // write none.
        EXPECT_EQ(DataFilesWritten(), c.saved ? QStringList { u"ZALEvents.dat"_s } : QStringList {}) << c.what;
    }
    // Read back, each event is with its output.
    for (OutputRecord& o : V.Outputs)
        o.EventCount = 0;
    // The counts were zeroed just before, so the ones checked below come from the file. "Other"
    // must be there too: saving one output's schedule writes the events of both.
    ReadEventsFile();
    ASSERT_EQ(V.Outputs[0].EventCount, 1);
    ASSERT_EQ(V.Outputs[1].EventCount, 1);
    EXPECT_EQ(V.Outputs[0].Events[0].Time, u"21:00:00"_s);
    EXPECT_EQ(V.Outputs[1].Events[0].Time, u"20:00:00"_s);
    EXPECT_EQ(dialogScript.shown.value(0).Owner, nullptr);
}

// The dialog wants the destination, not the panel: panel index 2 has destination 12, which becomes
// 11 when counted from zero.
TEST_F(Openers, SilenceDetectIsPreparedForTheOutputNumberedFromZero)
{
    V.Outputs[2].Dest = 12;
    V.SelectedOutput = 2;
    // The script logs to the same list as the fake, which fixes the showing as the last step after
    // load, configuration and activation.
    dialogScript.Answer([this](QDialog&) {
        fakes->log << u"shown"_s;
        return int(QDialog::Rejected);
    });
    Click("mnuSilence");
    EXPECT_EQ(fakes->log,
        (QStringList { u"SilenceDetect Form_Load"_s, u"SilenceDetect UpdateSilenceDetectConfig 11"_s,
            u"SilenceDetect Form_Activate"_s, u"shown"_s }));
    EXPECT_EQ(dialogScript.shown.value(0).Owner, nullptr);
    EXPECT_EQ(DataFilesWritten(), QStringList {});
}

// The show is reset to 0 before the dialog appears, and even Accepted writes no file from the
// opener.
TEST_F(Openers, ShowSetupStartsOnTheFirstShowAndWritesNothing)
{
    V.CurrentShow = 3;
    dialogScript.Answer([](QDialog&) {
        EXPECT_EQ(V.CurrentShow, 0);
        return int(QDialog::Accepted);
    });
    Click("mnuShowSetup");
    EXPECT_EQ(dialogScript.shown.size(), 1);
    EXPECT_EQ(dialogScript.shown.value(0).Owner, nullptr);
    EXPECT_EQ(DataFilesWritten(), QStringList {});
}

TEST_F(Openers, WithoutTheirDialogOpenersStopAfterTheirFirstSteps)
{
    // Assigning directly would build the new fakes first and destroy the old ones afterwards,
    // undoing what the new ones had set up.
    fakes.reset(); // the old fakes put the real dialogs back as they go
    fakes = std::make_unique<FakeDialogs>(QList<Kind> {});
    SetSetupFlags(FlagTrue);
    Click("mnuSetup");
    EXPECT_FALSE(AnySetupFlag());
    V.CurrentShow = 2;
    Click("mnuShowSetup");
    EXPECT_EQ(V.CurrentShow, 0);
    V.ConfigChanged = FlagTrue;
    Click("mnuSchedule");
    // The flag being cleared shows that the panel check was passed, so it is the lack of a dialog
    // that stops the opener here.
    EXPECT_EQ(V.ConfigChanged, FlagFalse);
    Click("mnuSilence");
    EXPECT_TRUE(dialogScript.shown.isEmpty());
    EXPECT_EQ(DataFilesWritten(), QStringList {});
}

TEST_F(Openers, PrintWritesTheDatedShowList)
{
    // Three records but a ShowCount of 2: the empty third one must not add a line to the list.
    V.Shows = QVector<ShowRecord>(3);
    const char* shows[][3] = { { "Morning News", "06:00:00", "09:00:00" }, { "Late Show", "23:00:00", "24:00:00" } };
    for (int k = 0; k < 2; ++k) {
        V.Shows[k].Title = QString::fromLatin1(shows[k][0]);
        V.Shows[k].StartTime = QString::fromLatin1(shows[k][1]);
        V.Shows[k].EndTime = QString::fromLatin1(shows[k][2]);
    }
    V.ShowCount = 2;
    Click("mnuPrintShows");
    EXPECT_EQ(ReadFile(u"ZALShows121826 1925.txt"_s),
        QByteArray("Morning News             06:00:00 - 09:00:00\r\n"
                   "Late Show                23:00:00 - 24:00:00\r\n"));
    EXPECT_TRUE(dialogScript.shown.isEmpty());
}

TEST_F(Openers, TheInformationBoxIsTheWindowsOwnAndTracedOnEachShowing)
{
    fakes.reset(); // the real box
    QList<QDialog*> boxes;
    // One answer is queued for each of the two clicks. Each closes the box through its own button
    // and hands back the result that the button set.
    for (int k = 0; k < 2; ++k)
        dialogScript.Answer([&boxes](QDialog& d) {
            boxes << &d;
            Control<QPushButton>(&d, "cmdAboutquit")->click();
            return d.result();
        });
    Click("mnuAbout");
    Click("mnuAbout");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], boxes[1]); // made once
    EXPECT_EQ(dialogScript.shown.value(0).Owner, w);
    EXPECT_EQ(dialogScript.shown.value(1).Owner, w);
    EXPECT_EQ(QString::fromLatin1(ErrorLog()).count(u"Req1:0, Req2:0, Req3:0, Req4:0"_s), 2);
    // Unlike the plain pointers in boxes, a QPointer turns null when its object is destroyed, so
    // it can be asked after the exit.
    QPointer<QDialog> box = boxes[0];
    EXPECT_FALSE(box->isVisible());
    Click("mnuExit");
    EXPECT_TRUE(box.isNull()); // shut-down unloads it
}

} // namespace
