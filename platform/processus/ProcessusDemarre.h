#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calvane {

// A program started without a shell (the words as they stand), the caller waiting for it as
// it sees fit. The destructor neither waits for nor ends a program that still runs.
class TProcessusDemarre {
 public:
  // The first word is the program, searched on PATH when it holds no "/". False when the program
  // could not be run (absent, not executable): nothing is left running.
  bool Demarrer(const std::vector<std::string>& AMots, const std::string& ARepertoire = {});
  int Identifiant() const { return FProcessus; }
  // The exit code once the program ended (128 + the signal when a signal ended it); none while
  // it runs.
  std::optional<int> CodeSortie();
  // Waits at most AMillisecondes (0: only looks) for the end.
  std::optional<int> AttendreFin(uint32_t AMillisecondes);
  // Kills the program when it still runs, and collects it.
  void Tuer();

 private:
  int FProcessus = -1;
  std::optional<int> FCode;
};

}  // namespace calvane
