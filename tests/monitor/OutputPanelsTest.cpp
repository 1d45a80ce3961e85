/*
 * Checks where panels and window controls sit, how many panels exist after the output list grows
 * or shrinks, and what the view toggle shows and hides. SetOutputs drives creation and removal,
 * mnuToggle_Click switches between the Normal and the large view, and V.WideLayout, V.LargeView
 * and V.DisplaysLoaded carry the state between those calls. Expected positions are written in
 * twips and converted by TwRect. Several tests run through a sequence of counts in which a step
 * starts from the window the step before left.
 */
#include "dialogs/Twips.h"
#include "monitor/ActivityView.h"
#include "monitor/Lamp.h"
#include "PanelFixture.h"
#include "support/WindowProbe.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Stands outside the anonymous namespace because PanelFixture.h declares it and
// OutputLabelsTest.cpp uses it too.
QRect TwRect(int left, int top, int width, int height)
{
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

namespace {

class Panels : public PanelFixture { };

// The expected top left corner, in twips, of the panel with index k, counted from 0.
struct Place {
    int k, left, top;
};

TEST_F(Panels, SmallPanelGeometry)
{
    SetOutputs(128);
    // Small panels stand 32 to a row, 400 twips apart, with rows 960 apart. Panel 100 is column 4
    // of row 3: 1080 + 4 * 400 = 2680 and 240 + 3 * 960 = 3120.
    const Place table[] = {
        { 0, 1080, 240 },
        { 1, 1480, 240 },
        { 31, 13480, 240 },
        { 32, 1080, 1200 },
        { 100, 2680, 3120 },
        { 127, 13480, 3120 },
    };
    ASSERT_EQ(Elements(w, "frDisplay"), 128);
    for (const Place& p : table) {
        const SmallPanelView s = SmallPanelOf(w, p.k);
        EXPECT_EQ(s.frDisplay->geometry(), TwRect(p.left, p.top, 375, 615)) << p.k;
        // Geometry is relative to the parent, so the parents are checked along with the numbers:
        // the frame lies in the central widget, the lamp in its frame.
        EXPECT_EQ(s.frDisplay->parentWidget(), w->centralWidget()) << p.k;
        EXPECT_EQ(s.shStatus->geometry(), TwRect(75, 405, 195, 135)) << p.k;
        EXPECT_EQ(s.shStatus->parentWidget(), s.frDisplay) << p.k;
        EXPECT_EQ(s.lblChanNumber->parentWidget(), s.frDisplay) << p.k;
        EXPECT_EQ(s.shStatus->FillColor(), LampGrey) << p.k;
        EXPECT_TRUE(s.frDisplay->isVisible()) << p.k;
    }
}

TEST_F(Panels, LargePanelGeometry)
{
    SetOutputs(132);
    // Large panels stand 12 to a row, 1600 twips apart, with rows 1200 apart. Panel 65 is column 5
    // of row 5: 1080 + 5 * 1600 = 9080 and 240 + 5 * 1200 = 6240.
    const Place table[] = {
        { 0, 1080, 240 },
        { 11, 18680, 240 },
        { 12, 1080, 1440 },
        { 65, 9080, 6240 },
        { 131, 18680, 12240 },
    };
    ASSERT_EQ(Elements(w, "frAltDisplay"), 132);
    for (const Place& p : table) {
        const LargePanelView l = LargePanelOf(w, p.k);
        EXPECT_EQ(l.frAltDisplay->geometry(), TwRect(p.left, p.top, 1500, 1200)) << p.k;
        EXPECT_EQ(l.lblAltChanLabel->geometry(), TwRect(120, 600, 1305, 255)) << p.k;
        EXPECT_EQ(l.lblAltChanNumber->geometry(), TwRect(120, 840, 1305, 255)) << p.k;
        EXPECT_EQ(l.shAltStatus->geometry(), TwRect(480, 240, 315, 255)) << p.k;
        EXPECT_EQ(l.shAltStatus->parentWidget(), l.frAltDisplay) << p.k;
        EXPECT_TRUE(l.frAltDisplay->isHidden()) << p.k; // the Normal view is shown
    }
}

TEST_F(Panels, NumberLabels)
{
    SetOutputs(102);
    struct Case {
        bool large;
        int k;
        const char* text;
        int left, width;
    };
    // Small labels move left from index 101 on, not at the first three-digit number: "100" and
    // "101" still stand at 80. Large labels move at index 9, with the first two-digit number, and
    // do not move again at "102".
    const Case table[] = {
        { false, 0, "01", 80, 360 },
        { false, 8, "09", 80, 360 },
        { false, 99, "100", 80, 360 },
        { false, 100, "101", 80, 360 },
        { false, 101, "102", 20, 360 },
        { true, 0, "01", 120, 300 },
        { true, 8, "09", 120, 300 },
        { true, 9, "10", 80, 300 },
        { true, 101, "102", 80, 300 },
    };
    for (const Case& c : table) {
        QLabel* l = c.large ? LargePanelOf(w, c.k).lblAltNum : SmallPanelOf(w, c.k).lblChanNumber;
        EXPECT_EQ(l->text(), QString::fromLatin1(c.text)) << c.k;
        EXPECT_EQ(l->geometry(), TwRect(c.left, c.large ? 240 : 120, c.width, 255)) << c.k;
    }
}

TEST_F(Panels, OneOutputCreatesNothing)
{
    // The loaded window already has panel 0. The same pointer afterwards proves that it was reused
    // and not built anew.
    QFrame* frame = SmallPanelOf(w, 0).frDisplay;
    SetOutputs(1);
    EXPECT_EQ(Elements(w, "frDisplay"), 1);
    EXPECT_EQ(Elements(w, "frAltDisplay"), 1);
    EXPECT_EQ(SmallPanelOf(w, 0).frDisplay, frame);
    EXPECT_EQ(V.DisplaysLoaded, 1);
}

TEST_F(Panels, SecondRowShowsItsCaption)
{
    SetOutputs(32);
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 1)->isHidden());
    SetOutputs(33);
    EXPECT_EQ(SmallPanelOf(w, 32).frDisplay->geometry(), TwRect(1080, 1200, 375, 615));
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 1)->isVisible());
    // A caption stands 360 twips below the top of its row: 1200 + 360 = 1560.
    EXPECT_EQ(Element<QLabel>(w, "lblStatus", 1)->geometry(), TwRect(240, 1560, 615, 240));
}

