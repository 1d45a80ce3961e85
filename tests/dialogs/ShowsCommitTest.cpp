// The show editor's OK against live show monitoring, without the dialog:
// the working copy made, edited, added to and removed from as the editor
// does, then committed while shows are on air.

#include "dialogs/ShowEdit.h"
#include "dialogs/ShowsCommit.h"
#include "watch/LossAlarm.h"
#include "watch/OnAirShows.h"
#include "watch/ShowLamps.h"
#include "watch/ShowsEnv.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Clears of pool outputs 10 to 13 (from 0) as the switcher gets them.
const char* ClearOf[] = { "FE 00 00 7F 7F 0A 00 08 FF", "FE 00 00 7F 7F 0B 00 09 FF", "FE 00 00 7F 7F 0C 00 0A FF",
    "FE 00 00 7F 7F 0D 00 0B FF" };

// The byte strings are plain ASCII, and two clears in a row are compared as one text with a single
// space between them.
QString HexOf(const char* hex)
{
    return QString::fromLatin1(hex);
}

// Three shows on air on Monday 10:00 with a pool of four: Alpha holds
// outputs 10 (downlink) and 11 (studio), Bravo 12 and Charlie 13.
class Commit : public ShowsEnv {
protected:
    void SetUp() override
    {
        // The base fixture prepares V first; the relay and the shows on air are then set on top of
        // it.
        ShowsEnv::SetUp();
        V.AlarmRelay = 2;
        Start();
    }
    // The three shows on air, from a fresh pool.
    void Start()
    {
        // Both the list and its count are emptied, so that GetActiveShows builds the active list
        // from nothing even when a test calls Start again halfway through.
        V.ActiveShows.clear();
        V.ActiveShowCount = 0;
        Pool({ 10, 11, 12, 13 });
        SetShows({ Show(u"Alpha"_s, 5, { 7 }), Show(u"Bravo"_s, 6), Show(u"Charlie"_s, 8) });
        GetActiveShows();
        ASSERT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 2 }));
        // Charlie holding the last of the four shows that outputs were given out in pool order: 10
        // and 11 to Alpha, 12 to Bravo, 13 to Charlie. None is left free.
        ASSERT_EQ(V.Shows[2].DownlinkMonitorOutput, 13);
        // Reading Sent() also drops what it returns. Without this the takes made here would turn
        // up in the first comparison of a test.
        Sent();
        window.calls.clear();
    }

    // Opens the working copy, edits it, commits it.
    void Edit(const std::function<void(ShowWork&)>& change)
    {
        // The change may work through the ShowWork or write V.TempShows directly, so the count is
        // read only after it has run. Just the first NumShows entries are committed, because a
        // removal can leave old entries behind them.
        ShowWork work;
        ASSERT_TRUE(OpenWork(work, 0));
        change(work);
        CommitShows(V.TempShows.mid(0, work.NumShows), work.Origin);
    }

    // Reads up to V.ShowCount, so entries beyond the count do not appear.
    QStringList Titles() const
    {
        QStringList t;
        for (int i = 0; i < V.ShowCount; ++i)
            t << V.Shows[i].Title;
        return t;
    }
    // One number for each pool output, in pool order: the index into V.Shows of the show that
    // holds it, or UndefinedChannel when it is free. These are positions in the list, so they must
    // be renumbered when an earlier show goes.
    QVector<qint16> PoolShows() const
    {
        QVector<qint16> s;
        for (const SilenceOutRecord& e : V.SilenceOuts)
            s << e.ShowIndex;
        return s;
    }
};

