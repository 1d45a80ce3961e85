#pragma once
// The controls the list dialogs share: report-view lists whose rows keep
// their numbers in item data, and the channel lists of the combo boxes.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// A list in report view with the columns first and "Key", never sorted and
// not edited in place; several rows can be selected at once when multi.
QTreeWidget* MakeReportList(QWidget* parent, const char* name, const QString& first, bool multi);

// A row at the end: text, key (also in the second column), and the row's
// numbers, which are read back from here and never from the texts.
QTreeWidgetItem* AppendRow(QTreeWidget* list, const QString& text, const QString& key, const QVariant& data);
QVariant RowData(const QTreeWidgetItem* row);
// Rows selected, in list order.
QList<QTreeWidgetItem*> SelectedRows(const QTreeWidget* list);
// Removes every selected row; the rows left keep their order.
void RemoveSelectedRows(QTreeWidget* list);
QList<QTreeWidgetItem*> AllRows(const QTreeWidget* list);

// "Undefined", then "[nnnn] name" for channels 0 to count - 1 ("Uknown"
// beyond the names), each entry holding its channel (16383 for
// "Undefined") as item data.
void FillChannelList(QComboBox* box, const QVector<QString>& alphas, qint16 count);
// Selects the entry of the channel; a channel the list lacks gets an entry
// of its own at the end ("[nnnn] Uknown"), which keeps its number, until
// the next selection made here.
void SelectChannel(QComboBox* box, qint16 channel);
// The channel of the entry selected; 16383 when none is, or when text was
// typed over it.
qint16 SelectedChannel(const QComboBox* box);
