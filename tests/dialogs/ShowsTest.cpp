// The show editor through the dialog seam: navigation, edits kept across
// navigation, Add and Remove, OK and Cancel with the shows file, the lists
// and their mappings, the sub-dialog openers, and a picture of it.

#include "dialogs/Dialogs.h"
#include "dialogs/frmShows.h"
#include "dialogs/ReportList.h"
#include "records/Logs.h"
#include "records/ShowsFile.h"
#include "records/Variables.h"
#include "support/FakeDialogs.h"
#include "support/Input.h"
#include "support/WindowProbe.h"
#include "watch/ShowsEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;
using Dialogs::Kind;

namespace {

// Three shows on a switcher of 256 inputs and outputs.
class ShowEditor : public ShowsEnv {
protected:
    void SetUp() override
    {
        // The base fixture runs first; the names and shows below replace what it set up.
        ShowsEnv::SetUp();
        // Names count from 1 while channels count from 0, so source 4 is shown as "In 005".
        for (int n = 0; n < 256; ++n)
            V.InputAlphas[n] = u"In %1"_s.arg(n + 1, 3, 10, QLatin1Char('0'));
        // Show() fills the left studio channel with 6. Right and cue are added below, so that one
        // row holds two defined channels and one undefined.
        ShowRecord a = Show(u"Morning News"_s, 4, { 6 });
        a.OutputsLeft = { 0 };
        a.OutputsRight = { 1 };
        a.OutputsCue = { UndefinedChannel };
        a.StudioRight = { StudioChannel { 7, UndefinedChannel, 0 } };
        a.StudioCue = { StudioChannel { UndefinedChannel, UndefinedChannel, 0 } };
        a.IgnoreWindowCount = 1;
        a.IgnoreWindows = { IgnoreWindow { u"12:00:00"_s, u"12:30:00"_s } };
        ShowRecord b = Show(u"Midday"_s, 5);
        // Bit 0 is Monday and bit 6 Sunday: 0x1F ticks Monday to Friday, and 0x60 further down
        // ticks Saturday and Sunday.
        b.Days = 0x1F;
        b.StartTime = u"12:00:00"_s;
        b.EndTime = u"13:00:00"_s;
        ShowRecord c = Show(u"Evening"_s, UndefinedChannel);
        c.Days = 0x60;
        // A threshold is stored as 1024 plus ten times the level in dB, so 724 stands for -30 dB
        // and 824 for -20 dB.
        c.Threshold = 724;
        c.StartDate = u"03/15/2025"_s;
        SetShows({ a, b, c });
    }

    // One opening through the seam, as the menu opens it: act drives it.
    // The answers that more queues are for the dialogs it opens.
    void Open(const std::function<void(frmShows&)>& act, const std::function<void()>& more = {})
    {
        // The answer is queued before the dialog opens, because the dialog runs inside
        // Dialogs::Show. The action has to finish by clicking OK or Cancel, whose result is passed
        // on here.
        dialogScript.AnswerAs<frmShows>([act](frmShows& d) {
            act(d);
            return d.result();
        });
        // Answers for sub-dialogs are queued behind the editor's own, in the order in which the
        // dialogs will open.
        if (more)
            more();
        // The current show is a global that an earlier opening may have moved, so it is put back
        // to the first show.
        V.CurrentShow = 0;
        ASSERT_TRUE(Dialogs::Show(Kind::Shows));
    }

    // Sub-dialogs answered by fakes; the show editor is the real one.
    void FakeSubDialogs()
    {
        // The editor is built for real, the two sub-dialog kinds become fakes that write to
        // subLog, and other kinds get no dialog.
        Dialogs::ReplaceMaker([this](Kind kind, QWidget* owner) -> QDialog* {
            if (kind == Kind::Shows)
                return new frmShows(owner);
            if (kind == Kind::ChannelSelect2 || kind == Kind::SilenceIgnoreWindow)
                return new FakeDialog(kind, owner, &subLog);
            return nullptr;
        });
    }

