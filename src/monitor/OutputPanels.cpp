/*
 * Builds and updates two parallel lists of panels, small and large, in which one index stands for
 * the same output of V.Outputs. The lists grow and shrink at their ends, so existing panels keep
 * their index. Texts and lamp colours go to both kinds whichever is visible, so switching the view
 * needs no rewrite. The stale state is remembered as well, so that panels made later start out
 * like the others.
 */
#include "monitor/OutputPanels.h"

#include "dialogs/Twips.h"
#include "monitor/Lamp.h"
#include "monitor/OutputLabels.h"
#include "monitor/PanelParts.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QFrame>
#include <QLabel>

OutputPanelSet::OutputPanelSet(QWidget* surface, PanelWatch& watch) : surface_(surface), watch_(watch)
{
    small_.append(MakeSmall(0));
    large_.append(MakeLarge(0));
    large_[0].frAltDisplay->hide();
}

OutputPanelSet::Small OutputPanelSet::MakeSmall(int k)
{
    Small p;
    p.frDisplay = MakeFrame(surface_, Named("frDisplay", k));
    // Rows hold 32 panels: k = 31 is placed at x 13480, and k = 32 returns to x 1080 one row down,
    // at y 1200.
    PlaceTw(p.frDisplay, 1080 + 400 * (k % 32), 240 + 960 * (k / 32), 375, 615);
    p.lblChanNumber = MakeLabel(p.frDisplay, Named("lblChanNumber", k), TwoDigits(k + 1), SansSerif());
    PlaceTw(p.lblChanNumber, k > 100 ? 20 : 80, 120, 360, 255);
    p.shStatus = MakeLamp(p.frDisplay, Named("shStatus", k));
    p.shStatus->SetStale(stale_);
    PlaceTw(p.shStatus, 75, 405, 195, 135);
    watch_.Watch(p.frDisplay, PanelPart::Small, k);
    watch_.Watch(p.lblChanNumber, PanelPart::SmallNumber, k);
    return p;
}

OutputPanelSet::Large OutputPanelSet::MakeLarge(int k)
{
    Large p;
    p.frAltDisplay = MakeFrame(surface_, Named("frAltDisplay", k));
    // Rows hold 12 panels: k = 12 returns to x 1080 at y 1440. The row step equals the frame
    // height, so rows meet without a gap.
    PlaceTw(p.frAltDisplay, 1080 + 1600 * (k % 12), 240 + 1200 * (k / 12), 1500, 1200);
    p.lblAltNum = MakeLabel(p.frAltDisplay, Named("lblAltNum", k), TwoDigits(k + 1), SansSerif());
    PlaceTw(p.lblAltNum, k > 8 ? 80 : 120, 240, 300, 255);
    p.lblAltChanLabel
        = MakeLabel(p.frAltDisplay, Named("lblAltChanLabel", k), QStringLiteral("F1 Pgm1"), Narrow());
    PlaceTw(p.lblAltChanLabel, 120, 600, 1305, 255);
    p.lblAltChanNumber
        = MakeLabel(p.frAltDisplay, Named("lblAltChanNumber", k), QStringLiteral("0257"), Narrow());
    PlaceTw(p.lblAltChanNumber, 120, 840, 1305, 255);
    p.shAltStatus = MakeLamp(p.frAltDisplay, Named("shAltStatus", k));
    p.shAltStatus->SetStale(stale_);
    PlaceTw(p.shAltStatus, 480, 240, 315, 255);
    p.lblAltChanLabel->setToolTip(QStringLiteral("LT01A   [0071]"));
    p.lblAltChanNumber->setToolTip(QStringLiteral("LT01A   [0071]"));
    watch_.Watch(p.frAltDisplay, PanelPart::Large, k);
    watch_.Watch(p.lblAltNum, PanelPart::LargeNumber, k);
    watch_.Watch(p.lblAltChanLabel, PanelPart::LargeLabel, k);
    watch_.Watch(p.lblAltChanNumber, PanelPart::LargeChannel, k);
    return p;
}

void OutputPanelSet::Grow(int count, bool largeView)
{
    // Starting at the present count means a repeated call with the same count adds nothing. Each
    // kind has its own capacity, so the two lists can end at different lengths.
    for (int k = SmallCount(); k < qMin(count, SmallPanelCapacity); ++k) {
        small_.append(MakeSmall(k));
        small_[k].frDisplay->setVisible(!largeView);
    }
    for (int k = LargeCount(); k < qMin(count, LargePanelCapacity); ++k) {
        large_.append(MakeLarge(k));
        large_[k].frAltDisplay->setVisible(largeView);
    }
}

