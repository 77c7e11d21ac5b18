#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesRetard;
class TXiLibelleHoraire;
class TXiMatiere;
class TXiRetard;
struct IParametresAnnee;
struct IParametresGrille;
struct TypeRetard;

// What the base lends the lateness formatter.
struct TSourcesVisuRetard {
  const IParametresAnnee& Annee;
  const IParametresGrille& Grille;
  TXiRetard& Retards;
  TRequetesRetard& RequetesRetards;
  TXiMatiere& Matieres;
  TXiLibelleHoraire& LibellesHoraires;
};

// The day and the length of the pupils' lateness.
class TRequetesVisuRetard : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuRetard, TRequetesVisu)

 public:
  explicit TRequetesVisuRetard(const TSourcesVisuRetard& ASources) : FSources(ASources) {}

  // The day of the lateness's place, in the long form, after the short day name and a
  // space when AAvecJour; empty for a missing lateness.
  std::string DateRetard(uint32_t ANumero, bool AAvecJour) const;
  std::string DateRetardDe(const TypeRetard& ARetard, bool AAvecJour) const;
  // "<minutes>mn"; empty for a length of 0 or a missing lateness.
  std::string DureeRetard(uint32_t ANumero) const;
  static std::string DureeRetardDe(const TypeRetard& ARetard);

 private:
  TSourcesVisuRetard FSources;
};

}  // namespace calvane
