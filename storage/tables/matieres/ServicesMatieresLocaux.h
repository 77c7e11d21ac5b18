#pragma once

// What the subject readers and default-rows managers ask of the subject and
// meta-subject services: asked of the base's services when the base lists
// them, otherwise done on the loaded tables themselves. Each creation is
// recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"

namespace calvane {

class TServicesMatieresLocaux {
 public:
  TServicesMatieresLocaux(TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres,
                          const TBaseXi* ABase = nullptr)
      : FMatieres(AMatieres), FMetaMatieres(AMetaMatieres), FBase(ABase) {}

  // A user subject, without default sub-subjects nor constraint rows;
  // raises when the table is missing or refuses the row.
  uint32_t CreerMatiere(const std::string& ALibelle, const std::string& ACode,
                        uint32_t ANumeroMetaMatiere, TColor ACouleur);
  // A user meta-subject.
  uint32_t CreerMetaMatiere(const std::string& ALibelle, const std::string& ALibelleLong,
                            uint32_t ANumeroPilier);
  // The meta-subject of origin "not designated", made when missing (0 without
  // a meta-subject table nor service).
  uint32_t ChercherOuCreerMetaMatiereNonDesignee();

  // "CreerMatiere n", "CreerMetaMatiere n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The label of the meta-subject "not designated".
std::string LibelleMetaMatiereNonDesignee();
void EnregistrerServicesMatieresLocaux();

}  // namespace calvane
