// The take of the show silence status window: which crosspoints it makes
// for one studio source, and what it logs for channels that are not there.

#include "watch/ShowsEnv.h"
#include "watch/ShowSilenceStatus.h"

namespace {

using namespace Qt::StringLiterals;

// Equals 16383: the third table row expects it as 16384 once one has been added.
constexpr qint16 U = UndefinedChannel;

class StatusTakes : public ShowsEnv { };

TEST_F(StatusTakes, Table)
{
    struct Case {
        const char* what;
        qint16 count;
        QVector<qint16> left, right, cue;
        QVector<qint16> studio;   // left, right and cue source of studio source 0; fewer: lists short
        QVector<StudioTake> takes;
        bool bad;
    };
    // Takes hold one-based numbers, so output 20 fed from source 7 becomes { 21, 8 }. They come
    // output by output, each in the order left, right, cue, which is why 22 stands before 31 in
    // the fifth row. An undefined output drops its take, but an undefined studio source is still
    // taken, as 16383 + 1 = 16384.
    const Case table[] = {
        { "three channels", 1, { 20 }, { 21 }, { 22 }, { 7, 8, 9 }, { { 21, 8 }, { 22, 9 }, { 23, 10 } }, false },
        { "left undefined", 1, { U }, { 21 }, { 22 }, { 7, 8, 9 }, { { 22, 9 }, { 23, 10 } }, false },
        { "a studio channel undefined", 1, { 20 }, { 21 }, { U }, { 7, U, 9 }, { { 21, 8 }, { 22, 16384 } }, false },
        { "no show output", 0, { 20 }, { 21 }, { 22 }, { 7, 8, 9 }, {}, false },
        { "right list short", 2, { 20, 30 }, { 21 }, { U, U }, { 7, 8, 9 }, { { 21, 8 }, { 22, 9 }, { 31, 8 } },
            true },
        { "more counted than listed", 3, { 20 }, { U }, { U }, { 7, 8, 9 }, { { 21, 8 } }, true },
        { "studio source without right and cue", 1, { 20 }, { 21 }, { 22 }, { 7 }, { { 21, 8 } }, true },
    };
    for (const Case& c : table) {
        ShowRecord s = Show(u"T"_s, 5, { c.studio[0] });
        // Set apart from the lists so that it can exceed them: three counted with one listed still
        // gives the one possible take, and fills bad.
        s.ShowOutputCount = c.count;
        s.OutputsLeft = c.left;
        s.OutputsRight = c.right;
        s.OutputsCue = c.cue;
        s.StudioRight = c.studio.size() > 1 ? QVector<StudioChannel> { { c.studio[1], U, 0 } } : QVector<StudioChannel> {};
        s.StudioCue = c.studio.size() > 2 ? QVector<StudioChannel> { { c.studio[2], U, 0 } } : QVector<StudioChannel> {};
        QString bad;
        EXPECT_EQ(StudioTakes(s, 0, &bad), c.takes) << c.what;
        EXPECT_EQ(!bad.isEmpty(), c.bad) << c.what << " " << bad.toStdString();
    }
}

TEST_F(StatusTakes, WhatCannotBeTakenIsLogged)
{
    SetShows({ Show(u"T"_s, 5, { 7 }) });
    V.Shows[0].OutputsLeft = { 20 };
    // With one show that has one studio source, 0 is the only valid index for both; 1 is the first
    // past the end.
    const struct {
        qint16 show;
        int k;
        bool sent;
    } cases[] = { { 0, 0, true }, { 0, 1, false }, { 0, -1, false }, { 1, 0, false }, { -1, 0, false } };
    // A running total, because ErrorLines counts the whole log and nothing empties it between
    // cases; it ends at 4.
    int lines = 0;
    for (const auto& c : cases) {
        TakeStudio(c.show, c.k);
        // Sent empties the fake socket, so each case sees just its own frames.
        EXPECT_EQ(Sent().isEmpty(), !c.sent) << c.show << " " << c.k;
        lines += c.sent ? 0 : 1;
        EXPECT_EQ(ErrorLines(u"Error sending show source change"_s), lines) << c.show << " " << c.k;
    }
}

} // namespace
