/*
 * Converts the events file to and from the event lists of the records in V.Outputs. The file is
 * one flat list whose records each carry a zero-based output number; reading collects that list,
 * deals it out per output, then corrects the counts and sorts by time. Bad records are reported
 * and passed over or mended, so one of them does not cost the others. Writing runs the other way,
 * from the counts and lists of the covered outputs, and stops at the first value the format cannot
 * hold.
 */
#include "records/EventsFile.h"

#include "records/FileLimits.h"
#include "records/LittleEndian.h"
#include "records/Variables.h"
#include "records/WholeFile.h"

#include <QFile>

namespace {

const RecordsFile Events { QStringLiteral("ZALEvents.dat"), QStringLiteral("Error Reading Events"),
    QStringLiteral("Error Saving Events") };
constexpr qint16 FormatVersion = 1;
constexpr qsizetype LabelWidth = 12;

struct FileEvent {
    quint8 Output = 0;
    EventRecord Event;
};

void reportRead(const AppError& err)
{
    ReportUnreadable(Events, err);
}

// Every record of Outputs that has a panel number in the files.
qsizetype outputsCovered()
{
    // The count is held to the records that exist: a count of 8 with 5 records gives 5, a negative
    // one gives 0. Loops bounded by this can index V.Outputs directly.
    return qBound(qsizetype(0), qsizetype(V.OutputCount), V.Outputs.size());
}

// Takes the 27 bytes of one record in the order writeRecord puts them; the two must change
// together. The caller looks at ok() afterwards, because a cut-off record comes back with zeros
// and empty texts.
FileEvent readRecord(LeReader& r)
{
    FileEvent f;
    f.Output = r.Byte();
    EventRecord& e = f.Event;
    e.Time = r.Text(8);
    e.Days = r.Byte();
    e.Active = r.Byte() != 0 ? FlagTrue : FlagFalse;
    e.DisplayOptions = r.Byte();
    e.TakeSource = r.Byte() != 0 ? FlagTrue : FlagFalse;
    e.Source = r.Int16();
    e.Label = r.Text(LabelWidth);
    return f;
}

// The records the file holds whole, in file order; a count that runs past
// the end of the file is reported.
QVector<FileEvent> readRecords(const QByteArray& bytes)
{
    LeReader r(bytes);
    // Steps over the format version, so that the next word is the event count.
    r.Int16();
    const qint16 n = r.Int16();
    if (!r.ok() || n < 0) {
        reportRead(MakeError(r.ok() ? ErrOutOfRange : ErrEndOfData, QStringLiteral("event count %1").arg(n)));
        return {};
    }
    QVector<FileEvent> list;
    for (qint16 i = 0; i < n; ++i) {
        const FileEvent f = readRecord(r);
        // Checked before the record is added, so a half-read last record is dropped while the
        // whole ones before it are kept.
        if (!r.ok()) {
            reportRead(MakeError(ErrEndOfData, QStringLiteral("%1 of %2 event records").arg(i).arg(n)));
            break;
        }
        list << f;
    }
    return list;
}

// False (reported) for a record that no output can take.
bool takeable(const FileEvent& f, const QVector<qint16>& counters)
{
    // The counters have one entry per covered output, so this test also guards the index into
    // V.Outputs in handOut. Output 4 is reported as panel 5.
    if (f.Output >= counters.size()) {
        reportRead(MakeError(ErrBadIndex, QStringLiteral("event for panel %1").arg(f.Output + 1)));
        return false;
    }
    if (counters[f.Output] >= MaxEventCount) {
        reportRead(MakeError(ErrOutOfRange, QStringLiteral("events of panel %1").arg(f.Output + 1)));
        return false;
    }
    return true;
}

// Out-of-range sources become UndefinedChannel, and the event itself stays in the list.
EventRecord checkedSource(EventRecord e)
{
    if (e.Source < 0 || e.Source > UndefinedChannel) {
        reportRead(MakeError(ErrOutOfRange, QStringLiteral("event source %1").arg(e.Source)));
        e.Source = UndefinedChannel;
    }
    return e;
}

// Each counter is both the number of events its output has so far and the index of the next one.
// Present entries are overwritten in place and the list grows only when needed, so entries past
// the new count may remain from before.
void handOut(const QVector<FileEvent>& list, QVector<qint16>& counters)
{
    for (const FileEvent& f : list) {
        if (!takeable(f, counters))
            continue;
        // A reference, so that the increment below reaches the counter itself.
        qint16& c = counters[f.Output];
        OutputRecord& o = V.Outputs[f.Output];
        if (c >= o.Events.size())
            o.Events.resize(c + 1);
        o.Events[c] = checkedSource(f.Event);
        ++c;
    }
}

// Makes EventCount equal to the number of events handed out, which handOut has made room for. An
// output without events still keeps one entry, with an undefined source.
void correctCounts(const QVector<qint16>& counters)
{
    for (qsizetype k = 0; k < counters.size(); ++k) {
        OutputRecord& o = V.Outputs[k];
        if (counters[k] == 0) {
            if (o.Events.isEmpty())
                o.Events.resize(1);
            o.Events[0].Source = UndefinedChannel;
        }
        if (counters[k] != o.EventCount)
            o.EventCount = counters[k];
    }
}

// Each position against every later one, exchanged when its time is greater.
void sortByTime(QVector<EventRecord>& events, qint16 count)
{
    // Times compare as text. Equal times are not exchanged with each other but can still change
    // order: A and B at 10:00:00 followed by C at 09:00:00 end as C, B, A. A stable sort would
    // give C, A, B.
    for (qint16 a = 0; a < count - 1; ++a)
        for (qint16 b = a + 1; b < count; ++b)
            if (events[a].Time > events[b].Time)
                std::swap(events[a], events[b]);
}

// All checks come before the first byte, so a refused event adds nothing to w. k is the zero-based
// output index, while the messages give the panel number, k + 1.
AppError writeRecord(LeWriter& w, qsizetype k, const EventRecord& e)
{
    const QString where = QStringLiteral(" of an event of panel %1").arg(k + 1);
    // The output number has a single byte in the file.
    if (k > 255)
        return MakeError(ErrOutOfRange, QStringLiteral("panel %1 has events").arg(k + 1));
    // The time is stored without a length, so any other size would shift every field after it.
    if (e.Time.size() != 8)
        return MakeError(ErrBadFormat, QStringLiteral("time ") + e.Time + where);
    if (e.Days < 0 || e.Days > 255 || e.DisplayOptions < 0 || e.DisplayOptions > 255)
        return MakeError(ErrOutOfRange, QStringLiteral("day mask or display option") + where);
    w.Byte(quint8(k));
    w.Text(e.Time);
    w.Byte(quint8(e.Days));
    // Only the low byte is stored; readRecord turns any nonzero byte back into FlagTrue.
    w.Byte(quint8(e.Active & 0xFF));
    w.Byte(quint8(e.DisplayOptions));
    w.Byte(quint8(e.TakeSource & 0xFF));
    w.Int16(e.Source);
    // Filled with blanks or cut to exactly 12 characters, the width the reader takes.
    w.Text(e.Label.leftJustified(LabelWidth, QLatin1Char(' '), true));
    return {};
}

// Leaves n unchanged on an error. The sum is kept in 32 bits because the counts of several outputs
// together can exceed the 16-bit count field: four outputs with 9999 events each make 39996, which
// is refused.
AppError eventCount(qint16& n)
{
    qint32 total = 0;
    for (qsizetype k = 0; k < outputsCovered(); ++k) {
        const OutputRecord& o = V.Outputs[k];
        // A count beyond the list would make EventsFileBytes index past its end.
        if (o.EventCount > o.Events.size())
            return MakeError(ErrOutOfRange, QStringLiteral("Event Count of panel %1").arg(k + 1));
        // A negative count adds nothing, just as the write loop runs zero times for it.
        total += qMax<qint16>(o.EventCount, 0);
    }
    if (total > 32767)
        return MakeError(ErrOutOfRange, QStringLiteral("%1 events").arg(total));
    n = qint16(total);
    return {};
}

// Hands the records out to their outputs, corrects the counts and sorts.
void takeEvents(const QVector<FileEvent>& list)
{
    QVector<qint16> counters(outputsCovered(), 0);
    handOut(list, counters);
    // Must come before the sort, which takes its bounds from the corrected EventCount.
    correctCounts(counters);
    for (qsizetype k = 0; k < counters.size(); ++k)
        sortByTime(V.Outputs[k].Events, V.Outputs[k].EventCount);
}

} // namespace

