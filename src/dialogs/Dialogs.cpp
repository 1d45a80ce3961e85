/*
 * Hands out dialogs by kind, making each on demand and reusing it afterwards. Get looks in the
 * kept table, calls the current maker if the entry is empty, tells WindowList about the new dialog
 * and then runs its load step. Show and PrepareSilenceDetect both go through Get, so they work on
 * the same objects.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/frmAbout.h"
#include "dialogs/frmChannelSelect.h"
#include "dialogs/frmChannelSelect2.h"
#include "dialogs/frmSchedule.h"
#include "dialogs/frmSetup.h"
#include "dialogs/frmSilenceDetect.h"
#include "dialogs/frmSilenceIgnoreWindow.h"
#include "dialogs/Modal.h"
#include "dialogs/SilenceDetectPreparation.h"
#include "dialogs/WindowList.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <utility>

namespace {

// One line per kind; a kind without its dialog yet makes nothing.
QDialog* MakeDialog(Dialogs::Kind kind, QWidget* owner)
{
    switch (kind) {
    case Dialogs::Kind::Setup: return new frmSetup(owner);
    case Dialogs::Kind::Shows: return nullptr;
    case Dialogs::Kind::Schedule: return new frmSchedule(owner);
    case Dialogs::Kind::SilenceDetect: return new frmSilenceDetect(owner);
    case Dialogs::Kind::About: return new frmAbout(owner);
    case Dialogs::Kind::ChannelSelect: return new frmChannelSelect(owner);
    case Dialogs::Kind::ChannelSelect2: return new frmChannelSelect2(owner);
    case Dialogs::Kind::SilenceIgnoreWindow: return new frmSilenceIgnoreWindow(owner);
    }
    return nullptr;
}

Dialogs::Maker& maker()
{
    static Dialogs::Maker m = MakeDialog;
    return m;
}

// The one dialog of each kind made so far.
QHash<Dialogs::Kind, QPointer<QDialog>>& kept()
{
    // A QPointer turns null when its dialog is deleted elsewhere, so the next Get makes a new one
    // instead of using a dangling pointer.
    static QHash<Dialogs::Kind, QPointer<QDialog>> k;
    return k;
}

void forgetAll()
{
    for (const QPointer<QDialog>& d : std::as_const(kept()))
        delete d.data();
    kept().clear();
}

} // namespace

namespace Dialogs {

QDialog* Get(Kind kind, QWidget* owner)
{
    // A reference into the table, so the assignment below stores the new dialog there.
    QPointer<QDialog>& dialog = kept()[kind];
    if (!dialog) {
        dialog = maker()(kind, owner);
        // The entry stays null, so the maker is asked again on the next call.
        if (!dialog)
            return nullptr;
        WindowList::Loaded(dialog);
    }
    // Runs for new and reused dialogs alike; one that does not implement Modal::Loaded is returned
    // as it is.
    if (auto* loaded = dynamic_cast<Modal::Loaded*>(dialog.data()))
        loaded->Form_Load();
    return dialog;
}

bool Show(Kind kind, QWidget* owner)
{
    QDialog* dialog = Get(kind, owner);
    if (!dialog)
        return false;
    Modal::Exec(*dialog);
    return true;
}

QDialog* PrepareSilenceDetect(qint16 iOutput)
{
    QDialog* dialog = Get(Kind::SilenceDetect);
    auto* preparation = dynamic_cast<SilenceDetectPreparation*>(dialog);
    // A missing dialog is accepted; one without the prepare step stops a debug build, while a
    // release build returns null.
    Q_ASSERT_X(!dialog || preparation, "PrepareSilenceDetect", "the dialog has no prepare step");
    if (!preparation)
        return nullptr;
    // Comes after Get, so the load step has already run when the output is applied.
    preparation->UpdateSilenceDetectConfig(iOutput);
    return dialog;
}

void ReplaceMaker(Maker m)
{
    // Dialogs of the previous maker must go first, or Get would keep returning them.
    forgetAll();
    // An empty maker, as Reset passes, brings back MakeDialog.
    maker() = m ? std::move(m) : Maker(MakeDialog);
}

void Reset()
{
    ReplaceMaker(nullptr);
}

} // namespace Dialogs
