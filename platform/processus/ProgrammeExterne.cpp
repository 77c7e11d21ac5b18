/*
 * Starts a program with posix_spawn in this process's environment, and later ends it with SIGTERM
 * and collects it.
 */
#include "platform/processus/ProgrammeExterne.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/erreurs/Exception.h"

extern char** environ;

namespace calvane {

int LancerProgramme(const std::string& AChemin, const std::vector<std::string>& AArguments) {
  std::vector<std::string> mots{AChemin};
  mots.insert(mots.end(), AArguments.begin(), AArguments.end());
  // The pointers lead into mots, which must stay unchanged until posix_spawn returns.
  std::vector<char*> argv;
  for (std::string& mot : mots) argv.push_back(mot.data());
  argv.push_back(nullptr);
  pid_t processus = 0;
  int erreur = posix_spawn(&processus, AChemin.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawn returns the error number itself, so errno is not read.
  if (erreur != 0)
    throw EErreurPlateforme("Lancement impossible de " + AChemin + " : " + std::strerror(erreur));
  return processus;
}

void TerminerProgramme(int AProcessus) {
  if (AProcessus <= 0) return;
  kill(AProcessus, SIGTERM);
  int statut = 0;
  // The wait has no time limit: it lasts until the program has ended.
  while (waitpid(AProcessus, &statut, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace calvane
