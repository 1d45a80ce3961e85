#pragma once
// The activity list: one line of text per row of the model, the newest at
// the bottom and scrolled into view. The rows that arrive are taken in
// once per short interval: the picture moves up by the rows added in one
// blit, and only the new lines are drawn. Each line's text is drawn once
// into a picture of its own, which later paints reuse.

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QString>
#include <QTimer>

class QAbstractItemModel;

class ActivityView : public QAbstractScrollArea {
public:
    static constexpr int RefreshInterval = 40;  // ms between two takes of new rows

    explicit ActivityView(QAbstractItemModel* model, QWidget* parent = nullptr);
    int RowHeight() const;
    // The row at the top of the picture, as of the last take.
    int FirstVisibleRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void RowsInserted(int first, int last);
    void RowsRemoved(int first, int last);
    void RowsChanged(int first);
    void Changed();
    void Refresh(bool stayAtBottom = false);
    void UpdateRange();
    void UpdateRows(int first, int last);
    int VisibleRows() const;
    int Top() const;
    const QImage& LineImage(const QString& text);

    QAbstractItemModel* model_;
    QTimer refresh_;
    // Since the last take: the rows shown then that are still there (the
    // first kept_ rows of the model), the rows removed above them, and
    // whether the picture must be drawn anew as a whole.
    int kept_ = 0;
    int removedTop_ = 0;
    bool redraw_ = false;
    bool taking_ = false;  // a take moves the bar
    int textWidth_ = 0;  // widest line drawn so far, from the left edge
    QCache<QString, QImage> lines_;
};
