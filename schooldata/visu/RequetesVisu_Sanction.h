#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesRegimeEleve;
class TRequetesSanction;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiEleve;
class TXiNatureSanction;
class TXiRegimeEleve;
class TXiSanction;
struct TypeSanction;

// What the base lends the sanction formatter. Without the pupil-regime query, the meals of a
// half-board exclusion are those of the pupil's current regime.
struct TSourcesVisuSanction {
  TXiSanction& Sanctions;
  TXiNatureSanction& Natures;
  TRequetesSanction& RequetesSanctions;
  TRequetesRegimeEleve* RequetesRegimes = nullptr;
  const TRequetesVisuPersonnel& VisuPersonnels;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  TXiEleve& Eleves;
  TXiRegimeEleve& Regimes;
};

// The texts of the sanctions: dates, durations, suspension and label.
class TRequetesVisuSanction : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuSanction, TRequetesVisu)

 public:
  explicit TRequetesVisuSanction(const TSourcesVisuSanction& ASources) : FSources(ASources) {}

  // Each text is empty for a missing sanction.
  std::string DateDemandeSanction(uint32_t ANumero) const;
  std::string NatureSanction(uint32_t ANumero) const;
  std::string CirconstancesSanction(uint32_t ANumero) const;
  // Empty when the date is 0.
  std::string DateDebutSanction(uint32_t ANumero, bool AAvecAnnee) const;
  std::string DateFinSanction(uint32_t ANumero, bool AAvecAnnee) const;
  // "du … au …", "le …", or the half-day of a sanction of half a day.
  std::string DatesSanction(uint32_t ANumero, bool AAvecAnnee) const;
  // AJours days (the row's own count when AJours is not above -1) in the unit of the nature's
  // kind; empty when not above 0 or for a kind without duration.
  std::string DureeNature(const TypeSanction& ASanction, float AJours) const;
  std::string DureeSanction(uint32_t ANumero) const;
  std::string SursisSanction(uint32_t ANumero, bool ACourt) const;
  std::string LibelleSanction(uint32_t ANumero, bool ACourt) const;

 private:
  const TypeSanction* Ligne(uint32_t ANumero) const;
  // The meals the pupil takes on at least one day of the sanction.
  void RepasDeSanction(const TypeSanction& ASanction, bool& AMidi, bool& ASoir) const;

  TSourcesVisuSanction FSources;
};

void EnregistrerRequetesVisu_Sanction();

}  // namespace calvane
