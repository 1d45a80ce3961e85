#pragma once
// Shared by the file reader fuzz targets: a fresh state per run, the input
// handed to a reader as the content of its file, and the check that what a
// reader took in is composed again so that it reads back the same. Nothing
// touches the disk; log lines go to memory.

#include "MemoryLogs.h"
#include "records/Clock.h"
#include "records/Errors.h"
#include "records/ProgramState.h"
#include "records/Variables.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdlib>
#include <functional>

namespace FileFuzz {

// The state of a fresh run, with its log lines in memory and a fixed clock.
inline void Fresh()
{
    ResetProgramState();
    MemoryLogs::Install();
    Clock::SetFixed(QDateTime(QDate(2026, 12, 18), QTime(19, 25, 54)));
    V.AppPath = QStringLiteral("/nonexistent-quellmark-fuzz/");
}

// Reads input and composes the file from what was read: that reads back
// the same. Start values that the reader normalises settle after one
// round, so the second and third contents composed must be the same. The
// reader is deterministic: once a round composes what it read, the next
// would too.
inline void ReadBackStable(const QByteArray& input, const std::function<void()>& setUp,
    const std::function<void(const QByteArray&)>& read, const std::function<AppError(QByteArray&)>& compose)
{
    QByteArray previous = input;
    for (int round = 0; round < 3; ++round) {
        setUp();
        read(previous);
        QByteArray written;
        if (compose(written).Number != ErrNone)
            break; // the writer refused what was read
        if (round > 0 && written == previous)
            break;
        if (round == 2)
            std::abort();
        previous = written;
    }
    ResetProgramState(); // a run frees what it took: leaks stand out
}

} // namespace FileFuzz
