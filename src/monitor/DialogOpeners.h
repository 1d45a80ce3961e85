#pragma once
// The menu entries that open dialogs: what comes before each dialog (the
// selection it works on) and after it (redraw, files, replanning).

class QWidget;

namespace Openers {

void mnuSetup_Click();
void mnuShowSetup_Click();
void mnuPrintShows_Click();
// owner: the main window, which keeps the information box.
void mnuAbout_Click(QWidget* owner);
// The popup's entries, on the output of SelectedOutput.
void mnuSchedule_Click();
void mnuSilence_Click();

} // namespace Openers
