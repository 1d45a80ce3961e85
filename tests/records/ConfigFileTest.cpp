/*
 * Reads and writes the configuration file in the test folder and checks V, the error log and the
 * recorded call that draws the panels. A file holds setting lines, an "Output Count" line and one
 * section for each panel, whose four lines are taken by position. Reading ends in one of three
 * ways: a missing file gives defaults and succeeds, a bad value is logged and replaced and still
 * succeeds, and a broken structure returns false but leaves records that can be drawn. Writing
 * either replaces the whole file or leaves the old one. ResetVariables() also clears the folder
 * path, so tests set V.AppPath again after it.
 */
#include "FileTestSupport.h"
#include "records/ConfigFile.h"
#include "records/Variables.h"

#include <QDir>
#include <functional>

namespace {

const QString ConfigName = QStringLiteral("zalconfig.ini");

// Each line gets CR LF, the last one too. Text must fit Latin-1, or toLatin1() loses characters.
QByteArray Lines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";
    return bytes;
}

// The smallest complete file. Tests cut and patch it by index: 0 and 1 are the count and the
// section header, 2 is "Output" and 5 is "Event Count", so a change of order here breaks them.
const QStringList OneSection = { QStringLiteral("Output Count=1"), QStringLiteral("[OUTPUT1]"),
    QStringLiteral("Output=1"), QStringLiteral("Display Options=0"), QStringLiteral("Custom Label=x"),
    QStringLiteral("Event Count=0") };

// A line before a file of one panel.
QStringList Before(const char* line)
{
    // The line has to stand before the section; inside one it would be taken as one of the
    // section's four lines.
    return QStringList { QString::fromLatin1(line) } + OneSection;
}

class ConfigFile : public FileTest {
protected:
    // Tells that the panels were drawn at least once, not how often.
    bool PanelsBuilt() const { return recorder.calls.contains(QStringLiteral("UpdateOutputs")); }
};

TEST_F(ConfigFile, GoldenFixtureReadsAndWritesBack)
{
    WriteFile(ConfigName, Fixture("zalconfig.ini"));
    EXPECT_TRUE(ReadConfigFile());
    EXPECT_EQ(V.ServerIP, QStringLiteral("192.168.1.50"));
    EXPECT_EQ(V.ServerPort, 1251);
    EXPECT_EQ(V.MaxLogFileSize, 2048);
    EXPECT_EQ(V.MaxDisplay, 150);
    EXPECT_EQ(V.AlarmRelay, 12);
    EXPECT_EQ(V.DefaultView, DefaultViewLarge);
    EXPECT_EQ(V.ProgramMode, ProgramModeOutput);
    ASSERT_EQ(V.OutputCount, 3);
    ASSERT_EQ(V.Outputs.size(), 3);
    // The event count and the number of event entries are kept apart because they differ: a count
    // of 0 still gives one entry.
    struct Want {
        qint16 dest, display;
        QString label;
        qint16 events;
        qsizetype entries;
        qint16 active;
    };
    // The euro sign is not in Latin-1, so a reader that decoded the file as Latin-1 would fail on
    // the third label. Active follows the destination: only the panel without one is inactive.
    const Want want[] = { { 5, 0, QStringLiteral("None"), 2, 2, FlagTrue },
        { UndefinedChannel, 2, QStringLiteral("Caf\u00e9 Studio"), 0, 1, FlagFalse },
        { 130, 1, QStringLiteral("News \u20ac"), 1, 1, FlagTrue } };
    for (int k = 0; k < 3; ++k) {
        const OutputRecord& o = V.Outputs[k];
        EXPECT_EQ(o.Dest, want[k].dest) << k;
        EXPECT_EQ(o.DisplayOptions, want[k].display) << k;
        EXPECT_EQ(o.Label, want[k].label) << k;
        EXPECT_EQ(o.EventCount, want[k].events) << k;
        EXPECT_EQ(o.Events.size(), want[k].entries) << k;
        EXPECT_EQ(o.Active, want[k].active) << k;
    }
    // The whole list is compared, so the panels are drawn exactly once, after a full read.
    EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("UpdateOutputs") });

    // With the file gone, the writer has nothing but V to work from, and the result must match the
    // fixture byte for byte.
    QFile::remove(PathOf(ConfigName));
    EXPECT_TRUE(WriteConfigFile());
    EXPECT_EQ(ReadFile(ConfigName), Fixture("zalconfig.ini"));
    EXPECT_EQ(ErrorLines("Error"), 0);
}

