#pragma once

// The MEF subjects of each forecast structure.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiRelationMatiereMEF;
class TXiStructurePRV;

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStructureMatiereMEF, (),
                      (Ident, NumeroStructure, NumeroRelationMatiereMEF))
TReferences<
    TReference<&TypeRelationStructureMatiereMEF::NumeroStructure, TXiStructurePRV>,
    TReference<&TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF, TXiRelationMatiereMEF>>
ReferencesArticle(const TypeRelationStructureMatiereMEF*);

class TXiRelationStructureMatiereMEF : public TXiMrv<TypeRelationStructureMatiereMEF> {
  CALVANE_CLASSE(TXiRelationStructureMatiereMEF, TXiMrv<TypeRelationStructureMatiereMEF>)

 public:
  static std::unique_ptr<TXiRelationStructureMatiereMEF> CreerDansBase(TBaseXi& ABase);
  TXiRelationStructureMatiereMEF(TXiRelationMatiereMEF& ARelationMatiereMEFs,
                                 TXiStructurePRV& AStructures);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeRelationMatiereMEF(uint32_t ALien);
  std::vector<uint32_t> RelationsDeStructure(uint32_t AStructure);
  // 0 when none.
  uint32_t RelationDeStructureEtLien(uint32_t AStructure, uint32_t ALien);
  std::vector<uint32_t> LiensDeStructure(uint32_t AStructure);
  // The MEF of each link of the structure, repeats kept; a missing link raises
  // EExceptionArticleInexistant.
  std::vector<uint32_t> MEFDeStructure(uint32_t AStructure);
  // The discipline of each link of the structure, repeats kept; same failure.
  std::vector<uint32_t> DisciplinesDeStructure(uint32_t AStructure);
  bool AUnSeulMEF(uint32_t AStructure);
  // The first row of the link whose structure is of that duration kind and
  // for which the link has hours of that kind; false (both 0) when none.
  bool StructureDeLien(uint32_t ALien, TypeGenreDureePrev AGenreDuree, uint32_t& AStructure,
                       uint32_t& ARelation);

 private:
  TXiRelationMatiereMEF& FRelationMatiereMEFs;
  TXiStructurePRV& FStructures;
  TIndex* FIndexStructure;
  TIndex* FIndexLien;
};

}  // namespace calvane