    // QAbstractButton::click() does nothing on a disabled button, so tests can press a button in
    // whatever state it is.
    static void Click(const frmShows& d, const char* name) { Control<QPushButton>(&d, name)->click(); }
    static QString Nav(const frmShows& d) { return Control<QGroupBox>(&d, "frNav")->title(); }
    static QString Text(const frmShows& d, const char* name) { return Control<QLineEdit>(&d, name)->text(); }
    static QLineEdit* Field(const frmShows& d, const char* name) { return Control<QLineEdit>(&d, name); }
    static QComboBox* Box(const frmShows& d, const char* name) { return Control<QComboBox>(&d, name); }
    // The boxes count from 1: threshold, detect time, return time.
    static QComboBox* Detect(const frmShows& d, int k) { return Element<QComboBox>(&d, "cmbDetect", k); }
    static QDateEdit* Picker(const frmShows& d, const char* name) { return Control<QDateEdit>(&d, name); }
    // Position k is bit k of ShowRecord::Days, so Monday comes first: 0x14 reads "..x.x..".
    static QString Days(const frmShows& d)
    {
        QString ticks;
        for (int k = 0; k < 7; ++k)
            ticks += Element<QCheckBox>(&d, "chkAutoDay", k)->isChecked() ? u'x' : u'.';
        return ticks;
    }
    // Row texts, keys and numbers of a list, one "text|key|number" each.
    static QStringList Rows(const frmShows& d, const char* name)
    {
        const QTreeWidget* list = Control<QTreeWidget>(&d, name);
        QStringList rows;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* row = list->topLevelItem(r);
            rows << row->text(0) + u"|"_s + row->text(1) + u"|"_s
                    + QString::number(RowData(row).toInt());
        }
        return rows;
    }
    // The editing controls that are enabled, by name.
    static QStringList Enabled(const frmShows& d)
    {
        // The first and last day boxes stand for all seven. The names come out in the order of
        // this list, and AllEditing() must keep the same order, as the two are compared as lists.
        QStringList on;
        for (const char* name : { "txtShowTitle", "txtStartTime", "txtEndTime", "DTPickerStart", "DTPickerEnd",
                 "cmdAuto7", "cmbDownlinkSource", "cmbDetect1", "cmbDetect2", "cmbDetect3", "cmdEditDest",
                 "cmdStudio", "cmdEditSched", "chkAutoDay0", "chkAutoDay6" })
            if (Control<QWidget>(&d, name)->isEnabled())
                on << QString::fromLatin1(name);
        return on;
    }
    static QStringList AllEditing()
    {
        return { u"txtShowTitle"_s, u"txtStartTime"_s, u"txtEndTime"_s, u"DTPickerStart"_s, u"DTPickerEnd"_s,
            u"cmdAuto7"_s, u"cmbDownlinkSource"_s, u"cmbDetect1"_s, u"cmbDetect2"_s, u"cmbDetect3"_s,
            u"cmdEditDest"_s, u"cmdStudio"_s, u"cmdEditSched"_s, u"chkAutoDay0"_s, u"chkAutoDay6"_s };
    }
    // Reads the live shows, not the working copy, so edits appear here only after OK.
    QStringList Titles() const
    {
        QStringList t;
        for (int i = 0; i < V.ShowCount; ++i)
            t << V.Shows[i].Title;
        return t;
    }

    QStringList subLog;
};

TEST_F(ShowEditor, NavigationOverThreeShowsStaysAtEitherEnd)
{
    Open([](frmShows& d) {
        EXPECT_EQ(d.windowTitle(), u"Show Configuration"_s);
        EXPECT_EQ(Nav(d), u"1 of 3"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Morning News"_s);
        // The dialog opens for viewing. Editing is off until Edit or Add is clicked.
        EXPECT_EQ(Enabled(d), QStringList {});
        const struct {
            const char* button;
            const char* nav;
            const char* title;
        } steps[] = {
            { "cmdForward", "2 of 3", "Midday" },
            { "cmdForward", "3 of 3", "Evening" },
            { "cmdForward", "3 of 3", "Evening" },
            { "cmdBack", "2 of 3", "Midday" },
            { "CmdStart", "1 of 3", "Morning News" },
            { "cmdBack", "1 of 3", "Morning News" },
            { "cmdEnd", "3 of 3", "Evening" },
        };
        // The table goes one step too far at each end: a third Forward stays at 3 of 3, and a Back
        // on the first show stays at 1 of 3.
        for (const auto& s : steps) {
            Click(d, s.button);
            EXPECT_EQ(Nav(d), QString::fromLatin1(s.nav)) << s.button;
            EXPECT_EQ(Text(d, "txtShowTitle"), QString::fromLatin1(s.title)) << s.button;
        }
        EXPECT_EQ(Enabled(d), QStringList {}); // navigation enables nothing
        Click(d, "cmdCancel");
    });
}

TEST_F(ShowEditor, EachShowIsShownInEveryControl)
{
    Open([](frmShows& d) {
        EXPECT_EQ(Text(d, "txtStartTime"), u"08:00:00"_s);
        EXPECT_EQ(Text(d, "txtEndTime"), u"12:00:00"_s);
        EXPECT_EQ(Picker(d, "DTPickerStart")->date(), QDate(2025, 1, 1));
        EXPECT_EQ(Picker(d, "DTPickerEnd")->date(), QDate(2025, 12, 31));
        EXPECT_EQ(Days(d), u"x......"_s);
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentText(), u"[0005] In 005"_s);
        // The stored 824 gives (824 - 1024) / 10 = -20 dB.
        EXPECT_EQ(Detect(d, 1)->currentText(), u"-20 dB"_s);
        EXPECT_EQ(Detect(d, 2)->currentText(), u"8 Seconds"_s);
        EXPECT_EQ(Detect(d, 3)->currentText(), u"5 Seconds"_s);
        EXPECT_EQ(Rows(d, "lstShowDests"), QStringList { u"Out 0001, Out 0002, Not Defined|Ch.0000|0"_s });
        EXPECT_EQ(Rows(d, "lstStudioSource"), QStringList { u"In 007, In 008, Not Defined|Ch.0000|0"_s });
        EXPECT_EQ(Rows(d, "lstSilenceSched"), QStringList { u"12:00:00 - 12:30:00|Huh0|0"_s });
        Click(d, "cmdEnd");
        EXPECT_EQ(Days(d), u".....xx"_s);
        EXPECT_EQ(Picker(d, "DTPickerStart")->date(), QDate(2025, 3, 15));
        // An undefined source selects the first entry, "Undefined", and does not leave the box
        // blank.
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentIndex(), 0);
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentText(), u"Undefined"_s);
        EXPECT_EQ(Detect(d, 1)->currentText(), u"-30 dB"_s);
        EXPECT_EQ(Rows(d, "lstStudioSource"), QStringList {}); // no studio source
        EXPECT_EQ(Rows(d, "lstSilenceSched"), QStringList {});
        const QComboBox* downlink = Box(d, "cmbDownlinkSource");
        // One entry for Undefined plus 256 inputs. Input n from 0 is therefore entry n + 1, which
        // is why entry 256 is the last input.
        ASSERT_EQ(downlink->count(), 257);
        EXPECT_EQ(downlink->itemText(1), u"[0001] In 001"_s);
        EXPECT_EQ(downlink->itemText(256), u"[0256] In 256"_s);
        // Undefined plus the 72 levels from 20 dB down to -51 dB in steps of one, with the lowest
        // at entry 72.
        ASSERT_EQ(Detect(d, 1)->count(), 73);
        EXPECT_EQ(Detect(d, 1)->itemText(72), u"-51 dB"_s);
        // 0 to 500 seconds; this list has no entry for Undefined.
        EXPECT_EQ(Detect(d, 2)->count(), 501);
        Click(d, "cmdCancel");
    });
}

