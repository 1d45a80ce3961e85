// An event entered in the schedule editor over a loaded main window: it
// reaches ZALEvents.dat, the output's plan follows it, and its take goes
// over loopback TCP to the simulated switcher at its second.

#include "dialogs/frmSchedule.h"
#include "dialogs/Modal.h"
#include "EventBytes.h"
#include "LoopbackFixture.h"
#include "records/Clock.h"
#include "records/EventsFile.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/Input.h"
#include "support/WindowProbe.h"
#include "watch/Schedule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

class ScheduleEditorEndToEnd : public LoopbackFixture {
protected:
    ScheduleEditorEndToEnd()
        : LoopbackFixture(8, 8, 4)
    {
    }
};

TEST_F(ScheduleEditorEndToEnd, ASavedEventIsWrittenPlannedAndTaken)
{
    const QDateTime start(QDate(2026, 12, 18), QTime(19, 25, 54)); // a Friday
    const QDateTime due = start.addSecs(3);
    constexpr quint8 Friday = 1 << 4;
    const QByteArray earlier = EventBytes(1, "19:00:00", Friday, true, false, 16383, "None");
    peer.OutputNames[5] = u"STUDIO B"_s;
    WriteConfig(peer.Port(), { 3, 6 });
    WriteFile(u"ZALEvents.dat"_s, EventsFileOf({ earlier }));
    SetNow(start); // the clock stands still while the operator edits
    Start([] { return LinkReady() && V.OutputAlphas.value(5) == u"STUDIO B"_s; });
    ASSERT_EQ(V.Outputs[1].EventCount, 1);
    ASSERT_EQ(V.Outputs[1].NextEvent, 0); // next week's 19:00, the only event

    // The operator right-clicks panel 2; "Configure Schedule" opens the editor.
    int popups = 0;
    w->PopupMenuShown = [&popups](QMenu&, const QPoint&) { ++popups; };
    MouseUp(SmallPanelOf(w.get(), 1).frDisplay, Qt::RightButton);
    ASSERT_EQ(popups, 1);
    ASSERT_EQ(V.SelectedOutput, 1);

    dialogScript.AnswerAs<frmSchedule>([](frmSchedule& d) {
        EXPECT_EQ(d.windowTitle(), u"Scheduling for [0006]STUDIO B"_s);
        Element<QPushButton>(&d, "cmdAuto", 0)->click();
        auto* time = Control<QLineEdit>(&d, "txtAutoTime");
        time->clear();
        Type(time, u"192557"_s);
        Element<QRadioButton>(&d, "optAutoActive", 1)->click();
        Element<QRadioButton>(&d, "optDisplay", 0)->click();
        for (int k = 0; k < 7; ++k)
            Element<QCheckBox>(&d, "chkAutoDay", k)->setChecked(k == 4);
        Control<QCheckBox>(&d, "chkConnect")->click();
        auto* source = Control<QComboBox>(&d, "cmbAutoSource");
        source->lineEdit()->selectAll();
        Type(source, u"3"_s);
        Key(source, Qt::Key_Return, u"\r"_s);
        EXPECT_EQ(source->currentIndex(), 3);
        Element<QPushButton>(&d, "cmdAuto", 4)->click();
        Control<QPushButton>(&d, "cmdOk")->click();
        return d.result();
    });
    Control<QAction>(w.get(), "mnuSchedule")->trigger();
    EXPECT_EQ(dialogScript.shown.size(), 1);
    EXPECT_EQ(V.ConfigChanged, FlagFalse);

    // New started from the event shown, so the label came along.
    EXPECT_EQ(QString::fromLatin1(ReadFile(u"ZALEvents.dat"_s).toHex(' ')),
        QString::fromLatin1(
            EventsFileOf({ earlier, EventBytes(1, "19:25:57", Friday, true, true, 3, "None") }).toHex(' ')));
    EXPECT_EQ(V.Outputs[1].EventCount, 2);
    EXPECT_EQ(V.Outputs[1].NextEvent, 1);

    peer.Clear();
    RunClockUntil(start, due);
    ASSERT_TRUE(WaitFor([this] { return !peer.MessagesOf(0xFE).isEmpty(); }, 8000));
    using namespace SwitcherFrames;
    EXPECT_EQ(peer.MessagesOf(0xFE),
        QList<QByteArray> { Frame(0xFE, Pair(4) + Pair(2) + Pair(5)) }); // input 3 to output 6
    EXPECT_EQ(V.CurrentTime, due.time());
    EXPECT_EQ(RowsWith(u"STUDIO B [0006] Monitoring enabled."_s), 1);
    EXPECT_TRUE(WaitFor([] { return V.Crosspoints[5].Sources[0] == 2; })); // the switcher reports the take
    EXPECT_EQ(V.Outputs[1].NextEvent, 0); // next week's 19:00
}

} // namespace
