#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace calvane {

// Another program started as a child of this process, for the tests that need
// a peer of their own: its process id and the first line it wrote on its
// standard output (without the line feed).
struct TProgrammeEnfant {
  int Processus = -1;
  std::string PremiereLigne;
  // Why no whole first line came (the bound passed, the output or the program ended); empty
  // when it came. The program is then stopped already and Processus is -1.
  std::string Echec;
};

// Starts the program with the arguments and waits at most ADelai for its first
// output line; it should write nothing more there. A program that gives no whole
// line within ADelai is stopped as TerminerProgramme stops it, and the reason is
// written on the standard error too, so that a test fails in bounded time, with
// that reason, and leaves nothing running. With ADelai 0 nothing is read.
// The child never outlives this process, however it ends (a crash, a kill, an exit
// without cleanup): the system kills it when the thread that started it ends, so
// call it from the thread that runs the test. Raises EErreurPlateforme when the
// program cannot be started.
TProgrammeEnfant LancerProgramme(const std::string& AChemin,
                                 const std::vector<std::string>& AArguments,
                                 std::chrono::milliseconds ADelai);
// Ends the child started by LancerProgramme (SIGTERM, then SIGKILL after 2 s) and waits for it;
// says on the standard error when it had to be killed. Does nothing for a process that is not
// (any more) a child of this one.
void TerminerProgramme(int AProcessus);
// The same, and AProgramme no longer names a process.
void TerminerProgramme(TProgrammeEnfant& AProgramme);

// Ends the program when the scope ends, whatever way the test leaves it (an assertion's return,
// an exception).
class TFinProgrammeEnfant {
 public:
  explicit TFinProgrammeEnfant(TProgrammeEnfant& AProgramme) : FProgramme(AProgramme) {}
  ~TFinProgrammeEnfant();
  TFinProgrammeEnfant(const TFinProgrammeEnfant&) = delete;
  TFinProgrammeEnfant& operator=(const TFinProgrammeEnfant&) = delete;

 private:
  TProgrammeEnfant& FProgramme;
};

}  // namespace calvane
