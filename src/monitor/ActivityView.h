#pragma once
// The activity list: one line of text per row of the model, the newest at
// the bottom and scrolled into view. A new row at the end moves the visible
// rows up by blitting them, so only the new line is drawn.

#include <QAbstractScrollArea>

class QAbstractItemModel;

class ActivityView : public QAbstractScrollArea {
public:
    explicit ActivityView(QAbstractItemModel* model, QWidget* parent = nullptr);
    int RowHeight() const;
    int FirstVisibleRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RowsChanged(bool removedAtTop, bool appended);
    void UpdateRange();
    void UpdateRows(int first, int last);
    void NoteWidth(int row);
    int VisibleRows() const;

    QAbstractItemModel* model_;
    int textWidth_ = 0;  // widest line drawn so far, from the left edge
};
