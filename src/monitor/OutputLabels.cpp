// What each output panel says: tooltips of the small panels, the two lines
// of the large ones, and the row captions.

#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/Logs.h"
#include "records/Variables.h"

#include <QFrame>
#include <QLabel>

namespace {

struct PanelTexts {
    QString Name;
    QString Number;
};

QString FourDigits(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void ReportBadValue(const QString& detail)
{
    ReportError(QStringLiteral("Error Updating Outputs"), QStringLiteral("Display Error"),
        MakeError(ErrBadIndex, detail));
}

// The name of the source routed to destination index d.
bool ActiveSourceTexts(int d, PanelTexts& t)
{
    if (!InRange(V.Crosspoints, d))
        return false;
    const CrosspointRecord& x = V.Crosspoints[d];
    if (x.SourceCount == 0) {
        t.Name = QStringLiteral("-Off-");
        return true;
    }
    const qint16 s = x.Sources[0];
    if (s >= V.SwitcherInputCount)
        return true;
    if (!InRange(V.InputAlphas, s))
        return false;
    t = { V.InputAlphas[s], FourDigits(s + 1) };
    return true;
}

// Name and number texts of an output shown by option 0, 1 or 2. False when
// one of its values points outside the switcher image ("Uknown" is shown).
bool OutputTexts(const OutputRecord& o, PanelTexts& t)
{
    if (o.DisplayOptions == DisplayCustomLabel) {
        t = { o.Label, QString() };
        return true;
    }
    t = { QStringLiteral("Uknown"), QString() };
    if (o.Dest > V.SwitcherOutputCount)
        return true;
    const int d = o.Dest - 1;
    if (o.DisplayOptions == DisplayActiveSource)
        return ActiveSourceTexts(d, t);
    if (!InRange(V.OutputAlphas, d))
        return false;
    t = { V.OutputAlphas[d], FourDigits(o.Dest) };
    return true;
}

QString ToolTipText(const PanelTexts& t)
{
    if (t.Number.isEmpty())
        return t.Name;
    return t.Name + QStringLiteral("    [") + t.Number + QStringLiteral("]");
}

bool KnownOption(qint16 option)
{
    return option >= DisplayDestinationLabel && option <= DisplayCustomLabel;
}

} // namespace

void frmMain::WritePanelTexts(int i, const QString& tip, const QString& line1, const QString& line2)
{
    if (i < SmallPanels.size()) {
        SmallPanels[i].lblChanNumber->setToolTip(tip);
        SmallPanels[i].frDisplay->setToolTip(tip);
    }
    if (i < LargePanels.size()) {
        const LargePanel& p = LargePanels[i];
        p.lblAltChanLabel->setText(line1);
        p.lblAltChanNumber->setText(line2);
        p.lblAltChanLabel->setToolTip(tip);
        p.lblAltChanNumber->setToolTip(tip);
    }
}

void frmMain::WriteOutputTexts()
{
    PanelTexts t; // an unknown option shows the texts of the panel before
    const int n = qMin<int>(V.OutputCount, int(V.Outputs.size()));
    for (int i = 0; i < n; ++i) {
        const OutputRecord& o = V.Outputs[i];
        if (KnownOption(o.DisplayOptions) && !OutputTexts(o, t))
            ReportBadValue(QStringLiteral("output %1 has destination %2").arg(i + 1).arg(o.Dest));
        const bool custom = o.DisplayOptions == DisplayCustomLabel;
        const QString second = t.Number.isEmpty() ? QString() : QStringLiteral("Ch. ") + t.Number;
        WritePanelTexts(i, ToolTipText(t), custom ? QString() : t.Name, custom ? t.Name : second);
    }
    if (n < V.OutputCount)
        ReportBadValue(QStringLiteral("%1 outputs listed, %2 configured").arg(V.OutputCount).arg(n));
    const int panels = int(qMin(SmallPanels.size(), LargePanels.size()));
    if (n > panels)
        ReportBadValue(QStringLiteral("no panel for output %1").arg(panels + 1));
}

void frmMain::ShowRowCaptions()
{
    for (int r = 0; r < lblStatus.size(); ++r) {
        if (V.LargeView)
            lblStatus[r]->hide();
        else if (r >= 2)
            lblStatus[r]->setVisible(V.WideLayout == 1);
    }
}

void frmMain::UpdateOutputs()
{
    V.WideLayout = V.OutputCount > 64 ? 1 : 0;
    if (V.DisplaysLoaded < V.OutputCount)
        LoadQuellmark(V.OutputCount);
    else if (V.DisplaysLoaded > V.OutputCount)
        UnloadOutputs();
    WriteOutputTexts();
    ShowRowCaptions();
    UpdateStatus();
}
