// The panel editor's edits of the list of monitored outputs: a new panel,
// Add, Insert and Remove with each panel's events moving with it, the
// limits, the steps, and the operator's choices with PanelsChanged.

#include "dialogs/PanelList.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Checks the functions that edit the global panel list, held in V.Outputs with its length in
// V.OutputCount and its change mark in V.PanelsChanged. Tests start from SetPanels, which rebuilds
// all three, then call an edit and compare the list, the returned panel index and the mark. Output
// numbers equal to the panel's original place, and two events on panel 2, make it visible where a
// record went. Panel indexes count from 0, while outputs and labels count from 1.
class Panels : public TestEnv {
protected:
    // n panels on outputs 1..n, monitored; panel 2 holds two events.
    void SetPanels(int n)
    {
        // Count and list size are set together here; the test of a disagreeing count changes
        // V.OutputCount afterwards.
        V.OutputCount = qint16(n);
        V.Outputs.resize(n);
        for (int k = 0; k < n; ++k) {
            OutputRecord& o = V.Outputs[k];
            // resize() keeps the records already there, so each is reset to drop what an earlier
            // case left in it.
            o = OutputRecord {};
            o.Dest = qint16(k + 1);
            o.Active = FlagTrue;
            o.Label = u"Panel %1"_s.arg(k + 1);
            // A panel without events still holds one entry, and EventCount tells that it is
            // unused.
            o.Events = { EventRecord {} };
        }
        if (n > 1) {
            V.Outputs[1].Events = { EventRecord { u"08:00:00"_s }, EventRecord { u"09:00:00"_s } };
            V.Outputs[1].EventCount = 2;
        }
        // Cleared last, so a FlagTrue seen later comes from the edit under test.
        V.PanelsChanged = FlagFalse;
    }
    // Goes by V.OutputCount and not by the size of the list, so records past the count do not
    // appear.
    static QList<qint16> Dests()
    {
        QList<qint16> d;
        for (int k = 0; k < V.OutputCount; ++k)
            d << V.Outputs[k].Dest;
        return d;
    }
};

TEST_F(Panels, ANewPanelHasNoOutputLabelNoneAndOneEmptyEvent)
{
    const OutputRecord o = NewPanel();
    EXPECT_EQ(o.Dest, UndefinedChannel);
    EXPECT_EQ(o.AlarmState, AlarmStateNormal);
    EXPECT_EQ(o.DisplayOptions, DisplayDestinationLabel);
    EXPECT_EQ(o.Label, u"None"_s);
    // One entry with an EventCount of 0 is how an empty event list looks; the assertion protects
    // the index on the next line.
    ASSERT_EQ(o.Events.size(), 1);
    EXPECT_EQ(o.Events[0].Time, QString());
    EXPECT_EQ(o.EventCount, 0);
    EXPECT_EQ(o.Active, FlagFalse);
    EXPECT_EQ(o.NextEvent, 0);
    EXPECT_EQ(o.EventHold, 0);
}

