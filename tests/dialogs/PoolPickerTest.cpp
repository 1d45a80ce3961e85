// The pool picker: its lists and counters, Add and Remove, and the pool
// that Ok puts in place, with what it does to the on-air shows.

#include "dialogs/frmChannelSelect.h"
#include "dialogs/PoolPicker.h"
#include "records/Variables.h"
#include "support/WindowProbe.h"
#include "watch/OnAirShows.h"
#include "watch/ShowsEnv.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives the picker window through its named controls and checks what it makes of the
// silence-detect pool in V. Form_Load copies V.SilenceOuts into lvList; Add and Remove change only
// that list, and Ok builds the new pool, its lookup table and the change mark from it. Ok also
// takes a show off the air when an output it was using has left the pool, and the next
// GetActiveShows assigns outputs again. Outputs count from 0 in the data and from 1 in the list
// texts, so output 10 reads as Out 0011.
class PoolPicker : public ShowsEnv {
protected:
    void SetUp() override
    {
        ShowsEnv::SetUp();
        // Selects the use of the window that these tests cover, with the title and counters that
        // the load test expects.
        V.ChannelSelectMode = ChannelSelectSilenceOutputs;
        picker = std::make_unique<frmChannelSelect>();
    }
    void TearDown() override
    {
        // The window goes first, while the environment it was created in still stands.
        picker.reset();
        ShowsEnv::TearDown();
    }

    // Called by hand, since building the picker does not fill its lists. Most tests set up the
    // pool and the shows before this call.
    void Load() { picker->Form_Load(); }
    QTreeWidget* List(const char* name) const { return Control<QTreeWidget>(picker.get(), name); }
    QString Label(const char* name) const { return Control<QLabel>(picker.get(), name)->text(); }
    void Click(const char* name) const { Control<QPushButton>(picker.get(), name)->click(); }
    QStringList Texts(const char* name) const { return ColumnTexts(List(name)); }
    // Replaces the current selection. Rows count from 0 and must exist, because topLevelItem()
    // gives null for a row past the end.
    void Select(const char* name, const QList<int>& rows) const
    {
        QTreeWidget* list = List(name);
        list->clearSelection();
        for (int r : rows)
            list->topLevelItem(r)->setSelected(true);
    }
    // Goes by SilenceOutCount, because an empty pool still keeps one unused entry in the array.
    static QList<qint16> PoolOutputs()
    {
        QList<qint16> outputs;
        for (int j = 0; j < V.SilenceOutCount; ++j)
            outputs << V.SilenceOuts[j].Output;
        return outputs;
    }
    // The clear command of switcher output o (from 0, below 128).
    static QString Clear(int o)
    {
        // Both varying bytes are two hex digits. For output 10 the first is 0A and the second is
        // (0x0A + 0x7E) & 0x7F = 0x08, giving FE 00 00 7F 7F 0A 00 08 FF.
        return u"FE 00 00 7F 7F %1 00 %2 FF"_s.arg(o, 2, 16, QLatin1Char('0'))
            .arg((o + 0x7E) & 0x7F, 2, 16, QLatin1Char('0'))
            .toUpper();
    }

    std::unique_ptr<frmChannelSelect> picker;
};

TEST_F(PoolPicker, LoadListsEveryOutputThePoolAndTheCounters)
{
    // Given out of numeric order on purpose: lvList must keep the pool's order, 0012 before 0004.
    Pool({ 11, 3 });
    V.MaxRequiredMonitors = 7;
    SetShows({ Show(u"Three studios"_s, 5, { 6, 7, 8 }), Show(u"None"_s, 9) });
    // The required count covers shows on the air, so they have to be put there before the window
    // loads.
    GetActiveShows();
    Sent();
    Load();

    EXPECT_EQ(picker->windowTitle(), u"Configure Available Silence Detect Outputs"_s);
    const QTreeWidget* all = List("lvChannel");
    ASSERT_EQ(all->topLevelItemCount(), 256);
    EXPECT_EQ(all->topLevelItem(0)->text(0), u"Out 0001 (Ch.0001)"_s);
    EXPECT_EQ(all->topLevelItem(0)->text(1), u"Ch.0001"_s);
    EXPECT_EQ(all->topLevelItem(255)->text(0), u"Out 0256 (Ch.0256)"_s);
    EXPECT_EQ(all->headerItem()->text(0), u"Channel Alpha"_s);
    EXPECT_EQ(all->headerItem()->text(1), u"Key"_s);
    EXPECT_EQ(Texts("lvList"), (QStringList { u"Out 0012 (Ch.0012)"_s, u"Out 0004 (Ch.0004)"_s }));
    EXPECT_EQ(Label("lblRequired"), u"Currently Required: 5"_s); // 1 + 3, then 1 + 0
    EXPECT_EQ(Label("lblMax"), u"Max Required: 7"_s);
    EXPECT_EQ(Label("lblOutCount"), u"Selected: 2"_s);
    // The window is not shown in this test, so isVisible() would be false for the counters
    // whatever their state; isHidden() tells about the label itself.
    for (const char* counter : { "lblRequired", "lblMax", "lblOutCount" })
        EXPECT_FALSE(Control<QLabel>(picker.get(), counter)->isHidden()) << counter;
}