TEST_F(ShowEditor, EditsAreKeptAcrossNavigationAndOkWritesThem)
{
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        EXPECT_EQ(Enabled(d), AllEditing());
        // Monday goes off, Wednesday and Friday go on, so the bits left are 4 + 16 = 0x14.
        Element<QCheckBox>(&d, "chkAutoDay", 0)->setChecked(false);
        Element<QCheckBox>(&d, "chkAutoDay", 2)->setChecked(true);
        Element<QCheckBox>(&d, "chkAutoDay", 4)->setChecked(true);
        Picker(d, "DTPickerEnd")->setDate(QDate(2026, 2, 28));
        Field(d, "txtShowTitle")->setText(u"Early News"_s);
        // Moving on stores the fields of the show being left, before the next show is put into the
        // same controls.
        Click(d, "cmdForward");
        // Midday has to show its own 0x1F. Seeing "..x.x.." here would mean that the edit had
        // leaked into the next show.
        EXPECT_EQ(Days(d), u"xxxxx.."_s); // the second show's own days
        Click(d, "cmdBack");
        EXPECT_EQ(Days(d), u"..x.x.."_s);
        EXPECT_EQ(Picker(d, "DTPickerEnd")->date(), QDate(2026, 2, 28));
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Early News"_s);
        EXPECT_EQ(Enabled(d), AllEditing()); // they stay enabled
        Click(d, "cmdOk");
    });
    EXPECT_EQ(Titles(), (QStringList { u"Early News"_s, u"Midday"_s, u"Evening"_s }));
    EXPECT_EQ(V.Shows[0].Days, 0x14);
    // The picker's date is stored as text in the form month/day/year. The start date was not
    // touched and keeps its text.
    EXPECT_EQ(V.Shows[0].EndDate, u"02/28/2026"_s);
    EXPECT_EQ(V.Shows[0].StartDate, u"01/01/2025"_s);
    EXPECT_EQ(V.Shows[1].Days, 0x1F);

    // What OK wrote reads back the same.
    const QVector<ShowRecord> written = V.Shows;
    // The live list is replaced by one blank show and a count of zero, so that what is compared
    // below can only come from the file.
    V.Shows = { ShowRecord {} };
    V.ShowCount = 0;
    ReadShowsFile();
    ASSERT_EQ(V.ShowCount, 3);
    for (int i = 0; i < 3; ++i) {
        const ShowRecord& r = V.Shows[i];
        const ShowRecord& w = written[i];
        // Compared are settings that belong to the file, not the on-air state.
        EXPECT_EQ(r.Title, w.Title);
        EXPECT_EQ(QStringList({ r.StartTime, r.EndTime, r.StartDate, r.EndDate }),
            QStringList({ w.StartTime, w.EndTime, w.StartDate, w.EndDate }));
        EXPECT_EQ(r.Days, w.Days);
        EXPECT_EQ(r.DownlinkSource, w.DownlinkSource);
        EXPECT_EQ(r.Threshold, w.Threshold);
        EXPECT_EQ(r.ShowOutputCount, w.ShowOutputCount);
        EXPECT_EQ(r.IgnoreWindowCount, w.IgnoreWindowCount);
    }
}

