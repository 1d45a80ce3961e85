/*
 * Feeds built alpha-table frames to ProcessAlphaTable and checks what it leaves in the shared
 * state V: the names, their count, the request bit in PendingReq1 and the tables sized to match.
 * The redraws asked for are read back from recorder.calls. The cases also cover tables that grow,
 * shrink, repeat or come empty, and frames that must be refused.
 */
#include "HandlerEnv.h"
#include "link/NameTables.h"

using namespace Qt::StringLiterals;

namespace {

// Type codes as they stand in the frame's second byte: the short frame below, FC 14 04 01, carries
// 0x14, which is Outputs.
constexpr int Inputs = 10, Outputs = 20, Optos = 30, Relays = 40;

// Counts from 0, so Numbered("O", 300) ends with "O299".
QStringList Numbered(const QString& prefix, int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << prefix + QString::number(i);
    return names;
}

class NameTables : public HandlerEnv { };

TEST_F(NameTables, EachTypeTakesNamesCountAndClearsOnlyItsBit)
{
    // bit is the request flag that the table answers; redraws lists the update calls expected, in
    // order.
    struct Case {
        int type;
        QVector<QString>* names;
        qint16* count;
        qint32 bit;
        QStringList redraws;
    };
    const Case cases[] = {
        { Inputs, &V.InputAlphas, &V.SwitcherInputCount, 0x100, { u"UpdateOutputs"_s, u"UpdateShows"_s } },
        { Outputs, &V.OutputAlphas, &V.SwitcherOutputCount, 0x200, { u"UpdateOutputs"_s, u"UpdateShows"_s } },
        { Optos, &V.OptoAlphas, &V.OptoCount, 0x1000000, {} },
        { Relays, &V.RelayAlphas, &V.RelayCount, 0x2000000, {} },
    };
    for (const Case& c : cases) {
        // Holds the four bits of the cases plus 0x80 and 0x10000, which belong to none of them, so
        // clearing too much shows up as well.
        V.PendingReq1 = 0x3010380;
        recorder.calls.clear();
        // With a name length of 4, "AB" arrives filled up with two spaces and "CDEF" fits exactly.
        ProcessAlphaTable(AlphaFrame(c.type, 4, 0, { u"AB"_s, u"CDEF"_s, u"G"_s }));
        EXPECT_EQ(*c.names, (QVector<QString> { u"AB  "_s, u"CDEF"_s, u"G   "_s })) << c.type;
        EXPECT_EQ(*c.count, 3) << c.type;
        EXPECT_EQ(V.PendingReq1, 0x3010380 & ~c.bit) << c.type;
        EXPECT_EQ(recorder.calls, c.redraws) << c.type;
    }
}

TEST_F(NameTables, LargerOutputTableResizesAndRebuildsThePoolMap)
{
    // The pool has one entry, for output 280. That output exists only once the table has grown to
    // 300, so the map must be rebuilt after the resize.
    V.SilenceOuts = { SilenceOutRecord { 280, UndefinedChannel } };
    V.SilenceOutCount = 1;
    // Marks on output 10, to show that growing keeps the old entries.
    V.OutputSilence[10].DetectFlags = 0x109;
    V.Crosspoints[10].Sources[0] = 7;

    ProcessAlphaTable(AlphaFrame(Outputs, 8, 0, Numbered(u"O"_s, 300)));

    EXPECT_EQ(V.SwitcherOutputCount, 300);
    EXPECT_EQ(V.OutputAlphas.size(), 300);
    EXPECT_EQ(V.OutputAlphas[299], QStringLiteral("O299    "));
    EXPECT_EQ(V.OutputSilence.size(), 300);
    EXPECT_EQ(V.SilenceOutTable.size(), 300);
    EXPECT_EQ(V.Crosspoints.size(), 300);
    EXPECT_EQ(V.OutputSilence[10].DetectFlags, 0x109);
    EXPECT_EQ(V.Crosspoints[10].Sources[0], 7);
    EXPECT_EQ(V.OutputSilence[299].DetectFlags, 0);
    EXPECT_EQ(V.SilenceOutTable[280], 0); // the pool entry, mapped anew
    // An output without a pool entry maps to UndefinedChannel, not to 0, because 0 is a valid pool
    // index.
    EXPECT_EQ(V.SilenceOutTable[279], UndefinedChannel);
    EXPECT_EQ(recorder.calls, (QStringList { u"UpdateOutputs"_s, u"UpdateShows"_s }));
}

TEST_F(NameTables, OutputTableOfTheSameSizeKeepsThePoolMap)
{
    // The mark 77 is lost if the map is rebuilt, so finding it again proves that a table of 256
    // names, the count already held, left the map alone.
    V.SilenceOutTable[5] = 77; // not what a rebuild would leave
    ProcessAlphaTable(AlphaFrame(Outputs, 4, 0, Numbered(u"A"_s, 256)));
    EXPECT_EQ(V.SilenceOutTable[5], 77);
    EXPECT_EQ(V.OutputAlphas[255], QStringLiteral("A255"));
    EXPECT_EQ(V.OutputSilence.size(), 256); // 257 at start-up, now the table's size

    // By now the silence table has 256 entries too, so this second pass changes nothing but the
    // names.
    ProcessAlphaTable(AlphaFrame(Outputs, 4, 0, Numbered(u"B"_s, 256)));
    EXPECT_EQ(V.OutputAlphas[255], QStringLiteral("B255"));
    EXPECT_EQ(V.SilenceOutTable.size(), 256);
    EXPECT_EQ(V.SilenceOutTable[5], 77);
    EXPECT_EQ(V.OutputTableResized, FlagFalse);
}

TEST_F(NameTables, RecordsBeforeTheFirstStoredStayEmpty)
{
    // The first stored record is 2, so r0 and r1 become empty names, yet the count is still 4 and
    // r2 keeps its index.
    ProcessAlphaTable(AlphaFrame(Inputs, 3, 2, { u"r0"_s, u"r1"_s, u"r2"_s, u"r3"_s }));
    EXPECT_EQ(V.InputAlphas, (QVector<QString> { u""_s, u""_s, u"r2 "_s, u"r3 "_s }));
    EXPECT_EQ(V.SwitcherInputCount, 4);

    ProcessAlphaTable(AlphaFrame(Inputs, 3, 9, { u"r0"_s, u"r1"_s })); // F beyond N: all empty
    EXPECT_EQ(V.InputAlphas, (QVector<QString> { u""_s, u""_s }));
}

TEST_F(NameTables, NamesKeepEveryByteOfTheirLength)
{
    // Trailing spaces are part of a name and must not be trimmed: "X" is stored with seven spaces
    // after it.
    ProcessAlphaTable(AlphaFrame(Relays, 8, 0, { u"ALARM   "_s, u"X"_s }));
    EXPECT_EQ(V.RelayAlphas[0], QStringLiteral("ALARM   "));
    EXPECT_EQ(V.RelayAlphas[1].size(), 8);
}

TEST_F(NameTables, SmallerRelayTableKeepsTheFirstStates)
{
    ProcessAlphaTable(AlphaFrame(Relays, 2, 0, Numbered(u"R"_s, 16)));
    EXPECT_EQ(V.RelayStates.size(), 16);
    // Alternating states 0, 1, 0, 1 make a shifted or cleared table visible after the cut from 16
    // to 8.
    for (int r = 0; r < 16; ++r)
        V.RelayStates[r] = qint16(r % 2);
    ProcessAlphaTable(AlphaFrame(Relays, 2, 0, Numbered(u"R"_s, 8)));
    EXPECT_EQ(V.RelayStates, (QVector<qint16> { 0, 1, 0, 1, 0, 1, 0, 1 }));
    EXPECT_EQ(V.RelayCount, 8);
}

TEST_F(NameTables, RefusedFramesChangeNothing)
{
    QByteArray badSum = AlphaFrame(Outputs, 4, 0, { u"X"_s });
    // The checksum is the last byte but one, before the closing FF.
    badSum[badSum.size() - 2] = char(badSum[badSum.size() - 2] ^ 1);
    QByteArray longer = AlphaFrame(Outputs, 4, 0, { u"X"_s });
    longer.insert(7, char(0)); // N and L no longer fit the length
    // The checksum is made right again so that the length alone is the reason for refusal.
    longer[longer.size() - 2] = char(CalcChecksum(longer, 2));
    struct Case {
        const char* what;
        QByteArray frame;
        bool logged;
    };
    // The logged case has to stay last: the log is not emptied between cases, so a later case
    // expecting no entry would find this one.
    const Case cases[] = {
        { "checksum", badSum, false },
        { "length", longer, false },
        { "unknown type", AlphaFrame(50, 4, 0, { u"X"_s }), false },
        { "short", Framed("FC 14 04 01"), true },
    };
    V.PendingReq1 = 0x3010380;
    for (const Case& c : cases) {
        ProcessAlphaTable(c.frame);
        EXPECT_EQ(V.SwitcherOutputCount, 256) << c.what;
        EXPECT_EQ(V.OutputAlphas[0], QStringLiteral("Out 0001")) << c.what;
        EXPECT_EQ(V.PendingReq1, 0x3010380) << c.what;
        EXPECT_EQ(ErrorLog().contains("Error Processing Alpha Table"), c.logged) << c.what;
    }
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(NameTables, EmptyTablesKeepThePerOutputAndRelayTables)
{
    // Gives the relay table four states first, so there is something an empty table could wrongly
    // remove.
    ProcessAlphaTable(AlphaFrame(Relays, 2, 0, Numbered(u"R"_s, 4)));
    V.RelayStates[3] = 1;
    V.Crosspoints[200].SourceCount = 1;

    ProcessAlphaTable(AlphaFrame(Outputs, 8, 0, {}));
    ProcessAlphaTable(AlphaFrame(Relays, 8, 0, {}));

    EXPECT_EQ(V.SwitcherOutputCount, 0);
    EXPECT_TRUE(V.OutputAlphas.isEmpty());
    // Names and counts drop to zero, but the tables behind them keep their sizes and contents.
    EXPECT_EQ(V.OutputSilence.size(), 257);
    EXPECT_EQ(V.SilenceOutTable.size(), 256);
    EXPECT_EQ(V.Crosspoints.size(), 256);
    EXPECT_EQ(V.Crosspoints[200].SourceCount, 1);
    EXPECT_EQ(V.RelayCount, 0);
    EXPECT_EQ(V.RelayStates.size(), 4);
    // 0x2000200 is the output bit 0x200 and the relay bit 0x2000000 together.
    EXPECT_EQ(V.PendingReq1 & 0x2000200, 0);
}

} // namespace
