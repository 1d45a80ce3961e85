// Output panels of both views and the window's two geometries.

#include "dialogs/Twips.h"
#include "monitor/ActivityView.h"
#include "monitor/frmMain.h"
#include "monitor/Lamp.h"
#include "records/Variables.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SmallCapacity = 128;
constexpr int LargeCapacity = 132;

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

QFont SansSerif()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    // A stand-in family is wider: condensed, "128" still fits its small panel.
    if (QFontInfo(f).family() != f.family())
        f.setStretch(QFont::Condensed);
    return f;
}

QFont Narrow()
{
    QFont f(QStringLiteral("Arial Narrow"));
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(QFont::Condensed);
    f.setPointSizeF(9.75);
    return f;
}

QFrame* MakeFrame(QWidget* parent, const QString& name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

SmallPanel MakeSmallPanel(QWidget* surface, int k)
{
    SmallPanel p;
    p.frDisplay = MakeFrame(surface, QStringLiteral("frDisplay%1").arg(k));
    p.frDisplay->setProperty("panelIndex", k);
    PlaceTw(p.frDisplay, 1080 + 400 * (k % 32), 240 + 960 * (k / 32), 375, 615);
    p.lblChanNumber
        = MakeLabel(p.frDisplay, QStringLiteral("lblChanNumber%1").arg(k), TwoDigits(k + 1), SansSerif());
    p.lblChanNumber->setProperty("panelIndex", k);
    PlaceTw(p.lblChanNumber, k > 100 ? 20 : 80, 120, 360, 255);
    p.shStatus = new Lamp(p.frDisplay);
    p.shStatus->setObjectName(QStringLiteral("shStatus%1").arg(k));
    PlaceTw(p.shStatus, 75, 405, 195, 135);
    return p;
}

LargePanel MakeLargePanel(QWidget* surface, int k)
{
    LargePanel p;
    p.frAltDisplay = MakeFrame(surface, QStringLiteral("frAltDisplay%1").arg(k));
    p.frAltDisplay->setProperty("panelIndex", k);
    PlaceTw(p.frAltDisplay, 1080 + 1600 * (k % 12), 240 + 1200 * (k / 12), 1500, 1200);
    p.lblAltNum
        = MakeLabel(p.frAltDisplay, QStringLiteral("lblAltNum%1").arg(k), TwoDigits(k + 1), SansSerif());
    PlaceTw(p.lblAltNum, k > 8 ? 80 : 120, 240, 300, 255);
    p.lblAltChanLabel = MakeLabel(
        p.frAltDisplay, QStringLiteral("lblAltChanLabel%1").arg(k), QStringLiteral("F1 Pgm1"), Narrow());
    PlaceTw(p.lblAltChanLabel, 120, 600, 1305, 255);
    p.lblAltChanNumber = MakeLabel(
        p.frAltDisplay, QStringLiteral("lblAltChanNumber%1").arg(k), QStringLiteral("0257"), Narrow());
    PlaceTw(p.lblAltChanNumber, 120, 840, 1305, 255);
    p.shAltStatus = new Lamp(p.frAltDisplay);
    p.shAltStatus->setObjectName(QStringLiteral("shAltStatus%1").arg(k));
    PlaceTw(p.shAltStatus, 480, 240, 315, 255);
    for (QWidget* w : { static_cast<QWidget*>(p.lblAltNum), static_cast<QWidget*>(p.lblAltChanLabel),
             static_cast<QWidget*>(p.lblAltChanNumber) })
        w->setProperty("panelIndex", k);
    p.lblAltChanLabel->setToolTip(QStringLiteral("LT01A   [0071]"));
    p.lblAltChanNumber->setToolTip(QStringLiteral("LT01A   [0071]"));
    return p;
}

} // namespace

void frmMain::BuildPanelTemplates()
{
    SmallPanels.append(MakeSmallPanel(Surface(), 0));
    LargePanels.append(MakeLargePanel(Surface(), 0));
    LargePanels[0].frAltDisplay->hide();
    WatchPanel(SmallPanels[0]);
    WatchPanel(LargePanels[0]);
    PlaceTw(lblAlarm, 14180, 360, 855, 255);
    PlaceTw(shAlarm, 14220, 720, 315, 255);
    PlaceTw(cmdCancel, 14040, 1200, 735, 375);
    PlaceTw(lstDisplay, 120, 2160, 15015, 7695);
}

void frmMain::LoadQuellmark(qint16 iNewCount)
{
    const int smallEnd = qMin<int>(iNewCount, SmallCapacity);
    for (int k = int(SmallPanels.size()); k < smallEnd; ++k) {
        SmallPanels.append(MakeSmallPanel(Surface(), k));
        SmallPanels[k].frDisplay->setVisible(!V.LargeView);
        WatchPanel(SmallPanels[k]);
    }
    const int largeEnd = qMin<int>(iNewCount, LargeCapacity);
    for (int k = int(LargePanels.size()); k < largeEnd; ++k) {
        LargePanels.append(MakeLargePanel(Surface(), k));
        LargePanels[k].frAltDisplay->setVisible(V.LargeView != 0);
        WatchPanel(LargePanels[k]);
    }
    V.DisplaysLoaded = iNewCount;
    lblStatus[1]->setVisible(V.OutputCount > 32);
    SetFormSize();
}

void frmMain::UnloadOutputs()
{
    const int keep = qMax<int>(V.OutputCount, 1); // element 0 is never removed
    while (SmallPanels.size() > keep)
        delete SmallPanels.takeLast().frDisplay; // its number label and lamp with it
    while (LargePanels.size() > keep)
        delete LargePanels.takeLast().frAltDisplay;
    V.DisplaysLoaded = V.OutputCount;
}

void frmMain::SetFormSize()
{
    if (V.LargeView)
        V.WideLayout = 1;
    const bool wide = V.WideLayout == 1;
    resize(Tw(wide ? 21675 : 15525), Tw(wide ? 14630 : 11055));
    const auto move = [](QWidget* w, int left) { w->move(Tw(left), w->y()); };
    move(lblAlarm, wide ? 20430 : 14180);
    move(shAlarm, wide ? 20470 : 14220);
    move(cmdCancel, wide ? 20290 : 14040);
    PlaceTw(lstDisplay, 120, wide ? 4036 : 2160, wide ? 21165 : 15015, wide ? 9295 : 7695);
}

void frmMain::mnuToggle_Click()
{
    const int n = V.OutputCount;
    if (V.LargeView) {
        V.LargeView = FlagFalse;
        lstDisplay->show();
        lblStatus[0]->show();
        lblStatus[1]->setVisible(n > 32);
        if (n < 65)
            V.WideLayout = 0;
        if (V.WideLayout == 1 && lblStatus.size() > 3) {
            lblStatus[2]->show();
            lblStatus[3]->show();
        }
    } else {
        V.LargeView = FlagTrue;
        lstDisplay->hide();
        lblStatus[0]->hide();
        lblStatus[1]->hide();
        if (V.WideLayout == 1 && lblStatus.size() > 3) {
            lblStatus[2]->hide();
            lblStatus[3]->hide();
        }
    }
    for (int k = 0; k < n; ++k) {
        if (k < SmallPanels.size())
            SmallPanels[k].frDisplay->setVisible(!V.LargeView);
        if (k < LargePanels.size())
            LargePanels[k].frAltDisplay->setVisible(V.LargeView != 0);
    }
    SetFormSize();
}
