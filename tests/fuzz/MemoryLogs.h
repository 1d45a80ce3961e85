#pragma once
// In the fuzz build every log line goes to memory, never to a file, from
// the start of each target on. Each line must be a single line.

namespace MemoryLogs {
// Log lines from now on go to memory (again, after a reset of the state).
void Install();
} // namespace MemoryLogs