TEST_F(ConfigFile, PositionalKeysAndDefaults)
{
    using Get = std::function<QString()>;
    // The getters read V when called, so one table can check different fields after each read.
    const Get port = [] { return QString::number(V.ServerPort); };
    const Get logSize = [] { return QString::number(V.MaxLogFileSize); };
    const Get display = [] { return QString::number(V.MaxDisplay); };
    const Get relay = [] { return QString::number(V.AlarmRelay); };
    const Get view = [] { return QString::number(V.DefaultView); };
    const Get mode = [] { return QString::number(V.ProgramMode); };
    const Get ip = [] { return V.ServerIP; };
    struct Case {
        const char* line;
        Get get;
        const char* expected;
    };
    // A 0 counts as not given, so the port becomes 1250 and the display limit 125. Numbers are
    // read up to the first character that does not fit: " 1300/5" gives 1300. Halves round to the
    // even neighbour, so 12.5 gives 12 and 13.5 gives 14. Keys and words must match in case:
    // "large" is not Large, and any mode other than "Output" gives 1.
    const Case cases[] = {
        { "Server IP Port=0", port, "1250" },
        { "Maximum Log File Size=0", logSize, "5000" },
        { "Maximum Display=0", display, "125" },
        { "Alarm Relay=0", relay, "16383" },
        { "Alarm Relay=-3", relay, "16383" },
        { "Server IP Port= 1300/5", port, "1300" },
        { "Server IP Port=abc", port, "1250" },
        { "Maximum Display=12.5", display, "12" },
        { "Maximum Display=13.5", display, "14" },
        { "Maximum Log File Size=1234567", logSize, "1234567" },
        // No line sets it: the default, whatever the value before.
        { "server ip port=99", port, "1250" },
        { "Maximum Display=7", ip, "127.0.0.1" },
        { "Maximum Display=7", logSize, "5000" },
        { "Default View=Large", view, "1" },
        { "Default View=large", view, "0" },
        { "Default View=Normal", view, "0" },
        { "Program Mode=Output", mode, "0" },
        { "Program Mode=output", mode, "1" },
        { "Program Mode=Show", mode, "1" },
        { "Server IP Address=", ip, "127.0.0.1" },
        { "Server IP Address=10.0.0.7", ip, "10.0.0.7" },
    };
    for (const Case& c : cases) {
        ResetVariables();
        V.AppPath = Folder();
        // These values differ from the defaults, so a setting that the reader failed to fill in
        // would show up as 4321, 0 or 7.
        V.ServerPort = 4321;
        V.MaxLogFileSize = 0;
        V.ProgramMode = 7;
        WriteFile(ConfigName, Lines(QStringList { QString::fromLatin1(c.line) } + OneSection));
        EXPECT_TRUE(ReadConfigFile()) << c.line;
        EXPECT_EQ(c.get(), QString::fromLatin1(c.expected)) << c.line;
    }
}

TEST_F(ConfigFile, EveryLineEndEndsALine)
{
    struct Case {
        const char* name;
        QByteArray end;
        qint16 dest;
    };
    const Case cases[] = {
        { "CR LF", "\r\n", 1 },
        { "LF", "\n", 1 },
        { "CR", "\r", 1 },
        // CR CR LF: an empty line after each, so the section's lines are out of step.
        { "CR CR LF", "\r\r\n", UndefinedChannel },
    };
    for (const Case& c : cases) {
        ResetVariables();
        V.AppPath = Folder();
        // join() puts the line end between lines only, so the last line is ended by the end of the
        // file.
        QByteArray text = OneSection.join(QString::fromLatin1(c.end)).toLatin1();
        WriteFile(ConfigName, text); // the last line without its end
        EXPECT_TRUE(ReadConfigFile()) << c.name;
        ASSERT_EQ(V.Outputs.size(), 1) << c.name;
        EXPECT_EQ(V.Outputs[0].Dest, c.dest) << c.name;
        // In the last case the four lines after the header are an empty one, "Output=1", another
        // empty one and "Display Options=0". None stands in its own place, so nothing is set and
        // even the event entry is missing, yet the read succeeds.
        EXPECT_EQ(V.Outputs[0].Label, c.dest == 1 ? QStringLiteral("x") : QString()) << c.name;
        EXPECT_EQ(V.Outputs[0].Events.size(), c.dest == 1 ? 1 : 0) << c.name;
    }
}

