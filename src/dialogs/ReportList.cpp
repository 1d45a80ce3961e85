/*
 * Builds and reads two-column report lists, and fills combo boxes whose entries carry a channel
 * number as their data. Rows hold the caller's value under Qt::UserRole, so it can be read back
 * without parsing the text. For channels, FillChannelList comes first; SelectChannel and
 * SelectedChannel then work by the stored number, not by position.
 */
#include "dialogs/ReportList.h"

#include "dialogs/ChannelLists.h"
#include "dialogs/ControlArrays.h"
#include "records/Constants.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Marks an entry added only to show a channel the list lacks. It is kept apart from Qt::UserRole,
// which holds the channel itself.
constexpr int StandInRole = Qt::UserRole + 1;

} // namespace

QTreeWidget* MakeReportList(QWidget* parent, const char* name, const QString& first, bool multi)
{
    auto* list = MakeControl<QTreeWidget>(name, parent);
    list->setColumnCount(2);
    list->setHeaderLabels({ first, QStringLiteral("Key") });
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Rows stay in the order in which they were appended.
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The row texts are read whole: the first column fits them.
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    return list;
}

QTreeWidgetItem* AppendRow(QTreeWidget* list, const QString& text, const QString& key, const QVariant& data)
{
    // Giving the list as parent both appends the row and makes the list its owner.
    auto* row = new QTreeWidgetItem(list, { text, key });
    row->setData(0, Qt::UserRole, data);
    return row;
}

QVariant RowData(const QTreeWidgetItem* row)
{
    // A null row, such as no current item, gives an invalid QVariant.
    return row ? row->data(0, Qt::UserRole) : QVariant();
}

QList<QTreeWidgetItem*> AllRows(const QTreeWidget* list)
{
    QList<QTreeWidgetItem*> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        rows << list->topLevelItem(r);
    return rows;
}

QList<QTreeWidgetItem*> SelectedRows(const QTreeWidget* list)
{
    QList<QTreeWidgetItem*> rows = AllRows(list);
    // Filtering all the rows keeps them in list order, not in the order they were selected.
    rows.removeIf([](const QTreeWidgetItem* row) { return !row->isSelected(); });
    return rows;
}

void RemoveSelectedRows(QTreeWidget* list)
{
    // Deleting an item takes it out of its tree. The rows are gathered beforehand, so the removals
    // do not disturb the walk.
    qDeleteAll(SelectedRows(list));
}

void FillChannelList(QComboBox* box, const QVector<QString>& alphas, qint16 count)
{
    box->clear();
    const QStringList texts = ChannelTexts(alphas, count, nullptr, UnknownName());
    // Entry 0 stands for no channel, so entry 1 holds channel 0 and entry 5 holds channel 4.
    for (int entry = 0; entry < texts.size(); ++entry)
        box->addItem(texts[entry], entry == 0 ? int(UndefinedChannel) : entry - 1);
}

void SelectChannel(QComboBox* box, qint16 channel)
{
    for (int i = box->count() - 1; i >= 0; --i) {
        if (box->itemData(i, StandInRole).toBool())
            box->removeItem(i);
    }
    int at = box->findData(channel);
    if (at < 0) {
        // The text is asked for by entry number, one above the channel, to match the regular
        // entries.
        box->addItem(ChannelText(channel + 1, UnknownName()), channel);
        at = box->count() - 1;
        // The mark lets the next call find and remove this entry.
        box->setItemData(at, true, StandInRole);
    }
    box->setCurrentIndex(at);
}

qint16 SelectedChannel(const QComboBox* box)
{
    const int at = ListIndex(box);
    return at < 0 ? UndefinedChannel : qint16(box->itemData(at).toInt());
}