TEST_F(Panels, AddInsertAndRemoveMoveWholeRecords)
{
    const qint16 U = UndefinedChannel;
    // In each row shown is the index of the panel to display after the edit, and U marks the new
    // panel. Removing index 4 of five panels shows index 3, because 4 no longer exists, while
    // removing index 2 keeps 2, which now holds the panel that followed. eventsAt is -1 where the
    // panel with the two events is itself removed.
    const struct {
        const char* what;
        std::function<int()> edit;
        int shown;
        QList<qint16> dests;
        int eventsAt; // the panel holding panel 2's events
    } rows[] = {
        { "add while panel 3 is shown", [] { return AddPanel(); }, 5, { 1, 2, 3, 4, 5, U }, 1 },
        { "insert before panel 1", [] { return InsertPanel(0); }, 0, { U, 1, 2, 3, 4, 5 }, 2 },
        { "insert before panel 2", [] { return InsertPanel(1); }, 1, { 1, U, 2, 3, 4, 5 }, 2 },
        { "remove panel 2", [] { return RemovePanel(1); }, 1, { 1, 3, 4, 5 }, -1 },
        { "remove a middle panel", [] { return RemovePanel(2); }, 2, { 1, 2, 4, 5 }, 1 },
        { "remove the last", [] { return RemovePanel(4); }, 3, { 1, 2, 3, 4 }, 1 },
    };
    for (const auto& r : rows) {
        // Rebuilt for each row, so the rows do not depend on one another's edits.
        SetPanels(5);
        EXPECT_EQ(r.edit(), r.shown) << r.what;
        EXPECT_EQ(Dests(), r.dests) << r.what;
        EXPECT_EQ(V.Outputs.size(), V.OutputCount) << r.what;
        EXPECT_EQ(V.PanelsChanged, FlagTrue) << r.what;
        // Checks each panel and not only the expected one, so events that were copied instead of
        // moved would show up as a second count of 2.
        for (int k = 0; k < V.OutputCount; ++k)
            EXPECT_EQ(V.Outputs[k].EventCount, k == r.eventsAt ? 2 : 0) << r.what << " panel " << k + 1;
        if (r.eventsAt >= 0) {
            EXPECT_EQ(V.Outputs[r.eventsAt].Events[1].Time, u"09:00:00"_s) << r.what;
        }
    }
}

TEST_F(Panels, AddAndInsertStopAtTheSmallViewsCapacityRemoveAtOnePanel)
{
    // A full list refuses both edits: AddPanel returns the last panel's index, InsertPanel the
    // index it was given, and neither sets PanelsChanged.
    SetPanels(PanelLimit);
    EXPECT_FALSE(CanAddPanel());
    EXPECT_EQ(AddPanel(), PanelLimit - 1);
    EXPECT_EQ(InsertPanel(3), 3);
    EXPECT_EQ(V.OutputCount, PanelLimit);
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
    // A file with more panels still loads; they can be removed.
    SetPanels(PanelLimit + 2);
    EXPECT_FALSE(CanAddPanel());
    EXPECT_TRUE(CanRemovePanel());
    // Removal is refused only at one panel, so a list over the limit can shrink step by step, here
    // from PanelLimit + 2 to PanelLimit + 1.
    RemovePanel(0);
    EXPECT_EQ(V.OutputCount, PanelLimit + 1);

    SetPanels(1);
    EXPECT_FALSE(CanRemovePanel());
    EXPECT_EQ(RemovePanel(0), 0);
    EXPECT_EQ(V.OutputCount, 1);
    EXPECT_EQ(V.Outputs.size(), 1);
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
}

TEST_F(Panels, ACountAndAListThatDisagreeAreTakenAtTheSmaller)
{
    // With three records and a count of 5, the panels are 0 to 2, so index 4 is clamped to 2.
    // AddPanel then puts the new record at index 3 and leaves count and size both at 4.
    SetPanels(3);
    V.OutputCount = 5; // two records fewer than the count says
    EXPECT_EQ(PanelCount(), 3);
    EXPECT_EQ(ClampPanel(4), 2);
    EXPECT_EQ(AddPanel(), 3);
    EXPECT_EQ(V.OutputCount, 4);
    EXPECT_EQ(V.Outputs.size(), 4);

    SetPanels(4);
    V.OutputCount = 2; // records past the count are not panels
    // Index 5 is clamped to 1, the last of the two counted panels, and the new panel goes before
    // it. The two records past the count are dropped by the edit, which is why the size ends at 3
    // and not 5.
    EXPECT_EQ(InsertPanel(5), 1);
    EXPECT_EQ(Dests(), (QList<qint16> { 1, UndefinedChannel, 2 }));
    EXPECT_EQ(V.Outputs.size(), 3);
}

