#pragma once
// All run-time state of the records library back to that of a fresh run
// in one call: the shared variables, the activity rows, the open logs, the
// marks of unreadable files, the test seams, the clock and the program
// folder, and the main window port.

void ResetProgramState();