TEST_F(ConfigFile, OutputCountAndSections)
{
    // Section 1 has edge values, section 2 is missing, section 3 has its first two lines swapped,
    // and the header of section 4 has a space before its number.
    WriteFile(ConfigName,
        Lines({ QStringLiteral("Output Count=4"), QStringLiteral("[OUTPUT1]"), QStringLiteral("Output=0"),
            QStringLiteral("Display Options=7"), QStringLiteral("Custom Label="),
            QStringLiteral("Event Count=3"), QStringLiteral("[OUTPUT3]"), QStringLiteral("Display Options=1"),
            QStringLiteral("Output=9"), QStringLiteral("Custom Label=Late"), QStringLiteral("Event Count=1"),
            QStringLiteral("[OUTPUT 4]"), QStringLiteral("Output=  12x"), QStringLiteral("Display Options=1"),
            QStringLiteral("Custom Label=  padded "), QStringLiteral("Event Count=0") }));
    EXPECT_TRUE(ReadConfigFile());
    ASSERT_EQ(V.Outputs.size(), 4);
    const OutputRecord& first = V.Outputs[0];
    EXPECT_EQ(first.Dest, UndefinedChannel);
    // Display options are stored as read, with no limit applied to the 7.
    EXPECT_EQ(first.DisplayOptions, 7);
    // An empty label line gives "None"; a label line that was never matched leaves the label empty
    // instead.
    EXPECT_EQ(first.Label, QStringLiteral("None"));
    EXPECT_EQ(first.EventCount, 3);
    EXPECT_EQ(first.Events.size(), 3);
    EXPECT_EQ(first.Active, FlagFalse);
    const OutputRecord& second = V.Outputs[1];
    EXPECT_EQ(second.Dest, UndefinedChannel);
    // A panel without a section gets no event entries after a good read, so code that uses Events
    // must not assume one.
    EXPECT_TRUE(second.Events.isEmpty());
    EXPECT_EQ(second.Active, FlagFalse);
    // Each of the four lines is tested against its own key only.
    const OutputRecord& third = V.Outputs[2];
    EXPECT_EQ(third.Dest, UndefinedChannel);
    EXPECT_EQ(third.DisplayOptions, 0);
    EXPECT_EQ(third.Label, QStringLiteral("Late"));
    EXPECT_EQ(third.EventCount, 1);
    const OutputRecord& fourth = V.Outputs[3];
    // Leading spaces and the trailing letter are dropped from "  12x", whereas the label below
    // keeps its spaces.
    EXPECT_EQ(fourth.Dest, 12);
    EXPECT_EQ(fourth.Label, QStringLiteral("  padded "));
    EXPECT_EQ(fourth.Active, FlagTrue);
}

