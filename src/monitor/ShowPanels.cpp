/*
 * Builds and fills the grid of show panels, each a frame with labels and a lamp. Load appends
 * panels and Unload takes them off the end, so a panel's position in the list stays equal to its
 * index. WriteShows then copies the on-air list into them and paints the lamps. The grey state is
 * remembered in stale_, so panels made later match those already there.
 */
#include "monitor/ShowPanels.h"

#include "dialogs/Twips.h"
#include "monitor/Lamp.h"
#include "monitor/PanelParts.h"
#include "records/Variables.h"
#include "watch/ShowLamps.h"
#include "watch/ShowPanelTexts.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr int PanelsPerRow = 6;
constexpr int PanelWidth = 1740;
constexpr int PanelHeight = 1680;
constexpr int PanelPitch = 1840;   // 100 twips between panels; rows touch

// "Show 01" to "Show 24", until the title is written.
QString Caption(int k)
{
    return QStringLiteral("Show ") + TwoDigits(k + 1);
}

} // namespace

ShowPanelSet::ShowPanelSet(QWidget* surface, PanelWatch& watch) : surface_(surface), watch_(watch)
{
    // Element 0 exists from here on, which is why the other methods may use panels_[0] without a
    // test.
    panels_.append(Make(0));
    panels_[0].frShowDisplay->hide();
}

ShowPanelSet::Panel ShowPanelSet::Make(int k)
{
    Panel p;
    p.frShowDisplay = MakeFrame(surface_, Named("frShowDisplay", k));
    p.lblShowName = MakeLabel(p.frShowDisplay, Named("lblShowName", k), Caption(k), SansSerif());
    // Captions from "Show 10" on (k = 9 and up) start 30 twips further right.
    PlaceTw(p.lblShowName, k > 8 ? 80 : 50, 240, 1560, 255);
    p.shShowtStatus = MakeLamp(p.frShowDisplay, Named("shShowtStatus", k));
    PlaceTw(p.shShowtStatus, 600, 600, 555, 375);
    p.shShowtStatus->SetStale(stale_);
    p.lblShowOutput = MakeLabel(p.frShowDisplay, Named("lblShowOutput", k), QString(), Narrow());
    PlaceTw(p.lblShowOutput, 120, 1080, 1305, 255);
    p.lblShowSource = MakeLabel(p.frShowDisplay, Named("lblShowSource", k), QString(), Narrow());
    PlaceTw(p.lblShowSource, 120, 1320, 1305, 255);
    for (QWidget* w : { static_cast<QWidget*>(p.frShowDisplay), static_cast<QWidget*>(p.lblShowName),
             static_cast<QWidget*>(p.lblShowOutput), static_cast<QWidget*>(p.lblShowSource) })
        watch_.Watch(w, PanelPart::Show, k);
    return p;
}

void ShowPanelSet::Place(int k)
{
    // Panel 8, for example, is in row 1, column 2: 3680 twips right of element 0 and, with top_ at
    // 240, at a top of 1920.
    const int row = k / PanelsPerRow;
    PlaceTw(panels_[k].frShowDisplay, left_ + PanelPitch * (k % PanelsPerRow), top_ + PanelHeight * row,
        PanelWidth, PanelHeight);
}

void ShowPanelSet::MoveTemplate(int left)
{
    left_ = left;
    for (int k = 0; k < Count(); ++k)
        Place(k);
}

void ShowPanelSet::Load(int from, int count, bool visible)
{
    // The start must not lie beyond Count(), since Make appends at the end. Panels that already
    // exist are reused, with their place, caption and visibility set again.
    for (int k = qMax(from, 0); k < qMin(count, int(MaxShowPanels)); ++k) {
        if (k >= Count())
            panels_.append(Make(k));
        Place(k);
        panels_[k].lblShowName->setText(Caption(k));
        panels_[k].frShowDisplay->setVisible(visible);
    }
}

void ShowPanelSet::Unload(int keep)
{
    while (Count() > qMax(keep, 1)) {
        const Panel p = panels_.takeLast();
        // The watch entries go first, while the frame and its children can still be read.
        watch_.Forget(p.frShowDisplay);
        delete p.frShowDisplay; // its labels and lamp with it
    }
    if (keep <= 0)
        panels_[0].frShowDisplay->hide();
}

void ShowPanelSet::SetVisible(int n, bool visible)
{
    for (int k = 0; k < qMin(n, Count()); ++k)
        panels_[k].frShowDisplay->setVisible(visible);
}

void ShowPanelSet::SetTexts(int p, const ShowPanelText& t)
{
    if (p < 0 || p >= Count())
        return;
    const Panel& panel = panels_[p];
    panel.lblShowName->setText(t.Title);
    panel.lblShowOutput->setText(t.Output);
    panel.lblShowOutput->setToolTip(t.OutputTip);
    panel.lblShowSource->setText(t.Source);
    panel.lblShowSource->setToolTip(QString());
}

void ShowPanelSet::WriteShows(int n, bool visible)
{
    for (int p = 0; p < n; ++p) {
        // A panel beyond the end of the on-air list is written as show -1 and does not keep the
        // texts of an earlier show.
        const qint16 show = InRange(V.ActiveShows, p) ? V.ActiveShows[p] : qint16(-1);
        SetTexts(p, ShowPanelTexts(show));
        SetLamp(p, ShowLampColour(show));
    }
    SetVisible(n, visible);
}

void ShowPanelSet::SetLamp(int p, quint32 bgr)
{
    if (p >= 0 && p < Count())
        panels_[p].shShowtStatus->SetFillColor(bgr);
}

void ShowPanelSet::SetLampsStale(bool stale)
{
    // Kept as well as applied, because Make reads it for panels created later.
    stale_ = stale;
    for (const Panel& p : panels_)
        p.shShowtStatus->SetStale(stale);
}
