/*
 * Checks that ActivityView shows the right rows and leaves no stale pixels as rows come, go or
 * change. Messages adds rows through DisplayMessage, Settle waits until the view has taken them
 * in, and SameAsFreshDrawing compares the screen with a full repaint. The row list is shared by
 * the whole program, so it is emptied before and after a test.
 */
#include "monitor/ActivityView.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/FakeSwitcher.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace {

class Activity : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        ActivityRows().setStringList({});
        V.MaxDisplay = 30;
        window.resize(500, 300);
        // The window is the parent and deletes the view.
        view = new ActivityView(&ActivityRows(), &window);
        view->setGeometry(10, 10, 480, 200);
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ActivityRows().setStringList({});
        TestEnv::TearDown();
    }
    // The rows that arrived are taken in and drawn.
    void Settle()
    {
        // The timer runs while rows wait to be taken in, so its stopping marks the end of the
        // update.
        QTimer* refresh = Control<QTimer>(view, "tmrRefresh");
        EXPECT_TRUE(WaitFor([refresh] { return !refresh->isActive(); }, 1000));
        QApplication::processEvents();
    }
    // What the screen shows of the view, as drawn step by step.
    QImage OnScreen()
    {
        QApplication::processEvents();
        const QPoint at = view->viewport()->mapTo(&window, QPoint(0, 0));
        // Takes the pixels really on the screen. Grabbing the widget would draw it anew and hide
        // leftovers of a partial update.
        return window.screen()->grabWindow(window.winId(), at.x(), at.y(), view->viewport()->width(),
                                          view->viewport()->height()).toImage();
    }
    // The picture as drawn step by step equals one drawn whole.
    bool SameAsFreshDrawing()
    {
        const QImage stepwise = OnScreen();
        // Marks the whole viewport for repainting, which happens when the next OnScreen handles
        // events.
        view->viewport()->update();
        return stepwise == OnScreen();
    }
    // Counts whole rows; a row cut off at the bottom is left out.
    int Visible() const { return view->viewport()->height() / view->RowHeight(); }
    void Messages(int n, const QString& text = QStringLiteral("message %1"))
    {
        // The number runs on across calls, so texts stay distinct and sent is the total so far.
        for (int i = 0; i < n; ++i)
            DisplayMessage(text.arg(sent++));
    }

    QWidget window;
    ActivityView* view = nullptr;
    int sent = 0;
};

// Bursts of rows between two takes, from one row to more than a page.
TEST_F(Activity, EachBurstEndsWithTheNewestRowInView)
{
    const int visible = Visible();
    ASSERT_GT(visible, 3);
    // Covers bursts just below, at and above a page. The 45 exceeds MaxDisplay, so none of the
    // earlier rows remains.
    for (const int burst : { 1, 1, 2, visible - 1, 1, visible, visible + 3, 1, 45, 3 }) {
        Messages(burst);
        Settle();
        const int rows = ActivityRows().rowCount();
        EXPECT_EQ(rows, qMin(sent, 30)) << burst;
        EXPECT_EQ(view->FirstVisibleRow(), qMax(0, rows - visible)) << burst;
        EXPECT_EQ(view->verticalScrollBar()->maximum(), qMax(0, rows - visible)) << burst;
        EXPECT_TRUE(SameAsFreshDrawing()) << burst << " after " << sent;
    }
}

TEST_F(Activity, AListShorterThanTheViewMovesUpAsItsOldestRowGoes)
{
    V.MaxDisplay = 4;
    // The totals are 1, 4, 5, 7, 11, 12 and 21: from the third burst on old rows drop out while
    // the scroll position stays 0.
    for (const int burst : { 1, 3, 1, 2, 4, 1, 9 }) {
        Messages(burst);
        Settle();
        EXPECT_EQ(ActivityRows().rowCount(), qMin(sent, 4)) << burst;
        EXPECT_EQ(view->FirstVisibleRow(), 0) << burst;
        EXPECT_TRUE(SameAsFreshDrawing()) << burst << " after " << sent;
    }
}

