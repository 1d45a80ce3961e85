/*
 * Edits a show's ignore windows as rows of a tree list, each row carrying its start and end time
 * as data beside the visible text. Form_Load makes the rows from the record, Add and Delete change
 * rows only, and cmdOk_Click rebuilds the record's windows from the row data. The record is looked
 * up through V.CurrentShow both on loading and on Ok, so that index must stay the same while the
 * dialog is open.
 */
#include "dialogs/frmSilenceIgnoreWindow.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/IgnoreWindowEdit.h"
#include "dialogs/ReportList.h"
#include "dialogs/TimeEntry.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

const QString DisplayError = QStringLiteral("Display Error");
const QString Start = QStringLiteral("00:00:00");

QLineEdit* TimeBox(QWidget* parent, const char* name)
{
    auto* field = MakeControl<QLineEdit>(name, Start, parent);
    // Wide enough for eight characters in the field's own font, with 24 pixels to spare.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 24);
    auto unset = [field] {
        field->setText(QString::fromLatin1(UnsetTime));
        return true;
    };
    // An invalid entry or Escape puts UnsetTime into the box. A valid entry has no action of its
    // own, as cmdAdd_Click reads both boxes when it is pressed.
    TimeField::Attach(field, TimeFieldActions { {}, unset, unset, false });
    return field;
}

} // namespace

frmSilenceIgnoreWindow::frmSilenceIgnoreWindow(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSilenceIgnoreWindow"));
    setWindowTitle(QStringLiteral("Silence Ignore Windows"));
    // Creates the buttons, which are null until then, so it has to come before the connections.
    BuildForm();
    connect(cmdAdd, &QPushButton::clicked, this, &frmSilenceIgnoreWindow::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSilenceIgnoreWindow::cmdDelete_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmSilenceIgnoreWindow::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSilenceIgnoreWindow::cmdCancel_Click);
}

