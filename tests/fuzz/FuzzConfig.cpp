// Feeds arbitrary bytes to the configuration reader as zalconfig.ini.

#include "FileFuzz.h"
#include "records/ConfigFile.h"

#include <cstddef>
#include <cstdint>

namespace {

void SetUp()
{
    ResetVariables();
    V.AppPath = FileFuzz::Folder();
    V.OutputCount = 1;
    V.MaxLogFileSize = 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FileFuzz::ReadBackStable(
        QStringLiteral("zalconfig.ini"), input, SetUp,
        [] {
            ReadConfigFile();
            V.MaxLogFileSize = 64;
            if (V.Outputs.size() != V.OutputCount)
                std::abort();
        },
        [] { WriteConfigFile(); });
    return 0;
}
