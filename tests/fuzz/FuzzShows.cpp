// Feeds arbitrary bytes to the shows reader as the content of ZALShows.dat.

#include "FileFuzz.h"
#include "records/ShowsFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Runs before each round of ReadBackStable, so each read meets the same table and single blank
// show, not those the previous round left.
void SetUp()
{
    FileFuzz::Fresh();
    V.SwitcherOutputCount = 256;
    V.SilenceOutTable = QVector<qint16>(256, 0);
    V.Shows = QVector<ShowRecord>(1);
}

// An array needs at least one entry even when its count is 0: Fits(0, 1) holds, Fits(0, 0) does
// not.
bool Fits(qint16 count, qsizetype entries)
{
    return count >= 0 && count <= entries && entries >= 1;
}

// Counts never exceed their arrays; the table names only pool entries.
void Check()
{
    // The silence pool is compared by hand because, unlike the shows, it may be empty.
    if (!Fits(V.ShowCount, V.Shows.size()) || V.SilenceOutCount < 0
        || V.SilenceOutCount > V.SilenceOuts.size())
        std::abort();
    for (qint16 i = 0; i < V.ShowCount; ++i) {
        const ShowRecord& s = V.Shows[i];
        if (!Fits(s.ShowOutputCount, s.OutputsLeft.size()) || !Fits(s.ShowOutputCount, s.OutputsCue.size())
            || !Fits(s.StudioSourceCount, s.StudioLeft.size())
            || !Fits(s.StudioSourceCount, s.StudioCue.size())
            || !Fits(s.IgnoreWindowCount, s.IgnoreWindows.size()))
            std::abort();
    }
    for (qint16 entry : V.SilenceOutTable)
        if (entry != UndefinedChannel && (entry < 0 || entry >= V.SilenceOutCount))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FileFuzz::ReadBackStable(
        input, SetUp,
        [](const QByteArray& bytes) {
            ReadShowsBytes(bytes);
            // Checked in every round, so the bounds must also hold after reading the composed
            // bytes.
            Check();
        },
        ShowsFileBytes);
    return 0;
}