void ReadEventsFile()
{
    const QString path = RecordsPath(Events);
    QByteArray bytes;
    if (!QFile::exists(path)) {
        // A missing file is not reported; the empty list sets the count of each covered output to
        // 0.
        takeEvents({});
    } else if (!ReadWhole(path, bytes)) {
        reportRead(MakeError(ErrFileOpen, Events.Name));
        takeEvents({});
    } else {
        ReadEventsBytes(bytes);
    }
}

void ReadEventsBytes(const QByteArray& bytes)
{
    takeEvents(readRecords(bytes));
}

// The whole file as it will be written, checked first.
AppError EventsFileBytes(QByteArray& bytes)
{
    qint16 n = 0;
    // The total goes into the header ahead of the records, so it has to be known first. An error
    // here also keeps the loops below from starting.
    AppError err = eventCount(n);
    LeWriter w;
    w.Int16(FormatVersion);
    w.Int16(n);
    for (qsizetype k = 0; err.Number == ErrNone && k < outputsCovered(); ++k)
        for (qint16 j = 0; err.Number == ErrNone && j < V.Outputs[k].EventCount; ++j)
            err = writeRecord(w, k, V.Outputs[k].Events[j]);
    // After an error this holds only the part built so far, so the returned error must be looked
    // at before the bytes are used.
    bytes = w.bytes();
    return err;
}

void WriteEventsFile()
{
    SaveRecordsFile(Events, EventsFileBytes);
}
