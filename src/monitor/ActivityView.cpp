#include "monitor/ActivityView.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

ActivityView::ActivityView(QAbstractItemModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int, int last) {
        RowsChanged(false, last == model_->rowCount() - 1);
    });
    connect(model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first) { RowsChanged(first == 0, false); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        for (int row = 0; row < model_->rowCount(); ++row)
            NoteWidth(row);
        UpdateRange();
        viewport()->update();
    });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row)
                    NoteWidth(row);
                UpdateRows(from.row(), to.row());
            });
}

int ActivityView::RowHeight() const
{
    return fontMetrics().height() + 2;
}

int ActivityView::VisibleRows() const
{
    return qMax(1, viewport()->height() / RowHeight());
}

int ActivityView::FirstVisibleRow() const
{
    return verticalScrollBar()->value();
}

void ActivityView::UpdateRange()
{
    const int rows = model_->rowCount();
    verticalScrollBar()->setPageStep(VisibleRows());
    verticalScrollBar()->setRange(0, qMax(0, rows - VisibleRows()));
}

// Keeps the picture in place when the oldest row goes, and brings a new
// last row into view, moving the rows already shown instead of redrawing them.
void ActivityView::RowsChanged(bool removedAtTop, bool appended)
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker block(bar);
    const int before = bar->value();
    UpdateRange();
    if (removedAtTop && before > 0) {
        bar->setValue(before - 1);
        return;
    }
    if (!appended) {
        viewport()->update();
        return;
    }
    bar->setValue(bar->maximum());
    const int moved = bar->value() - before;
    if (moved == 1)  // only the part that holds text is moved
        viewport()->scroll(0, -RowHeight(), QRect(0, 0, qMin(viewport()->width(), textWidth_), viewport()->height()));
    else if (moved != 0)
        viewport()->update();
    UpdateRows(model_->rowCount() - 1, model_->rowCount() - 1);
}

// Rows are moved by blitting only the part that holds text, so the width
// is taken when a row's text arrives, before any later move.
void ActivityView::NoteWidth(int row)
{
    if (!isVisible())
        return;  // taken for every row when the list is shown again
    const QString text = model_->index(row, 0).data(Qt::DisplayRole).toString();
    const QFontMetrics fm = fontMetrics();
    int width = 3 + fm.maxWidth();  // the sum of the glyphs' advances, without shaping the line
    for (const QChar c : text)
        width += fm.horizontalAdvance(c);
    textWidth_ = qMax(textWidth_, width);
}

void ActivityView::UpdateRows(int first, int last)
{
    const int top = (qMax(first, FirstVisibleRow()) - FirstVisibleRow()) * RowHeight();
    const int bottom = (last - FirstVisibleRow() + 1) * RowHeight();
    if (bottom > top)
        viewport()->update(0, top, viewport()->width(), bottom - top);
}

void ActivityView::scrollContentsBy(int, int dy)
{
    viewport()->scroll(0, dy * RowHeight());
}

void ActivityView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    for (int row = 0; row < model_->rowCount(); ++row)
        NoteWidth(row);
}

void ActivityView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const bool atBottom = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    UpdateRange();
    if (atBottom)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ActivityView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::Text));
    const int h = RowHeight();
    const int first = FirstVisibleRow() + event->rect().top() / h;
    const int last = qMin(model_->rowCount() - 1, FirstVisibleRow() + event->rect().bottom() / h);
    for (int row = first; row <= last; ++row) {
        const QRect r(3, (row - FirstVisibleRow()) * h, viewport()->width() - 6, h);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   model_->index(row, 0).data(Qt::DisplayRole).toString());
    }
}
