#include "records/ConfigFile.h"

#include "records/Cp1252.h"
#include "records/FileLimits.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/TextNumber.h"
#include "records/Variables.h"
#include "records/WholeFile.h"

#include <QFile>
#include <limits>

namespace {

const RecordsFile Config{QStringLiteral("zalconfig.ini"), QStringLiteral("Error Reading ini file"),
                         QStringLiteral("Error Writing ini file")};
const QString DefaultServerIP = QStringLiteral("127.0.0.1");

void reportRead(const AppError& err)
{
    ReportUnreadable(Config, err);
}

bool has(const QString& line, const char* key)
{
    return line.startsWith(QLatin1String(key));
}

// The value from character pos (counted from 1) to the end of the line:
// whatever this program wrote there is taken whole.
QString valueAt(const QString& line, int pos)
{
    return line.mid(pos - 1);
}

// The key and its value as they stood, for the error log.
AppError badValue(const char* key, const QString& value)
{
    return MakeError(ErrOutOfRange, QLatin1String(key) + QLatin1Char('=') + value.left(40));
}

// A number from character pos: not positive gives fallback; above max is
// reported and gives fallback too.
qint64 positiveSetting(const QString& line, int pos, const char* key, qint64 max, qint64 fallback)
{
    const double n = LeadingNumber(valueAt(line, pos));
    if (n <= 0)
        return fallback;
    if (n > double(max)) {
        reportRead(badValue(key, valueAt(line, pos)));
        return fallback;
    }
    return qint64(n);
}

// A number from character pos within lo .. hi; outside is reported and gives fallback.
qint64 rangedSetting(const QString& line, int pos, const char* key, qint64 lo, qint64 hi, qint64 fallback)
{
    const double n = LeadingNumber(valueAt(line, pos));
    if (n >= double(lo) && n <= double(hi))
        return qint64(n);
    reportRead(badValue(key, valueAt(line, pos)));
    return fallback;
}

OutputRecord unassignedOutput()
{
    OutputRecord o;
    o.Dest = UndefinedChannel;
    return o;
}

void storeOutputCount(const QString& line)
{
    V.OutputCount = qint16(positiveSetting(line, 14, "Output Count", MaxOutputCount, 64));
    V.Outputs = QVector<OutputRecord>(V.OutputCount, unassignedOutput());
}

// Tests line against the settings keys in their order; other lines are ignored.
void storeSetting(const QString& line)
{
    if (has(line, "Server IP Address")) {
        V.ServerIP = valueAt(line, 19).isEmpty() ? DefaultServerIP : valueAt(line, 19);
    } else if (has(line, "Server IP Port")) {
        V.ServerPort = qint32(positiveSetting(line, 16, "Server IP Port", 65535, 1250));
    } else if (has(line, "Maximum Log File Size")) {
        V.MaxLogFileSize = qint32(
            positiveSetting(line, 23, "Maximum Log File Size", std::numeric_limits<qint32>::max(), 5000));
    } else if (has(line, "Maximum Display")) {
        V.MaxDisplay = qint16(positiveSetting(line, 17, "Maximum Display", 32767, 125));
    } else if (has(line, "Alarm Relay")) {
        V.AlarmRelay = qint16(positiveSetting(line, 13, "Alarm Relay", UndefinedChannel, UndefinedChannel));
    } else if (has(line, "Default View")) {
        V.DefaultView = line.mid(13, 6) == QLatin1String("Large") ? DefaultViewLarge : DefaultViewNormal;
    } else if (has(line, "Program Mode")) {
        V.ProgramMode = line.mid(13, 6) == QLatin1String("Output") ? ProgramModeOutput : ProgramModeShow;
    } else if (has(line, "Output Count")) {
        storeOutputCount(line);
    }
}

void storeEventCount(OutputRecord& o, const QString& line)
{
    o.EventCount = qint16(rangedSetting(line, 13, "Event Count", 0, MaxEventCount, 0));
    o.Events = QVector<EventRecord>(qMax<qsizetype>(o.EventCount, 1));
}

// Line k (1 to 4) after a section header; a line without its key is skipped.
void storeSectionLine(OutputRecord& o, int k, const QString& line)
{
    if (k == 1 && has(line, "Output")) {
        o.Dest = qint16(positiveSetting(line, 8, "Output", UndefinedChannel, UndefinedChannel));
    } else if (k == 2 && has(line, "Display Options")) {
        o.DisplayOptions = qint16(rangedSetting(line, 17, "Display Options", -32768, 32767, 0));
    } else if (k == 3 && has(line, "Custom Label")) {
        o.Label = valueAt(line, 14).isEmpty() ? QStringLiteral("None") : valueAt(line, 14);
    } else if (k == 4 && has(line, "Event Count")) {
        storeEventCount(o, line);
    }
}

// The record a section header selects; null (reported) when it names no panel.
OutputRecord* sectionOutput(const QString& header)
{
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    const double n = close < 0 ? 0 : LeadingNumber(header.mid(7, close - 7));
    if (n < 1 || n > V.OutputCount || n > double(V.Outputs.size())) {
        reportRead(MakeError(ErrBadIndex, QStringLiteral("section ") + header.left(40)));
        return nullptr;
    }
    return &V.Outputs[qsizetype(n) - 1];
}

// Reads the section whose header is lines[i]; the index after its four
// lines, or -1 when the file ends within them.
qsizetype readSection(const QStringList& lines, qsizetype i)
{
    OutputRecord skipped;
    OutputRecord* o = sectionOutput(lines[i]);
    for (int k = 1; k <= 4; ++k) {
        if (i + k >= lines.size())
            return -1;
        storeSectionLine(o ? *o : skipped, k, lines[i + k]);
    }
    return i + 5;
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Walks the lines; false when the file ends inside a section (reported).
bool readLines(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size();) {
        if (has(lines[i], "[OUTPUT")) {
            const qsizetype next = readSection(lines, i);
            if (next < 0) {
                reportRead(MakeError(ErrEndOfData, lines[i].left(40)));
                return false;
            }
            i = next;
        } else {
            storeSetting(lines[i]);
            ++i;
        }
    }
    return true;
}

void useMissingFileDefaults()
{
    V.ServerPort = 1250;
    V.ServerIP = DefaultServerIP;
    V.MaxLogFileSize = 5000;
    V.MaxDisplay = 100;
    OutputRecord o;
    o.Dest = 1;
    o.DisplayOptions = DisplayDestinationLabel;
    o.Label = QStringLiteral("None");
    o.Events = QVector<EventRecord>(1);
    V.Outputs = { o };
    V.OutputCount = 1;
    V.AlarmRelay = UndefinedChannel;
}

// After a read error, or a file without an Output Count line, there may be
// fewer records than panels; every panel gets one.
void padOutputs()
{
    OutputRecord o = unassignedOutput();
    o.Label = QStringLiteral("None");
    o.Events = QVector<EventRecord>(1);
    if (V.Outputs.size() < V.OutputCount)
        V.Outputs.resize(V.OutputCount, o);
}

// The settings that a file may leave unset keep the program's defaults.
void useUnsetDefaults()
{
    V.ServerIP = DefaultServerIP;
    V.ServerPort = 1250;
    V.MaxLogFileSize = 5000;
}

// False, after its report, when the lines stop within a section or never
// set the Output Count.
bool readText(const QByteArray& bytes)
{
    if (!readLines(splitLines(FromCp1252(bytes))))
        return false;
    if (V.Outputs.size() < V.OutputCount) {
        reportRead(MakeError(ErrBadFormat, QStringLiteral("no Output Count line")));
        return false;
    }
    return true;
}

// After a read error every panel's record can still be planned and shown.
void giveEveryRecordAnEntry()
{
    for (qint16 k = 0; k < V.OutputCount; ++k)
        if (V.Outputs[k].Events.isEmpty())
            V.Outputs[k].Events.resize(1);
}

// The common end, also after a read error: read is what the reader returns.
bool finishConfig(bool read)
{
    padOutputs();
    if (!read)
        giveEveryRecordAnEntry();
    if (V.MaxLogFileSize == 0)
        V.MaxLogFileSize = 5000;
    if (V.MaxDisplay == 0)
        V.MaxDisplay = 100;
    for (qint16 k = 0; k < V.OutputCount; ++k)
        V.Outputs[k].Active = V.Outputs[k].Dest != UndefinedChannel ? FlagTrue : FlagFalse;
    MainWindow().UpdateOutputs();
    return read;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

AppError settingsLines(QStringList& lines)
{
    if (hasLineBreak(V.ServerIP))
        return MakeError(ErrBadFormat, QStringLiteral("Server IP Address"));
    if (V.OutputCount < 1 || V.OutputCount > MaxOutputCount || V.OutputCount > V.Outputs.size())
        return MakeError(ErrOutOfRange, QStringLiteral("Output Count %1").arg(V.OutputCount));
    lines << QStringLiteral("[CONFIGURATION]") << QStringLiteral("Server IP Address=") + V.ServerIP
          << QStringLiteral("Server IP Port=%1").arg(V.ServerPort)
          << QStringLiteral("Maximum Log File Size=%1").arg(V.MaxLogFileSize)
          << QStringLiteral("Maximum Display=%1").arg(V.MaxDisplay)
          << QStringLiteral("Alarm Relay=%1").arg(V.AlarmRelay)
          << QStringLiteral("Default View=")
            + (V.DefaultView == DefaultViewLarge ? QStringLiteral("Large") : QStringLiteral("Normal"))
          << QStringLiteral("Program Mode=")
            + (V.ProgramMode == ProgramModeOutput ? QStringLiteral("Output") : QStringLiteral("Show"))
          << QStringLiteral("Output Count=%1").arg(V.OutputCount);
    return {};
}

AppError sectionLines(QStringList& lines, qint16 n)
{
    const OutputRecord& o = V.Outputs[n - 1];
    if (hasLineBreak(o.Label))
        return MakeError(ErrBadFormat, QStringLiteral("Custom Label of panel %1").arg(n));
    if (o.EventCount < 0 || o.EventCount > MaxEventCount)
        return MakeError(ErrOutOfRange, QStringLiteral("Event Count of panel %1").arg(n));
    lines << QStringLiteral("[OUTPUT%1]").arg(n) << QStringLiteral("Output=%1").arg(o.Dest)
          << QStringLiteral("Display Options=%1").arg(o.DisplayOptions)
          << QStringLiteral("Custom Label=") + o.Label << QStringLiteral("Event Count=%1").arg(o.EventCount);
    return {};
}

// The whole file as it will be written, checked first.
AppError configBytes(QByteArray& bytes)
{
    QStringList lines;
    AppError err = settingsLines(lines);
    for (qint16 n = 1; err.Number == ErrNone && n <= V.OutputCount; ++n)
        err = sectionLines(lines, n);
    for (const QString& line : lines)
        bytes += ToCp1252(line) + "\r\n";
    return err;
}

} // namespace

bool ReadConfigFile()
{
    const QString path = RecordsPath(Config);
    if (!QFile::exists(path)) {
        useMissingFileDefaults();
        return finishConfig(true);
    }
    QByteArray bytes;
    if (ReadWhole(path, bytes))
        return ReadConfigBytes(bytes);
    useUnsetDefaults();
    reportRead(MakeError(ErrFileOpen, Config.Name));
    return finishConfig(false);
}

bool ReadConfigBytes(const QByteArray& bytes)
{
    useUnsetDefaults();
    return finishConfig(readText(bytes));
}

AppError ConfigFileBytes(QByteArray& bytes)
{
    return configBytes(bytes);
}

bool WriteConfigFile()
{
    return SaveRecordsFile(Config, configBytes);
}

bool ValidateIPAddress(const QString& Text)
{
    const QStringList parts = Text.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[3].isEmpty())
        return false;
    QStringList numbers;
    for (const QString& part : parts)
        numbers << QString::number(qint64(qBound(0.0, LeadingNumber(part), 255.0)));
    V.ParsedIPAddress = numbers.join(QLatin1Char('.'));
    return true;
}
