/*
 * Starts a program with fork and exec, learns through a close-on-exec pipe whether the exec
 * worked, then lets the owner look for, wait for or kill the child. FProcessus is set only once
 * the program runs, and FCode keeps the exit code once waitpid has collected the child. Later
 * calls answer from FCode, since the id of a collected child may be given to another process.
 */
#include "platform/processus/ProcessusDemarre.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace calvane {

namespace {

// An exit with 3 gives 3; an end by SIGKILL (9) gives 137, as shells report it.
int CodeDepuisStatut(int AStatut) {
  if (WIFEXITED(AStatut)) return WEXITSTATUS(AStatut);
  if (WIFSIGNALED(AStatut)) return 128 + WTERMSIG(AStatut);
  return -1;
}

}  // namespace

bool TProcessusDemarre::Demarrer(const std::vector<std::string>& AMots,
                                 const std::string& ARepertoire) {
  // FProcessus stays positive after the program's end, so an object that has started one program
  // refuses a second.
  if (AMots.empty() || AMots[0].empty() || FProcessus > 0) return false;
  std::vector<std::string> mots = AMots;
  std::vector<char*> arguments;
  for (std::string& mot : mots) arguments.push_back(mot.data());
  arguments.push_back(nullptr);
  // The child writes its errno on this pipe when exec fails; a successful exec closes it.
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return false;
  const pid_t processus = ::fork();
  if (processus < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return false;
  }
  if (processus == 0) {
    ::close(tube[0]);
    if (!ARepertoire.empty() && ::chdir(ARepertoire.c_str()) != 0) {
      const int erreur = errno;
      (void)!::write(tube[1], &erreur, sizeof erreur);
      ::_exit(127);
    }
    ::execvp(arguments[0], arguments.data());
    const int erreur = errno;
    (void)!::write(tube[1], &erreur, sizeof erreur);
    ::_exit(127);
  }
  ::close(tube[1]);
  int erreur = 0;
  ssize_t lus = 0;
  do {
    lus = ::read(tube[0], &erreur, sizeof erreur);
  } while (lus < 0 && errno == EINTR);
  ::close(tube[0]);
  // Bytes here are the errno of a failed chdir or exec. The child is then collected at once, so
  // that no zombie stays and FProcessus keeps its old value.
  if (lus > 0) {
    int statut = 0;
    while (::waitpid(processus, &statut, 0) < 0 && errno == EINTR) {
    }
    return false;
  }
  FProcessus = processus;
  FCode.reset();
  return true;
}

std::optional<int> TProcessusDemarre::CodeSortie() {
  if (FCode || FProcessus <= 0) return FCode;
  int statut = 0;
  pid_t fin = 0;
  do {
    fin = ::waitpid(FProcessus, &statut, WNOHANG);
  } while (fin < 0 && errno == EINTR);
  // waitpid answers 0 while the child runs, which leaves FCode empty.
  if (fin == FProcessus) FCode = CodeDepuisStatut(statut);
  return FCode;
}

std::optional<int> TProcessusDemarre::AttendreFin(uint32_t AMillisecondes) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMillisecondes);
  for (;;) {
    if (CodeSortie() || FProcessus <= 0) return FCode;
    // Tested after the look at the child, so a delay of 0 still looks once.
    if (std::chrono::steady_clock::now() >= limite) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void TProcessusDemarre::Tuer() {
  if (FProcessus <= 0 || CodeSortie()) return;
  ::kill(FProcessus, SIGKILL);
  int statut = 0;
  while (::waitpid(FProcessus, &statut, 0) < 0 && errno == EINTR) {
  }
  FCode = CodeDepuisStatut(statut);
}

}  // namespace calvane
