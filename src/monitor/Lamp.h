#pragma once
// A status lamp: a rounded rectangle filled with one colour. A lamp whose
// colour is not the switcher's present truth (the link is down) is painted
// grey over the colour it keeps.

#include <QWidget>

class Lamp : public QWidget {
public:
    explicit Lamp(QWidget* parent = nullptr);
    // Colour as stored, blue-green-red.
    quint32 FillColor() const { return bgr_; }
    void SetFillColor(quint32 bgr);
    // Painted grey while stale, whatever its fill.
    void SetStale(bool stale);
    quint32 ShownColor() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    quint32 bgr_;
    bool stale_ = false;
};
