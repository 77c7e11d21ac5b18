#pragma once

// The import of the school structure.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresGEP : public TParametresMrv {
  CALVANE_CLASSE(TParametresGEP, TParametresMrv)

 public:
  bool GetConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
  uint32_t GetNumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
  bool GetBaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }

  void SetConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP);
  void SetNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer);
  void SetBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FConformiteMEFSDepuisGEP{};
  uint32_t FNumeroServiceGEPAGenerer{};
  bool FBaseCreeeAPartirDePROECO{};
};

}  // namespace calvane