TEST_F(ShowEditor, CancelLeavesTheShowsAndTheFileAsTheyWere)
{
    // The file is written first, so that there are bytes to compare with after Cancel.
    WriteShowsFile();
    const QByteArray before = ReadFile(u"ZALShows.dat"_s);
    ASSERT_FALSE(before.isEmpty());
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        Field(d, "txtShowTitle")->setText(u"Changed"_s);
        // Entry 1 is 20 dB, which would be stored as 1224. The live show must still have 824
        // afterwards.
        Choose(Detect(d, 1), 1);
        // The cancelled session has an edit, a removal and an addition, so it covers each way in
        // which the working copy can differ from the live list.
        Click(d, "cmdForward");
        Click(d, "cmdRemove");
        EXPECT_EQ(Nav(d), u"1 of 2"_s);
        Click(d, "cmdAdd");
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(Titles(), (QStringList { u"Morning News"_s, u"Midday"_s, u"Evening"_s }));
    // Neither the live list nor the file may change on Cancel, even though navigation had already
    // stored the edits in the working copy.
    EXPECT_EQ(V.Shows[0].Threshold, 824);
    EXPECT_EQ(ReadFile(u"ZALShows.dat"_s), before);

    // The next opening starts from the live list again.
    Open([](frmShows& d) {
        EXPECT_EQ(Nav(d), u"1 of 3"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Morning News"_s);
        EXPECT_EQ(Enabled(d), QStringList {});
        Click(d, "cmdCancel");
    });
}

TEST_F(ShowEditor, AddGivesTheNewShowDefaults)
{
    // Starting with two shows makes the added one the third, at index 2.
    SetShows({ V.Shows[0], V.Shows[1] });
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        // Add appends at the end and moves to the new show, whichever show was current.
        Click(d, "cmdAdd");
        EXPECT_EQ(Nav(d), u"3 of 3"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"New Show"_s);
        EXPECT_EQ(Text(d, "txtStartTime"), u"24:00:00"_s);
        EXPECT_EQ(Text(d, "txtEndTime"), u"24:00:00"_s);
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentText(), u"Undefined"_s);
        EXPECT_EQ(Detect(d, 1)->currentText(), u"-20 dB"_s);
        EXPECT_EQ(Detect(d, 2)->currentText(), u"8 Seconds"_s);
        EXPECT_EQ(Detect(d, 3)->currentText(), u"5 Seconds"_s);
        // A new show starts with one output row and one studio row, both fully undefined, but
        // without an ignore window and without a ticked day.
        const QStringList undefined { u"Not Defined, Not Defined, Not Defined|Ch.0000|0"_s };
        EXPECT_EQ(Rows(d, "lstShowDests"), undefined);
        EXPECT_EQ(Rows(d, "lstStudioSource"), undefined);
        EXPECT_EQ(Rows(d, "lstSilenceSched"), QStringList {});
        EXPECT_EQ(Days(d), u"......."_s);
        EXPECT_EQ(Picker(d, "DTPickerStart")->date(), QDate(2025, 1, 1));
        EXPECT_EQ(Picker(d, "DTPickerEnd")->date(), QDate(2025, 12, 31));
        // Add turns editing on by itself; Edit was not clicked.
        EXPECT_EQ(Enabled(d), AllEditing());
        Click(d, "cmdOk");
    });
    ASSERT_EQ(V.ShowCount, 3);
    const ShowRecord& s = V.Shows[2];
    EXPECT_EQ(s.Title, u"New Show"_s);
    EXPECT_EQ(s.DownlinkSource, UndefinedChannel);
    EXPECT_EQ(s.DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.Threshold, 824);
    EXPECT_EQ(s.Active, 0);
}

TEST_F(ShowEditor, RemovingTheSecondOfThreeShowsTheFirst)
{
    WriteShowsFile();
    const QByteArray before = ReadFile(u"ZALShows.dat"_s);
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        Click(d, "cmdRemove");
        // After a removal the editor goes to the first show, not to a neighbour of the one
        // removed.
        EXPECT_EQ(Nav(d), u"1 of 2"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Morning News"_s);
        // Evening has moved up to index 1, so one step forward reaches it and it is now the last.
        Click(d, "cmdForward");
        EXPECT_EQ(Nav(d), u"2 of 2"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Evening"_s);
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(Titles(), (QStringList { u"Morning News"_s, u"Midday"_s, u"Evening"_s }));
    EXPECT_EQ(ReadFile(u"ZALShows.dat"_s), before);

    // The same steps again, this time ended with OK, to show that the removal was really pending
    // and that Cancel alone held it back.
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        Click(d, "cmdRemove");
        Click(d, "cmdOk");
    });
    EXPECT_EQ(Titles(), (QStringList { u"Morning News"_s, u"Evening"_s }));
}

