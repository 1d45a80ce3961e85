#pragma once
// The events file ZALEvents.dat: the schedules of all outputs.

#include "records/Errors.h"

#include <QByteArray>

void ReadEventsFile();
// The same reader, from the content of a present file.
void ReadEventsBytes(const QByteArray& bytes);
void WriteEventsFile();
// The content WriteEventsFile writes, or why it writes none.
AppError EventsFileBytes(QByteArray& bytes);
