#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesEtablissement;
class TXiEtablissement;

// The names of the establishments and the towns of their addresses.
class TRequetesVisuEtablissement : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuEtablissement, TRequetesVisu)

 public:
  TRequetesVisuEtablissement(TXiEtablissement& AEtablissements,
                             const TRequetesEtablissement& ARequetes)
      : FEtablissements(AEtablissements), FRequetes(ARequetes) {}

  // Each text is empty for a missing establishment.
  std::string Nom(uint32_t ANumero) const;
  // The town of the address, trimmed.
  std::string Ville(uint32_t ANumero) const;
  // "RNE - " (when asked and known), "acronym " (when known), the name, then
  // " - town" (when asked and known).
  std::string NomComplet(uint32_t ANumero, bool AAvecRNE, bool AAvecVille) const;

 private:
  TXiEtablissement& FEtablissements;
  const TRequetesEtablissement& FRequetes;
};

}  // namespace calvane
