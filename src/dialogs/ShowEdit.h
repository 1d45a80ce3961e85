#pragma once
// The show editor's decisions, apart from its widgets: the texts of its
// lists and navigation, what each control stores into the working copy,
// and navigation, Add and Remove on the working copy TempShows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVector>
#include <optional>

struct ShowRecord;

// The title is stored in at most this many bytes (one per character).
inline constexpr int MaxTitleLength = 255;

// "n of N" for the show at index iShow; "1 of 0" without a show.
QString NavigationText(int iShow, int NumShows);

// Row keys: "Ch." and i in "0000" form; "Huh" and i.
QString ChannelRowKey(int i);
QString WindowRowKey(int i);

// One row of a list: its text, its key and the number of its entry.
struct ListRow {
    QString Text;
    QString Key;
    int Number = 0;
};
// The rows of a show's three lists: each show output and studio source as
// its left, right and cue names joined by ", " ("Not Defined" for 16383,
// "Uknown" beyond the name table), each ignore window as "start - end".
// What cannot be listed as counted, or named, goes to Faults.
struct ShowLists {
    QVector<ListRow> Outputs;
    QVector<ListRow> Studios;
    QVector<ListRow> Windows;
    QStringList Faults;
};
ShowLists ListsOf(const ShowRecord& Show);

// The show's values that its lists cannot show: a downlink beyond the
// inputs, a detect or return time beyond 0 .. 500.
QStringList UnshownValues(const ShowRecord& Show);

// A show date "MM/dd/yyyy" as a date; none when the text is not one.
std::optional<QDate> ShowDateOf(const QString& Text);
QString ShowDateText(const QDate& Date);

// What a time field stores: the typed text as "hh:mm:ss", or the stored
// value when the text is not a time.
QString TimeToStore(const QString& Typed, const QString& Stored);
// The title as stored: at most MaxTitleLength characters.
QString TitleToStore(const QString& Typed);

// The editor's own state over TempShows.
struct ShowWork {
    qint16 CurShow = 0;
    qint16 NumShows = 0;
    // Per working entry: the index in Shows it was copied from; 16383 for an added show.
    QVector<qint16> Origin;
};

// TempShows = the first NumShows shows of Shows, starting on show
// CurrentShow. False (with the work clamped) when ShowCount or
// CurrentShow point beyond the list.
bool OpenWork(ShowWork& Work, qint16 CurrentShow);

enum class Move { First, Back, Forward, Last };
// The show Move goes to; it stays at either end.
qint16 MoveTo(Move To, qint16 CurShow, qint16 NumShows);

// Appends a show with the new-show defaults and makes it current.
void AddShow(ShowWork& Work);
// Removes the current show; show 0 becomes current. False when there is
// no show or the current one lies beyond the list.
bool RemoveShow(ShowWork& Work);
