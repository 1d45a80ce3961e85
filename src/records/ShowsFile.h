#pragma once
// The shows file ZALShows.dat (shows and silence-monitor pool) and the
// dated text list of the shows.

void ReadShowsFile();
void WriteShowsFile();
void PrintShowList();
