#pragma once

#include <functional>

namespace calvane {

// A copy of this process running ACorps, which answers the exit code; for the
// tests that need two processes. Call it while this process runs one thread
// only. Answers the child's process id.
int LancerProcessusEnfant(const std::function<int()>& ACorps);
// Waits for the child; answers its exit code, or -1 when it ended otherwise.
int AttendreProcessusEnfant(int AProcessus);
// Kills the child when it is still running, and waits for it.
void TuerProcessusEnfant(int AProcessus);

}  // namespace calvane
