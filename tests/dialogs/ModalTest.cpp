// The modal seam: activation on every showing, scripted dialogs and message
// boxes, and the real modal loop when no test answers.

#include "dialogs/Modal.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;

namespace {

// Drives Modal's Exec, Ask, Tell and Box and checks both the answers they return and the record
// kept of what was shown. The fixture's dialogScript and boxScript hold queued answers, and a test
// must queue them before the call that consumes them. CountingDialog shows through its counter how
// often the seam called Form_Activate. The last test calls Modal::Reset first, so timers queued
// ahead of each blocking call have to do the answering from inside the modal loop.
class CountingDialog : public QDialog, public Modal::Activated {
public:
    explicit CountingDialog(QWidget* owner = nullptr)
        : QDialog(owner)
    {
        setObjectName(u"counting"_s);
    }
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

// Presses button on the message box that runs modally next; hides any box
// still open after a while (while guard lives), so a fault cannot hang the test.
void PressOnNextBox(QObject* guard, QMessageBox::StandardButton button, Modal::BoxRequest& seen)
{
    // A zero timer fires only once an event loop runs, which is inside the box's own loop, so this
    // function must be called before the call that blocks. The caller's seen is captured by
    // reference and must still exist at that time.
    QTimer::singleShot(0, guard, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The box is recorded before the click, because the click closes it and ends the modal
        // call.
        seen = { box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
        // button() gives null when the box does not offer the wanted button; the box then stays
        // open until the second timer hides it.
        if (QAbstractButton* b = box->button(button))
            b->click();
    });
    QTimer::singleShot(3000, guard, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->hide();
    });
}

using ModalSeam = TestEnv;

TEST_F(ModalSeam, EveryShowingActivatesBeforeTheAnswer)
{
    QWidget owner;
    auto* dialog = new CountingDialog(&owner);
    dialog->setWindowTitle(u"Counting"_s);
    // Queues three answers, one for each Exec below. Each captures its k by value, so answer 2
    // expects activations to be 2 and returns Accepted, while 1 and 3 return Rejected.
    for (int k = 1; k <= 3; ++k)
        dialogScript.AnswerAs<CountingDialog>([k](CountingDialog& d) {
            EXPECT_EQ(d.activations, k);
            EXPECT_TRUE(d.isVisible());
            return k == 2 ? QDialog::Accepted : QDialog::Rejected;
        });
    EXPECT_EQ(Modal::Exec(*dialog), QDialog::Rejected);
    EXPECT_EQ(Modal::Exec(*dialog), QDialog::Accepted);
    EXPECT_EQ(Modal::Exec(*dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    // Stops the test here if a showing is missing, since the checks below index the list.
    ASSERT_EQ(dialogScript.shown.size(), 3);
    EXPECT_EQ(dialogScript.shown[0].Name, u"counting"_s);
    EXPECT_EQ(dialogScript.shown[0].Title, u"Counting"_s);
    EXPECT_EQ(dialogScript.shown[0].Owner, &owner);
}

TEST_F(ModalSeam, UnansweredDialogFailsAndIsRejected)
{
    QDialog plain;
    plain.setObjectName(u"frmSetup"_s);
    // Starts at -1, which is neither Accepted nor Rejected, so the checks prove that Exec returned
    // a value even though it reported a failure.
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = Modal::Exec(plain), "Unanswered dialog frmSetup");
    EXPECT_EQ(result, QDialog::Rejected);

    // This answer would accept, but plain is not a CountingDialog. The result must therefore still
    // be Rejected, which shows that an answer for another type is not applied.
    dialogScript.AnswerAs<CountingDialog>([](CountingDialog&) { return QDialog::Accepted; });
    EXPECT_NONFATAL_FAILURE(result = Modal::Exec(plain), "Dialog of another type shown: frmSetup");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(ModalSeam, UnscriptedBoxFailsWithTitleAndTextAndMeansNo)
{
    // Starts as true, so the false checked below can only come from Ask.
    bool yes = true;
    EXPECT_NONFATAL_FAILURE(yes = Modal::Ask(nullptr, QMessageBox::Critical, u"Save Changes?"_s,
                                u"Do you wish to Save these changes?"_s),
        "Unscripted message box \"Save Changes?\": Do you wish to Save these changes?");
    EXPECT_FALSE(yes);
}

TEST_F(ModalSeam, ScriptedBoxesAreAnsweredInOrderAndRecorded)
{
    // Two entries share a title and differ in their answer, so only their order decides which call
    // gets Yes and which gets No.
    boxScript.Expect(u"Save Changes?"_s, QMessageBox::Yes);
    boxScript.Expect(u"Save Changes?"_s, QMessageBox::No);
    boxScript.Expect(u"Entry Error"_s);
    EXPECT_TRUE(Modal::Ask(nullptr, QMessageBox::Critical, u"Save Changes?"_s, u"first"_s));
    EXPECT_FALSE(Modal::Ask(nullptr, QMessageBox::NoIcon, u"Save Changes?"_s, u"second"_s));
    Modal::Tell(
        nullptr, QMessageBox::Critical, u"Entry Error"_s, u"1Is not a valid time.  Please re-enter."_s);

    const struct {
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } want[] = {
        { u"first"_s, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No },
        { u"second"_s, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No },
        { u"1Is not a valid time.  Please re-enter."_s, QMessageBox::Critical, QMessageBox::Ok },
    };
    ASSERT_EQ(boxScript.shown.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(boxScript.shown[k].Text, want[k].text) << k;
        EXPECT_EQ(boxScript.shown[k].Icon, want[k].icon) << k;
        EXPECT_EQ(boxScript.shown[k].Buttons, want[k].buttons) << k;
    }
}

TEST_F(ModalSeam, ScriptMismatchesFail)
{
    // The failure text must name the expected title, Port Error, and not just the one that was
    // shown.
    boxScript.Expect(u"Port Error"_s);
    EXPECT_NONFATAL_FAILURE(
        Modal::Tell(nullptr, QMessageBox::Critical, u"Data Format Error"_s, u"x"_s), "Port Error");
    // Tell offers Ok alone, so a scripted Yes is an answer the box cannot give, although the title
    // matches.
    boxScript.Expect(u"Selection Error"_s, QMessageBox::Yes);
    EXPECT_NONFATAL_FAILURE(
        Modal::Tell(nullptr, QMessageBox::Critical, u"Selection Error"_s, u"x"_s), "answer not offered");
    boxScript.Expect(u"Time Error"_s);
    EXPECT_NONFATAL_FAILURE(boxScript.Finish(), "Expected message box not shown: \"Time Error\"");
    dialogScript.Answer([](QDialog&) { return 0; });
    EXPECT_NONFATAL_FAILURE(dialogScript.Finish(), "1 dialog answer(s) left unused");
}

TEST_F(ModalSeam, TheEarlierBoxHookStillAnswers)
{
    QStringList seen;
    // The hook receives the title, the text and the offered buttons. With Retry and Cancel on
    // offer it finds Retry and returns it, and Box must pass that on unchanged.
    Modal::AnswerBoxes(
        [&seen](const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
            seen << title << text;
            return buttons.testFlag(QMessageBox::Retry) ? QMessageBox::Retry : QMessageBox::Ok;
        });
    EXPECT_EQ(
        Modal::Box(nullptr, QMessageBox::Warning, u"T"_s, u"x"_s, QMessageBox::Retry | QMessageBox::Cancel),
        QMessageBox::Retry);
    EXPECT_EQ(seen, (QStringList { u"T"_s, u"x"_s }));
}

TEST_F(ModalSeam, WithoutATestHookTheRealModalLoopRuns)
{
    // Removes the test's hooks; without this the scripts would answer and no modal loop would run.
    Modal::Reset();
    CountingDialog dialog;
    // Queued before Exec, because Exec does not return until the dialog closes. The timer fires
    // inside the loop, where accept() ends it.
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    EXPECT_EQ(Modal::Exec(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.activations, 1);

    // Context object for the timers: when it goes at the end of the test, a pending three-second
    // timer goes with it and cannot hide a window of a later test.
    QObject guard;
    Modal::BoxRequest seen;
    PressOnNextBox(&guard, QMessageBox::Yes, seen);
    EXPECT_TRUE(Modal::Ask(nullptr, QMessageBox::Critical, u"Save Changes?"_s, u"Save?"_s));
    EXPECT_EQ(seen.Title, u"Save Changes?"_s);
    EXPECT_EQ(seen.Text, u"Save?"_s);
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    EXPECT_EQ(seen.Buttons, QMessageBox::Yes | QMessageBox::No);

    PressOnNextBox(&guard, QMessageBox::Ok, seen);
    Modal::Tell(nullptr, QMessageBox::NoIcon, u"Port Error"_s, u"Invalid IP Port #."_s);
    EXPECT_EQ(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