TEST_F(ShowEditor, RemovingTheOnlyShowLeavesNoShowAndBlankControls)
{
    // The pool is set here because it is saved in the shows file too, and its two outputs appear
    // in the bytes checked below.
    Pool({ 10, 11 });
    SetShows({ V.Shows[1] });
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        Click(d, "cmdRemove");
        // The index stays 0 with no show left, hence "1 of 0".
        EXPECT_EQ(Nav(d), u"1 of 0"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u""_s);
        EXPECT_EQ(Text(d, "txtStartTime"), u""_s);
        EXPECT_EQ(Days(d), u"......."_s);
        // -1 means that nothing is selected. Entry 0 would read "Undefined", which is the value of
        // a show, and there is no show.
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentIndex(), -1);
        EXPECT_EQ(Rows(d, "lstShowDests"), QStringList {});
        EXPECT_EQ(Enabled(d), QStringList {});
        // None of these buttons may reach into the empty list or turn editing on: there is no
        // entry they could work with.
        for (const char* b : { "cmdForward", "cmdBack", "CmdStart", "cmdEnd", "cmdRemove", "cmdEdit" }) {
            Click(d, b);
            EXPECT_EQ(Nav(d), u"1 of 0"_s) << b;
            EXPECT_EQ(Enabled(d), QStringList {}) << b;
        }
        Click(d, "cmdOk");
    });
    // The numbers are 16 bits with the low byte first: 1 for the version, 0 shows, 2 pool outputs,
    // then 0A 00 for output 10 and 0B 00 for output 11.
    EXPECT_EQ(V.ShowCount, 0);
    // Version 1, no show, the pool of two.
    EXPECT_EQ(ReadFile(u"ZALShows.dat"_s), Hex("01 00 00 00 02 00 0A 00 0B 00"));
    // Having no show is an ordinary state and must not be logged as an error.
    EXPECT_EQ(ErrorLog(), QByteArray());

    // An empty list opens blank; Add makes show 1 of 1.
    Open([](frmShows& d) {
        EXPECT_EQ(Nav(d), u"1 of 0"_s);
        EXPECT_EQ(Enabled(d), QStringList {});
        Click(d, "cmdAdd");
        EXPECT_EQ(Nav(d), u"1 of 1"_s);
        EXPECT_EQ(Text(d, "txtShowTitle"), u"New Show"_s);
        EXPECT_EQ(Enabled(d), AllEditing());
        Click(d, "cmdOk");
    });
    EXPECT_EQ(Titles(), QStringList { u"New Show"_s });
}

TEST_F(ShowEditor, ListChoicesStoreTheirCodes)
{
    // Levels are stored as 1024 + 10 x dB: 20 dB gives 1224, -51 dB gives 514 and 0 dB gives 1024.
    // Undefined has the code 16383, and times are stored as plain seconds.
    const struct {
        int k;
        QString entry;
        qint16 ShowRecord::*field;
        qint16 stored;
    } choices[] = {
        { 1, u"-20 dB"_s, &ShowRecord::Threshold, 824 },
        { 1, u"20 dB"_s, &ShowRecord::Threshold, 1224 },
        { 1, u"-51 dB"_s, &ShowRecord::Threshold, 514 },
        { 1, u"0 dB"_s, &ShowRecord::Threshold, 1024 },
        { 1, u"Undefined"_s, &ShowRecord::Threshold, 16383 },
        { 2, u"0 Seconds"_s, &ShowRecord::DetectTime, 0 },
        { 2, u"500 Seconds"_s, &ShowRecord::DetectTime, 500 },
        { 3, u"37 Seconds"_s, &ShowRecord::ReturnTime, 37 },
    };
    // Each choice has its own opening and OK, so the value goes the whole way from the list
    // through the working copy to the live show.
    for (const auto& c : choices) {
        Open([&c](frmShows& d) {
            Click(d, "cmdEdit");
            Choose(Detect(d, c.k), Detect(d, c.k)->findText(c.entry));
            Click(d, "cmdOk");
        });
        EXPECT_EQ(V.Shows[0].*c.field, c.stored) << c.entry.toStdString();
    }
    // Entry n stores channel n - 1, so 12 gives 11 and the last entry, 256, gives 255. Entry 0 is
    // Undefined and stores 16383.
    const struct {
        int entry;
        qint16 stored;
    } downlinks[] = { { 0, 16383 }, { 1, 0 }, { 12, 11 }, { 256, 255 } };
    for (const auto& c : downlinks) {
        Open([&c](frmShows& d) {
            Click(d, "cmdEdit");
            Choose(Box(d, "cmbDownlinkSource"), c.entry);
            Click(d, "cmdOk");
        });
        EXPECT_EQ(V.Shows[0].DownlinkSource, c.stored) << c.entry;
    }
}

