#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"

namespace calvane {

// A result that is no error: one line of a load's report.
class TResultatRapport : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatRapport, TResultat)

 public:
  TResultatRapport() = default;
  explicit TResultatRapport(std::string AMessage) : FMessage(std::move(AMessage)) {}

  std::string GetMessage() override { return FMessage; }

 private:
  std::string FMessage;
};

// What the load of one table left out without failing: the rows its conversion gave up for a
// reason, counted by reason with the first Idents of each. A row given up for no reason was merged
// into another and is no loss.
class TRapportLectureTable {
 public:
  // The Idents named for each reason; the others are counted.
  static constexpr size_t kIdentsNommes = 10;

  void Vider() { FRaisons.clear(); }
  bool EstVide() const { return FRaisons.empty(); }
  // AIdent 0 counts the row without naming it.
  void NoterAbandon(const std::string& ARaison, uint32_t AIdent);
  uint32_t NombreAbandons() const;
  // "<table> : <n> ligne(s) abandonnée(s)", then one line a reason: "<reason> : <n> (Ident a, b)".
  TRef<IResultat> Resultat(const std::string& ANomTable) const;

 private:
  struct TRaison {
    std::string Texte;
    uint32_t Nombre = 0;
    std::vector<uint32_t> Idents;
  };
  std::vector<TRaison> FRaisons;
};

// Declares the report's class and texts. Called once at start-up.
void EnregistrerRapportLectureTable();

}  // namespace calvane
