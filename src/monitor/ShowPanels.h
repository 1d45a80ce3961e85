#pragma once
// The show panels: one per on-air show, with its title, its first show
// output (all of them in the tooltip), its downlink source and a lamp, in
// 4 rows of 6. Element 0 is the design-time panel: hidden at first and
// never removed.

#include <QtGlobal>
#include <QVector>

class Lamp;
class PanelWatch;
class QFrame;
class QLabel;
class QWidget;
struct ShowPanelText;

class ShowPanelSet {
public:
    // Panels are made on surface; watch takes their mouse events.
    ShowPanelSet(QWidget* surface, PanelWatch& watch);

    // Panel elements that exist, element 0 included.
    int Count() const { return int(panels_.size()); }
    // Element 0 to this Left (twips); the others follow it.
    void MoveTemplate(int left);
    // Panels from index from to count - 1 (never beyond the 24th), made
    // where missing, captioned "Show 01" onwards and shown or hidden.
    void Load(int from, int count, bool visible);
    // Removes the panels from index keep on; element 0 is hidden instead.
    void Unload(int keep);
    // Panels 0 .. n - 1 shown or hidden.
    void SetVisible(int n, bool visible);
    void SetTexts(int p, const ShowPanelText& t);
    // Panels 0 .. n - 1 written from the on-air list, shown or hidden, and
    // painted as each show's lamp must look now.
    void WriteShows(int n, bool visible);
    // The one place a show lamp is painted.
    void SetLamp(int p, quint32 bgr);
    // Every lamp, made now or later, grey over the colour it keeps.
    void SetLampsStale(bool stale);

private:
    struct Panel {
        QFrame* frShowDisplay = nullptr;
        QLabel* lblShowName = nullptr;
        Lamp* shShowtStatus = nullptr;
        QLabel* lblShowOutput = nullptr;
        QLabel* lblShowSource = nullptr;
    };
    Panel Make(int k);
    void Place(int k);

    QWidget* surface_;
    PanelWatch& watch_;
    QVector<Panel> panels_;
    int left_ = 0;   // element 0, twips
    int top_ = 240;
    bool stale_ = false;
};
