#pragma once

// The kind of label a course carries on a week.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"

namespace calvane {

class TXiRelationCoursEtiquette;

class TRequetesEtiquetteCours : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEtiquetteCours, TRequetesXi)

 public:
  // Keeps both tables for its whole life.
  TRequetesEtiquetteCours(TXiEtiquetteCours& AEtiquettes, TXiRelationCoursEtiquette& ARelations)
      : FEtiquettes(AEtiquettes), FRelations(ARelations) {}

  // The origin of the course's label on the week; OCEC_Utilisateur when none.
  TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeCours(uint32_t ACours, uint32_t ASemaine);

 private:
  TXiEtiquetteCours& FEtiquettes;
  TXiRelationCoursEtiquette& FRelations;
};

}  // namespace calvane