TEST_F(PoolPicker, RequiredCountsEachOnAirShowAndItsStudioSources)
{
    SetShows({ Show(u"Three"_s, 5, { 6, 7, 8 }), Show(u"None"_s, 9) });
    // Set by hand instead of through GetActiveShows, so that the next step can put in an index
    // that has no show.
    V.ActiveShows = { 0, 1 };
    V.ActiveShowCount = 2;
    EXPECT_EQ(RequiredMonitors(u"here"_s), 5);
    V.ActiveShows = { 0, 7 }; // a bad index is logged and not counted
    // Index 7 lies beyond the two shows, leaving 1 + 3 for the first one. The text passed in
    // appears in the logged error, which is how ErrorLines finds it.
    EXPECT_EQ(RequiredMonitors(u"here"_s), 4);
    EXPECT_EQ(ErrorLines(u"here"_s), 1);
}

TEST_F(PoolPicker, ControlsTextsAndTips)
{
    const struct {
        const char* name;
        const char* text;
        const char* tip;
    } buttons[] = {
        { "cmdAdd", "&Add >>", "Add Selected Items to Current Display Listy" },
        { "cmdRemove", "<< &Remove", "Remove Selected Items from Current Display List" },
        { "cmdRemoveAll", "<< Remove All", "" },
        { "cmdOk", "&Ok", "" },
        { "cmdCancel", "&Cancel", "" },
    };
    // A button with an empty tip in the table must have no tooltip at all.
    for (const auto& b : buttons) {
        const QPushButton* button = Control<QPushButton>(picker.get(), b.name);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.text)) << b.name;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(b.tip)) << b.name;
    }
    EXPECT_EQ(picker->windowTitle(), u"Channel Selection"_s); // until it is loaded
}

TEST_F(PoolPicker, AddAppendsInListOrderAndSkipsWhatIsListed)
{
    Pool({ 4 });
    Load();
    // Selected as 9, 2, 4 but added by place in the list: 2 as Out 0003, then 9 as Out 0010. The
    // counter goes from 1 to 3, as output 4 adds nothing.
    Select("lvChannel", { 9, 2, 4 }); // output 4 is in the pool already
    Click("cmdAdd");
    EXPECT_EQ(Texts("lvList"),
        (QStringList { u"Out 0005 (Ch.0005)"_s, u"Out 0003 (Ch.0003)"_s, u"Out 0010 (Ch.0010)"_s }));
    EXPECT_EQ(Label("lblOutCount"), u"Selected: 3"_s);
    EXPECT_EQ(List("lvChannel")->selectedItems().size(), 3); // the selection stays
    Click("cmdAdd"); // all listed: nothing more, and no message
    EXPECT_EQ(List("lvList")->topLevelItemCount(), 3);
    // A key must match whole and in the same case; Ch.001 is only the start of a listed key and
    // does not count.
    EXPECT_TRUE(picker->KeyExists(u"Ch.0010"_s));
    EXPECT_FALSE(picker->KeyExists(u"ch.0010"_s));
    EXPECT_FALSE(picker->KeyExists(u"Ch.001"_s));
}

TEST_F(PoolPicker, RemoveTakesEverySelectedRow)
{
    Pool({ 1, 2, 3, 4, 5 });
    Load();
    Click("cmdRemove"); // nothing selected
    EXPECT_EQ(List("lvList")->topLevelItemCount(), 5);
    // Neighbouring rows and the last row together, since rows move up while others are removed.
    // Outputs 2, 3 and 5 go, and outputs 1 and 4 stay.
    Select("lvList", { 1, 2, 4 });
    Click("cmdRemove");
    EXPECT_EQ(Texts("lvList"), (QStringList { u"Out 0002 (Ch.0002)"_s, u"Out 0005 (Ch.0005)"_s }));
    EXPECT_EQ(Label("lblOutCount"), u"Selected: 2"_s);
    Click("cmdRemoveAll");
    EXPECT_EQ(Label("lblOutCount"), u"Selected: 0"_s);
    Click("cmdOk");
    // The count says the pool is empty although one entry remains, so code reading the pool must
    // go by the count and not by the size.
    EXPECT_EQ(V.SilenceOutCount, 0);
    EXPECT_EQ(V.SilenceOuts.size(), 1); // the one unused entry
    EXPECT_EQ(V.SilenceOutTable[1], UndefinedChannel);
    EXPECT_EQ(picker->result(), QDialog::Accepted);
}