TEST_F(ShowEditor, AThresholdOffTheListShowsItsEntryAndIsKeptAsShown)
{
    // 825 would be -19.9 dB and is shown as -20, so 824 is stored. 300 would be -72.4 dB, below
    // the list, and 1229 would be 20.5 dB, above it; both become Undefined.
    const struct {
        qint16 stored;
        QString shown;
        qint16 kept;
    } rows[] = {
        { 300, u"Undefined"_s, 16383 },
        { 825, u"-20 dB"_s, 824 },
        { 1229, u"Undefined"_s, 16383 }, // above the list: never a mirrored step
        { 1300, u"Undefined"_s, 16383 },
        { 16383, u"Undefined"_s, 16383 },
        { 514, u"-51 dB"_s, 514 },
    };
    for (const auto& r : rows) {
        // The value is set in the live show, because each opening makes its working copy from
        // there.
        V.Shows[1].Threshold = r.stored;
        Open([&r](frmShows& d) {
            Click(d, "cmdForward");
            EXPECT_EQ(Detect(d, 1)->currentText(), r.shown) << r.stored;
            // Edit was never clicked, and still OK stores what the controls show. This is how an
            // off-list threshold is replaced by its entry just by being looked at.
            Click(d, "cmdOk");
        });
        EXPECT_EQ(V.Shows[1].Threshold, r.kept) << r.stored;
    }
}

TEST_F(ShowEditor, ATimeLeftShortIsStoredInFull)
{
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        QLineEdit* start = Field(d, "txtStartTime");
        start->clear();
        // Only digits are typed; the field puts in the colon itself, so "123" becomes "12:3".
        Type(start, u"123"_s);
        EXPECT_EQ(start->text(), u"12:3"_s);
        // Leaving the field completes the time. Code that clicks a button does not move the focus
        // as a real mouse click would, so the focus change is sent separately.
        Leave(start, Qt::MouseFocusReason); // a click on a navigation button takes the focus
        Click(d, "cmdForward");
        Click(d, "cmdBack");
        EXPECT_EQ(Text(d, "txtStartTime"), u"12:03:00"_s);

        // Typed short and not left: the navigation stores it in full too.
        Field(d, "txtEndTime")->setText(u"13:4"_s);
        // setText() changes the field without typing and without leaving it, so this step relies
        // on the navigation alone to turn 13:4 into 13:04:00.
        Click(d, "cmdForward");
        // Not a time: the stored value stays.
        Field(d, "txtEndTime")->setText(u"25:00:00"_s);
        // The second show is current at this point, so 25:00:00 is refused for Midday and its own
        // 13:00:00 stays.
        Click(d, "cmdBack");
        Click(d, "cmdOk");
    });
    EXPECT_EQ(V.Shows[0].StartTime, u"12:03:00"_s);
    EXPECT_EQ(V.Shows[0].EndTime, u"13:04:00"_s);
    EXPECT_EQ(V.Shows[1].EndTime, u"13:00:00"_s);
}

TEST_F(ShowEditor, EnterAndEscInATimeField)
{
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        QLineEdit* end = Field(d, "txtEndTime");
        end->clear();
        Type(end, u"250000"_s);
        // Enter stores a valid time. 25:00:00 is not one, so the field goes back to the stored
        // value.
        Key(end, Qt::Key_Return);
        EXPECT_EQ(end->text(), u"12:00:00"_s); // the stored end time again
        end->clear();
        Type(end, u"235959"_s);
        Key(end, Qt::Key_Return);
        end->clear();
        Type(end, u"1"_s);
        // Esc puts back the last stored time, now 23:59:59 from the Enter before it and not the
        // 12:00:00 from the opening. The dialog stays open, although Esc would normally reject a
        // QDialog, and OK can still be clicked.
        Key(end, Qt::Key_Escape);
        EXPECT_EQ(end->text(), u"23:59:59"_s);
        Click(d, "cmdOk");
    });
    EXPECT_EQ(V.Shows[0].EndTime, u"23:59:59"_s);
}

TEST_F(ShowEditor, TheTitleIsStoredOnEnterAndOnLeavingAndKeptTo255)
{
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        QLineEdit* title = Field(d, "txtShowTitle");
        title->setText(u"Typed"_s);
        Key(title, Qt::Key_Return);
        // In a QDialog, Enter would normally press the default button and could close the editor.
        EXPECT_TRUE(d.isVisible()); // Enter presses no button
        EXPECT_EQ(V.TempShows[0].Title, u"Typed"_s);
        // The text is put in behind "Typed", so 5 + 250 characters fit and the other 50 are cut
        // off.
        title->insert(u"x"_s.repeated(300));
        EXPECT_EQ(title->text().size(), 255);
        Click(d, "cmdOk");
    });
    EXPECT_EQ(V.Shows[0].Title, u"Typed"_s + u"x"_s.repeated(250));
    // The first four bytes are the version and the show count, so byte 4 is the length of the
    // first title. It is a single byte, which can hold no more than 255.
    const QByteArray file = ReadFile(u"ZALShows.dat"_s);
    ASSERT_GT(file.size(), 4);
    EXPECT_EQ(quint8(file[4]), 255);
}

TEST_F(ShowEditor, EveryDayTicksAllSevenAndClearsNone)
{
    Open([](frmShows& d) {
        Click(d, "cmdEdit");
        Click(d, "cmdAuto7");
        EXPECT_EQ(Days(d), u"xxxxxxx"_s);
        // The button sets all seven days and does not toggle them: a second click changes nothing.
        Click(d, "cmdAuto7");
        EXPECT_EQ(Days(d), u"xxxxxxx"_s);
        Click(d, "cmdOk");
    });
    // Seven bits set, 0 to 6: 127.
    EXPECT_EQ(V.Shows[0].Days, 127);
}