// Expected twips of one layout. Height comes before width, the reverse of QSize; alarm, lamp and
// cancel are left edges.
struct Geometry {
    int height, width, alarm, lamp, cancel, listTop, listHeight, listWidth;
};
const Geometry NormalGeometry { 11055, 15525, 14180, 14220, 14040, 2160, 7695, 15015 };
// The list starts at 4036 to clear the fourth row of small panels, which ends at 3120 + 615 =
// 3735. The cancel button at 20290 clears the last large column, which ends at 18680 + 1500 =
// 20180.
const Geometry WideGeometry { 14630, 21675, 20430, 20470, 20290, 4036, 9295, 21165 };

// The tops and sizes written out here are the same in both layouts. A failure is reported at a
// line in this helper, so where tells which step called it.
void ExpectGeometry(const frmMain& w, const Geometry& g, const char* where)
{
    EXPECT_EQ(w.size(), QSize(Tw(g.width), Tw(g.height))) << where;
    EXPECT_EQ(Control<QLabel>(&w, "lblAlarm")->geometry(), TwRect(g.alarm, 360, 855, 255)) << where;
    EXPECT_EQ(Control<Lamp>(&w, "shAlarm")->geometry(), TwRect(g.lamp, 720, 315, 255)) << where;
    EXPECT_EQ(Control<QPushButton>(&w, "cmdCancel")->geometry(), TwRect(g.cancel, 1200, 735, 375)) << where;
    EXPECT_EQ(Control<ActivityView>(&w, "lstDisplay")->geometry(), TwRect(120, g.listTop, g.listWidth, g.listHeight)) << where;
}

TEST_F(Panels, WindowGeometryOfBothLayouts)
{
    ExpectGeometry(*w, NormalGeometry, "start");
    // SetFormSize takes the layout from V.WideLayout, so the flag is set before the call.
    V.WideLayout = 1;
    w->SetFormSize();
    ExpectGeometry(*w, WideGeometry, "wide");
    V.WideLayout = 0;
    w->SetFormSize();
    ExpectGeometry(*w, NormalGeometry, "normal again");
}

TEST_F(Panels, ToggleBetweenViews)
{
    struct Case {
        int outputs;
        const Geometry& normal;
    };
    // The counts rise on purpose: a shorter list does not shrink the window by itself, so a narrow
    // case after the wide one would start with the wrong geometry.
    const Case table[] = { { 1, NormalGeometry }, { 50, NormalGeometry }, { 70, WideGeometry } };
    for (const Case& c : table) {
        SetOutputs(c.outputs);
        const int last = c.outputs - 1;
        ExpectGeometry(*w, c.normal, "normal view");
        w->mnuToggle_Click();
        EXPECT_EQ(V.LargeView, FlagTrue);
        // The large view needs the wide window whatever the count, even for one output.
        EXPECT_EQ(V.WideLayout, 1);
        ExpectGeometry(*w, WideGeometry, "large view");
        EXPECT_TRUE(Control<ActivityView>(w, "lstDisplay")->isHidden());
        EXPECT_TRUE(SmallPanelOf(w, last).frDisplay->isHidden());
        EXPECT_TRUE(LargePanelOf(w, last).frAltDisplay->isVisible());
        for (QLabel* l : RowCaptionsOf(w))
            EXPECT_TRUE(l->isHidden());
        w->mnuToggle_Click();
        EXPECT_EQ(V.LargeView, FlagFalse);
        ExpectGeometry(*w, c.normal, "normal view again");
        EXPECT_TRUE(Control<ActivityView>(w, "lstDisplay")->isVisible());
        EXPECT_TRUE(SmallPanelOf(w, last).frDisplay->isVisible());
        EXPECT_TRUE(LargePanelOf(w, last).frAltDisplay->isHidden());
        EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 0)->isVisible());
        EXPECT_EQ(Element<QLabel>(w, "lblStatus", 1)->isVisible(), c.outputs > 32);
        EXPECT_EQ(Element<QLabel>(w, "lblStatus", 3)->isVisible(), c.outputs > 64);
    }
    SetOutputs(50); // a removal leaves the window as it is; the next toggle back applies the rule
    ExpectGeometry(*w, WideGeometry, "after the removal");
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 3)->isHidden());
    w->mnuToggle_Click();
    w->mnuToggle_Click();
    ExpectGeometry(*w, NormalGeometry, "toggled back with 50");
}