TEST_F(Activity, RowsAddedWhileHiddenAreMovedRightAfterwards)
{
    view->hide();  // as in the Large view
    // Long lines first, so that remains of them would show beside the short ones that follow.
    Messages(20, QStringLiteral("a much longer message while the list is hidden %1"));
    Settle();
    view->show();
    // Together with the 20 hidden rows these make 31, so the last burst also pushes out the oldest
    // row.
    for (const int burst : { 1, 1, 2, 1, 5, 1 }) {
        Messages(burst, QStringLiteral("short %1"));
        Settle();
        EXPECT_TRUE(SameAsFreshDrawing()) << sent;
    }
}

TEST_F(Activity, NewRowBringsAScrolledBackListToTheNewest)
{
    Messages(30);
    Settle();
    // The second position is one row above the bottom, which is 30 - Visible().
    for (const int back : { 5, 29 - Visible() }) {
        view->verticalScrollBar()->setValue(back);
        // Draws the scrolled-back picture first, so the new row has to move on from it.
        OnScreen();
        Messages(1);  // the oldest row goes, the new one is shown
        Settle();
        EXPECT_EQ(view->FirstVisibleRow(), 30 - Visible()) << back;
        EXPECT_TRUE(SameAsFreshDrawing()) << back;
    }
}

TEST_F(Activity, ScrollingByHandAfterRowsArrivedShowsTheRightRows)
{
    for (const int burst : { 1, 1, 1, 12, 30 }) {
        Messages(burst);
        Settle();
    }
    const int bottom = 30 - Visible();
    // Mixes steps of one row with long jumps, as both must leave a right picture.
    for (const int to : { 6, 7, 0, bottom, bottom - 1 }) {
        view->verticalScrollBar()->setValue(to);
        EXPECT_TRUE(SameAsFreshDrawing()) << to;
    }
}

TEST_F(Activity, ScrolledBackListStaysWhileRowsGoFromTheTop)
{
    Messages(30);
    Settle();
    view->verticalScrollBar()->setValue(6);
    OnScreen();
    // With two rows gone above, position 6 becomes 4 and the same lines stay in view.
    ActivityRows().removeRows(0, 2);  // no new row: the picture stays
    Settle();
    EXPECT_EQ(view->FirstVisibleRow(), 4);
    EXPECT_TRUE(SameAsFreshDrawing());
}

TEST_F(Activity, ALineChangedInPlaceIsDrawnAnew)
{
    Messages(30);
    Settle();
    // The second row in view, so the change must show on the screen.
    const int row = 30 - Visible() + 1;
    ActivityRows().setData(ActivityRows().index(row), QStringLiteral("changed in place"));
    Settle();
    EXPECT_TRUE(SameAsFreshDrawing());
    const QImage changed = OnScreen();
    // Exactly 30 messages were sent and none dropped, so row r held "message r"; this puts the old
    // text back.
    ActivityRows().setData(ActivityRows().index(row), QStringLiteral("message %1").arg(row));
    Settle();
    EXPECT_NE(OnScreen(), changed);
}

TEST_F(Activity, ANewFontDrawsTheLinesAnew)
{
    Messages(30);
    Settle();
    // Draws the lines in the old font before the change, so that anything kept from that drawing
    // could show up.
    OnScreen();
    const QFont bigger(view->font().family(), view->font().pointSize() + 3);
    view->setFont(bigger);
    Settle();
    // A view that never had the old font serves as the model.
    ActivityView fresh(&ActivityRows(), &window);
    fresh.setFont(bigger);
    fresh.setGeometry(view->geometry());
    fresh.show();
    fresh.verticalScrollBar()->setValue(view->FirstVisibleRow());
    // The larger font makes rows higher, so Visible() is smaller now and the view must have moved
    // to keep the newest row in sight.
    EXPECT_EQ(view->FirstVisibleRow(), 30 - Visible());
    // Both are rendered directly, because the new view lies over the old one in the window and
    // would hide it on the screen.
    EXPECT_EQ(view->viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
}

} // namespace
