#pragma once
// A clean program state per test: start values, a temporary program
// folder, the real clock replaced, dialogs and message boxes answered, and
// no dialog kept from the test before.

#include "dialogs/Modal.h"
#include "records/MainWindowPort.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Records every request the lower layers make of the main window.
class RecorderWindow : public MainWindowPort {
public:
    void UpdateOutputs() override { calls << QStringLiteral("UpdateOutputs"); }
    void UpdateStatus() override { calls << QStringLiteral("UpdateStatus"); }
    void UpdateShows() override { calls << QStringLiteral("UpdateShows"); }
    void SetAlarmLamp(quint32 bgr) override
    {
        alarmLamp = bgr;
        calls << QStringLiteral("SetAlarmLamp");
    }
    void SetLinkStatus(const QString& text) override
    {
        linkStatus = text;
        calls << QStringLiteral("SetLinkStatus");
    }
    void SetShowLamp(qint16 panel, quint32 bgr) override
    {
        showLamps[panel] = bgr;
        calls << QStringLiteral("SetShowLamp");
    }
    void RefreshShowSilenceStatus() override { calls << QStringLiteral("RefreshShowSilenceStatus"); }
    QStringList calls;
    quint32 alarmLamp = 0;
    QString linkStatus;
    QMap<qint16, quint32> showLamps;   // last fill of each show panel's lamp
};

// What a test saw of one modal showing.
struct ShownDialog {
    QString Name; // objectName
    QString Title;
    const QWidget* Owner = nullptr; // parent widget when shown
};

// Dialogs a test answers, in the order they are shown. A dialog is shown
// (not modally) while its answer drives its widgets, and hidden after it;
// a dialog shown without an answer fails the test and is rejected.
class DialogScript {
public:
    void Answer(Modal::DialogAnswer answer);
    // An answer for a dialog of type D; any other dialog fails the test.
    template <class D, class F> void AnswerAs(F answer)
    {
        Answer([answer](QDialog& dialog) mutable -> int {
            auto* typed = dynamic_cast<D*>(&dialog);
            if (typed)
                return answer(*typed);
            ADD_FAILURE() << "Dialog of another type shown: " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        });
    }
    int Run(QDialog& dialog);
    // Fails the test for answers left unused, and forgets them.
    void Finish();

    QList<ShownDialog> shown;

private:
    QList<Modal::DialogAnswer> answers_;
};

// Message boxes a test expects, answered in order; every box asked for is
// kept in shown. A box nobody expected fails the test with its title and
// text, and is answered NoButton (an Ask takes it as No).
class BoxScript {
public:
    void Expect(const QString& title, QMessageBox::StandardButton answer = QMessageBox::Ok);
    QMessageBox::StandardButton Run(const Modal::BoxRequest& box);
    // Fails the test for expected boxes that were not shown, and forgets them.
    void Finish();

    QList<Modal::BoxRequest> shown;

private:
    struct Expected {
        QString title;
        QMessageBox::StandardButton answer;
    };
    QList<Expected> expected_;
};

class TestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder of this test, with a trailing separator.
    QString Folder() const;
    QString PathOf(const QString& name) const;
    QByteArray ReadFile(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    void SetNow(const QDateTime& t);
    QByteArray ErrorLog() const { return ReadFile(QStringLiteral("Errorlog.txt")); }
    QByteArray EventLog() const { return ReadFile(QStringLiteral("EventLog.txt")); }
    // The activity rows written, without their time stamps.
    static QStringList ActivityLines();
    // A zalconfig.ini naming this server and one output per entry of dests.
    void WriteConfig(quint16 port, const QList<int>& dests = { 1 }, int alarmRelay = 16383) const;

    QTemporaryDir dir;
    RecorderWindow recorder;
    DialogScript dialogScript;
    BoxScript boxScript;
};

QByteArray Hex(const char* hex);  // "F4 00 7F" -> bytes

// Texts in test messages as text, not as bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
