#pragma once
// Modal dialogs and message boxes go through here, so tests can answer
// them without a real modal loop.

#include <QDialog>
#include <QMessageBox>
#include <functional>

namespace Modal {

using DialogAnswer = std::function<int(QDialog&)>;
using BoxAnswer = std::function<QMessageBox::StandardButton(const QString& title, const QString& text,
                                                             QMessageBox::StandardButtons buttons)>;

// Runs the dialog modally (or hands it to the test's answer) and returns its result.
int Exec(QDialog& dialog);
QMessageBox::StandardButton Box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);

void AnswerDialogs(DialogAnswer answer);
void AnswerBoxes(BoxAnswer answer);
void Reset();

} // namespace Modal
