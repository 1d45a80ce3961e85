#pragma once
// A status lamp: a rounded rectangle filled with one colour.

#include <QWidget>

class Lamp : public QWidget {
public:
    explicit Lamp(QWidget* parent = nullptr);
    // Colour as stored, blue-green-red.
    quint32 FillColor() const { return bgr_; }
    void SetFillColor(quint32 bgr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    quint32 bgr_;
};
