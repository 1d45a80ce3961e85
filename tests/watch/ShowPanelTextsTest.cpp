/*
 * Checks the texts ShowPanelTexts builds for a show's panel: title, first output, a tip listing
 * the outputs, and the source. Each case stores one show and compares the texts and the number of
 * error lines added.
 */
#include "watch/ShowPanelTexts.h"
#include "watch/ShowsEnv.h"

namespace {

using namespace Qt::StringLiterals;

class ShowPanelTexts : public ShowsEnv { };

TEST_F(ShowPanelTexts, Table)
{
    constexpr qint16 U = UndefinedChannel;
    struct Case {
        const char* what;
        qint16 count;
        QVector<qint16> outputs;
        qint16 source;
        const char *output, *tip, *sourceText;
        bool logged;
    };
    // An undefined first output reads "Not Defined", while a later one is left out of the tip.
    // Being undefined is normal and not logged; an index beyond the names, or a count beyond the
    // list, adds one error line.
    const Case table[] = {
        { "three outputs", 3, { 0, 1, 2 }, 3, "A", "A, B, C", "Studio D", false },
        { "first undefined", 2, { U, 1 }, 3, "Not Defined", "Not Defined, B", "Studio D", false },
        { "a later one undefined", 3, { 0, U, 2 }, 3, "A", "A, C", "Studio D", false },
        { "no show output", 0, { 0 }, 3, "Not Defined", "Not Defined", "Studio D", false },
        { "no downlink", 1, { 0 }, U, "A", "A", "Not Defined", false },
        { "output beyond the names", 2, { 300, 1 }, 3, "Not Defined", "Not Defined, B", "Studio D", true },
        { "source beyond the names", 1, { 0 }, 999, "A", "A", "Not Defined", true },
        { "more outputs counted than listed", 4, { 0, 1 }, 3, "A", "A, B", "Studio D", true },
    };
    V.OutputAlphas[0] = u"A"_s;
    V.OutputAlphas[1] = u"B"_s;
    V.OutputAlphas[2] = u"C"_s;
    V.InputAlphas[3] = u"Studio D"_s;
    for (const Case& c : table) {
        ShowRecord s = Show(u"Title"_s, c.source);
        s.ShowOutputCount = c.count;
        s.OutputsLeft = c.outputs;
        SetShows({ s });
        // The log grows over the cases, so only the difference counts.
        const int before = ErrorLines(u"Error Updating Show Status - Title"_s);
        // The leading :: is needed because the fixture class has the same name and would hide the
        // function.
        const ShowPanelText t = ::ShowPanelTexts(0);
        EXPECT_EQ(t.Title, u"Title"_s) << c.what;
        EXPECT_EQ(t.Output, QString::fromLatin1(c.output)) << c.what;
        EXPECT_EQ(t.OutputTip, QString::fromLatin1(c.tip)) << c.what;
        EXPECT_EQ(t.Source, QString::fromLatin1(c.sourceText)) << c.what;
        EXPECT_EQ(ErrorLines(u"Error Updating Show Status - Title"_s) - before, c.logged ? 1 : 0) << c.what;
    }
}

} // namespace
