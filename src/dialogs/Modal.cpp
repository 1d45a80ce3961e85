#include "dialogs/Modal.h"

namespace {
Modal::DialogAnswer dialogAnswer;
Modal::BoxAnswer boxAnswer;
} // namespace

namespace Modal {

int Exec(QDialog& dialog)
{
    if (dialogAnswer)
        return dialogAnswer(dialog);
    return dialog.exec();
}

QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text, QMessageBox::StandardButtons buttons)
{
    if (boxAnswer)
        return boxAnswer(title, text, buttons);
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void AnswerDialogs(DialogAnswer answer)
{
    dialogAnswer = std::move(answer);
}

void AnswerBoxes(BoxAnswer answer)
{
    boxAnswer = std::move(answer);
}

void Reset()
{
    dialogAnswer = nullptr;
    boxAnswer = nullptr;
}

} // namespace Modal
