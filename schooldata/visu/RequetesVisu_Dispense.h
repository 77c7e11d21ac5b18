#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesDispense;
class TRequetesEleve;
class TRequetesVisuClasse;
class TRequetesVisuEleve;
class TXiDispense;
class TXiMatiere;

// What the base lends the exemption formatter.
struct TSourcesVisuDispense {
  TXiDispense& Dispenses;
  const TRequetesVisuEleve& VisuEleves;
  const TRequetesVisuClasse& VisuClasses;
  TRequetesEleve& Eleves;
  TRequetesDispense& RequetesDispenses;
  TXiMatiere& Matieres;
};

// The comment of the pupils' exemptions.
class TRequetesVisuDispense : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDispense, TRequetesVisu)

 public:
  explicit TRequetesVisuDispense(const TSourcesVisuDispense& ASources) : FSources(ASources) {}

  // Empty for a missing exemption.
  std::string CommentaireDispense(uint32_t ANumero) const;

 private:
  TSourcesVisuDispense FSources;
};

}  // namespace calvane