TEST_F(ConfigFile, MissingFileGivesOnePanelOnOutputOne)
{
    // A missing file leaves the panel count and the default view as they were, so both are set
    // here beforehand.
    V.OutputCount = 1;
    V.DefaultView = DefaultViewLarge;
    EXPECT_TRUE(ReadConfigFile());
    EXPECT_EQ(V.ServerIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(V.ServerPort, 1250);
    EXPECT_EQ(V.MaxLogFileSize, 5000);
    // Not the 125 used when a file exists but gives no usable value.
    EXPECT_EQ(V.MaxDisplay, 100);
    EXPECT_EQ(V.AlarmRelay, UndefinedChannel);
    EXPECT_EQ(V.DefaultView, DefaultViewLarge);
    ASSERT_EQ(V.OutputCount, 1);
    ASSERT_EQ(V.Outputs.size(), 1);
    // The panel starts on output 1 and is therefore active, unlike after a file that cannot be
    // opened.
    EXPECT_EQ(V.Outputs[0].Dest, 1);
    EXPECT_EQ(V.Outputs[0].Label, QStringLiteral("None"));
    EXPECT_EQ(V.Outputs[0].Events.size(), 1);
    EXPECT_EQ(V.Outputs[0].Active, FlagTrue);
    EXPECT_TRUE(PanelsBuilt());
    // Reading does not create the file.
    EXPECT_FALSE(QFile::exists(PathOf(ConfigName)));
}

TEST_F(ConfigFile, WrittenValuesReadBackUnchanged)
{
    // Fills the other settings with defaults first, so that the writer has a complete set of
    // values.
    ASSERT_TRUE(ReadConfigFile());
    // Close to the 2147483647 limit of a signed 32-bit number, so it would not survive a 16-bit or
    // single-precision step.
    V.MaxLogFileSize = 2000000000;
    V.Outputs = QVector<OutputRecord>(2);
    V.OutputCount = 2;
    // The comma and the quotes must come back as they are: labels are neither split nor quoted in
    // the file.
    V.Outputs[0] = { 7, 0, 2, QStringLiteral("Mix, \"B\" 2"), QVector<EventRecord>(4), 4, 0, 0, 0 };
    // This label is quoted as a whole, which a reader that strips outer quotes would damage.
    V.Outputs[1] = { 8, 0, 1, QStringLiteral("\"quoted\""), QVector<EventRecord>(1), 0, 0, 0, 0 };
    ASSERT_TRUE(WriteConfigFile());
    // Clears V, so that the values checked below can only come from the file.
    ResetVariables();
    V.AppPath = Folder();
    ASSERT_TRUE(ReadConfigFile());
    EXPECT_EQ(V.MaxLogFileSize, 2000000000);
    ASSERT_EQ(V.Outputs.size(), 2);
    EXPECT_EQ(V.Outputs[0].Label, QStringLiteral("Mix, \"B\" 2"));
    EXPECT_EQ(V.Outputs[0].EventCount, 4);
    EXPECT_EQ(V.Outputs[0].Events.size(), 4);
    EXPECT_EQ(V.Outputs[1].Label, QStringLiteral("\"quoted\""));
    EXPECT_EQ(V.Outputs[1].Dest, 8);
}

TEST_F(ConfigFile, ReadErrorsKeepWhatWasReadAndDrawIt)
{
    // Settings read before the error keep their values; a line inside a
    // section is not taken as a setting. The records are usable and drawn,
    // and the settings no line set keep their defaults.
    struct Case {
        const char* name;
        QStringList lines;
        qint16 relay;
        qint16 dest;
        std::vector<std::string> errors;
    };
    // In the first case "Alarm Relay=5" is the third line of the section, so it is not a setting
    // and the relay stays at 42; the file then ends before the fourth line. The second case has
    // the same line outside a section, where it counts. In the third case the section comes before
    // any count, so it is refused and also cut short, which gives two errors.
    const Case cases[] = {
        { "ends inside a section",
            { QStringLiteral("Maximum Display=77"), QStringLiteral("Output Count=2"),
                QStringLiteral("[OUTPUT1]"), QStringLiteral("Output=3"), QStringLiteral("Display Options=1"),
                QStringLiteral("Alarm Relay=5") },
            42, 3,
            { Entry("Error Reading ini file",
                QStringLiteral("Error #  1006 - Unexpected end of data: [OUTPUT1]")) } },
        { "no Output Count line", { QStringLiteral("Maximum Display=77"), QStringLiteral("Alarm Relay=5") },
            5, UndefinedChannel,
            { Entry("Error Reading ini file",
                QStringLiteral("Error #  1007 - Invalid format: no Output Count line")) } },
        { "cut inside a section before any Output Count",
            { QStringLiteral("Maximum Display=77"), QStringLiteral("[OUTPUT1]"), QStringLiteral("Output=3") },
            42, UndefinedChannel,
            { Entry("Error Reading ini file",
                  QStringLiteral("Error #  1005 - Index out of range: section [OUTPUT1]")),
                Entry("Error Reading ini file",
                    QStringLiteral("Error #  1006 - Unexpected end of data: [OUTPUT1]")) } },
    };
    for (const Case& c : cases) {
        ResetVariables();
        V.AppPath = Folder();
        V.OutputCount = 1;
        // No line sets the relay in two of the cases, and this value must then remain. The reader
        // does not put a default in its place, as it does for the port.
        V.AlarmRelay = 42;
        recorder.calls.clear();
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        WriteFile(ConfigName, Lines(c.lines));
        EXPECT_FALSE(ReadConfigFile()) << c.name;
        // A failed read still draws the panels, once.
        EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("UpdateOutputs") }) << c.name;
        EXPECT_EQ(ErrorEntries(), c.errors) << c.name;
        EXPECT_EQ(V.MaxDisplay, 77) << c.name;
        EXPECT_EQ(V.AlarmRelay, c.relay) << c.name;
        EXPECT_EQ(V.ServerIP, QStringLiteral("127.0.0.1")) << c.name;
        EXPECT_EQ(V.ServerPort, 1250) << c.name;
        EXPECT_EQ(V.MaxLogFileSize, 5000) << c.name;
        // Never fewer records than panels, even when the file named none.
        ASSERT_EQ(V.Outputs.size(), V.OutputCount) << c.name;
        EXPECT_EQ(V.Outputs[0].Dest, c.dest) << c.name;
        // Holds for panels that no section filled as well: after an error every record has an
        // event entry, so the panels can be used.
        for (const OutputRecord& o : V.Outputs) {
            EXPECT_EQ(o.Active, o.Dest != UndefinedChannel ? FlagTrue : FlagFalse) << c.name;
            EXPECT_GE(o.Events.size(), 1) << c.name;
        }
    }
}