void OutputPanelSet::Shrink(int keep)
{
    // The first panel of each kind stays, even when keep is zero or negative.
    keep = qMax(keep, 1);
    while (small_.size() > keep) {
        // The watch must let go of the frame while it still exists; after the delete the pointer
        // would dangle.
        watch_.Forget(small_.last().frDisplay);
        delete small_.takeLast().frDisplay; // its number label and lamp with it
    }
    while (large_.size() > keep) {
        watch_.Forget(large_.last().frAltDisplay);
        delete large_.takeLast().frAltDisplay;
    }
}

// An n beyond either list is harmless, as each list is checked by itself. Panels from n on keep
// their present visibility.
void OutputPanelSet::ShowView(int n, bool largeView)
{
    for (int k = 0; k < n; ++k) {
        if (k < small_.size())
            small_[k].frDisplay->setVisible(!largeView);
        if (k < large_.size())
            large_[k].frAltDisplay->setVisible(largeView);
    }
}

void OutputPanelSet::HideAll()
{
    for (const Small& p : small_)
        p.frDisplay->hide();
    for (const Large& p : large_)
        p.frAltDisplay->hide();
}

// An index may have a small panel but no large one, so each list has its own bounds check and a
// missing panel is passed over silently.
void OutputPanelSet::SetLamps(int i, quint32 bgr)
{
    if (i >= 0 && i < small_.size())
        small_[i].shStatus->SetFillColor(bgr);
    if (i >= 0 && i < large_.size())
        large_[i].shAltStatus->SetFillColor(bgr);
}

void OutputPanelSet::SetLampsStale(bool stale)
{
    stale_ = stale;
    for (const Small& p : small_)
        p.shStatus->SetStale(stale);
    for (const Large& p : large_)
        p.shAltStatus->SetStale(stale);
}

void OutputPanelSet::SetTexts(int i, const QString& tip, const QString& line1, const QString& line2)
{
    if (i >= 0 && i < small_.size()) {
        small_[i].lblChanNumber->setToolTip(tip);
        small_[i].frDisplay->setToolTip(tip);
    }
    if (i >= 0 && i < large_.size()) {
        const Large& p = large_[i];
        p.lblAltChanLabel->setText(line1);
        p.lblAltChanNumber->setText(line2);
        p.lblAltChanLabel->setToolTip(tip);
        p.lblAltChanNumber->setToolTip(tip);
    }
}

void OutputPanelSet::WriteTexts()
{
    const auto bad = [](const QString& detail) {
        ReportError(QStringLiteral("Error Updating Outputs"), QStringLiteral("Display Error"),
            MakeError(ErrBadIndex, detail));
    };
    PanelTexts t; // an unknown option shows the texts of the panel before
    // The smaller of the two counts bounds the loop, so a configured count above the records
    // present is reported afterwards instead of being read past the end.
    const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int i = 0; i < n; ++i) {
        const OutputRecord& o = V.Outputs[i];
        // The texts are carried from one output to the next: an unknown option on the third
        // repeats those of the second, and on the first it gives empty texts.
        t = OutputPanelTexts(o, t);
        if (t.Bad)
            bad(QStringLiteral("output %1 has destination %2").arg(i + 1).arg(o.Dest));
        const bool custom = o.DisplayOptions == DisplayCustomLabel;
        const QString second = t.Number.isEmpty() ? QString() : QStringLiteral("Ch. ") + t.Number;
        // A custom label goes on the lower line with the upper one blank. Otherwise the name is
        // above and the number below, as in "Ch. 0257".
        SetTexts(i, PanelToolTip(t), custom ? QString() : t.Name, custom ? t.Name : second);
    }
    if (n < V.OutputCount)
        bad(QStringLiteral("%1 outputs listed, %2 configured").arg(V.OutputCount).arg(n));
    // The shorter list decides: with 40 outputs, 40 small panels and 24 large ones, output 25 is
    // named as the first that lacks a panel in one of the views.
    const int panels = qMin(SmallCount(), LargeCount());
    if (n > panels)
        bad(QStringLiteral("no panel for output %1").arg(panels + 1));
}

void OutputPanelSet::PaintLamps(const QVector<qint16>& outputs)
{
    // Indexes without a record are skipped. A stale lamp takes the colour too but stays grey until
    // the stale state ends.
    for (const qint16 i : outputs)
        if (InRange(V.Outputs, i))
            SetLamps(i, V.Outputs[i].RuleColour);
}
