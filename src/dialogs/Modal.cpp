/*
 * Shows dialogs and message boxes, or passes them to a stored answer function when one is set.
 * Dialogs go through Exec; Ask and Tell both end in Box, so one hook covers every box. The two
 * answers are shared by the whole process and stay in force until replaced or cleared by Reset.
 */
#include "dialogs/Modal.h"

#include <utility>

namespace {
Modal::DialogAnswer dialogAnswer;
Modal::BoxRequestAnswer boxAnswer;
} // namespace

namespace Modal {

int Exec(QDialog& dialog)
{
    if (auto* activated = dynamic_cast<Activated*>(&dialog))
        activated->Form_Activate();
    if (dialogAnswer)
        return dialogAnswer(dialog);
    return dialog.exec();
}

bool Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Any result other than Yes, however the box was closed, counts as No.
    return Box(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void Tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    Box(parent, icon, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons)
{
    if (boxAnswer)
        return boxAnswer(BoxRequest { title, text, icon, buttons });
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AnswerDialogs(DialogAnswer answer)
{
    dialogAnswer = std::move(answer);
}

void AnswerBoxRequests(BoxRequestAnswer answer)
{
    boxAnswer = std::move(answer);
}

void AnswerBoxes(BoxAnswer answer)
{
    if (!answer) {
        // An empty answer must clear the hook here: wrapped in the lambda below it would look set,
        // and the next box would throw when calling it.
        boxAnswer = nullptr;
        return;
    }
    boxAnswer = [answer = std::move(answer)](
                    const BoxRequest& box) { return answer(box.Title, box.Text, box.Buttons); };
}

void Reset()
{
    dialogAnswer = nullptr;
    boxAnswer = nullptr;
}

} // namespace Modal
