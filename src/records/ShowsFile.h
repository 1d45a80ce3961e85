#pragma once
// The shows file ZALShows.dat (shows and silence-monitor pool) and the
// dated text list of the shows.

#include "records/Errors.h"

#include <QByteArray>

void ReadShowsFile();
// The same reader, from the content of a present file.
void ReadShowsBytes(const QByteArray& bytes);
void WriteShowsFile();
// The content WriteShowsFile writes, or why it writes none.
AppError ShowsFileBytes(QByteArray& bytes);
void PrintShowList();