void frmSilenceIgnoreWindow::BuildForm()
{
    lstSilenceSched = MakeReportList(this, "lstSilenceSched", QStringLiteral("Schedule"), true);
    lblShowStart = MakeControl<QLabel>("lblShowStart", QStringLiteral("Start Time"), this);
    txtStartTime = TimeBox(this, "txtStartTime");
    lblShowEnd = MakeControl<QLabel>("lblShowEnd", QStringLiteral("End Time"), this);
    txtEndTime = TimeBox(this, "txtEndTime");
    cmdAdd = MakeButton(this, "cmdAdd", QStringLiteral("Add"), QStringLiteral("Add Listed Window"));
    cmdDelete
        = MakeButton(this, "cmdDelete", QStringLiteral("Delete"), QStringLiteral("Delete Selected Winfow"));
    cmdOk = MakeButton(this, "cmdOk", QStringLiteral("&Ok"));
    cmdCancel = MakeButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* times = new QGridLayout;
    times->addWidget(lblShowStart, 0, 0);
    times->addWidget(txtStartTime, 0, 1);
    times->addWidget(lblShowEnd, 1, 0);
    times->addWidget(txtEndTime, 1, 1);
    // The empty row 2 takes the spare height, which keeps the time boxes at the top and Add at the
    // bottom.
    times->setRowStretch(2, 1);
    times->addWidget(cmdAdd, 3, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(lstSilenceSched, 1);
    left->addWidget(cmdDelete, 0, Qt::AlignLeft);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(times);
    // Given the dialog as parent, this layout becomes the dialog's own; the layouts added to it
    // are owned through it.
    auto* form = new QVBoxLayout(this);
    form->addLayout(body, 1);
    form->addLayout(ButtonRow({ cmdOk, cmdCancel }));
    resize(460, 280);
}

// Returns a pointer into the working copy V.TempShows, or null after logging under Location when
// V.CurrentShow is outside the list. frmShows sets that index before opening the dialog.
ShowRecord* frmSilenceIgnoreWindow::Show(const QString& Location)
{
    if (InRange(V.TempShows, V.CurrentShow))
        return &V.TempShows[V.CurrentShow];
    ReportError(Location, DisplayError, MakeError(ErrBadIndex, QStringLiteral("show %1").arg(V.CurrentShow)));
    return nullptr;
}

void frmSilenceIgnoreWindow::AppendWindow(const QString& StartTime, const QString& EndTime)
{
    // The times go in as row data so that cmdOk_Click need not parse the displayed text. The key
    // counter only rises between loads, so a key freed by Delete is not given out again.
    AppendRow(lstSilenceSched, IgnoreRowText(StartTime, EndTime),
        QStringLiteral("Huh") + QString::number(nextKey_++), QStringList { StartTime, EndTime });
}

void frmSilenceIgnoreWindow::Form_Load()
{
    const QString location = QStringLiteral("Error Display Ignore Windows");
    // Cleared before the show is looked up, so a failed lookup leaves an empty list and not the
    // rows of an earlier load.
    lstSilenceSched->clear();
    nextKey_ = 0;
    txtStartTime->setText(Start);
    txtEndTime->setText(Start);
    const ShowRecord* show = Show(location);
    if (!show)
        return;
    if (show->IgnoreWindowCount > show->IgnoreWindows.size())
        ReportError(location, DisplayError,
            MakeError(ErrBadIndex,
                QStringLiteral("%1 windows counted, %2 listed")
                    .arg(show->IgnoreWindowCount)
                    .arg(show->IgnoreWindows.size())));
    // The count decides how many entries are valid, limited to those that exist: a count of 5 with
    // 3 entries lists 3, a negative count lists none. A count below the list size is normal, since
    // cmdOk_Click keeps one entry even for zero windows.
    const int n = qBound(0, int(show->IgnoreWindowCount), int(show->IgnoreWindows.size()));
    for (int i = 0; i < n; ++i)
        AppendWindow(show->IgnoreWindows[i].StartTime, show->IgnoreWindows[i].EndTime);
}

void frmSilenceIgnoreWindow::cmdAdd_Click()
{
    // Three outcomes: a window is added as a row, a refusal with a text is shown to the user, and
    // a refusal without one goes to the error log. The time boxes keep their contents in each
    // case.
    const WindowCheck check = CheckWindow(txtStartTime->text(), txtEndTime->text());
    if (check.Window) {
        AppendWindow(check.Window->StartTime, check.Window->EndTime);
    } else if (!check.Refusal.isEmpty()) {
        Modal::Box(this, QMessageBox::Critical, QStringLiteral("Entry Error"), check.Refusal);
    } else {
        ReportError(QStringLiteral("Error Recording Ignore time"), DisplayError,
            MakeError(ErrBadFormat, IgnoreRowText(txtStartTime->text(), txtEndTime->text())));
    }
}

void frmSilenceIgnoreWindow::cmdDelete_Click()
{
    RemoveSelectedRows(lstSilenceSched);
}

void frmSilenceIgnoreWindow::cmdOk_Click()
{
    ShowRecord* show = Show(QStringLiteral("Error Recording Ignore Windows"));
    // Without a record the dialog stays open and the rows are kept.
    if (!show)
        return;
    const QList<QTreeWidgetItem*> rows = AllRows(lstSilenceSched);
    // The list never shrinks below one entry. With no rows it has size 1 and IgnoreWindowCount 0,
    // so readers must go by the count and not by the size.
    show->IgnoreWindows.resize(qMax<qsizetype>(rows.size(), 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // value() gives an empty string for a missing element, where plain indexing would go out
        // of range.
        const QStringList times = RowData(rows[i]).toStringList();
        show->IgnoreWindows[i] = IgnoreWindow { times.value(0), times.value(1) };
    }
    show->IgnoreWindowCount = qint16(rows.size());
    accept();
}

void frmSilenceIgnoreWindow::cmdCancel_Click()
{
    reject();
}