TEST_F(PoolPicker, OkKeepsTheStateOfKeptEntriesAndFreesNewOnes)
{
    Pool({ 10, 11, 12 });
    SilenceOutRecord& e = V.SilenceOuts[1];
    // Gives the entry of output 11 a full state that is read back after Ok. The checks take new
    // references then, because Ok rebuilds the array that e points into.
    e = SilenceOutRecord { 11, 7, 1, 1, 9, 4, 804, 2, 3 };
    V.SilenceOuts[2].ShowIndex = 16383;
    Load();
    Select("lvList", { 0 });
    Click("cmdRemove");
    Select("lvChannel", { 40 });
    Click("cmdAdd");
    Click("cmdOk");

    // Kept entries move up to close the gap and the new output goes last.
    EXPECT_EQ(PoolOutputs(), (QList<qint16> { 11, 12, 40 }));
    const SilenceOutRecord& kept = V.SilenceOuts[0];
    EXPECT_EQ(kept.MonitoredSource, 7);
    EXPECT_EQ(kept.HandledState, 1);
    EXPECT_EQ(kept.SilenceState, 1);
    EXPECT_EQ(kept.DetectTime, 9);
    EXPECT_EQ(kept.ReturnTime, 4);
    EXPECT_EQ(kept.Threshold, 804);
    EXPECT_EQ(kept.ShowIndex, 2); // kept, not restarted at 0
    EXPECT_EQ(kept.Role, 3);
    EXPECT_EQ(V.SilenceOuts[1].ShowIndex, 16383);
    const SilenceOutRecord& added = V.SilenceOuts[2];
    EXPECT_EQ(added.MonitoredSource, UndefinedChannel);
    EXPECT_EQ(added.Role, RoleFree);
    EXPECT_EQ(added.Threshold, 0);
    EXPECT_EQ(V.SilenceOutTable[10], UndefinedChannel);
    // The table maps an output to its entry's index: output 11 moved from entry 1 to 0, output 40
    // got entry 2, and the removed output 10 is undefined.
    EXPECT_EQ(V.SilenceOutTable[11], 0);
    EXPECT_EQ(V.SilenceOutTable[40], 2);
    EXPECT_EQ(V.PoolChanged, FlagTrue);
    EXPECT_TRUE(Sent().isEmpty()); // no show used the removed output
}

TEST_F(PoolPicker, CancelChangesNothing)
{
    Pool({ 10, 11 });
    Load();
    Click("cmdRemoveAll");
    Click("cmdCancel");
    EXPECT_EQ(picker->result(), QDialog::Rejected);
    EXPECT_EQ(PoolOutputs(), (QList<qint16> { 10, 11 }));
    EXPECT_EQ(V.PoolChanged, FlagFalse);
    // The next opening lists the pool afresh.
    Load();
    // The same window is loaded twice, so loading must empty both lists first; otherwise lvChannel
    // would end with 512 rows.
    EXPECT_EQ(List("lvList")->topLevelItemCount(), 2);
    EXPECT_EQ(List("lvChannel")->topLevelItemCount(), 256);
}

TEST_F(PoolPicker, OutputsBeyondTheSwitcherAndDuplicatesLoseNoEntry)
{
    // The pool holds an output past the switcher's 256 and output 10 twice. The duplicate is
    // merged into one row, while output 300 stays listed under its key.
    Pool({ 10, 300, 10, 12 });
    V.SilenceOuts[2].MonitoredSource = 5; // the second entry of output 10 is in use
    V.SilenceOuts[2].Role = RoleDownlink;
    Load();
    EXPECT_EQ(Texts("lvList"),
        (QStringList { u"Out 0011 (Ch.0011)"_s, u"Uknown (Ch.0301)"_s, u"Out 0013 (Ch.0013)"_s }));
    EXPECT_EQ(Label("lblOutCount"), u"Selected: 3"_s);
    EXPECT_EQ(ErrorLines(u"Error Loading Channel List"_s), 1);
    Click("cmdOk");
    EXPECT_EQ(PoolOutputs(), (QList<qint16> { 10, 300, 12 }));
    // Of the two entries for output 10 the one in use wins, although it came second; keeping the
    // first would lose source 5 and its role.
    EXPECT_EQ(V.SilenceOuts[0].MonitoredSource, 5);
    EXPECT_EQ(V.SilenceOuts[0].Role, RoleDownlink);
    EXPECT_EQ(V.SilenceOuts[1].MonitoredSource, UndefinedChannel);
}