// Alpha sits at index 0 and holds two outputs. Its removal moves Bravo from 1 to 0 and Charlie
// from 2 to 1, so the pool goes from 0, 0, 1, 2 to free, free, 0, 1.
TEST_F(Commit, ARemovedOnAirShowGivesItsOutputsBackAndTheOthersFollowItsIndices)
{
    Edit([](ShowWork& w) {
        w.CurShow = 0;
        ASSERT_TRUE(RemoveShow(w));
    });
    // Just Alpha's two clears may be sent. A clear of 12 or 13 would mean that a show still on air
    // lost its monitor for a moment.
    EXPECT_EQ(Sent(), HexOf(ClearOf[0]) + u" "_s + HexOf(ClearOf[1]));
    EXPECT_EQ(Titles(), (QStringList { u"Bravo"_s, u"Charlie"_s }));
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1 }));
    EXPECT_EQ(V.ActiveShowCount, 2);
    EXPECT_EQ(PoolShows(), (QVector<qint16> { UndefinedChannel, UndefinedChannel, 0, 1 }));
    EXPECT_EQ(V.SilenceOuts[0].MonitoredSource, UndefinedChannel);
    EXPECT_EQ(V.SilenceOuts[1].Role, RoleFree);
    // Bravo, now first, keeps its on-air mark and output 12, since its own settings did not
    // change.
    EXPECT_EQ(V.Shows[0].Active, 1);
    EXPECT_EQ(V.Shows[0].DownlinkMonitorOutput, 12);
    EXPECT_EQ(window.calls, QStringList { u"UpdateShows"_s });

    // The next pass finds the list as it is: nothing freed, made or redrawn.
    window.calls.clear();
    GetActiveShows();
    EXPECT_EQ(Sent(), QString());
    EXPECT_EQ(window.calls, QStringList {});
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1 }));
}

TEST_F(Commit, ChangedMonitorSettingsMakeTheNextPassCreateTheMonitorsAnew)
{
    // The rows marked true change what is monitored or how silence is judged, so the old monitors
    // no longer fit. The rows marked false change things a running monitor does not depend on.
    const struct {
        const char* what;
        std::function<void(ShowRecord&)> change;
        bool anew;
    } edits[] = {
        { "threshold", [](ShowRecord& s) { s.Threshold = 724; }, true },
        { "detect time", [](ShowRecord& s) { s.DetectTime = 20; }, true },
        { "return time", [](ShowRecord& s) { s.ReturnTime = 9; }, true },
        { "downlink", [](ShowRecord& s) { s.DownlinkSource = 9; }, true },
        { "studio source",
            [](ShowRecord& s) {
                // Bravo starts without a studio source, so the count and the list are set
                // together.
                s.StudioSourceCount = 1;
                s.StudioLeft = { StudioChannel { 3, UndefinedChannel, 0 } };
            },
            true },
        { "title", [](ShowRecord& s) { s.Title = u"Bravo Two"_s; }, false },
        { "days", [](ShowRecord& s) { s.Days = 0x7F; }, false },
        { "show outputs", [](ShowRecord& s) { s.OutputsLeft = { 3 }; }, false },
    };
    for (const auto& e : edits) {
        // Every row starts again from three shows on air, so that one edit cannot influence the
        // next.
        Start();
        // Nothing is removed or added, so index 1 is Bravo in the working copy as well as in the
        // live list.
        Edit([&e](ShowWork&) { e.change(V.TempShows[1]); });
        if (!e.anew) {
            EXPECT_EQ(Sent(), QString()) << e.what;
            EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 2 })) << e.what;
            EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, 12) << e.what;
            continue;
        }
        // The commit only gives the output back. Until the next pass Bravo counts as off air and
        // the active list is 0, 2.
        EXPECT_EQ(Sent(), HexOf(ClearOf[2])) << e.what;
        EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 2 })) << e.what;
        EXPECT_EQ(V.Shows[1].Active, 0) << e.what;
        EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, UndefinedChannel) << e.what;
        EXPECT_EQ(V.SilenceOuts[2].ShowIndex, UndefinedChannel) << e.what;

        // Output 12 is the only free one by now, so the downlink gets it back and Bravo returns to
        // its place between 0 and 2.
        GetActiveShows();
        EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 2 })) << e.what;
        EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, 12) << e.what;
        // The pool entry carries its own copy of source, threshold and times. Comparing it with
        // the edited show proves that no old value stayed in it.
        const SilenceOutRecord& taken = V.SilenceOuts[2];
        EXPECT_EQ(taken.ShowIndex, 1) << e.what;
        EXPECT_EQ(taken.MonitoredSource, V.Shows[1].DownlinkSource) << e.what;
        EXPECT_EQ(taken.Threshold, V.Shows[1].Threshold) << e.what;
        EXPECT_EQ(taken.DetectTime, V.Shows[1].DetectTime) << e.what;
        EXPECT_EQ(taken.ReturnTime, V.Shows[1].ReturnTime) << e.what;
        EXPECT_TRUE(Sent().startsWith(u"FE 04 00 "_s)) << e.what; // the take onto output 12
    }
}

