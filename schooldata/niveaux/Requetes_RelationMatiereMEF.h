#pragma once

// Questions on subject-MEF links.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"

namespace calvane {

class TXiMEF;
class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiStructurePRV;
struct TypeRelationMatiereMEF;

// The link's establishment duration of that kind; zero for a kind outside the three.
TypeDuree DureeEtablissementDeGenre(const TypeRelationMatiereMEF& ALien,
                                    TypeGenreDureePrev AGenreDuree);

class TRequetesRelationMatiereMEF : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRelationMatiereMEF, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRelationMatiereMEF(TXiRelationMatiereMEF& ALiens, TXiStructurePRV& AStructures,
                              TXiMEF& AMEF, TXiRelationRelationsMatiereMEF& AArbre)
      : FLiens(ALiens), FStructures(AStructures), FMEF(AMEF), FArbre(AArbre) {}

  // The link can be read and is active, has establishment hours, a MEF of a
  // level, and no child link.
  bool EstLienPrevisionnable(uint32_t ALien) const;
  // The forecast structure of the link's level, mother and own subjects,
  // discipline, weighting, modality and duration of that kind; false (and 0)
  // when there is none or the link or its MEF is missing.
  bool StructureDeLienParCle(uint32_t ALien, TypeGenreDureePrev AGenreDuree,
                             uint32_t& AStructure) const;

 private:
  TXiRelationMatiereMEF& FLiens;
  TXiStructurePRV& FStructures;
  TXiMEF& FMEF;
  TXiRelationRelationsMatiereMEF& FArbre;
};

}  // namespace calvane
