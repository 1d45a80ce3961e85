#pragma once
// Modal dialogs and message boxes go through here, so tests can answer
// them without a real modal loop.
//
// An opener gets its dialog, loaded, from Dialogs::Get (dialogs/Dialogs.h),
// calls the dialog's prepare step when it has one, then shows it with Exec:
//     if (QDialog* dialog = Dialogs::PrepareSilenceDetect(dest - 1))
//         Modal::Exec(*dialog);
// Exec runs the dialog's activation step on every showing, also when a
// test answers the dialog in place of the operator.

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <functional>

namespace Modal {

// A dialog that builds its controls from the shared state on each opening;
// its own variables keep their values from the opening before.
class Loaded {
public:
    virtual ~Loaded() = default;
    virtual void Form_Load() = 0;
};

// A dialog that refreshes itself each time it is shown.
class Activated {
public:
    virtual ~Activated() = default;
    virtual void Form_Activate() = 0;
};

// One message box as it is asked for.
struct BoxRequest {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

using DialogAnswer = std::function<int(QDialog&)>;
using BoxRequestAnswer = std::function<QMessageBox::StandardButton(const BoxRequest&)>;
using BoxAnswer = std::function<QMessageBox::StandardButton(const QString& title, const QString& text,
                                                             QMessageBox::StandardButtons buttons)>;

// Activates the dialog, runs it modally (or hands it to the test's answer)
// and returns its result.
int Exec(QDialog& dialog);

// A box with Yes and No; true when Yes was chosen.
bool Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
// A box with OK only.
void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
// Any other set of buttons; Ask and Tell come through here.
QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Test hooks: answer every dialog or box in place of the operator
// (AnswerBoxes is the earlier form, without the icon).
void AnswerDialogs(DialogAnswer answer);
void AnswerBoxRequests(BoxRequestAnswer answer);
void AnswerBoxes(BoxAnswer answer);
void Reset();

} // namespace Modal
