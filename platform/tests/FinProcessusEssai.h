#pragma once

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "platform/processus/ProcessusEnfant.h"

namespace calvane::essai {

// Whether the process AProcessus, which need not be a child of this one, ends within ADelai:
// its end is watched through a process descriptor, no polling.
inline bool FinitDans(int AProcessus, std::chrono::milliseconds ADelai) {
  const int descripteur = static_cast<int>(::syscall(SYS_pidfd_open, AProcessus, 0));
  if (descripteur < 0) return errno == ESRCH;
  pollfd fin{descripteur, POLLIN, 0};
  const int pret = ::poll(&fin, 1, static_cast<int>(ADelai.count()));
  ::close(descripteur);
  return pret == 1;
}

// Runs AStarter in a copy of this process, which then ends at once, leaving whatever AStarter
// started; answers the process id AStarter answered (-1 when the copy gave none).
inline int PairLaisseParUneCopie(const std::function<int()>& AStarter) {
  int tube[2];
  if (::pipe(tube) != 0) return -1;
  const int copie = LancerProcessusEnfant([&] {
    ::close(tube[0]);
    const int pair = AStarter();
    const bool ecrit = ::write(tube[1], &pair, sizeof pair) == sizeof pair;
    // No destructor runs: what AStarter started is left as a crash would leave it.
    ::_exit(ecrit ? 0 : 1);
    return 0;
  });
  ::close(tube[1]);
  int pair = -1;
  if (::read(tube[0], &pair, sizeof pair) != sizeof pair) pair = -1;
  ::close(tube[0]);
  AttendreProcessusEnfant(copie);
  return pair;
}

}  // namespace calvane::essai
