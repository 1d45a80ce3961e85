#include "records/ConfigFile.h"

#include "records/Cp1252.h"
#include "records/FileLimits.h"
#include "records/MainWindowPort.h"
#include "records/TextNumber.h"
#include "records/Variables.h"
#include "records/WholeFile.h"

#include <QFile>
#include <limits>

namespace {

const RecordsFile Config { QStringLiteral("zalconfig.ini"), QStringLiteral("Error Reading ini file"),
    QStringLiteral("Error Writing ini file") };
const QString DefaultServerIP = QStringLiteral("127.0.0.1");

void reportRead(const AppError& err)
{
    ReportUnreadable(Config, err);
}

bool has(QStringView line, const char* key)
{
    return line.startsWith(QLatin1String(key));
}

// The value from character pos (counted from 1) to the end of the line:
// whatever this program wrote there is taken whole.
QStringView valueAt(QStringView line, int pos)
{
    return line.mid(pos - 1);
}

// The key and its value as they stood, for the error log.
AppError badValue(const char* key, QStringView value)
{
    return MakeError(ErrOutOfRange, QLatin1String(key) + QLatin1Char('=') + value.left(40));
}

// A number from character pos: not positive gives fallback; above max is
// reported and gives fallback too.
qint64 positiveSetting(QStringView line, int pos, const char* key, qint64 max, qint64 fallback)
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
qint64 rangedSetting(QStringView line, int pos, const char* key, qint64 lo, qint64 hi, qint64 fallback)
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

void storeOutputCount(QStringView line)
{
    V.OutputCount = qint16(positiveSetting(line, 14, "Output Count", MaxOutputCount, 64));
    V.Outputs = QVector<OutputRecord>(V.OutputCount, unassignedOutput());
}

// Tests line against the settings keys in their order; other lines are ignored.
void storeSetting(QStringView line)
{
    if (has(line, "Server IP Address")) {
        V.ServerIP = valueAt(line, 19).isEmpty() ? DefaultServerIP : valueAt(line, 19).toString();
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

void storeEventCount(OutputRecord& o, QStringView line)
{
    o.EventCount = qint16(rangedSetting(line, 13, "Event Count", 0, MaxEventCount, 0));
    o.Events = QVector<EventRecord>(qMax<qsizetype>(o.EventCount, 1));
}

// Line k (1 to 4) after a section header; a line without its key is skipped.
void storeSectionLine(OutputRecord& o, int k, QStringView line)
{
    if (k == 1 && has(line, "Output")) {
        o.Dest = qint16(positiveSetting(line, 8, "Output", UndefinedChannel, UndefinedChannel));
    } else if (k == 2 && has(line, "Display Options")) {
        o.DisplayOptions = qint16(rangedSetting(line, 17, "Display Options", -32768, 32767, 0));
    } else if (k == 3 && has(line, "Custom Label")) {
        o.Label = valueAt(line, 14).isEmpty() ? QStringLiteral("None") : valueAt(line, 14).toString();
    } else if (k == 4 && has(line, "Event Count")) {
        storeEventCount(o, line);
    }
}

// The record a section header selects; null (reported) when it names no panel.
OutputRecord* sectionOutput(QStringView header)
{
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    const double n = close < 0 ? 0 : LeadingNumber(header.mid(7, close - 7));
    if (n < 1 || n > V.OutputCount || n > double(V.Outputs.size())) {
        reportRead(MakeError(ErrBadIndex, QStringLiteral("section ") + header.left(40)));
        return nullptr;
    }
    return &V.Outputs[qsizetype(n) - 1];
}

// The lines of a text one after the other, each ended by CR LF, a lone
// CR or LF, or the end of the text.
class Lines {
public:
    explicit Lines(QStringView text)
        : text_(text)
    {
    }
    // False at the end of the text.
    bool next(QStringView& line)
    {
        if (start_ >= text_.size())
            return false;
        qsizetype end = start_;
        while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n')
            ++end;
        line = text_.sliced(start_, end - start_);
        start_ = end + (text_.sliced(end).startsWith(u"\r\n") ? 2 : 1);
        return true;
    }

private:
    QStringView text_;
    qsizetype start_ = 0;
};

// Reads the four lines after the section header; false when the text ends
// within them.
bool readSection(Lines& lines, QStringView header)
{
    OutputRecord skipped;
    OutputRecord* o = sectionOutput(header);
    QStringView line;
    for (int k = 1; k <= 4; ++k) {
        if (!lines.next(line))
            return false;
        storeSectionLine(o ? *o : skipped, k, line);
    }
    return true;
}

// Walks the lines; false when the text ends inside a section (reported).
bool readLines(QStringView text)
{
    Lines lines(text);
    QStringView line;
    while (lines.next(line)) {
        if (!has(line, "[OUTPUT")) {
            storeSetting(line);
        } else if (!readSection(lines, line)) {
            reportRead(MakeError(ErrEndOfData, line.left(40).toString()));
            return false;
        }
    }
    return true;
}

// The settings that a file may leave unset keep the program's defaults.
// With these and positiveSetting's fallback the log size is never 0 after a read.
void useUnsetDefaults()
{
    V.ServerIP = DefaultServerIP;
    V.ServerPort = 1250;
    V.MaxLogFileSize = 5000;
}

void useMissingFileDefaults()
{
    useUnsetDefaults();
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

// False, after its report, when the lines stop within a section or never
// set the Output Count.
bool readText(const QByteArray& bytes)
{
    const QString text = FromCp1252(bytes);
    if (!readLines(text))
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

// Appends one line and its CR LF.
template <typename... Parts> void addLine(QString& text, const Parts&... parts)
{
    ((text += parts), ...);
    text += QLatin1String("\r\n");
}

QString number(qint64 n)
{
    return QString::number(n);
}

AppError settingsLines(QString& text)
{
    if (hasLineBreak(V.ServerIP))
        return MakeError(ErrBadFormat, QStringLiteral("Server IP Address"));
    if (V.OutputCount < 1 || V.OutputCount > MaxOutputCount || V.OutputCount > V.Outputs.size())
        return MakeError(ErrOutOfRange, QStringLiteral("Output Count %1").arg(V.OutputCount));
    addLine(text, QLatin1String("[CONFIGURATION]"));
    addLine(text, QLatin1String("Server IP Address="), V.ServerIP);
    addLine(text, QLatin1String("Server IP Port="), number(V.ServerPort));
    addLine(text, QLatin1String("Maximum Log File Size="), number(V.MaxLogFileSize));
    addLine(text, QLatin1String("Maximum Display="), number(V.MaxDisplay));
    addLine(text, QLatin1String("Alarm Relay="), number(V.AlarmRelay));
    addLine(text, QLatin1String("Default View="),
        QLatin1String(V.DefaultView == DefaultViewLarge ? "Large" : "Normal"));
    addLine(text, QLatin1String("Program Mode="),
        QLatin1String(V.ProgramMode == ProgramModeOutput ? "Output" : "Show"));
    addLine(text, QLatin1String("Output Count="), number(V.OutputCount));
    return {};
}

AppError sectionLines(QString& text, qint16 n)
{
    const OutputRecord& o = V.Outputs[n - 1];
    if (hasLineBreak(o.Label))
        return MakeError(ErrBadFormat, QStringLiteral("Custom Label of panel %1").arg(n));
    if (o.EventCount < 0 || o.EventCount > MaxEventCount)
        return MakeError(ErrOutOfRange, QStringLiteral("Event Count of panel %1").arg(n));
    addLine(text, QLatin1String("[OUTPUT"), number(n), QLatin1String("]"));
    addLine(text, QLatin1String("Output="), number(o.Dest));
    addLine(text, QLatin1String("Display Options="), number(o.DisplayOptions));
    addLine(text, QLatin1String("Custom Label="), o.Label);
    addLine(text, QLatin1String("Event Count="), number(o.EventCount));
    return {};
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

// The whole file as it will be written, checked first.
AppError ConfigFileBytes(QByteArray& bytes)
{
    QString text;
    text.reserve(200 + 90 * qMax<qsizetype>(V.OutputCount, 0));
    AppError err = settingsLines(text);
    for (qint16 n = 1; err.Number == ErrNone && n <= V.OutputCount; ++n)
        err = sectionLines(text, n);
    bytes = ToCp1252(text);
    return err;
}

bool WriteConfigFile()
{
    return SaveRecordsFile(Config, ConfigFileBytes);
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