TEST_F(Commit, AShowGoneOnAirWhileEditingKeepsItsMonitorsAndItsAlarm)
{
    // With a start at 10:30 Bravo is off air at 10:00 and on air half an hour later, which lets it
    // change state while the working copy is open.
    V.Shows[1].StartTime = u"10:30:00"_s;
    At(QDate(2025, 6, 2), QTime(10, 0, 0));
    GetActiveShows(); // Bravo off air, its output cleared
    ASSERT_EQ(V.ActiveShows, (QVector<qint16> { 0, 2 }));
    Sent();

    ShowWork work;
    // The copy is made while Bravo is off air, so its on-air fields are out of date by the time of
    // the commit. The commit has to take those fields from the live show and the settings from the
    // copy. Edit() is not used, because the passes must run between opening and committing.
    ASSERT_TRUE(OpenWork(work, 0));
    // While the editor is open Bravo goes on air and its downlink falls silent.
    At(QDate(2025, 6, 2), QTime(10, 30, 0));
    GetActiveShows();
    ASSERT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 2 }));
    const qint16 o = V.Shows[1].DownlinkMonitorOutput;
    ASSERT_NE(o, UndefinedChannel);
    // OutputSilence is indexed by the switcher output itself, not by the position in the pool.
    V.OutputSilence[o].SilenceState = 1;
    // Carries the silence of the output over to the alarm of show 1, which the next line checks.
    UpdateShowSilenceDisplay(1);
    ASSERT_EQ(V.Shows[1].DownlinkAlarm, 1);
    Sent();

    // Another show is changed and one is added, so the commit has real work to do while Bravo
    // itself is left as it was.
    V.TempShows[0].Title = u"Alpha Two"_s;
    AddShow(work);
    CommitShows(V.TempShows.mid(0, work.NumShows), work.Origin);
    // No clear and no take: all three shows keep the outputs they had.
    EXPECT_EQ(Sent(), QString());
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1, 2 }));
    EXPECT_EQ(V.Shows[1].Active, 1);
    EXPECT_EQ(V.Shows[1].DownlinkMonitorOutput, o);
    EXPECT_EQ(V.Shows[1].DownlinkAlarm, 1);
    EXPECT_EQ(V.Shows[1].ShowSilenceState, 1);
    EXPECT_EQ(V.Shows[3].Title, u"New Show"_s);
    EXPECT_EQ(V.Shows[3].Active, 0);

    GetActiveShows();
    EXPECT_EQ(Sent(), QString()); // nothing freed and taken again
    EXPECT_TRUE(AnythingInAlarm(u"test"_s));
    CancelLossAlarm(); // cancels the show that is silent, at its index
    EXPECT_EQ(V.Shows[1].AlarmCancelled, FlagTrue);
    EXPECT_EQ(V.Shows[0].AlarmCancelled, FlagFalse);
}