TEST_F(ShowEditor, AShowThatCannotBeShownWhollyIsShownAsFarAsItCanAndKept)
{
    ShowRecord& bad = V.Shows[1];
    // 600 seconds is beyond the 500 of the list, and the source, the date and the output below are
    // each out of range in their own way.
    bad.DetectTime = 600;
    bad.DownlinkSource = 300; // beyond the 256 inputs
    bad.StartDate = u"13/45/2025"_s;
    bad.OutputsLeft = { 400 };
    bad.Days = 0x40;
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        EXPECT_EQ(Nav(d), u"2 of 3"_s);
        EXPECT_EQ(Box(d, "cmbDownlinkSource")->currentText(), u"[0301] Uknown"_s);
        // No entry fits, so the box stays blank, while the return time next to it is still shown.
        // One bad field must not stop the others from being filled.
        EXPECT_EQ(Detect(d, 2)->currentIndex(), -1);
        EXPECT_EQ(Detect(d, 3)->currentText(), u"5 Seconds"_s);
        // A picker cannot be blank, so it shows the current day of the test for a date that cannot
        // be read.
        EXPECT_EQ(Picker(d, "DTPickerStart")->date(), QDate(2025, 6, 2)); // today
        EXPECT_EQ(Picker(d, "DTPickerEnd")->date(), QDate(2025, 12, 31));
        EXPECT_EQ(Rows(d, "lstShowDests"), QStringList { u"Uknown, Not Defined, Not Defined|Ch.0000|0"_s });
        EXPECT_EQ(Days(d), u"......x"_s); // not the first show's days
        // Going away and back stores the controls twice. The blank box and the replacement date
        // must not be written over the values they could not show.
        Click(d, "cmdEdit");
        Click(d, "cmdForward");
        Click(d, "cmdBack");
        Click(d, "cmdOk");
    });
    // Everything is kept as it was, unlike a threshold off the list, which is stored as the entry
    // shown.
    const ShowRecord& kept = V.Shows[1];
    EXPECT_EQ(kept.DetectTime, 600);
    EXPECT_EQ(kept.DownlinkSource, 300);
    EXPECT_EQ(kept.StartDate, u"13/45/2025"_s);
    EXPECT_EQ(kept.EndDate, u"12/31/2025"_s);
    EXPECT_EQ(kept.Days, 0x40);
    EXPECT_EQ(kept.OutputsLeft, QVector<qint16> { 400 });
    // Each display of the show can log the error again, so only a minimum is checked.
    EXPECT_GE(ErrorLog().count("Error Display Show"), 1);

    // A date changed in the picker is stored.
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        Click(d, "cmdEdit");
        // Once the user picks a date the picker does hold a real value, and it replaces the
        // unreadable text.
        Picker(d, "DTPickerStart")->setDate(QDate(2025, 2, 1));
        Click(d, "cmdOk");
    });
    EXPECT_EQ(V.Shows[1].StartDate, u"02/01/2025"_s);
}

