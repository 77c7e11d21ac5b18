#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// The words of a command line, read the same way by every program: a switch is "-" or "/"
// followed by its name, compared with regard to case; its value is the next word; the word
// "--" ends the switches and the words after it belong to debugging tools.
class TLigneDeCommande {
 public:
  // AMots: the program's path, then the arguments.
  explicit TLigneDeCommande(std::vector<std::string> AMots);

  // The command line of this process, read once.
  static const TLigneDeCommande& Processus();

  // The number of words after the program's path and before the first "--".
  int32_t ParamCount() const { return FNombreAvantDebogage; }
  // Word ANumero (0: the program's path) up to ParamCount; empty beyond.
  std::string ParamStr(int32_t ANumero) const;
  bool IemeParametreEst(int32_t ANumero, std::string_view ANom) const;
  bool ParametrePresent(std::string_view ANom) const;
  // For the first word up to ParamCount that is the switch: AValeur receives the next word
  // (empty when none comes before "--"), and the answer is true. Otherwise false and AValeur
  // is left alone.
  bool ValeurParam(std::string_view ANom, std::string& AValeur) const;
  // The words after the first "--".
  std::vector<std::string> ParamsDbg() const;
  // Every word, "--" and what follows included.
  const std::vector<std::string>& Mots() const { return FMots; }

 private:
  std::vector<std::string> FMots;
  int32_t FNombreAvantDebogage = 0;
};

// Whether a program runs from a network drive, or is the local copy of one that did, and the
// command line of the program on the network drive.
class TLancementADistance {
 public:
  // AEstSurDisqueDistant: the program's folder lies on a drive that is not a fixed one, or
  // the common option that simulates it is on.
  TLancementADistance(const TLigneDeCommande& ALigne, bool AEstSurDisqueDistant);

  bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }
  bool EstInitialementLanceSurDisqueDistant() const {
    return FEstInitialementLanceSurDisqueDistant;
  }
  const std::string& ExeOriginalDistant() const { return FExeOriginalDistant; }
  // The original program, then every word except the switches of the local copy.
  std::string LigneDeCommandeOriginale() const;
  // The switches a program passes to its local copy.
  static std::string FormatterParametres(std::string_view AExeDistant, std::string_view AContexte);

 private:
  std::vector<std::string> FMots;
  bool FEstLanceSurDisqueDistant;
  bool FEstInitialementLanceSurDisqueDistant;
  std::string FExeOriginalDistant;
};

// The process's one TLancementADistance, made on first use from the process's command line,
// the folder of its executable and the common option TestLancementADistance. Main thread.
class TSingletonLancementADistance {
 public:
  TSingletonLancementADistance() = delete;
  static const TLancementADistance& GetLancementADistance();
  static bool EstLanceSurDisqueDistant() {
    return GetLancementADistance().EstLanceSurDisqueDistant();
  }
  static bool EstInitialementLanceSurDisqueDistant() {
    return GetLancementADistance().EstInitialementLanceSurDisqueDistant();
  }
  static std::string ExeOriginalDistant() { return GetLancementADistance().ExeOriginalDistant(); }
  static std::string LigneDeCommandeOriginale() {
    return GetLancementADistance().LigneDeCommandeOriginale();
  }
  // AContexte: the name of the current execution context.
  static std::string FormatterParametres(std::string_view AExeDistant, std::string_view AContexte) {
    return TLancementADistance::FormatterParametres(AExeDistant, AContexte);
  }
  // With the name of the execution context registered for the process (empty when none).
  static std::string FormatterParametres(std::string_view AExeDistant);
};

}  // namespace calvane