TEST_F(Commit, AnAddedShowStartsOffAirWithoutMonitors)
{
    // Charlie leaves index 2 and the new show arrives at index 2, so the position alone cannot
    // tell the commit that these are different shows.
    Edit([](ShowWork& w) {
        w.CurShow = 2;
        ASSERT_TRUE(RemoveShow(w));
        AddShow(w);
        // An entry left over from the removal must bring nothing along.
        ShowRecord& added = V.TempShows[w.CurShow];
        // These values look like those of a show on air with an alarm. The commit must reset them,
        // or the new show would claim output 13 although it has just been freed.
        added.Active = 1;
        added.DownlinkMonitorOutput = 13;
        added.StudioLeft[0].MonitorOutput = 13;
        added.DownlinkAlarm = 1;
        added.FaultsReported = 3;
    });
    // Output 13 is cleared once, for Charlie.
    EXPECT_EQ(Sent(), HexOf(ClearOf[3]));
    ASSERT_EQ(Titles(), (QStringList { u"Alpha"_s, u"Bravo"_s, u"New Show"_s }));
    const ShowRecord& s = V.Shows[2];
    EXPECT_EQ(s.Active, 0);
    EXPECT_EQ(s.DownlinkMonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.StudioLeft[0].MonitorOutput, UndefinedChannel);
    EXPECT_EQ(s.DownlinkAlarm, 0);
    EXPECT_EQ(s.FaultsReported, 0);
    EXPECT_EQ(V.ActiveShows, (QVector<qint16> { 0, 1 }));
    EXPECT_EQ(V.SilenceOuts[3].MonitoredSource, UndefinedChannel);
}

TEST_F(Commit, RemovingEveryShowFreesTheWholePool)
{
    Edit([](ShowWork& w) {
        // RemoveShow lowers NumShows, which ends the loop. With no show left it returns false
        // instead.
        while (w.NumShows > 0)
            ASSERT_TRUE(RemoveShow(w));
        EXPECT_FALSE(RemoveShow(w));
    });
    // The clears come in pool order, 10 to 13, whatever the order of the removals.
    EXPECT_EQ(Sent(),
        QStringList({ HexOf(ClearOf[0]), HexOf(ClearOf[1]), HexOf(ClearOf[2]), HexOf(ClearOf[3]) })
            .join(u' '));
    EXPECT_EQ(V.ShowCount, 0);
    EXPECT_EQ(V.ActiveShowCount, 0);
    for (const SilenceOutRecord& e : V.SilenceOuts) {
        EXPECT_EQ(e.MonitoredSource, UndefinedChannel);
        EXPECT_EQ(e.ShowIndex, UndefinedChannel);
    }
    GetActiveShows();
    EXPECT_EQ(Sent(), QString());
}

TEST(ShowTexts, ListRowsNameEveryChannelAndListOnlyWhatIsHeld)
{
    // This test has no fixture and V is shared by the whole program, so it is reset before and
    // after.
    ResetVariables();
    V.OutputAlphas = { u"A"_s, u"B"_s, u"C"_s };
    V.SwitcherOutputCount = 2; // C lies beyond the switcher's outputs
    V.InputAlphas = { u"In"_s };
    V.SwitcherInputCount = 1;
    ShowRecord s;
    s.ShowOutputCount = 2;
    // Row 0 reads 1, undefined, -4 and becomes B, Not Defined, Uknown. Row 1 reads 0, 2, 0 and
    // becomes A, Uknown, A, because index 2 has a name but lies outside the two outputs.
    s.OutputsLeft = { 1, 0 };
    s.OutputsRight = { UndefinedChannel, 2 };
    s.OutputsCue = { -4, 0 };
    s.StudioSourceCount = 3; // one more than listed
    s.StudioLeft = s.StudioRight = s.StudioCue = { StudioChannel { 0, 16383, 0 }, StudioChannel { 16383, 0, 0 } };
    s.IgnoreWindowCount = 1;
    s.IgnoreWindows = { IgnoreWindow { u"01:00:00"_s, u"01:30:00"_s } };
    const ShowLists l = ListsOf(s);
    const auto texts = [](const QVector<ListRow>& rows) {
        QStringList t;
        for (const ListRow& r : rows)
            t << r.Text + u"|"_s + r.Key + u"|"_s + QString::number(r.Number);
        return t;
    };
    EXPECT_EQ(texts(l.Outputs),
        (QStringList { u"B, Not Defined, Uknown|Ch.0000|0"_s, u"A, Uknown, A|Ch.0001|1"_s }));
    EXPECT_EQ(texts(l.Studios),
        (QStringList { u"In, In, In|Ch.0000|0"_s, u"Not Defined, Not Defined, Not Defined|Ch.0001|1"_s }));
    EXPECT_EQ(texts(l.Windows), QStringList { u"01:00:00 - 01:30:00|Huh0|0"_s });
    // One line gives the counts of outputs, studio sources and windows, as the 3 does not match
    // the two listed. The other gives the channels out of range in row order; an undefined channel
    // is no fault.
    EXPECT_EQ(l.Faults, (QStringList { u"counts 2, 3, 1"_s, u"channels -4, 2"_s }));
    ResetVariables();
}

