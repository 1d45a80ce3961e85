/*
 * Checks the texts and tooltips that the main window gives its small and large panels, and which
 * row captions it shows. The tests fill the tables in V (outputs, names, crosspoints), redraw
 * through UpdateOutputs or SetOutputs, and read the widgets back at once. A change in V must
 * therefore come before the redraw that is to show it. Bad destinations and short tables are part
 * of the input: the panel concerned falls back to a fixed text while its neighbour still gets its
 * own.
 */
#include "PanelFixture.h"
#include "support/WindowProbe.h"

#include <QFrame>
#include <QLabel>

namespace {

class Labels : public PanelFixture {
protected:
};

// dest counts from 1 and source from 0, so Route(6, 0) sets Crosspoints[5] to the first input,
// which the panel shows as "Ch. 0001". There is no range check: dest must lie within the current
// crosspoint map.
void Route(int dest, qint16 source)
{
    CrosspointRecord& x = V.Crosspoints[dest - 1];
    x.SourceCount = 1;
    x.Sources[0] = source;
}

TEST_F(Labels, TextsAndTooltipsTable)
{
    V.OutputAlphas[4] = QStringLiteral("Studio 5");
    V.InputAlphas[0] = QStringLiteral("Mic A");
    V.InputAlphas[41] = QStringLiteral("Line 42");
    Route(6, 0);
    Route(11, 41);
    Route(9, 256); // beyond the switcher's inputs
    struct Case {
        qint16 dest, option;
        const char* label;
        const char* tip;
        const char* line1;
        const char* line2;
    };
    // The order of the rows matters, because an unknown option takes its text from the panel
    // before. The row with option -1 shows this: it has no label itself and gets "Stage Left" from
    // the row above, on the first line instead of the second.
    const Case table[] = {
        { 5, 9, "", "", "", "" }, // unknown option on panel 0: empty texts
        { 5, 0, "", "Studio 5    [0005]", "Studio 5", "Ch. 0005" },
        { 5, 3, "", "Studio 5    [0005]", "Studio 5", "Ch. 0005" }, // the panel before's texts
        { 6, 1, "", "Mic A    [0001]", "Mic A", "Ch. 0001" },
        { 11, 1, "", "Line 42    [0042]", "Line 42", "Ch. 0042" },
        { 7, 1, "", "-Off-", "-Off-", "" },
        { 8, 2, "Stage Left", "Stage Left", "", "Stage Left" },
        { 8, -1, "", "Stage Left", "Stage Left", "" },
        { 16383, 2, "Spare", "Spare", "", "Spare" },
        { 16383, 0, "", "Uknown", "Uknown", "" },
        { 16383, 1, "", "Uknown", "Uknown", "" },
        { 257, 0, "", "Uknown", "Uknown", "" },
        { 257, 1, "", "Uknown", "Uknown", "" },
        { 9, 1, "", "Uknown", "Uknown", "" },
        { 256, 0, "", "Out 0256    [0256]", "Out 0256", "Ch. 0256" },
    };
    const int n = int(std::size(table));
    V.OutputCount = qint16(n);
    V.Outputs.resize(n);
    for (int i = 0; i < n; ++i) {
        V.Outputs[i].Dest = table[i].dest;
        V.Outputs[i].DisplayOptions = table[i].option;
        V.Outputs[i].Label = QString::fromLatin1(table[i].label);
    }
    w->UpdateOutputs();
    for (int i = 0; i < n; ++i) {
        const Case& c = table[i];
        const QString tip = QString::fromLatin1(c.tip);
        EXPECT_EQ(SmallPanelOf(w, i).frDisplay->toolTip(), tip) << i;
        EXPECT_EQ(SmallPanelOf(w, i).lblChanNumber->toolTip(), tip) << i;
        EXPECT_EQ(LargePanelOf(w, i).lblAltChanLabel->text(), QString::fromLatin1(c.line1)) << i;
        EXPECT_EQ(LargePanelOf(w, i).lblAltChanNumber->text(), QString::fromLatin1(c.line2)) << i;
        EXPECT_EQ(LargePanelOf(w, i).lblAltChanLabel->toolTip(), tip) << i;
        // The number follows the panel's position and not its destination: panel 0 watches output
        // 5 and still reads "01".
        EXPECT_EQ(SmallPanelOf(w, i).lblChanNumber->text(),
            QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    // Destinations 257 and 16383 and source 256 give the fallback text without counting as errors.
    EXPECT_TRUE(ErrorLog().isEmpty());
}

TEST_F(Labels, NamesFollowTheSwitcherImage)
{
    SetOutputs(2);
    EXPECT_EQ(SmallPanelOf(w, 1).frDisplay->toolTip(), QStringLiteral("Out 0002    [0002]"));
    V.OutputAlphas[1] = QStringLiteral("PGM R");
    V.Outputs[0].DisplayOptions = DisplayActiveSource;
    w->UpdateOutputs();
    EXPECT_EQ(SmallPanelOf(w, 1).frDisplay->toolTip(), QStringLiteral("PGM R    [0002]"));
    EXPECT_EQ(LargePanelOf(w, 0).lblAltChanLabel->text(), QStringLiteral("-Off-"));
    // Source 3 is the fourth input, hence InputAlphas[3] and "Ch. 0004" below.
    Route(1, 3);
    V.InputAlphas[3] = QStringLiteral("Sat 4");
    w->UpdateOutputs();
    EXPECT_EQ(LargePanelOf(w, 0).lblAltChanNumber->text(), QStringLiteral("Ch. 0004"));
}

TEST_F(Labels, DestinationOutsideTheImageIsLoggedAndSkipped)
{
    struct Case {
        qint16 dest, option;
        int outputAlphas, crosspoints, inputAlphas;
    };
    // Each row spoils output 1 in one way. In the third, destination 200 needs name 199 of a table
    // cut to 100; in the last, source 5 meets only 2 input names.
    const Case table[] = {
        { 0, 0, 257, 256, 257 }, // numbered from 1: 0 is no output
        { -4, 1, 257, 256, 257 }, { 200, 0, 100, 256, 257 }, // name table shorter than the count says
        { 200, 1, 257, 100, 257 }, // crosspoint map shorter than the count says
        { 3, 1, 257, 256, 2 }, // source beyond the input names
    };
    for (const Case& c : table) {
        // Emptied for each row, or the entry of an earlier row would satisfy the check at the end.
        WriteFile(QStringLiteral("Errorlog.txt"), {});
        V.OutputAlphas.resize(c.outputAlphas);
        V.Crosspoints.resize(c.crosspoints);
        V.InputAlphas.resize(c.inputAlphas);
        if (c.crosspoints > 2)
            Route(3, 5);
        SetOutputs(2);
        // SetOutputs writes valid destinations into the records, so the bad one can only be put in
        // after it.
        V.Outputs[0].Dest = c.dest;
        V.Outputs[0].DisplayOptions = c.option;
        w->UpdateOutputs();
        EXPECT_EQ(SmallPanelOf(w, 0).frDisplay->toolTip(), QStringLiteral("Uknown")) << c.dest;
        EXPECT_EQ(SmallPanelOf(w, 1).frDisplay->toolTip(), QStringLiteral("Out 0002    [0002]")) << c.dest;
        EXPECT_TRUE(ErrorLog().contains("Error Updating Outputs")) << c.dest;
    }
}

TEST_F(Labels, FewerRecordsThanTheCountIsLogged)
{
    // The count stays 3 while one record is taken away: the update must cope with the two that are
    // left and log the shortfall.
    SetOutputs(3);
    V.Outputs.resize(2);
    w->UpdateOutputs();
    EXPECT_EQ(SmallPanelOf(w, 1).frDisplay->toolTip(), QStringLiteral("Out 0002    [0002]"));
    EXPECT_TRUE(ErrorLog().contains("Error Updating Outputs"));
}

TEST_F(Labels, RowCaptions)
{
    // Two rows hold 64 small panels. The 65th needs a third row, which switches to the wide layout
    // and brings captions 2 and 3 together, although the fourth row is still empty.
    SetOutputs(65);
    EXPECT_EQ(V.WideLayout, 1);
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 2)->isVisible());
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 3)->isVisible());
    EXPECT_EQ(Element<QLabel>(w, "lblStatus", 3)->geometry(), TwRect(240, 3480, 615, 240));
    SetOutputs(64);
    EXPECT_EQ(V.WideLayout, 0);
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 2)->isHidden());
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 3)->isHidden());
    EXPECT_TRUE(Element<QLabel>(w, "lblStatus", 1)->isVisible()); // left as it was
    // In the large view the captions stay hidden, even when the count crosses 64 in either
    // direction.
    w->mnuToggle_Click();
    for (int n : { 64, 65, 20 }) {
        SetOutputs(n);
        for (QLabel* l : RowCaptionsOf(w))
            EXPECT_TRUE(l->isHidden()) << n;
    }
}

} // namespace
