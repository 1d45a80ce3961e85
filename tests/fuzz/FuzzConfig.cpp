// Feeds arbitrary bytes to the configuration reader as the content of
// zalconfig.ini.

#include "FileFuzz.h"
#include "records/ConfigFile.h"

#include <cstddef>
#include <cstdint>

namespace {

void SetUp()
{
    FileFuzz::Fresh();
    V.OutputCount = 1;
}

// Every panel has a usable record, read or not, and the link settings are set.
void Check()
{
    if (V.Outputs.size() != V.OutputCount || V.ServerIP.isEmpty() || V.ServerPort <= 0
        || V.MaxLogFileSize <= 0)
        std::abort();
    for (const OutputRecord& o : V.Outputs)
        if (o.Active != (o.Dest != UndefinedChannel ? FlagTrue : FlagFalse))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FileFuzz::ReadBackStable(
        input, SetUp,
        [](const QByteArray& bytes) {
            ReadConfigBytes(bytes);
            Check();
        },
        ConfigFileBytes);
    return 0;
}
