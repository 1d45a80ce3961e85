/*
 * Checks the name that OutputLogName writes for a panel: a text picked by the display option, then
 * the output number in brackets with at least four digits. The text comes from the output names,
 * from the input routed in V.Crosspoints, or from the panel's own label.
 */
#include "HandlerEnv.h"
#include "link/OutputNames.h"

using namespace Qt::StringLiterals;

namespace {

class OutputNames : public HandlerEnv {
protected:
    void SetUp() override
    {
        HandlerEnv::SetUp();
        V.SwitcherInputCount = 4;
        // Five names for a count of four, so that input 4 can be looked up but must still be
        // refused.
        V.InputAlphas = { u"In A"_s, u"In B"_s, u"In C"_s, u"In D"_s, u"beyond count"_s };
        Route(5, 2);
    }
    // Output from 1 gets input from 0 (or nothing with -1).
    static void Route(int dest, int input)
    {
        CrosspointRecord& x = V.Crosspoints[dest - 1];
        // With nothing routed, Sources[0] is 0, itself a valid input, so just SourceCount tells
        // "-Off-" from "In A".
        x.SourceCount = input < 0 ? 0 : 1;
        x.Sources[0] = static_cast<qint16>(input < 0 ? 0 : input);
    }
};

TEST_F(OutputNames, NameByDisplayOption)
{
    Route(6, -1);
    Route(7, 4); // input 4: in the names table but beyond the count
    Route(8, 300); // beyond the names table
    Route(9, 16383);
    struct Case {
        qint16 dest, option;
        const char* label;
        const char* expected;
    };
    // Panel numbers count from 1: output 5 reads Crosspoints[4], which holds input 2, "In C". An
    // unknown option such as 7 leaves the text empty but keeps the number.
    const Case cases[] = {
        { 5, DisplayDestinationLabel, "", "Out 0005 [0005]" },
        { 256, DisplayDestinationLabel, "", "Out 0256 [0256]" },
        { 257, DisplayDestinationLabel, "", "Uknown [0257]" },
        { 0, DisplayDestinationLabel, "", "Uknown [0000]" },
        { UndefinedChannel, DisplayDestinationLabel, "", "Uknown [16383]" },
        { 5, DisplayActiveSource, "", "In C [0005]" },
        { 6, DisplayActiveSource, "", "-Off- [0006]" },
        { 7, DisplayActiveSource, "", "Uknown [0007]" },
        { 8, DisplayActiveSource, "", "Uknown [0008]" },
        { 9, DisplayActiveSource, "", "Uknown [0009]" },
        { UndefinedChannel, DisplayActiveSource, "", "Uknown [16383]" },
        { 5, DisplayCustomLabel, "Studio 1", "Studio 1 [0005]" },
        { UndefinedChannel, DisplayCustomLabel, "Spare", "Spare [16383]" },
        { 5, 7, "Studio 1", " [0005]" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutputLogName(Panel(c.dest, c.option, QString::fromLatin1(c.label))),
            QString::fromLatin1(c.expected))
            << c.dest << " option " << c.option;
}

TEST_F(OutputNames, OutputBeyondAShortCrosspointTable)
{
    // Output 11 would be index 10, the first one past the shortened table.
    V.Crosspoints.resize(10); // count and tables disagree: still no read past the table
    EXPECT_EQ(OutputLogName(Panel(11, DisplayActiveSource)), QStringLiteral("Uknown [0011]"));
}

} // namespace
