/*
 * Converts the shows file to and from V.Shows and the pool in V.SilenceOuts, and writes the text
 * list of shows. Reading fills a separate ShowsContent first and moves it into V only when the
 * file was long enough, so a cut-off file leaves the tables as they were. Single values out of
 * range are reported and replaced instead. After each read attempt BuildSilenceOutTable runs,
 * whether the file was missing, unreadable or read. Writing checks each show before any of its
 * bytes are added, because writeShow itself indexes the lists unchecked.
 */
#include "records/ShowsFile.h"

#include "records/Clock.h"
#include "records/Cp1252.h"
#include "records/LittleEndian.h"
#include "records/Logs.h"
#include "records/Variables.h"
#include "records/WholeFile.h"

#include <QFile>
#include <utility>

namespace {

const RecordsFile ShowsData { QStringLiteral("ZALShows.dat"), QStringLiteral("Error Reading shows"),
    QStringLiteral("Error Saving Shows") };
const QString PrintLocation = QStringLiteral("Error Saving Shows to text file");
const QString Caption = QStringLiteral("File Error");
constexpr qint16 FormatVersion = 1;
constexpr qsizetype MaxTitle = 255;

// The content of a file while it is being read. Both lists end up with at least one entry, even
// when their count is 0, so the counts and not the list sizes tell how many entries are real.
struct ShowsContent {
    QVector<ShowRecord> Shows;
    qint16 ShowCount = 0;
    QVector<SilenceOutRecord> Pool;
    qint16 PoolCount = 0;
};

void reportRead(const AppError& err)
{
    ReportUnreadable(ShowsData, err);
}

// A count of entries of entrySize bytes each; negative is reported and
// gives 0, one that runs past the end of the file fails the reader.
qint16 readCount(LeReader& r, qsizetype entrySize, const char* what)
{
    // After an earlier failure this reads as 0, and Holds then fails too, so the result is 0
    // without a second report.
    const qint16 n = r.Int16();
    if (n < 0) {
        reportRead(MakeError(ErrOutOfRange, QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(n)));
        return 0;
    }
    // Checking the space up front keeps a wild count from sizing large lists: 1000 entries of 6
    // bytes need 6000 bytes still to come.
    return r.Holds(n * entrySize) ? n : 0;
}

// A channel number from 0; outside 0 .. 16383 is reported and gives none.
qint16 readChannel(LeReader& r)
{
    const qint16 v = r.Int16();
    if (v >= 0 && v <= UndefinedChannel)
        return v;
    reportRead(MakeError(ErrOutOfRange, QStringLiteral("channel %1").arg(v)));
    return UndefinedChannel;
}

// Accepts 0 to hi, both included. A value outside is reported and replaced by fallback, and
// reading goes on with the next field. After the reader has failed the value is 0, which passes
// without a report.
qint16 readRanged(LeReader& r, qint16 hi, qint16 fallback, const char* what)
{
    const qint16 v = r.Int16();
    if (v >= 0 && v <= hi)
        return v;
    reportRead(MakeError(ErrOutOfRange, QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(v)));
    return fallback;
}

void readShowOutputs(LeReader& r, ShowRecord& s)
{
    s.ShowOutputCount = readCount(r, 6, "show outputs");
    // Sized to one entry at least, so index 0 exists even for a show without outputs.
    s.OutputsLeft = s.OutputsRight = s.OutputsCue = QVector<qint16>(qMax<qint16>(s.ShowOutputCount, 1), 0);
    for (qint16 j = 0; j < s.ShowOutputCount; ++j) {
        s.OutputsLeft[j] = readChannel(r);
        s.OutputsRight[j] = readChannel(r);
        s.OutputsCue[j] = readChannel(r);
    }
}

void readStudioSources(LeReader& r, ShowRecord& s)
{
    s.StudioSourceCount = readCount(r, 6, "studio sources");
    s.StudioLeft = s.StudioRight = s.StudioCue
        = QVector<StudioChannel>(qMax<qint16>(s.StudioSourceCount, 1), StudioChannel { 0, 0, 0 });
    for (qint16 j = 0; j < s.StudioSourceCount; ++j)
        for (auto* list : { &s.StudioLeft, &s.StudioRight, &s.StudioCue })
            (*list)[j] = StudioChannel { readChannel(r), UndefinedChannel, 0 };
}

void readIgnoreWindows(LeReader& r, ShowRecord& s)
{
    // One window is a start and an end time of 8 characters each, hence 16 bytes.
    s.IgnoreWindowCount = readCount(r, 16, "ignore windows");
    s.IgnoreWindows = QVector<IgnoreWindow>(qMax<qint16>(s.IgnoreWindowCount, 1));
    for (qint16 j = 0; j < s.IgnoreWindowCount; ++j) {
        s.IgnoreWindows[j].StartTime = r.Text(8);
        s.IgnoreWindows[j].EndTime = r.Text(8);
    }
}

// The fields have no markers, so the order of the calls is the format and must match writeShow. A
// failure on the way is not tested here; readContent looks at the reader after each show.
ShowRecord readShow(LeReader& r)
{
    ShowRecord s;
    // One byte gives the title's length, so it can run from 0 to 255 characters.
    s.Title = r.Text(r.Byte());
    s.StartTime = r.Text(8);
    s.EndTime = r.Text(8);
    s.StartDate = r.Text(10);
    s.EndDate = r.Text(10);
    s.Days = r.Byte();
    r.Byte(); // on-air flag of the moment it was written
    s.DownlinkSource = readChannel(r);
    // Not stored in the file, so it starts as none.
    s.DownlinkMonitorOutput = UndefinedChannel;
    readShowOutputs(r, s);
    readStudioSources(r, s);
    readIgnoreWindows(r, s);
    s.Threshold = readRanged(r, UndefinedChannel, UndefinedChannel, "threshold");
    // Detect and return time may be 0 to 500: a detect time of 501 is reported and becomes 8.
    s.DetectTime = readRanged(r, 500, 8, "detect time");
    s.ReturnTime = readRanged(r, 500, 5, "return time");
    return s;
}

// Pool entries whose output cannot be a switcher output are reported and left out.
void readPool(LeReader& r, ShowsContent& c)
{
    const qint16 p = readCount(r, 2, "pool entries");
    for (qint16 j = 0; j < p; ++j) {
        SilenceOutRecord e;
        e.Output = r.Int16();
        e.MonitoredSource = UndefinedChannel;
        // UndefinedChannel itself is refused here, although readChannel accepts it as "none".
        if (e.Output >= 0 && e.Output < UndefinedChannel)
            c.Pool << e;
        else if (r.ok())
            reportRead(MakeError(ErrOutOfRange, QStringLiteral("pool output %1").arg(e.Output)));
    }
    // Counted anew, because entries may have been left out: 5 in the file with one of them -1
    // gives 4.
    c.PoolCount = qint16(c.Pool.size());
    if (c.Pool.isEmpty())
        c.Pool.resize(1);
}

// The whole file; false when it ends before its content does.
bool readContent(const QByteArray& bytes, ShowsContent& c)
{
    LeReader r(bytes);
    // Steps over the format version.
    r.Int16();
    // 53 bytes is the smallest show, with an empty title and no list entries: 1 for the title
    // length, 36 for times and dates, 2 for days and flag, 2 for the downlink source, 6 for the
    // three counts and 6 for the last three values. Longer shows can still run past the end, which
    // is why the loop tests ok() as well.
    c.ShowCount = readCount(r, 53, "shows");
    for (qint16 i = 0; i < c.ShowCount && r.ok(); ++i)
        c.Shows << readShow(r);
    if (c.Shows.isEmpty())
        c.Shows.resize(1);
    readPool(r, c);
    return r.ok();
}

// A show with the new-show defaults, made as the show editor makes one.
ShowRecord newShow()
{
    // InitNewShow works on the shared V.TempShows, so the present table is set aside, a table of
    // one entry stands in, and the old one returns once the new show has been copied out.
    QVector<ShowRecord> kept = std::exchange(V.TempShows, QVector<ShowRecord>(1));
    qint16 index = 0;
    InitNewShow(index);
    ShowRecord s = V.TempShows[0];
    V.TempShows = std::move(kept);
    return s;
}

// These texts are stored without a length. A time of 7 characters would move everything after it
// by one byte for the reader.
AppError checkedText(const QString& text, qsizetype length, const QString& what)
{
    if (text.size() == length)
        return {};
    return MakeError(ErrBadFormat, what + QStringLiteral(" \"") + text + QLatin1Char('"'));
}

bool countFits(qint16 count, qsizetype entries)
{
    return count >= 0 && count <= entries;
}

// Holds the preconditions of writeShow: texts of exact length, a day mask that fits one byte, and
// counts within their lists. i is the zero-based index; messages count shows from 1.
AppError checkShow(const ShowRecord& s, qint16 i)
{
    const QString of = QStringLiteral(" of show %1").arg(i + 1);
    for (const QString* t : { &s.StartTime, &s.EndTime })
        if (AppError e = checkedText(*t, 8, QStringLiteral("time") + of); e.Number != ErrNone)
            return e;
    for (const QString* d : { &s.StartDate, &s.EndDate })
        if (AppError e = checkedText(*d, 10, QStringLiteral("date") + of); e.Number != ErrNone)
            return e;
    // With a bad window count the loop is skipped, so it cannot index past the list; the test
    // further down then reports that count.
    for (qint16 j = 0; countFits(s.IgnoreWindowCount, s.IgnoreWindows.size()) && j < s.IgnoreWindowCount; ++j)
        for (const QString* t : { &s.IgnoreWindows[j].StartTime, &s.IgnoreWindows[j].EndTime })
            if (AppError e = checkedText(*t, 8, QStringLiteral("ignore window") + of); e.Number != ErrNone)
                return e;
    // The writer uses one index for all three lists, so the shortest of them sets the limit.
    const qsizetype outputs = qMin(s.OutputsLeft.size(), qMin(s.OutputsRight.size(), s.OutputsCue.size()));
    const qsizetype studio = qMin(s.StudioLeft.size(), qMin(s.StudioRight.size(), s.StudioCue.size()));
    if (s.Days < 0 || s.Days > 255 || !countFits(s.ShowOutputCount, outputs)
        || !countFits(s.StudioSourceCount, studio) || !countFits(s.IgnoreWindowCount, s.IgnoreWindows.size()))
        return MakeError(ErrOutOfRange, QStringLiteral("day mask or count") + of);
    return {};
}

// Call checkShow first. Each count is written directly ahead of its entries, as readCount expects.
void writeShow(LeWriter& w, const ShowRecord& s)
{
    // Cut to what the length byte can say. The encoding keeps one byte per character, so the
    // length also holds for the bytes.
    const QString title = s.Title.left(MaxTitle);
    w.Byte(quint8(title.size()));
    w.Text(title);
    for (const QString* t : { &s.StartTime, &s.EndTime, &s.StartDate, &s.EndDate })
        w.Text(*t);
    w.Byte(quint8(s.Days));
    // Takes up its place in the format; readShow reads past it and does not restore it.
    w.Byte(s.Active);
    w.Int16(s.DownlinkSource);
    w.Int16(s.ShowOutputCount);
    for (qint16 j = 0; j < s.ShowOutputCount; ++j)
        for (qint16 v : { s.OutputsLeft[j], s.OutputsRight[j], s.OutputsCue[j] })
            w.Int16(v);
    w.Int16(s.StudioSourceCount);
    for (qint16 j = 0; j < s.StudioSourceCount; ++j)
        for (qint16 v : { s.StudioLeft[j].Source, s.StudioRight[j].Source, s.StudioCue[j].Source })
            w.Int16(v);
    w.Int16(s.IgnoreWindowCount);
    for (qint16 j = 0; j < s.IgnoreWindowCount; ++j)
        w.Text(s.IgnoreWindows[j].StartTime + s.IgnoreWindows[j].EndTime);
    for (qint16 v : { s.Threshold, s.DetectTime, s.ReturnTime })
        w.Int16(v);
}

// The title filled to 25 columns; a longer one keeps a blank before the times.
QString listTitle(const QString& title)
{
    // A title of 24 characters becomes 25 wide, and one of 25 becomes 26, so the time never
    // touches the title.
    return title.size() < 25 ? title.leftJustified(25) : title + QLatin1Char(' ');
}

} // namespace

