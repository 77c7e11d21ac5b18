/*
 * Runs a program with its standard output and error on one pipe, which a reader thread empties
 * into FSortie. The reader and the waiting callers share FSortie and FSortieFermee under FVerrou,
 * and FSignal wakes the callers at each new block and at the end. FCode, set when AttendreFin
 * collects the program, tells the other methods that the process id must no longer be used. No
 * lock covers FCode, so the methods that use it must not run at the same time on different
 * threads.
 */
#include "platform/processus/ProgrammeLance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/erreurs/Exception.h"

extern char** environ;

namespace calvane {

TProgrammeLance::TProgrammeLance(
    const std::vector<std::string>& AArguments,
    const std::vector<std::pair<std::string, std::string>>& AEnvironnement, TypeDepart ADepart) {
  if (AArguments.empty()) throw EErreurPlateforme("Aucun programme à lancer");
  // Keyed by name, so that a given variable replaces the inherited one: with A=1 inherited and A=2
  // given, the program sees only A=2.
  std::map<std::string, std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string texte(*variable);
    const size_t egal = texte.find('=');
    if (egal != std::string::npos) variables[texte.substr(0, egal)] = texte.substr(egal + 1);
  }
  for (const auto& [nom, valeur] : AEnvironnement) variables[nom] = valeur;
  // The pointer lists lead into textes and mots, and all four are built before the fork: in the
  // child, an allocation could wait for ever on a heap lock that another thread held at the fork.
  std::vector<std::string> textes;
  for (const auto& [nom, valeur] : variables) textes.push_back(nom + "=" + valeur);
  std::vector<char*> environnement;
  for (std::string& texte : textes) environnement.push_back(texte.data());
  environnement.push_back(nullptr);
  std::vector<std::string> mots = AArguments;
  std::vector<char*> arguments;
  for (std::string& mot : mots) arguments.push_back(mot.data());
  arguments.push_back(nullptr);

  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) throw EErreurPlateforme("Impossible de créer un tube");
  const pid_t parent = ::getpid();
  const pid_t processus = ::fork();
  if (processus < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    throw EErreurPlateforme("Impossible de lancer " + AArguments[0]);
  }
  if (processus == 0) {
    // Ended with this process however it ends (a test program killed at its timeout, a crash),
    // rather than left running without anyone to end it.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    ::dup2(tube[1], 1);
    ::dup2(tube[1], 2);
    if (ADepart == TypeDepart::ArretEnAttente) {
      // Blocked, the signal waits across the exec for the program to take it.
      sigset_t arret;
      sigemptyset(&arret);
      sigaddset(&arret, SIGTERM);
      if (::sigprocmask(SIG_BLOCK, &arret, nullptr) != 0 || ::kill(::getpid(), SIGTERM) != 0)
        ::_exit(127);
    }
    ::execve(arguments[0], arguments.data(), environnement.data());
    ::_exit(127);
  }
  ::close(tube[1]);
  // The parent's write end is closed by now; left open, it would keep the reader from meeting the
  // end of the output.
  FProcessus = processus;
  FLecture = tube[0];
  FLecteur = std::thread([this] {
    char tampon[4096];
    for (;;) {
      const ssize_t lus = ::read(FLecture, tampon, sizeof tampon);
      if (lus < 0 && errno == EINTR) continue;
      // Taken only after the read, so that a silent program does not block Sortie or
      // AttendreSortie.
      TVerrouMutex verrou(FVerrou);
      if (lus <= 0) {
        FSortieFermee = true;
        FSignal.notify_all();
        return;
      }
      FSortie.append(tampon, static_cast<size_t>(lus));
      FSignal.notify_all();
    }
  });
}

TProgrammeLance::~TProgrammeLance() {
  // The kill comes before the join because a running program can keep the pipe open and the reader
  // blocked in read. FLecture is closed last, once the reader no longer uses it.
  if (!FCode && FProcessus > 0) {
    ::kill(FProcessus, SIGKILL);
    int statut = 0;
    while (::waitpid(FProcessus, &statut, 0) < 0 && errno == EINTR) {
    }
  }
  if (FLecteur.joinable()) FLecteur.join();
  if (FLecture >= 0) ::close(FLecture);
}

namespace {

constexpr std::chrono::seconds kDelaiFinSortie{2};

size_t OccurrencesSortie(const std::string& ASortie, const std::string& ATexte) {
  // An empty text would be found again at the same position each time, and the loop below would
  // not end.
  if (ATexte.empty()) return 0;
  size_t nombre = 0;
  // Each search starts after the last match, so occurrences do not overlap: "aaa" holds "aa" once.
  for (size_t position = ASortie.find(ATexte); position != std::string::npos;
       position = ASortie.find(ATexte, position + ATexte.size()))
    ++nombre;
  return nombre;
}

}  // namespace

bool TProgrammeLance::AttendreSortie(const std::string& ATexte, std::chrono::milliseconds ADelai,
                                     size_t AFois) {
  const auto limite = std::chrono::steady_clock::now() + ADelai;
  TVerrouMutex verrou(FVerrou);
  // The whole output is counted again at each wake, so text that came before the call counts, and
  // so does a text cut between two reads.
  while (OccurrencesSortie(FSortie, ATexte) < AFois && !FSortieFermee)
    if (!verrou.AttendreJusque(FSignal, limite)) break;
  return OccurrencesSortie(FSortie, ATexte) >= AFois;
}

std::string TProgrammeLance::Sortie() {
  TVerrouMutex verrou(FVerrou);
  return FSortie;
}

void TProgrammeLance::Terminer() {
  // Until it is collected, an ended program keeps its id as a zombie, so the signal cannot reach
  // another process.
  if (!FCode) ::kill(FProcessus, SIGTERM);
}

void TProgrammeLance::Interrompre() {
  if (!FCode) ::kill(FProcessus, SIGINT);
}

std::optional<int> TProgrammeLance::AttendreFin(std::chrono::milliseconds ADelai) {
  if (FCode) return FCode;
  const auto limite = std::chrono::steady_clock::now() + ADelai;
  for (;;) {
    int statut = 0;
    const pid_t fini = ::waitpid(FProcessus, &statut, WNOHANG);
    if (fini == FProcessus) {
      FCode = WIFEXITED(statut) ? WEXITSTATUS(statut) : KCodeSignal;
      // The program's last lines may still lie in the pipe: the output is whole only once the
      // reader met its end. A process the program left behind may hold the pipe open, so the
      // wait is bounded.
      const auto finSortie = std::min(limite, std::chrono::steady_clock::now() + kDelaiFinSortie);
      TVerrouMutex verrou(FVerrou);
      while (!FSortieFermee)
        if (!verrou.AttendreJusque(FSignal, finSortie)) break;
      return FCode;
    }
    // Tested after waitpid, so a delay of 0 still collects a program that has already ended.
    if (std::chrono::steady_clock::now() >= limite) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace calvane
