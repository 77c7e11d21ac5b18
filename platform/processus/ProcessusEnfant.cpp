/*
 * Forks this process to run a function in the copy, and waits for or kills that copy by its
 * process id.
 */
#include "platform/processus/ProcessusEnfant.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/erreurs/Exception.h"

namespace calvane {

int LancerProcessusEnfant(const std::function<int()>& ACorps) {
  // Emptied before the fork: text still buffered would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t processus = ::fork();
  if (processus < 0) throw EErreurPlateforme("fork impossible");
  if (processus > 0) return processus;
  int code = 125;
  try {
    code = ACorps();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "processus enfant : %s\n", e.what());
  } catch (...) {
  }
  // _exit flushes no stdio buffer and runs no exit handler inherited from the parent, hence this
  // flush.
  std::fflush(nullptr);
  ::_exit(code);
}

int AttendreProcessusEnfant(int AProcessus) {
  int etat = 0;
  while (::waitpid(AProcessus, &etat, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

void TuerProcessusEnfant(int AProcessus) {
  ::kill(AProcessus, SIGKILL);
  AttendreProcessusEnfant(AProcessus);
}

}  // namespace calvane
