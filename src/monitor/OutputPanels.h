#pragma once
// The output panels of both views: small panels (number and lamp) in rows
// of 32 and large panels (number, two lines of text and lamp) in rows of
// 12. Element 0 of each view is the design-time panel and is never removed.

#include <QString>
#include <QVector>

class Lamp;
class PanelWatch;
class QFrame;
class QLabel;
class QWidget;

inline constexpr int SmallPanelCapacity = 128;
inline constexpr int LargePanelCapacity = 132;

class OutputPanelSet {
public:
    // Panels are made on surface; watch takes their mouse events.
    OutputPanelSet(QWidget* surface, PanelWatch& watch);

    int SmallCount() const { return int(small_.size()); }
    int LargeCount() const { return int(large_.size()); }
    // Panels up to count in each view, within each view's capacity; the
    // new ones are shown in the view that is on.
    void Grow(int count, bool largeView);
    // Removes the panels from index keep on (at least element 0 stays).
    void Shrink(int keep);
    // Panels 0 .. n - 1 shown in the view that is on and hidden in the other.
    void ShowView(int n, bool largeView);
    // Every panel of both views hidden.
    void HideAll();
    void SetLamps(int i, quint32 bgr);
    // Every lamp, and each one made later, painted grey (stale) or in its colour.
    void SetLampsStale(bool stale);
    void SetTexts(int i, const QString& tip, const QString& line1, const QString& line2);
    // Every panel's texts from its output record, as its display option
    // chooses them; values outside the switcher image are logged.
    void WriteTexts();
    // The lamps of these outputs in their rule colours.
    void PaintLamps(const QVector<qint16>& outputs);

private:
    struct Small {
        QFrame* frDisplay = nullptr;
        QLabel* lblChanNumber = nullptr;
        Lamp* shStatus = nullptr;
    };
    struct Large {
        QFrame* frAltDisplay = nullptr;
        QLabel* lblAltNum = nullptr;
        QLabel* lblAltChanLabel = nullptr;
        QLabel* lblAltChanNumber = nullptr;
        Lamp* shAltStatus = nullptr;
    };
    Small MakeSmall(int k);
    Large MakeLarge(int k);

    QWidget* surface_;
    PanelWatch& watch_;
    QVector<Small> small_;
    QVector<Large> large_;
    bool stale_ = false;
};
