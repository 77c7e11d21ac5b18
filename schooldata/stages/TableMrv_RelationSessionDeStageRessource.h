#pragma once

// The groups and classes an internship session is for.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSessionDeStageRessource, (),
                      (Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource))

class TXiRelationSessionDeStageRessource : public TXiMrv<TypeRelationSessionDeStageRessource> {
  CALVANE_CLASSE(TXiRelationSessionDeStageRessource, TXiMrv<TypeRelationSessionDeStageRessource>)

 public:
  explicit TXiRelationSessionDeStageRessource(TXiSessionDeStage& ASessionDeStages)
      : FSessionDeStages(ASessionDeStages) {}

  void DeclarerReferencements() override;

 private:
  TXiSessionDeStage& FSessionDeStages;
};

void EnregistrerTableMrv_RelationSessionDeStageRessource(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
