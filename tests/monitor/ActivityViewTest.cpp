#include "monitor/ActivityView.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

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
        V.MaxDisplay = 30;
        window.resize(500, 300);
        view = new ActivityView(&ActivityRows(), &window);
        view->setGeometry(10, 10, 480, 200);
        window.show();
        QApplication::processEvents();
    }
    // What the screen shows of the view, as drawn step by step.
    QImage OnScreen()
    {
        QApplication::processEvents();
        const QPoint at = view->viewport()->mapTo(&window, QPoint(0, 0));
        return window.screen()->grabWindow(window.winId(), at.x(), at.y(), view->viewport()->width(),
                                          view->viewport()->height()).toImage();
    }
    int Visible() const { return view->viewport()->height() / view->RowHeight(); }

    QWidget window;
    ActivityView* view = nullptr;
};

TEST_F(Activity, NewestRowStaysInView)
{
    for (int i = 0; i < 45; ++i) {
        DisplayMessage(QStringLiteral("message %1").arg(i));
        const int rows = ActivityRows().rowCount();
        EXPECT_EQ(view->FirstVisibleRow(), qMax(0, rows - Visible())) << i;
    }
    EXPECT_EQ(ActivityRows().rowCount(), 30);
}

TEST_F(Activity, MovedPictureEqualsAFreshDrawing)
{
    for (int i = 0; i < 40; ++i) {
        DisplayMessage(QStringLiteral("message %1").arg(i));
        if (i % 7 == 0 || i > 35) {
            const QImage stepwise = OnScreen();
            view->viewport()->update();
            EXPECT_EQ(stepwise, OnScreen()) << i;
        }
    }
}

TEST_F(Activity, RowsAddedWhileHiddenAreMovedRightAfterwards)
{
    view->hide();  // as in the Large view
    for (int i = 0; i < 20; ++i)
        DisplayMessage(QStringLiteral("a much longer message while the list is hidden %1").arg(i));
    view->show();
    for (int i = 0; i < 15; ++i) {
        DisplayMessage(QStringLiteral("short %1").arg(i));
        const QImage stepwise = OnScreen();
        view->viewport()->update();
        EXPECT_EQ(stepwise, OnScreen()) << i;
    }
}

TEST_F(Activity, NewRowBringsAScrolledBackListToTheNewest)
{
    for (int i = 0; i < 30; ++i)
        DisplayMessage(QStringLiteral("message %1").arg(i));
    view->verticalScrollBar()->setValue(5);
    OnScreen();
    DisplayMessage(QStringLiteral("one more"));  // the oldest row goes, the new one is shown
    EXPECT_EQ(view->FirstVisibleRow(), 30 - Visible());
    const QImage stepwise = OnScreen();
    view->viewport()->update();
    EXPECT_EQ(stepwise, OnScreen());
}

} // namespace
