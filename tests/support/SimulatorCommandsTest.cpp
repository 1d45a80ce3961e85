// The simulator's terminal commands: one answer each, saying what was done.

#include "support/SimulatedSwitcher.h"
#include "support/SimulatorCommands.h"

#include <gtest/gtest.h>

namespace {

// Joins the answer lines into one text; a blank command, which has no lines, gives an empty one.
QString Answer(SimulatedSwitcher& s, const char* line)
{
    return RunCommand(s, QLatin1String(line)).Lines.join(QLatin1Char('\n'));
}

// The steps share one switcher and build on each other, so a step put in or moved changes the
// answers expected after it.
TEST(SimulatorCommands, EachCommandSaysWhatItDid)
{
    SimulatedSwitcher s(8, 8, 2);  // output k fed by input k
    // Input 5 reaches outputs 2 and 5 after the first route, so both turn silent. Setting it
    // silent again changes nothing. Once output 5 is on input 1 it reaches output 2 alone, and
    // once output 2 is there too it feeds no output.
    const struct {
        const char* command;
        const char* answer;
    } steps[] = {
        {"silence 2", "output 2 silent"},
        {"audio 2", "output 2 has audio"},
        {"route 2 5", "input 5 routed to output 2"},
        {"silence-in 5", "input 5 silent; outputs 2, 5 now silent"},
        {"audio 2", "output 2 still silent: its input 5 is silent"},
        {"route 2 3", "input 3 routed to output 2; output 2 has audio again"},
        {"route 2 5", "input 5 routed to output 2; output 2 now silent: input 5 is silent"},
        {"silence-in 5", "input 5 silent; no output changed"},
        {"audio-in 5", "input 5 has audio; outputs 2, 5 have audio again"},
        {"route 5 1", "input 1 routed to output 5"},
        {"silence-in 5", "input 5 silent; output 2 now silent"},
        {"route 2 1", "input 1 routed to output 2; output 2 has audio again"},
        {"audio-in 5", "input 5 has audio; it feeds no output"},
        {"relay 2 on", "relay 2 latched"},
        {"relay 2 off", "relay 2 released"},
        {"  quiet   on ", "not answering keep-alive polls"},
        {"quiet off", "answering keep-alive polls"},
        {"drop", "no monitor connected"},
        {"", ""},
    };
    for (const auto& step : steps)
        EXPECT_EQ(Answer(s, step.command), QLatin1String(step.answer)) << step.command;
    // Outputs 2 and 5 both ended on input 1, which are indexes 1, 4 and 0 here.
    EXPECT_EQ(s.Routes[1], 0);
    EXPECT_EQ(s.Routes[4], 0);
    EXPECT_EQ(s.RelayStates[1], 0);
    EXPECT_TRUE(s.answerPolls);
    // Each silence set along the way was taken back, on inputs and outputs alike.
    EXPECT_EQ(s.SilentInputs, QVector<int>(8, 0));
    EXPECT_EQ(s.States, QVector<int>(8, 0));
}

TEST(SimulatorCommands, BadNumbersAndWordsAreNamedAndChangeNothing)
{
    // Shared by the cases, so the checks at the end would show a change left by one of them.
    SimulatedSwitcher s(8, 8, 2);
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"silence", "which output? outputs are 1 to 8"},
        {"silence 9", "no output 9: outputs are 1 to 8"},
        {"audio 0", "no output 0: outputs are 1 to 8"},
        {"silence x", "no output x: outputs are 1 to 8"},
        {"silence-in 9", "no input 9: inputs are 1 to 8"},
        {"route 2", "which input? inputs are 1 to 8"},
        {"route 9 1", "no output 9: outputs are 1 to 8"},
        {"route 2 -1", "no input -1: inputs are 1 to 8"},
        {"relay 3 on", "no relay 3: relays are 1 to 2"},
        {"relay 1", "relay 1 on or off?"},
        {"relay 1 yes", "relay 1 on or off?"},
        {"quiet", "quiet on or off?"},
        {"Silence 2", "unknown command \"Silence\"; type help for the commands"},
        {"frobnicate 3", "unknown command \"frobnicate\"; type help for the commands"},
    };
    // The whole list is compared, so an extra answer line fails too, and no refused command may
    // ask to quit.
    for (const auto& c : cases) {
        const CommandAnswer a = RunCommand(s, QLatin1String(c.command));
        EXPECT_EQ(a.Lines, QStringList{QLatin1String(c.answer)}) << c.command;
        EXPECT_FALSE(a.Quit) << c.command;
    }
    // With no relays there is no range to name, so even relay 1 is refused with other words.
    SimulatedSwitcher none(8, 8, 0);
    EXPECT_EQ(Answer(none, "relay 1 on"), QStringLiteral("no relay 1: this switcher has no relays"));
    EXPECT_EQ(s.States, QVector<int>(8, 0));
    // Still the starting route. "route 2 -1" must not clear the output, although -1 stands for
    // nothing routed in Routes.
    EXPECT_EQ(s.Routes[1], 1);
    EXPECT_EQ(s.RelayStates, QVector<int>(2, 0));
}

TEST(SimulatorCommands, ListHelpAndQuit)
{
    // Four inputs on three outputs: input 4 feeds nothing, and the list has a line per output, not
    // per input.
    SimulatedSwitcher s(4, 3, 2);
    RunCommand(s, QStringLiteral("route 3 2"));
    RunCommand(s, QStringLiteral("silence-in 2"));
    RunCommand(s, QStringLiteral("relay 1 on"));
    RunCommand(s, QStringLiteral("quiet on"));
    // Output 2 is on input 2 from the start and output 3 was moved there, so one silent input
    // shows as two silent outputs. No client connects in this test, hence the last line.
    EXPECT_EQ(RunCommand(s, QStringLiteral("list")).Lines,
              (QStringList{QStringLiteral("output 1 Out 1  input 1  audio"),
                           QStringLiteral("output 2 Out 2  input 2  SILENT"),
                           QStringLiteral("output 3 Out 3  input 2  SILENT"), QStringLiteral("relay 1 latched"),
                           QStringLiteral("relay 2 released"), QStringLiteral("silent inputs: 2"),
                           QStringLiteral("no monitor connected, not answering keep-alive polls")}));
    EXPECT_EQ(RunCommand(s, QStringLiteral("help")).Lines, CommandList());
    // The command itself only sets the flag; the switcher is not touched.
    const CommandAnswer quit = RunCommand(s, QStringLiteral("quit"));
    EXPECT_EQ(quit.Lines, QStringList{QStringLiteral("stopped")});
    EXPECT_TRUE(quit.Quit);
}

} // namespace
