#include "platform/processus/ProgrammeEnfant.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/erreurs/Exception.h"

extern char** environ;

namespace calvane {

namespace {

// How the child ended, once collected.
std::string Fin(int AStatut) {
  if (WIFEXITED(AStatut)) return "a fini avec le code " + std::to_string(WEXITSTATUS(AStatut));
  if (WIFSIGNALED(AStatut)) return "a été tué par le signal " + std::to_string(WTERMSIG(AStatut));
  return "a fini";
}

// In the child, between fork and exec: only calls that are safe there. Its parent's end kills
// it (a test program that crashed or was killed must not leave its peers listening, nor holding
// the output pipe that CTest reads to its end). An exec failure goes back through AErreur.
[[noreturn]] void ExecuterEnfant(pid_t AParent, int ASortie, int AErreur, const char* AChemin,
                                 char* const* AArguments) {
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != AParent) ::_exit(127);
  if (ASortie != STDOUT_FILENO && ::dup2(ASortie, STDOUT_FILENO) < 0) ::_exit(127);
  ::execve(AChemin, AArguments, environ);
  const int erreur = errno;
  [[maybe_unused]] const ssize_t ecrit = ::write(AErreur, &erreur, sizeof erreur);
  ::_exit(127);
}

// The exec's errno sent back by the child, or 0 once the program runs (the pipe closed by exec).
int ErreurExec(int AErreur) {
  int erreur = 0;
  for (;;) {
    const ssize_t lu = ::read(AErreur, &erreur, sizeof erreur);
    if (lu < 0 && errno == EINTR) continue;
    return lu == static_cast<ssize_t>(sizeof erreur) ? erreur : 0;
  }
}

}  // namespace

TProgrammeEnfant LancerProgramme(const std::string& AChemin,
                                 const std::vector<std::string>& AArguments,
                                 std::chrono::milliseconds ADelai) {
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) throw EErreurPlateforme("pipe2 : " + std::to_string(errno));
  int erreur[2];
  if (::pipe2(erreur, O_CLOEXEC) != 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    throw EErreurPlateforme("pipe2 : " + std::to_string(errno));
  }
  // Everything the child needs is made before the fork.
  std::vector<std::string> mots = {AChemin};
  mots.insert(mots.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> argv;
  for (std::string& mot : mots) argv.push_back(mot.data());
  argv.push_back(nullptr);
  const pid_t parent = ::getpid();
  std::fflush(nullptr);
  const pid_t processus = ::fork();
  if (processus == 0) ExecuterEnfant(parent, tube[1], erreur[1], AChemin.c_str(), argv.data());
  ::close(tube[1]);
  ::close(erreur[1]);
  const int code = processus < 0 ? errno : ErreurExec(erreur[0]);
  ::close(erreur[0]);
  if (code != 0) {
    ::close(tube[0]);
    if (processus > 0) ::waitpid(processus, nullptr, 0);
    throw EErreurPlateforme("Lancement impossible de " + AChemin + " : " + std::strerror(code));
  }
  TProgrammeEnfant enfant;
  enfant.Processus = processus;
  if (ADelai.count() <= 0) {
    ::close(tube[0]);
    return enfant;
  }
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  bool entiere = false;
  bool sortieFermee = false;
  while (!entiere && !sortieFermee) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) break;
    pollfd attente{tube[0], POLLIN, 0};
    const int pret = ::poll(&attente, 1, static_cast<int>(reste.count()));
    if (pret < 0 && errno == EINTR) continue;
    if (pret <= 0) break;
    char octet = 0;
    const ssize_t lu = ::read(tube[0], &octet, 1);
    if (lu < 0 && errno == EINTR) continue;
    if (lu != 1) {
      sortieFermee = true;
    } else if (octet == '\n') {
      entiere = true;
    } else {
      enfant.PremiereLigne.push_back(octet);
    }
  }
  ::close(tube[0]);
  if (entiere) return enfant;
  // Whatever it does next, the test cannot use it: it is stopped now rather than left to the
  // test's end, and the reason is said where the test's failure shows.
  int statut = 0;
  bool fini = ::waitpid(processus, &statut, WNOHANG) == processus;
  // A program that closed its output is most often ending: its end is what the test should see.
  for (int i = 0; sortieFermee && !fini && i < 200; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fini = ::waitpid(processus, &statut, WNOHANG) == processus;
  }
  enfant.Echec = AChemin + (fini           ? " " + Fin(statut) + " avant sa première ligne"
                            : sortieFermee ? " a fermé sa sortie avant sa première ligne"
                                           : " n'a pas écrit sa première ligne en " +
                                                 std::to_string(ADelai.count()) + " ms");
  if (!enfant.PremiereLigne.empty()) enfant.Echec += " (reçu : \"" + enfant.PremiereLigne + "\")";
  if (!fini) TerminerProgramme(processus);
  enfant.Processus = -1;
  std::fprintf(stderr, "%s\n", enfant.Echec.c_str());
  return enfant;
}

void TerminerProgramme(int AProcessus) {
  if (AProcessus <= 0) return;
  // Only a child not yet collected is signalled: the id of one already collected (a second call)
  // may belong to another process by now, another test program's for instance.
  siginfo_t etat{};
  if (::waitid(P_PID, static_cast<id_t>(AProcessus), &etat, WEXITED | WNOHANG | WNOWAIT) != 0)
    return;
  ::kill(AProcessus, SIGTERM);
  int statut = 0;
  for (int i = 0; i < 200; ++i) {
    const pid_t fini = ::waitpid(AProcessus, &statut, WNOHANG);
    // Collected, or not a child of this process (any more): nothing to wait for.
    if (fini == AProcessus || (fini < 0 && errno != EINTR)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::fprintf(stderr, "Le programme %d n'a pas fini 2 s après SIGTERM : tué par SIGKILL\n",
               AProcessus);
  ::kill(AProcessus, SIGKILL);
  while (::waitpid(AProcessus, &statut, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace calvane

namespace calvane {

void TerminerProgramme(TProgrammeEnfant& AProgramme) {
  TerminerProgramme(AProgramme.Processus);
  AProgramme.Processus = -1;
}

TFinProgrammeEnfant::~TFinProgrammeEnfant() {
  TerminerProgramme(FProgramme);
}

}  // namespace calvane
