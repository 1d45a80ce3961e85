/*
 * Lets the user put together the silence-monitor pool from the switcher's outputs. Form_Load fills
 * the left list from the output count and the right list from the present pool. The buttons
 * between them change only the rows on the right; the pool itself is replaced when cmdOk_Click
 * hands over the outputs of those rows. A row carries its text in column 0, its key in column 1
 * and the output number as data: the key finds duplicates, the data gives the number back.
 */
#include "dialogs/frmChannelSelect.h"

#include "dialogs/ControlArrays.h"
#include "dialogs/PoolPicker.h"
#include "dialogs/ReportList.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

void AppendOutput(QTreeWidget* list, qint16 o)
{
    // Both lists get their rows here on loading, so an output has the same key in both, which
    // KeyExists depends on.
    AppendRow(list, PoolRowText(o), ChannelKey(o), o);
}

} // namespace

frmChannelSelect::frmChannelSelect(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmChannelSelect"));
    setWindowTitle(QStringLiteral("Channel Selection"));
    BuildForm();
    connect(cmdAdd, &QPushButton::clicked, this, &frmChannelSelect::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmChannelSelect::cmdRemove_Click);
    connect(cmdRemoveAll, &QPushButton::clicked, this, &frmChannelSelect::cmdRemoveAll_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmChannelSelect::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmChannelSelect::cmdCancel_Click);
}

void frmChannelSelect::BuildForm()
{
    lvChannel = MakeReportList(this, "lvChannel", QStringLiteral("Channel Alpha"), true);
    lvList = MakeReportList(this, "lvList", QStringLiteral("Channel Alpha"), true);
    lblRequired = MakeControl<QLabel>("lblRequired", this);
    lblMax = MakeControl<QLabel>("lblMax", this);
    lblOutCount = MakeControl<QLabel>("lblOutCount", this);
    cmdAdd = MakeButton(this, "cmdAdd", QStringLiteral("&Add >>"),
        QStringLiteral("Add Selected Items to Current Display Listy"));
    cmdRemove = MakeButton(this, "cmdRemove", QStringLiteral("<< &Remove"),
        QStringLiteral("Remove Selected Items from Current Display List"));
    cmdRemoveAll = MakeButton(this, "cmdRemoveAll", QStringLiteral("<< Remove All"));
    cmdOk = MakeButton(this, "cmdOk", QStringLiteral("&Ok"));
    cmdCancel = MakeButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    // The counters have nothing to show yet; LoadCurrentList and ShowSelected reveal them once
    // they have set the texts.
    for (QLabel* counter : { lblRequired, lblMax, lblOutCount })
        counter->hide();

    auto* middle = new QVBoxLayout;
    middle->addWidget(lblRequired);
    middle->addWidget(lblMax);
    middle->addSpacing(12);
    middle->addWidget(cmdAdd);
    middle->addWidget(lblOutCount);
    middle->addWidget(cmdRemove);
    middle->addWidget(cmdRemoveAll);
    middle->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvChannel, 1);
    lists->addLayout(middle);
    lists->addWidget(lvList, 1);
    auto* form = new QVBoxLayout(this);
    form->addLayout(lists, 1);
    form->addLayout(ButtonRow({ cmdOk, cmdCancel }));
    resize(720, 420);
}

void frmChannelSelect::Form_Load()
{
    lblOutCount->hide();
    setWindowTitle(QStringLiteral("Configure Available Silence Detect Outputs"));
    lvChannel->clear();
    for (qint16 o = 0; o < V.SwitcherOutputCount; ++o)
        AppendOutput(lvChannel, o);
    LoadCurrentList();
}

void frmChannelSelect::LoadCurrentList()
{
    const QString location = QStringLiteral("Error Loading Channel List");
    lvList->clear();
    // ListedPool puts here the pool outputs that the switcher does not have. The report names only
    // the first of them, and loading goes on.
    QVector<qint16> beyond;
    for (const qint16 o : ListedPool(&beyond))
        AppendOutput(lvList, o);
    if (!beyond.isEmpty())
        ReportError(location, QStringLiteral("Display Error"),
            MakeError(ErrBadIndex,
                QStringLiteral("pool output %1 beyond the switcher's outputs").arg(beyond.first())));
    ShowSelected();
    // Both figures are taken on loading; Add and Remove renew only the "Selected" count.
    lblRequired->setText(
        QStringLiteral("Currently Required: ") + QString::number(RequiredMonitors(location)));
    lblMax->setText(QStringLiteral("Max Required: ") + QString::number(V.MaxRequiredMonitors));
    lblRequired->show();
    lblMax->show();
}

bool frmChannelSelect::KeyExists(const QString& sKey) const
{
    // Compares the key column rather than the text shown, going through the rows one by one.
    for (const QTreeWidgetItem* row : AllRows(lvList)) {
        if (row->text(1) == sKey)
            return true;
    }
    return false;
}

void frmChannelSelect::ShowSelected()
{
    // Counts all rows of the right list, not the highlighted ones.
    lblOutCount->setText(QStringLiteral("Selected: ") + QString::number(lvList->topLevelItemCount()));
    lblOutCount->show();
}

void frmChannelSelect::cmdAdd_Click()
{
    for (const QTreeWidgetItem* row : SelectedRows(lvChannel)) {
        // The list is searched again for each row, so rows added earlier in this loop count too.
        // Added outputs stay in the left list, and adding one twice changes nothing.
        if (!KeyExists(row->text(1)))
            AppendRow(lvList, row->text(0), row->text(1), RowData(row));
    }
    ShowSelected();
}

void frmChannelSelect::cmdRemove_Click()
{
    RemoveSelectedRows(lvList);
    ShowSelected();
}

void frmChannelSelect::cmdRemoveAll_Click()
{
    // Empties the dialog's list only; the pool keeps its outputs until Ok.
    lvList->clear();
    ShowSelected();
}

void frmChannelSelect::cmdOk_Click()
{
    QVector<qint16> outputs;
    // The outputs go over in row order, and an empty list hands over an empty vector.
    for (const QTreeWidgetItem* row : AllRows(lvList))
        outputs << qint16(RowData(row).toInt());
    ReplacePool(outputs);
    // Closes after the pool is replaced, so a caller told of acceptance runs after the change.
    accept();
}

void frmChannelSelect::cmdCancel_Click()
{
    // The buttons have touched only the dialog's own rows, so there is nothing to put back.
    reject();
}