TEST_F(Panels, StepsStayWithinTheList)
{
    SetPanels(5);
    const struct {
        PanelStep step;
        int from, to;
    } rows[] = {
        { PanelStep::Start, 3, 0 },
        { PanelStep::Back, 3, 2 },
        { PanelStep::Back, 0, 0 },
        { PanelStep::Forward, 3, 4 },
        { PanelStep::Forward, 4, 4 },
        { PanelStep::End, 1, 4 },
        { PanelStep::Forward, 9, 4 }, // a panel index past the list is taken as the last
        { PanelStep::Back, -2, 0 },
    };
    for (const auto& r : rows)
        EXPECT_EQ(StepPanel(r.step, r.from), r.to) << int(r.step) << " from " << r.from;
}

TEST_F(Panels, TheOutputListShowsUndefinedForOutputsItDoesNotHold)
{
    const struct {
        qint16 dest;
        int entry;
    } rows[] = { { 1, 1 }, { 8, 8 }, { 9, 0 }, { 300, 0 }, { UndefinedChannel, 0 }, { 0, 0 }, { -3, 0 } };
    // The 9 is the length of the list: Undefined at entry 0, then outputs 1 to 8. Output 8 is thus
    // the last one found, and 9 already falls back to entry 0.
    for (const auto& r : rows)
        EXPECT_EQ(OutputEntryOf(r.dest, 9), r.entry) << r.dest;
}

TEST_F(Panels, ChoosingAnOutputSwitchesMonitoringOnUndefinedLeavesIt)
{
    // Only a different output sets PanelsChanged. Choosing output 3 again on a panel switched off
    // turns Active on, yet the mark stays clear. Entry -1, nothing selected, is handled like entry
    // 0.
    const struct {
        const char* what;
        qint16 dest;
        qint16 active;
        int entry;
        qint16 destAfter, activeAfter;
        bool changed;
    } rows[] = {
        { "an output for a panel switched off", 3, FlagFalse, 5, 5, FlagTrue, true },
        { "the same output again", 3, FlagFalse, 3, 3, FlagTrue, false },
        { "undefined on a monitored panel", 3, FlagTrue, 0, UndefinedChannel, FlagTrue, true },
        { "undefined on a panel switched off", 3, FlagFalse, 0, UndefinedChannel, FlagFalse, true },
        { "no entry", 3, FlagFalse, -1, UndefinedChannel, FlagFalse, true },
    };
    for (const auto& r : rows) {
        SetPanels(3);
        // Written after SetPanels, which would otherwise overwrite the row's starting state.
        V.Outputs[1].Dest = r.dest;
        V.Outputs[1].Active = r.active;
        ChooseOutput(1, r.entry);
        EXPECT_EQ(V.Outputs[1].Dest, r.destAfter) << r.what;
        EXPECT_EQ(V.Outputs[1].Active, r.activeAfter) << r.what;
        EXPECT_EQ(V.PanelsChanged, r.changed ? FlagTrue : FlagFalse) << r.what;
    }
}

TEST_F(Panels, OptionsAndLabelsMarkTheListChangedOnlyWhenTheyChange)
{
    SetPanels(3);
    // Both calls store the value the panel already has, so the mark must stay clear.
    ChooseDisplayOption(2, DisplayDestinationLabel);
    StoreLabel(2, u"Panel 3"_s);
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
    ChooseDisplayOption(2, DisplayCustomLabel);
    EXPECT_EQ(V.Outputs[2].DisplayOptions, DisplayCustomLabel);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);
    // Cleared again, so that the next check tells of StoreLabel alone.
    V.PanelsChanged = FlagFalse;
    StoreLabel(2, u"Studio, \"B\""_s);
    EXPECT_EQ(V.Outputs[2].Label, u"Studio, \"B\""_s);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);
    // A panel that is not there takes nothing.
    V.PanelsChanged = FlagFalse;
    // With three panels, index 3 is one past the end and -1 is before the start. The third call
    // names a panel that exists but an option, 5, that is not accepted, so panel 0 keeps its 0.
    StoreLabel(3, u"x"_s);
    ChooseOutput(-1, 2);
    ChooseDisplayOption(0, 5);
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
    EXPECT_EQ(V.Outputs[0].DisplayOptions, 0);
}

} // namespace
