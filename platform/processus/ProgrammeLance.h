#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/threads/Mutex.h"

namespace calvane {

// Another program started by this one, its standard output and error gathered into one text.
// The destructor kills it when it still runs, and the system kills it when the thread that
// started it ends (a crash, a kill) first. Used by the tests that run a whole program.
class TProgrammeLance {
 public:
  enum class TypeDepart {
    Ordinaire,
    // The program starts with a termination signal already sent to it and waiting, blocked, as
    // one that reaches it before it could set its handler: it comes once the program unblocks
    // it.
    ArretEnAttente,
  };

  // AArguments: the program's path first. AEnvironnement: variables added to (or replacing)
  // those of this process. Raises EErreurPlateforme when the program cannot be started.
  TProgrammeLance(const std::vector<std::string>& AArguments,
                  const std::vector<std::pair<std::string, std::string>>& AEnvironnement,
                  TypeDepart ADepart = TypeDepart::Ordinaire);
  ~TProgrammeLance();
  TProgrammeLance(const TProgrammeLance&) = delete;
  TProgrammeLance& operator=(const TProgrammeLance&) = delete;

  // Waits until the output holds ATexte AFois times; false when the time ran out or the output
  // ended first.
  bool AttendreSortie(const std::string& ATexte, std::chrono::milliseconds ADelai,
                      size_t AFois = 1);
  // The output read so far.
  std::string Sortie();
  // Sends the termination signal (SIGTERM), or the interruption (SIGINT, as Ctrl-C).
  void Terminer();
  void Interrompre();
  static constexpr int KCodeSignal = -1;
  // The exit code once the program ended (KCodeSignal when a signal ended it); none when it still
  // runs after ADelai.
  std::optional<int> AttendreFin(std::chrono::milliseconds ADelai);

 private:
  int FProcessus = -1;
  int FLecture = -1;
  std::thread FLecteur;
  TMutex FVerrou;
  std::condition_variable FSignal;
  std::string FSortie CALVANE_GARDE_PAR(FVerrou);
  bool FSortieFermee CALVANE_GARDE_PAR(FVerrou) = false;
  std::optional<int> FCode;
};

}  // namespace calvane
