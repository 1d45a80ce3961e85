#pragma once
// The events file ZALEvents.dat: the schedules of all outputs.

void ReadEventsFile();
void WriteEventsFile();
