#pragma once
// Where every opener gets its dialog. Each kind of dialog is one object for
// the whole run: made on its first opening, kept (the window list deletes
// it at shut-down), and loaded anew (Modal::Loaded) on every opening, so
// its controls follow the shared state while its own variables keep their
// values. Show it with Modal::Exec.

#include <QtGlobal>
#include <functional>

class QDialog;
class QWidget;

namespace Dialogs {

enum class Kind { Setup, Shows, Schedule, SilenceDetect, About, ChannelSelect, ChannelSelect2, SilenceIgnoreWindow };

// Makes a new dialog of the kind; null for a kind that has no dialog.
using Maker = std::function<QDialog*(Kind kind, QWidget* owner)>;

// The dialog of the kind, loaded for this opening; null when there is none.
// The owner counts when the dialog is made, on its first opening.
QDialog* Get(Kind kind, QWidget* owner = nullptr);

// Get, then Modal::Exec. False when there was no dialog to show.
bool Show(Kind kind, QWidget* owner = nullptr);

// The silence-detect dialog, loaded and prepared for switcher output
// iOutput (from 0; UndefinedChannel keeps the output shown last), ready to
// be shown; null when there is none.
QDialog* PrepareSilenceDetect(qint16 iOutput);

// Tests: the dialogs made by maker in place of the real ones (no maker, or
// Reset: the real ones again). Both delete the dialogs made so far.
void ReplaceMaker(Maker maker);
void Reset();

} // namespace Dialogs
