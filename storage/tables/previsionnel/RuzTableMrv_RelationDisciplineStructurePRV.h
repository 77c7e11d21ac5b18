#pragma once

// The stored form of the table "RELATIONDISCIPLINESTRUCTUREPRV": the
// discipline of each class or group of a forecast structure.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDisciplineStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IndiceStructure = 0;
  uint32_t IdentDiscipline = 0;
  TypeGenreStructure GenreStructure = GS_Classe;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDisciplineStructurePRV, (),
                      (Ident, IdentStructure, IndiceStructure, IdentDiscipline, GenreStructure))

class TRuzRelationDisciplineStructurePRV
    : public TRuzXiMrvType<TXiRelationDisciplineStructurePRV,
                           TypeRuzRelationDisciplineStructurePRV> {
  CALVANE_CLASSE(TRuzRelationDisciplineStructurePRV, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDisciplineStructurePRV& ARuz,
                      TypeRelationDisciplineStructurePRV& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDisciplineStructurePRV& AArticle,
                      TypeRuzRelationDisciplineStructurePRV& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationDisciplineStructurePRV RuzDeTable(const TXiRelationDisciplineStructurePRV*);

}  // namespace calvane
