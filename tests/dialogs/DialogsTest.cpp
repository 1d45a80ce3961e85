// The dialog seam: one object per kind for the run, loaded on every
// opening, prepared before it is shown, deleted at shut-down.

#include "dialogs/Dialogs.h"
#include "dialogs/frmAbout.h"
#include "dialogs/WindowList.h"
#include "records/Constants.h"
#include "support/FakeDialogs.h"
#include "support/TestEnv.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using Dialogs::Kind;

namespace {

// Runs every test with one registered main window, so the window list starts with a window the
// dialogs have to leave alone.
class Seam : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // Registered before a dialog exists, so it stands first in the list and UnloadAllButFirst
        // spares it.
        WindowList::Loaded(&mainWindow);
    }
    void TearDown() override
    {
        // Taken out of the list while the widget still exists, as the member is destroyed only
        // after TearDown.
        WindowList::Unloaded(&mainWindow);
        TestEnv::TearDown();
    }
    // Answers the next showing: logs it, then closes the dialog.
    void AnswerOnce(FakeDialogs& fakes)
    {
        // The answer holds fakes by reference, so the FakeDialogs object has to outlive the
        // showing it answers.
        dialogScript.Answer([&fakes](QDialog& d) {
            fakes.log << d.objectName() + u" shown"_s;
            return int(QDialog::Rejected);
        });
    }

    QWidget mainWindow;
};

TEST_F(Seam, OneObjectPerKindLoadedOnEveryOpening)
{
    FakeDialogs fakes({ Kind::Setup, Kind::Schedule });
    QDialog* setup = Dialogs::Get(Kind::Setup);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->parentWidget(), nullptr);
    EXPECT_EQ(Dialogs::Get(Kind::Setup, &mainWindow), setup); // the owner counts when it is made
    EXPECT_EQ(setup->parentWidget(), nullptr);
    QDialog* schedule = Dialogs::Get(Kind::Schedule);
    EXPECT_NE(schedule, setup);
    EXPECT_EQ(fakes.made, 2);
    // Three loads for two objects: the second Get of Setup ran Form_Load again on the dialog
    // already made.
    EXPECT_EQ(fakes.log, (QStringList { u"Setup Form_Load"_s, u"Setup Form_Load"_s, u"Schedule Form_Load"_s }));
}

TEST_F(Seam, ShowLoadsThenActivates)
{
    FakeDialogs fakes({ Kind::Shows });
    // One answer serves one showing, hence two for the two calls of Show.
    AnswerOnce(fakes);
    AnswerOnce(fakes);
    EXPECT_TRUE(Dialogs::Show(Kind::Shows));
    EXPECT_TRUE(Dialogs::Show(Kind::Shows));
    const QStringList once { u"Shows Form_Load"_s, u"Shows Form_Activate"_s, u"Shows shown"_s };
    EXPECT_EQ(fakes.log, once + once);
    EXPECT_EQ(fakes.made, 1);
}

TEST_F(Seam, AKindWithoutDialogShowsNothing)
{
    // With an empty list even About gives null, although Get makes the real form when no fakes
    // stand in, as in the last test.
    FakeDialogs fakes(QList<Kind> {});
    for (const Kind kind : { Kind::Setup, Kind::Shows, Kind::Schedule, Kind::SilenceDetect, Kind::About }) {
        EXPECT_EQ(Dialogs::Get(kind), nullptr) << KindName(kind).toStdString();
        EXPECT_FALSE(Dialogs::Show(kind)) << KindName(kind).toStdString();
    }
    EXPECT_EQ(Dialogs::PrepareSilenceDetect(3), nullptr);
    EXPECT_TRUE(dialogScript.shown.isEmpty());
    // A failed Get must not leave an entry in the window list.
    EXPECT_EQ(WindowList::All(), QList<QWidget*> { &mainWindow });
}

TEST_F(Seam, SilenceDetectIsLoadedThenPrepared)
{
    FakeDialogs fakes({ Kind::SilenceDetect });
    // 0 is an ordinary output here and has to arrive unchanged, just as 11 and UndefinedChannel
    // do.
    for (const qint16 output : { qint16(11), qint16(0), UndefinedChannel }) {
        fakes.log.clear();
        QDialog* d = Dialogs::PrepareSilenceDetect(output);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(fakes.log,
            (QStringList { u"SilenceDetect Form_Load"_s,
                u"SilenceDetect UpdateSilenceDetectConfig "_s + QString::number(output) }));
        EXPECT_FALSE(d->isVisible()); // shown by the opener, after this
    }
}

TEST_F(Seam, ShutDownDeletesTheDialogsAndTheNextOpeningMakesThemAnew)
{
    FakeDialogs fakes({ Kind::Setup, Kind::Shows });
    // A QPointer turns null when its object is destroyed, so the checks below tell deletion from
    // mere hiding.
    QPointer<QDialog> setup = Dialogs::Get(Kind::Setup);
    QPointer<QDialog> shows = Dialogs::Get(Kind::Shows);
    EXPECT_EQ(WindowList::All(), (QList<QWidget*> { &mainWindow, setup.data(), shows.data() }));
    WindowList::UnloadAllButFirst();
    EXPECT_TRUE(setup.isNull());
    EXPECT_TRUE(shows.isNull());
    EXPECT_NE(Dialogs::Get(Kind::Setup), nullptr);
    // Two made before the shut-down and one after it, since only Setup is asked for again.
    EXPECT_EQ(fakes.made, 3);
}

TEST_F(Seam, TheInformationBoxIsMadeWithItsOwner)
{
    QPointer<QDialog> about = Dialogs::Get(Kind::About, &mainWindow);
    ASSERT_NE(qobject_cast<frmAbout*>(about.data()), nullptr);
    EXPECT_EQ(about->parentWidget(), &mainWindow);
    EXPECT_EQ(Dialogs::Get(Kind::About, &mainWindow), about.data());
    // Reset has to delete the box itself: its owner is still alive, so Qt's parent clean-up has
    // not run yet.
    Dialogs::Reset(); // forgets and deletes it
    EXPECT_TRUE(about.isNull());
}

} // namespace