TEST_F(ConfigFile, UnopenableFileIsAReadErrorWithDefaults)
{
    // A folder under the file's name exists but cannot be opened as a file, which separates this
    // error from a missing file.
    ASSERT_TRUE(QDir(Folder()).mkdir(ConfigName));
    V.OutputCount = 1;
    EXPECT_FALSE(ReadConfigFile());
    EXPECT_TRUE(PanelsBuilt());
    EXPECT_EQ(ErrorEntries(),
        std::vector<std::string> { Entry("Error Reading ini file",
            QStringLiteral("Error #  1001 - File could not be opened: zalconfig.ini")) });
    EXPECT_EQ(V.ServerIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(V.ServerPort, 1250);
    EXPECT_EQ(V.MaxLogFileSize, 5000);
    ASSERT_EQ(V.Outputs.size(), 1);
    EXPECT_EQ(V.Outputs[0].Events.size(), 1);
    // The panel has no output here, so a file that is present but cannot be read does not put
    // output 1 on display.
    EXPECT_EQ(V.Outputs[0].Active, FlagFalse);
}

TEST_F(ConfigFile, BadValuesAreReportedAndReplaced)
{
    using Check = std::function<bool()>;
    struct Case {
        QStringList lines;
        Check ok;
        const char* message;
    };
    // Each row holds one fault and expects one message. A setting out of range falls back to its
    // default, an event count to 0 with one entry, an output to UndefinedChannel, and a panel
    // count of 30000 to 64. A section is refused when its number has no panel, its bracket is
    // missing or no count came before it; its lines are then skipped, and a good section after it
    // is still read.
    const Case cases[] = {
        { { QStringLiteral("Output Count=30000") },
            [] { return V.OutputCount == 64 && V.Outputs.size() == 64; },
            "Error #  1004 - Value out of range: Output Count=30000" },
        { Before("Maximum Display=99999"), [] { return V.MaxDisplay == 125; },
            "Error #  1004 - Value out of range: Maximum Display=99999" },
        { Before("Server IP Port=70000"), [] { return V.ServerPort == 1250; },
            "Error #  1004 - Value out of range: Server IP Port=70000" },
        { Before("Alarm Relay=20000"), [] { return V.AlarmRelay == UndefinedChannel; },
            "Error #  1004 - Value out of range: Alarm Relay=20000" },
        { OneSection.mid(0, 5) + QStringList { QStringLiteral("Event Count=-5") },
            [] { return V.Outputs[0].EventCount == 0 && V.Outputs[0].Events.size() == 1; },
            "Error #  1004 - Value out of range: Event Count=-5" },
        { OneSection.mid(0, 5) + QStringList { QStringLiteral("Event Count=20000") },
            [] { return V.Outputs[0].EventCount == 0 && V.Outputs[0].Events.size() == 1; },
            "Error #  1004 - Value out of range: Event Count=20000" },
        { OneSection.mid(0, 2) + QStringList { QStringLiteral("Output=70000") } + OneSection.mid(3),
            [] { return V.Outputs[0].Dest == UndefinedChannel; },
            "Error #  1004 - Value out of range: Output=70000" },
        // A section that names no panel is passed over; the next one is read.
        { QStringList { QStringLiteral("Output Count=1"), QStringLiteral("[OUTPUT2]"),
              QStringLiteral("Output=4"), QStringLiteral("Display Options=0"),
              QStringLiteral("Custom Label=y"), QStringLiteral("Event Count=0") }
                + OneSection.mid(1),
            [] {
                // A label of "y" or an output of 4 would mean that the refused section had been
                // written into panel 1.
                return V.Outputs.size() == 1 && V.Outputs[0].Dest == 1
                    && V.Outputs[0].Label == QLatin1String("x");
            },
            "Error #  1005 - Index out of range: section [OUTPUT2]" },
        { QStringList { QStringLiteral("Output Count=1"), QStringLiteral("[OUTPUT1"),
              QStringLiteral("Output=4"), QStringLiteral("Display Options=0"),
              QStringLiteral("Custom Label=y"), QStringLiteral("Event Count=0") },
            [] { return V.Outputs[0].Dest == UndefinedChannel; },
            "Error #  1005 - Index out of range: section [OUTPUT1" },
        { QStringList { QStringLiteral("[OUTPUT1]"), QStringLiteral("Output=4"),
              QStringLiteral("Display Options=0"), QStringLiteral("Custom Label=y"),
              QStringLiteral("Event Count=0") }
                + OneSection,
            [] { return V.Outputs[0].Dest == 1; }, "Error #  1005 - Index out of range: section [OUTPUT1]" },
    };
    int i = 0;
    for (const Case& c : cases) {
        ResetVariables();
        V.AppPath = Folder();
        // The rows share V, so each starts from one panel.
        V.OutputCount = 1;
        recorder.calls.clear();
        QFile::remove(PathOf(QStringLiteral("Errorlog.txt")));
        WriteFile(ConfigName, Lines(c.lines));
        EXPECT_TRUE(ReadConfigFile()) << "case " << i;
        EXPECT_TRUE(c.ok()) << "case " << i;
        // Compares the full list, so a second message for the same fault fails the test.
        EXPECT_EQ(ErrorEntries(),
            std::vector<std::string> { Entry("Error Reading ini file", QString::fromLatin1(c.message)) })
            << "case " << i;
        EXPECT_TRUE(PanelsBuilt()) << "case " << i;
        ++i;
    }
}

TEST_F(ConfigFile, FailedSaveLeavesTheOldFile)
{
    ASSERT_TRUE(ReadConfigFile());
    WriteFile(ConfigName, "old content\r\n");
    QByteArray expected;
    {
        // Saves once without an old file to learn the exact bytes a successful save produces, then
        // puts the old content back.
        QFile::remove(PathOf(ConfigName));
        ASSERT_TRUE(WriteConfigFile());
        expected = ReadFile(ConfigName);
        WriteFile(ConfigName, "old content\r\n");
    }
    // The save is made to fail repeatedly, and the file must hold either the old bytes or all of
    // the new ones, never a mixture.
    ExpectOldOrNewWhole(PathOf(ConfigName), expected, [] { WriteConfigFile(); });
    // Each failed save logs one line, and their number grows with the file: new content of 100
    // bytes would give 102.
    EXPECT_EQ(ErrorLines("Error Writing ini file"), int(expected.size()) + 2);

    // A folder where the file should be.
    QFile::remove(PathOf(ConfigName));
    ASSERT_TRUE(QDir(Folder()).mkdir(ConfigName));
    EXPECT_FALSE(WriteConfigFile());
    // The failed save must not remove the folder to make room for the file.
    EXPECT_TRUE(QFileInfo(PathOf(ConfigName)).isDir());
}

TEST_F(ConfigFile, WriterRefusesWhatCannotReadBack)
{
    ASSERT_TRUE(ReadConfigFile());
    ASSERT_TRUE(WriteConfigFile());
    // The bytes of a good save, which each refused save below must leave untouched.
    const QByteArray old = ReadFile(ConfigName);
    // The first entry claims two panels with one record in place. The last two put a line break
    // into a value, which would split it over two lines and shift whatever follows.
    const std::function<void()> breaks[] = {
        [] { V.OutputCount = 2; },
        [] { V.Outputs[0].EventCount = 10000; },
        [] { V.Outputs[0].EventCount = -1; },
        [] { V.Outputs[0].Label = QStringLiteral("two\r\nlines"); },
        [] { V.ServerIP = QStringLiteral("1.2.3.4\n"); },
    };
    for (const auto& brk : breaks) {
        // Reads the good file again to undo the previous damage, so each save is refused for one
        // reason only.
        ASSERT_TRUE(ReadConfigFile());
        brk();
        EXPECT_FALSE(WriteConfigFile());
        EXPECT_EQ(ReadFile(ConfigName), old);
    }
    // One line for each of the five refusals.
    EXPECT_EQ(ErrorLines("Error Writing ini file"), 5);
}

TEST_F(ConfigFile, UnreadableFileIsKeptBeforeTheFirstRewrite)
{
    // The section stops after its first line, so the read fails, although two panels are left in V
    // to be saved.
    const QByteArray broken = Lines(
        { QStringLiteral("Output Count=2"), QStringLiteral("[OUTPUT1]"), QStringLiteral("Output=3") });
    WriteFile(ConfigName, broken);
    EXPECT_FALSE(ReadConfigFile());
    V.Outputs[0].Events = QVector<EventRecord>(1);
    V.Outputs[1].Events = QVector<EventRecord>(1);
    // The copy is made by this save and not by the failed read; without it the rewrite would
    // destroy the only record of the old settings.
    ASSERT_TRUE(WriteConfigFile());
    // The name ends in the date and time of the test clock, so the test depends on a fixed clock.
    const QString copy = QStringLiteral("zalconfig.ini unreadable 121826 1925");
    EXPECT_EQ(ReadFile(copy), broken);
    // The rewrite went ahead after the copy was made.
    EXPECT_NE(ReadFile(ConfigName), broken);
    EXPECT_EQ(ErrorEntries(),
        (std::vector<std::string> { Entry("Error Reading ini file",
                                        QStringLiteral("Error #  1006 - Unexpected end of data: [OUTPUT1]")),
            Entry("Error Reading ini file", QStringLiteral("Unreadable zalconfig.ini kept as ") + copy) }));
    // Only the first rewrite keeps a copy.
    QFile::remove(PathOf(copy));
    // The file is now one this program wrote, so saving over it needs no copy.
    ASSERT_TRUE(WriteConfigFile());
    EXPECT_FALSE(QFile::exists(PathOf(copy)));
}

// Checks both the answer and V.ParsedIPAddress, where the cleaned address is left.
TEST_F(ConfigFile, ValidateIPAddress)
{
    struct Case {
        const char* text;
        bool ok;
        const char* parsed;
    };
    // Exactly three dots are needed, with something after the last one. Each part is then
    // repaired, not refused: 300 is cut to 255, "010" becomes 10, "1x" becomes 1, and letters, a
    // negative number or an empty first part become 0. So a true result does not mean that the
    // text was a proper address, and callers need the parsed form.
    const Case cases[] = {
        { "300.1.2.3", true, "255.1.2.3" },
        { "010.000.1.2", true, "10.0.1.2" },
        { "a.b.c.d", true, "0.0.0.0" },
        { "1x.2.3.4", true, "1.2.3.4" },
        { ".1.2.3", true, "0.1.2.3" },
        { "-3.2.1.0", true, "0.2.1.0" },
        { "1.2.3", false, "unchanged" },
        { "1.2.3.", false, "unchanged" },
        { "1234", false, "unchanged" },
        { "1.2.3.4.5", false, "unchanged" },
        { "10.0.0.1.", false, "unchanged" },
    };
    for (const Case& c : cases) {
        // A marker that no address can equal, which shows that refused text leaves the earlier
        // result in place.
        V.ParsedIPAddress = QStringLiteral("unchanged");
        EXPECT_EQ(ValidateIPAddress(QString::fromLatin1(c.text)), c.ok) << c.text;
        EXPECT_EQ(V.ParsedIPAddress, QString::fromLatin1(c.parsed)) << c.text;
    }
}

} // namespace
