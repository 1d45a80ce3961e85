/*
 * Gives a test a fresh program with its folder, clock, main window and dialogs under the test's
 * control. SetUp resets the program and then hooks dialogs and message boxes to two scripts, which
 * a test fills before it runs the code that opens them. Each script is a queue: Run takes the
 * front entry, and Finish, called from TearDown, fails the test for entries left over. The file
 * helpers work in the test's temporary folder.
 */
#include "dialogs/Modal.h"
#include "dialogs/ProgramReset.h"
#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>

void TestEnv::SetUp()
{
    // A failed assertion leaves SetUp here, before a folder that does not exist is given to the
    // program.
    ASSERT_TRUE(dir.isValid());
    ResetProgram();
    Modal::AnswerDialogs([this](QDialog& dialog) { return dialogScript.Run(dialog); });
    Modal::AnswerBoxRequests([this](const Modal::BoxRequest& box) { return boxScript.Run(box); });
    SetProgramFolder(dir.path());
    // This path has native separators and ends in one, so a file name can be added straight to it;
    // the call above takes the plain path.
    V.AppPath = Folder();
    // A fixed time makes written time stamps the same on each run.
    SetNow(QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)));
    SetMainWindow(&recorder);
}

void TestEnv::TearDown()
{
    dialogScript.Finish();
    boxScript.Finish();
    ResetProgram();
}

QString TestEnv::Folder() const
{
    return QDir::toNativeSeparators(dir.path()) + QDir::separator();
}

QString TestEnv::PathOf(const QString& name) const
{
    return Folder() + name;
}

QByteArray TestEnv::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    // A file that cannot be opened reads like an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestEnv::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes are flushed and the file closed when f goes out of scope, so it can be read as
    // soon as this returns.
    f.write(bytes);
}

void TestEnv::WriteConfig(quint16 port, const QList<int>& dests, int alarmRelay) const
{
    QByteArray text = "[CONFIGURATION]\r\nServer IP Address=127.0.0.1\r\nServer IP Port=" + QByteArray::number(port)
        + "\r\nMaximum Log File Size=5000\r\nMaximum Display=100\r\nAlarm Relay=" + QByteArray::number(alarmRelay)
        + "\r\nDefault View=Normal\r\nProgram Mode=Output\r\nOutput Count=" + QByteArray::number(dests.size())
        + "\r\n";
    // Sections count from 1 and the list from 0: dests {1, 12} gives OUTPUT1 with Output=1 and
    // OUTPUT2 with Output=12.
    for (int n = 1; n <= dests.size(); ++n)
        text += "[OUTPUT" + QByteArray::number(n) + "]\r\nOutput=" + QByteArray::number(dests[n - 1])
            + "\r\nDisplay Options=0\r\nCustom Label=None\r\nEvent Count=0\r\n";
    WriteFile(QStringLiteral("zalconfig.ini"), text);
}

void TestEnv::SetNow(const QDateTime& t)
{
    Clock::SetFixed(t);
}

void DialogScript::Answer(Modal::DialogAnswer answer)
{
    answers_ << std::move(answer);
}

int DialogScript::Run(QDialog& dialog)
{
    // Noted before an answer is looked for, so an unanswered dialog is in shown too.
    shown << ShownDialog { dialog.objectName(), dialog.windowTitle(), dialog.parentWidget() };
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "Unanswered dialog " << dialog.objectName().toStdString() << " \""
                      << dialog.windowTitle().toStdString() << "\"";
        return QDialog::Rejected;
    }
    // Taken off the list before it runs, so that an answer which opens a further dialog finds the
    // next answer in front.
    const Modal::DialogAnswer answer = answers_.takeFirst();
    dialog.show();
    const int result = answer(dialog);
    dialog.hide(); // the modal showing is over
    return result;
}

void DialogScript::Finish()
{
    if (!answers_.isEmpty())
        ADD_FAILURE() << answers_.size() << " dialog answer(s) left unused";
    // Emptied so that a second Finish does not report the same answers again.
    answers_.clear();
}

void BoxScript::Expect(const QString& title, QMessageBox::StandardButton answer)
{
    expected_ << Expected { title, answer };
}

QMessageBox::StandardButton BoxScript::Run(const Modal::BoxRequest& box)
{
    shown << box;
    if (expected_.isEmpty()) {
        ADD_FAILURE() << "Unscripted message box \"" << box.Title.toStdString()
                      << "\": " << box.Text.toStdString();
        return QMessageBox::NoButton;
    }
    const Expected next = expected_.takeFirst();
    // A wrong title fails the test but still uses up the entry, and its answer is returned all the
    // same, so the code under test runs on.
    if (box.Title != next.title)
        ADD_FAILURE() << "Message box \"" << box.Title.toStdString() << "\" shown where \""
                      << next.title.toStdString() << "\" was expected: " << box.Text.toStdString();
    EXPECT_TRUE(box.Buttons.testFlag(next.answer))
        << "answer not offered by \"" << box.Title.toStdString() << "\"";
    return next.answer;
}

void BoxScript::Finish()
{
    for (const Expected& e : expected_)
        ADD_FAILURE() << "Expected message box not shown: \"" << e.title.toStdString() << "\"";
    expected_.clear();
}

QStringList TestEnv::ActivityLines()
{
    QStringList out;
    // Drops the first two fields parted by " - " and keeps later separators: "a - b - c - d" gives
    // "c - d".
    for (const QString& row : ActivityRows().stringList())
        out << row.section(QStringLiteral(" - "), 2);
    return out;
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