TEST_F(Panels, PanelsCreatedInLargeViewFollowIt)
{
    // Panel 19 does not exist yet at the toggle, so it must take its visibility from the current
    // view when it is created.
    w->mnuToggle_Click();
    SetOutputs(20);
    EXPECT_TRUE(SmallPanelOf(w, 19).frDisplay->isHidden());
    EXPECT_TRUE(LargePanelOf(w, 19).frAltDisplay->isVisible());
    w->mnuToggle_Click();
    EXPECT_TRUE(SmallPanelOf(w, 19).frDisplay->isVisible());
    EXPECT_TRUE(LargePanelOf(w, 19).frAltDisplay->isHidden());
}

TEST_F(Panels, SurplusPanelsRemovedAfterTheListShrinks)
{
    SetOutputs(40);
    const QSize size = w->size();
    SetOutputs(30);
    EXPECT_EQ(V.DisplaysLoaded, 30);
    EXPECT_EQ(Elements(w, "frDisplay"), 30);
    EXPECT_EQ(Elements(w, "frAltDisplay"), 30);
    for (const char* name : { "frDisplay", "lblChanNumber", "shStatus", "frAltDisplay", "lblAltNum",
             "lblAltChanLabel", "lblAltChanNumber", "shAltStatus" }) {
        // Panel 29 is the last that stays. The removed widgets must be gone at once: one merely
        // queued with deleteLater would still be found here, as no event loop has run.
        EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name) + QStringLiteral("29")), nullptr) << name;
        for (int k = 30; k < 40; ++k)
            EXPECT_EQ(w->findChild<QWidget*>(QString::fromLatin1(name) + QString::number(k)), nullptr)
                << name << k;
    }
    EXPECT_EQ(w->size(), size);
    SetOutputs(35); // and grown again from where it stands
    // Index 34 is column 2 of the second row, so new panels continue the grid from the 30 that
    // were left.
    EXPECT_EQ(SmallPanelOf(w, 34).frDisplay->geometry(), TwRect(1080 + 400 * 2, 1200, 375, 615));
    EXPECT_EQ(SmallPanelOf(w, 34).lblChanNumber->text(), QStringLiteral("35"));
}

TEST_F(Panels, MoreOutputsThanPanelsKeepThePanelsThatExist)
{
    // 140 exceeds both limits, 128 small and 132 large panels. DisplaysLoaded still follows the
    // list, so it cannot be taken as the number of panels that exist.
    SetOutputs(140);
    EXPECT_EQ(V.DisplaysLoaded, 140);
    EXPECT_EQ(Elements(w, "frDisplay"), 128);
    EXPECT_EQ(Elements(w, "frAltDisplay"), 132);
    EXPECT_TRUE(ReadFile(QStringLiteral("Errorlog.txt")).contains("Error Updating Outputs"));
    EXPECT_EQ(SmallPanelOf(w, 127).frDisplay->toolTip(), QStringLiteral("Out 0128    [0128]"));
    EXPECT_EQ(LargePanelOf(w, 131).lblAltChanLabel->text(), QStringLiteral("Out 0132"));
    EXPECT_EQ(Element<QLabel>(w, "lblStatus", 3)->isVisible(), true);

    w->mnuToggle_Click();
    ExpectGeometry(*w, WideGeometry, "large view");
    EXPECT_TRUE(SmallPanelOf(w, 127).frDisplay->isHidden());
    EXPECT_TRUE(LargePanelOf(w, 131).frAltDisplay->isVisible());
    w->mnuToggle_Click();
    EXPECT_TRUE(SmallPanelOf(w, 127).frDisplay->isVisible());
    EXPECT_TRUE(LargePanelOf(w, 131).frAltDisplay->isHidden());

    // 130 lies between the limits: the small panels stay at 128 while the large ones drop from 132
    // to 130. Growing to 133 then creates two large panels again and stops at the limit.
    SetOutputs(130);
    EXPECT_EQ(V.DisplaysLoaded, 130);
    EXPECT_EQ(Elements(w, "frDisplay"), 128);
    EXPECT_EQ(Elements(w, "frAltDisplay"), 130);
    SetOutputs(133);
    EXPECT_EQ(Elements(w, "frAltDisplay"), 132);
    EXPECT_EQ(LargePanelOf(w, 131).lblAltNum->text(), QStringLiteral("132"));
}

} // namespace