void ReadShowsFile()
{
    const QString path = RecordsPath(ShowsData);
    QByteArray bytes;
    if (!QFile::exists(path)) {
        // Without a file the program starts with one default show and saves it at once.
        V.Shows = { newShow() };
        V.ShowCount = 1;
        WriteShowsFile();
        BuildSilenceOutTable();
    } else if (!ReadWhole(path, bytes)) {
        // V.Shows and the pool keep what they held; only the silence table is built again.
        reportRead(MakeError(ErrFileOpen, ShowsData.Name));
        BuildSilenceOutTable();
    } else {
        ReadShowsBytes(bytes);
    }
}

void ReadShowsBytes(const QByteArray& bytes)
{
    ShowsContent c;
    // All or nothing, unlike the events file, where the whole records before a cut are kept.
    if (!readContent(bytes, c)) {
        reportRead(MakeError(ErrEndOfData, ShowsData.Name));
    } else {
        // The pool and the shows are replaced together with their counts, before the table is
        // built from them.
        V.SilenceOutCount = c.PoolCount;
        V.SilenceOuts = std::move(c.Pool);
        V.ShowCount = c.ShowCount;
        V.Shows = std::move(c.Shows);
    }
    BuildSilenceOutTable();
}

// The whole file as it will be written, checked first.
AppError ShowsFileBytes(QByteArray& bytes)
{
    // Both counts bound the loops below, so they are checked before anything is indexed.
    if (!countFits(V.ShowCount, V.Shows.size()) || !countFits(V.SilenceOutCount, V.SilenceOuts.size()))
        return MakeError(ErrOutOfRange, QStringLiteral("show or pool count"));
    LeWriter w;
    w.Int16(FormatVersion);
    w.Int16(V.ShowCount);
    for (qint16 i = 0; i < V.ShowCount; ++i) {
        // An error leaves here before bytes is assigned, so the caller's array stays as it was.
        if (AppError e = checkShow(V.Shows[i], i); e.Number != ErrNone)
            return e;
        writeShow(w, V.Shows[i]);
    }
    w.Int16(V.SilenceOutCount);
    for (qint16 j = 0; j < V.SilenceOutCount; ++j)
        w.Int16(V.SilenceOuts[j].Output);
    bytes = w.bytes();
    return {};
}

void WriteShowsFile()
{
    SaveRecordsFile(ShowsData, ShowsFileBytes);
}

// Writes one line for each show, with title, start and end time. The name carries the time to the
// minute, so two lists printed within the same minute get the same name.
void PrintShowList()
{
    const QString path
        = AppFile(QStringLiteral("ZALShows") + FileStamp(Clock::Now()) + QStringLiteral(".txt"));
    AppError err;
    // A bad count is reported and no file is written.
    if (!countFits(V.ShowCount, V.Shows.size())) {
        err = MakeError(ErrOutOfRange, QStringLiteral("show count %1").arg(V.ShowCount));
    } else {
        QByteArray bytes;
        for (qint16 i = 0; i < V.ShowCount; ++i) {
            const ShowRecord& s = V.Shows[i];
            const QString line = listTitle(s.Title) + s.StartTime + QStringLiteral(" - ") + s.EndTime;
            AppendCp1252(bytes, line);
            bytes += "\r\n";
        }
        err = SaveWhole(path, bytes);
    }
    if (err.Number != ErrNone)
        ReportError(PrintLocation, Caption, err);
}