TEST_F(ShowEditor, SubDialogsOpenOnTheCurrentShowAndItIsShownAfter)
{
    FakeSubDialogs();
    // Queues the answer for one sub-dialog: 1 is for outputs, 2 for studio sources and 0 for
    // ignore windows, where the channel mode is not checked. The mode is captured by value, as the
    // answer runs long after this call has returned.
    const auto answer = [this](qint16 mode) {
        dialogScript.Answer([this, mode](QDialog& sub) {
            subLog << sub.objectName();
            EXPECT_EQ(V.CurrentShow, 1);
            // The title is still unsaved in its field when the button is clicked. It has to be
            // stored before the sub-dialog opens, or showing the show again afterwards would bring
            // the old title back.
            EXPECT_EQ(V.TempShows[1].Title, u"Typed first"_s); // the fields are stored before
            if (mode != 0) {
                EXPECT_EQ(V.ChannelSelectMode, mode);
            }
            // Like the real sub-dialogs, the answer finds its show through V.CurrentShow and edits
            // the working copy, so a wrong index would change another show.
            ShowRecord& s = V.TempShows[V.CurrentShow];
            if (mode == 1) {
                // The count and the three lists are set together, since the rows are built from
                // all of them.
                s.ShowOutputCount = 2;
                s.OutputsLeft = { 2, 4 };
                s.OutputsRight = { 3, UndefinedChannel };
                s.OutputsCue = { UndefinedChannel, 5 };
            } else if (mode == 2) {
                s.StudioSourceCount = 1;
                s.StudioLeft = s.StudioRight = s.StudioCue = { StudioChannel { 9, UndefinedChannel, 0 } };
            } else {
                s.IgnoreWindowCount = 2;
                s.IgnoreWindows = { IgnoreWindow { u"01:00:00"_s, u"02:00:00"_s },
                    IgnoreWindow { u"03:00:00"_s, u"04:00:00"_s } };
            }
            return int(QDialog::Accepted);
        });
    };
    Open([](frmShows& d) {
        Click(d, "cmdForward");
        Click(d, "cmdEdit");
        Field(d, "txtShowTitle")->setText(u"Typed first"_s);
        Click(d, "cmdEditDest");
        // Outputs 2 and 3 are shown as 0003 and 0004, since names count from 1. The rows must
        // already be new here, without any navigation.
        EXPECT_EQ(Rows(d, "lstShowDests"),
            (QStringList { u"Out 0003, Out 0004, Not Defined|Ch.0000|0"_s,
                u"Out 0005, Not Defined, Out 0006|Ch.0001|1"_s }));
        Click(d, "cmdStudio");
        EXPECT_EQ(Rows(d, "lstStudioSource"), QStringList { u"In 010, In 010, In 010|Ch.0000|0"_s });
        Click(d, "cmdEditSched");
        EXPECT_EQ(Rows(d, "lstSilenceSched"),
            (QStringList { u"01:00:00 - 02:00:00|Huh0|0"_s, u"03:00:00 - 04:00:00|Huh1|1"_s }));
        EXPECT_EQ(Text(d, "txtShowTitle"), u"Typed first"_s);
        Click(d, "cmdOk");
    }, [&answer] {
        // The order must match the order of the clicks above: outputs, studio sources, ignore
        // windows.
        answer(1);
        answer(2);
        answer(0);
    });
    // Each fake logs its load and its activation, and the answer then adds the object name, which
    // gives three entries for each sub-dialog.
    EXPECT_EQ(subLog,
        (QStringList { u"ChannelSelect2 Form_Load"_s, u"ChannelSelect2 Form_Activate"_s, u"ChannelSelect2"_s,
            u"ChannelSelect2 Form_Load"_s, u"ChannelSelect2 Form_Activate"_s, u"ChannelSelect2"_s,
            u"SilenceIgnoreWindow Form_Load"_s, u"SilenceIgnoreWindow Form_Activate"_s,
            u"SilenceIgnoreWindow"_s }));
    // The editor itself and three sub-dialogs. The editor was opened without an owner, and the
    // sub-dialogs must be owned by the editor.
    ASSERT_EQ(dialogScript.shown.size(), 4);
    EXPECT_EQ(dialogScript.shown[0].Owner, nullptr);
    EXPECT_EQ(dialogScript.shown[1].Owner->objectName(), u"frmShows"_s);
    EXPECT_EQ(V.Shows[1].OutputsCue, (QVector<qint16> { UndefinedChannel, 5 }));
    EXPECT_EQ(V.Shows[1].IgnoreWindowCount, 2);
}

TEST_F(ShowEditor, TheRealIgnoreWindowEditorEditsTheShowShown)
{
    Open([](frmShows& d) {
        // Evening is the third show and has no ignore window, so the one row seen later can only
        // come from the sub-dialog.
        Click(d, "cmdEnd");
        Click(d, "cmdEdit");
        Click(d, "cmdEditSched");
        EXPECT_EQ(Rows(d, "lstSilenceSched"), QStringList { u"18:00:00 - 18:05:00|Huh0|0"_s });
        Click(d, "cmdOk");
    }, [this] {
        // No fake maker is installed in this test, so the real window editor opens and is driven
        // through its own controls.
        dialogScript.Answer([](QDialog& sub) {
            EXPECT_EQ(sub.windowTitle(), u"Silence Ignore Windows"_s);
            Control<QLineEdit>(&sub, "txtStartTime")->setText(u"18:00:00"_s);
            Control<QLineEdit>(&sub, "txtEndTime")->setText(u"18:05:00"_s);
            // Add puts the window into the list, and OK then closes the sub-dialog with that list.
            Control<QPushButton>(&sub, "cmdAdd")->click();
            Control<QPushButton>(&sub, "cmdOk")->click();
            return sub.result();
        });
    });
    ASSERT_EQ(V.Shows[2].IgnoreWindowCount, 1);
    EXPECT_EQ(V.Shows[2].IgnoreWindows[0].StartTime, u"18:00:00"_s);
    EXPECT_EQ(V.Shows[2].IgnoreWindows[0].EndTime, u"18:05:00"_s);
    // An edit made at index 0 instead of the current show would have changed the one window of
    // Morning News.
    EXPECT_EQ(V.Shows[0].IgnoreWindowCount, 1); // the first show keeps its own
}

TEST_F(ShowEditor, Screenshot)
{
    // The count goes up together with all three lists, so the picture has a second, complete
    // studio row.
    V.Shows[0].StudioSourceCount = 2;
    V.Shows[0].StudioLeft << StudioChannel { 11, UndefinedChannel, 0 };
    V.Shows[0].StudioRight << StudioChannel { 12, UndefinedChannel, 0 };
    V.Shows[0].StudioCue << StudioChannel { UndefinedChannel, UndefinedChannel, 0 };
    Open([](frmShows& d) {
        // Editing is turned on so that the controls are pictured enabled.
        Click(d, "cmdEdit");
        // Saving a picture does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/shows.png");
        EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
        Click(d, "cmdCancel");
    });
}

} // namespace
