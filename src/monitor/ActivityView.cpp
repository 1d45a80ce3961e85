#include "monitor/ActivityView.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QtMath>

namespace {

constexpr int Margin = 3;              // blank left of the text, and right of the text area
constexpr int LinesCacheKb = 8 * 1024;  // pictures of the lines drawn last
constexpr int WidestLine = 4096;        // pixels of a line's picture at most

} // namespace

ActivityView::ActivityView(QAbstractItemModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), kept_(model->rowCount()), lines_(LinesCacheKb)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    refresh_.setObjectName(QStringLiteral("tmrRefresh"));
    refresh_.setParent(this);
    refresh_.setSingleShot(true);
    refresh_.setInterval(RefreshInterval);
    connect(&refresh_, &QTimer::timeout, this, [this] { Refresh(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { RowsInserted(first, last); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { RowsRemoved(first, last); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from) { RowsChanged(from.row()); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        kept_ = removedTop_ = 0;
        redraw_ = true;
        Changed();
    });
    UpdateRange();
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

// The model row, as the model stands now, at the top of the picture.
int ActivityView::Top() const
{
    return FirstVisibleRow() - removedTop_;
}

void ActivityView::UpdateRange()
{
    const int rows = model_->rowCount();
    verticalScrollBar()->setPageStep(VisibleRows());
    verticalScrollBar()->setRange(0, qMax(0, rows - VisibleRows()));
}

void ActivityView::Changed()
{
    if (!refresh_.isActive())
        refresh_.start();
}

// Rows after the kept ones are new and drawn at the next take anyway.
void ActivityView::RowsInserted(int first, int last)
{
    if (first < kept_) {
        kept_ += last - first + 1;
        redraw_ = true;
    }
    Changed();
}

void ActivityView::RowsRemoved(int first, int last)
{
    const int keptGone = qMax(0, qMin(last + 1, kept_) - first);
    if (first == 0)
        removedTop_ += keptGone;  // the picture above moves up at the next take
    else if (keptGone > 0)
        redraw_ = true;
    kept_ -= keptGone;
    Changed();
}

void ActivityView::RowsChanged(int first)
{
    if (first < kept_)
        redraw_ = true;
    Changed();
}

// Takes in what changed since the last take: new rows bring the newest
// into view, rows removed at the top leave the picture where it is.
void ActivityView::Refresh(bool stayAtBottom)
{
    refresh_.stop();
    const int rows = model_->rowCount();
    const int visible = VisibleRows();
    const int top = Top();
    const bool grew = rows > kept_;
    const int last = qMax(0, rows - visible);
    const int first = grew || stayAtBottom ? last : qBound(0, top, last);
    taking_ = true;  // the bar follows; the picture is moved below
    UpdateRange();
    verticalScrollBar()->setValue(first);
    taking_ = false;
    const int delta = first - top;  // rows the picture moves up
    const int newFrom = kept_;
    const bool wholePicture = redraw_;
    kept_ = rows;
    removedTop_ = 0;
    redraw_ = false;
    if (!isVisible())
        return;  // drawn whole when shown
    if (wholePicture || delta < 0 || delta >= visible) {
        viewport()->update();
        return;
    }
    const int h = RowHeight();
    if (delta > 0)  // only the part that holds text is moved
        viewport()->scroll(0, -delta * h, QRect(0, 0, qMin(viewport()->width(), textWidth_), viewport()->height()));
    UpdateRows(qMin(newFrom, first + visible - delta), first + visible);
}

void ActivityView::UpdateRows(int first, int last)
{
    const int h = RowHeight();
    const int top = (qMax(first, Top()) - Top()) * h;
    const int bottom = qMin(viewport()->height(), (last - Top() + 1) * h);
    if (bottom > top)
        viewport()->update(0, top, viewport()->width(), bottom - top);
}

void ActivityView::scrollContentsBy(int, int dy)
{
    if (!taking_)
        viewport()->scroll(0, dy * RowHeight());
}

void ActivityView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const bool atBottom = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    redraw_ = true;
    Refresh(atBottom);
}

void ActivityView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    const QEvent::Type t = event->type();
    if (t != QEvent::FontChange && t != QEvent::PaletteChange && t != QEvent::StyleChange)
        return;
    lines_.clear();  // drawn anew in the new look, and the rows may have a new height
    const bool atBottom = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    redraw_ = true;
    Refresh(atBottom);
}

// The line drawn on the list's background, as wide as its text.
const QImage& ActivityView::LineImage(const QString& text)
{
    const qreal dpr = viewport()->devicePixelRatioF();
    if (const QImage* cached = lines_.object(text); cached && cached->devicePixelRatio() == dpr)
        return *cached;
    const QFontMetrics fm = fontMetrics();
    const int width = qMin(WidestLine, fm.horizontalAdvance(text) + qMax(0, -fm.minRightBearing()) + 1);
    const int h = RowHeight();
    auto* line = new QImage(qCeil(width * dpr), qCeil(h * dpr), QImage::Format_ARGB32_Premultiplied);
    line->setDevicePixelRatio(dpr);
    line->fill(palette().color(QPalette::Base));
    {
        QPainter p(line);
        p.setFont(font());
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(0, 0, width, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    lines_.insert(text, line, qMax<qsizetype>(1, line->sizeInBytes() / 1024));
    return *line;
}

void ActivityView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    const int h = RowHeight();
    const int top = Top();
    const int first = qMax(0, top + event->rect().top() / h);
    const int last = qMin(model_->rowCount() - 1, top + event->rect().bottom() / h);
    const int room = viewport()->width() - 2 * Margin;
    for (int row = first; row <= last; ++row) {
        const QImage& line = LineImage(model_->index(row, 0).data(Qt::DisplayRole).toString());
        const qreal dpr = line.devicePixelRatio();
        const int width = qMin(qFloor(line.width() / dpr), room);
        if (width <= 0)
            continue;
        p.drawImage(QRectF(Margin, (row - top) * h, width, h), line, QRectF(0, 0, width * dpr, line.height()));
        textWidth_ = qMax(textWidth_, Margin + width);
    }
}