TEST_F(PoolPicker, RemovingAnOutputInUseFreesTheShowAndTakesItOffAir)
{
    Pool({ 10, 11, 12, 13 });
    SetShows({ Show(u"Early"_s, 2), Show(u"News"_s, 5, { 7 }) });
    V.Shows[0].StartTime = u"11:00:00"_s; // not on air yet
    GetActiveShows();
    // ActiveShows holds indexes into V.Shows. Only News, index 1, is on the air, with output 10
    // for its downlink and 11 for its studio source.
    ASSERT_EQ(V.ActiveShows, (QVector<qint16> { 1 }));
    ASSERT_EQ(V.Shows[1].DownlinkMonitorOutput, 10);
    ASSERT_EQ(V.Shows[1].StudioLeft[0].MonitorOutput, 11);
    // Drops the commands and window calls of the setup, so the checks below see only what Ok
    // causes.
    Sent();
    window.calls.clear();

    Load();
    Select("lvList", { 0 }); // output 10, the downlink's monitor
    Click("cmdRemove");
    Click("cmdOk");
    // Output 11 is cleared too, although it stays in the pool: losing one monitor takes the whole
    // show off the air.
    EXPECT_EQ(Sent(), Clear(10) + u" "_s + Clear(11)); // every monitor of the show
    EXPECT_EQ(V.ActiveShowCount, 0);
    EXPECT_TRUE(V.ActiveShows.isEmpty());
    EXPECT_EQ(V.Shows[1].Active, 0);
    EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(window.calls, QStringList { u"UpdateShows"_s });
    EXPECT_EQ(PoolOutputs(), (QList<qint16> { 11, 12, 13 }));
    // The entries left must be free, or the next pass could not use them for the show.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(V.SilenceOuts[j].MonitoredSource, UndefinedChannel) << j;

    // The next pass puts it on air again on the outputs left.
    GetActiveShows();
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 1 }));
    // The show takes the first free entries of the smaller pool: its downlink moves from 10 to 11
    // and its studio source from 11 to 12.
    EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, 11);
    EXPECT_EQ(V.Shows[1].StudioLeft[0].MonitorOutput, 12);
}

TEST_F(PoolPicker, AShowLeftWithoutRoomIsTracedOnTheNextPass)
{
    Pool({ 10 });
    SetShows({ Show(u"News"_s, 5) });
    GetActiveShows();
    Sent();
    Load();
    Click("cmdRemoveAll");
    Click("cmdOk");
    EXPECT_EQ(Sent(), Clear(10));
    GetActiveShows();
    // The show still counts as on the air without an output; the lack of one appears only as an
    // error line.
    EXPECT_EQ(V.ActiveShowCount, 1);
    EXPECT_EQ(ErrorLines(u"Unable to locate output to monitor downlink source for show: News"_s), 1);
}

TEST_F(PoolPicker, SharedOutputIsClearedWhenBothShowsLoseIt)
{
    Pool({ 10, 20 });
    SetShows({ Show(u"A"_s, 5), Show(u"B"_s, 5), Show(u"C"_s, 6) });
    GetActiveShows(); // A and B share output 10; C has output 20
    ASSERT_EQ(V.Shows[1].DownlinkMonitorOutput, 10);
    ASSERT_EQ(V.Shows[2].DownlinkMonitorOutput, 20);
    Sent();
    Load();
    Select("lvList", { 0 });
    Click("cmdRemove");
    Click("cmdOk");
    // One clear command is expected, not one for each of the two shows that shared the output.
    EXPECT_EQ(Sent(), Clear(10));
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 2 }));
    EXPECT_EQ(V.Shows[2].DownlinkMonitorOutput, 20); // untouched
    // The entry of output 20 moved from index 1 to 0 and kept its source, 6.
    EXPECT_EQ(V.SilenceOuts[0].MonitoredSource, 6);
}

TEST_F(PoolPicker, ShownThroughTheSeamAndScreenshot)
{
    Pool({ 10, 11, 40 });
    V.MaxRequiredMonitors = 3;
    Load();
    // d is the fixture's own picker, so the helpers that go through picker act on the window being
    // shown.
    dialogScript.AnswerAs<frmChannelSelect>([this](frmChannelSelect& d) {
        Select("lvChannel", { 2, 3 });
        Select("lvList", { 1 });
        // save() does not create directories, so the path must exist before the screenshot is
        // written.
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/channel_select.png");
        EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
        // Ok sets the result, which is then handed back as the script's answer and so becomes what
        // Exec returns.
        Click("cmdOk");
        return d.result();
    });
    EXPECT_EQ(Modal::Exec(*picker), QDialog::Accepted);
    EXPECT_FALSE(picker->isVisible());
}

} // namespace
