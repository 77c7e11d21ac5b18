#include "platform/processus/ProgrammeEnfant.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/erreurs/Exception.h"

extern char** environ;

namespace calvane {

TProgrammeEnfant LancerProgramme(const std::string& AChemin,
                                 const std::vector<std::string>& AArguments,
                                 std::chrono::milliseconds ADelai) {
  int tube[2];
  if (pipe2(tube, O_CLOEXEC) != 0) throw EErreurPlateforme("pipe2 : " + std::to_string(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  std::vector<std::string> mots = {AChemin};
  mots.insert(mots.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> argv;
  for (std::string& mot : mots) argv.push_back(mot.data());
  argv.push_back(nullptr);
  pid_t processus = -1;
  const int code =
      posix_spawn(&processus, AChemin.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (code != 0) {
    close(tube[0]);
    throw EErreurPlateforme("Lancement impossible de " + AChemin + " : " + std::to_string(code));
  }
  TProgrammeEnfant enfant;
  enfant.Processus = processus;
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) break;
    pollfd attente{tube[0], POLLIN, 0};
    if (poll(&attente, 1, static_cast<int>(reste.count())) <= 0) break;
    char octet = 0;
    if (read(tube[0], &octet, 1) != 1 || octet == '\n') break;
    enfant.PremiereLigne.push_back(octet);
  }
  close(tube[0]);
  return enfant;
}

void TerminerProgramme(int AProcessus) {
  if (AProcessus <= 0) return;
  kill(AProcessus, SIGTERM);
  int statut = 0;
  for (int i = 0; i < 200; ++i) {
    if (waitpid(AProcessus, &statut, WNOHANG) == AProcessus) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(AProcessus, SIGKILL);
  waitpid(AProcessus, &statut, 0);
}

}  // namespace calvane