TEST(ShowWork, OpeningClampsAListThatItsCountDoesNotMatch)
{
    ResetVariables();
    V.Shows = QVector<ShowRecord>(2);
    // The count claims five shows where two exist. Opening goes on with two but returns false to
    // report the mismatch.
    V.ShowCount = 5;
    ShowWork w;
    EXPECT_FALSE(OpenWork(w, 0));
    EXPECT_EQ(w.NumShows, 2);
    EXPECT_EQ(V.TempShows.size(), 2);
    V.ShowCount = 2;
    // Index 4 is beyond the two shows, so the editor starts at show 0 and again reports false.
    EXPECT_FALSE(OpenWork(w, 4));
    EXPECT_EQ(w.CurShow, 0);
    // A count of zero is valid with start index 0, even though the list still has two entries.
    V.ShowCount = 0;
    EXPECT_TRUE(OpenWork(w, 0));
    EXPECT_EQ(w.NumShows, 0);
    ResetVariables();
}

TEST(ShowTexts, NavigationKeysAndTimes)
{
    // The index counts from 0 and the text from 1, so an empty list, whose index stays 0, reads "1
    // of 0".
    EXPECT_EQ(NavigationText(1, 5), u"2 of 5"_s);
    EXPECT_EQ(NavigationText(0, 0), u"1 of 0"_s);
    EXPECT_EQ(ChannelRowKey(12), u"Ch.0012"_s);
    EXPECT_EQ(WindowRowKey(12), u"Huh12"_s);
    // Short parts are filled with a leading zero and missing seconds become 00. An hour of 25, a
    // lone digit and an empty text give back the second argument, here "kept".
    const struct {
        QString typed;
        QString stored;
    } times[] = { { u"12:3"_s, u"12:03:00"_s }, { u"7:5:3"_s, u"07:05:03"_s }, { u"23:59:59"_s, u"23:59:59"_s },
        { u"12:"_s, u"12:00:00"_s }, { u"25:00:00"_s, u"kept"_s }, { u"1"_s, u"kept"_s }, { u""_s, u"kept"_s } };
    for (const auto& t : times)
        EXPECT_EQ(TimeToStore(t.typed, u"kept"_s), t.stored) << t.typed.toStdString();
    // 2024 is a leap year, so February 29 exists and February 30 does not. Single-digit months and
    // days are refused, as the stored form has two digits for each.
    EXPECT_EQ(ShowDateOf(u"02/29/2024"_s), QDate(2024, 2, 29));
    EXPECT_EQ(ShowDateOf(u"02/30/2024"_s), std::nullopt);
    EXPECT_EQ(ShowDateOf(u"2/3/2024"_s), std::nullopt);
    EXPECT_EQ(ShowDateText(QDate(2025, 3, 4)), u"03/04/2025"_s);
}

} // namespace
