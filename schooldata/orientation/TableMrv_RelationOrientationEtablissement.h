#pragma once

// The establishments offering each orientation.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiOrientation;
class TXiEtablissement;

struct TypeRelationOrientationEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationOrientationEtablissement, (),
                      (Ident, NumeroOrientation, NumeroEtablissement))
TReferences<
    TReference<&TypeRelationOrientationEtablissement::NumeroOrientation, TXiOrientation>,
    TReference<&TypeRelationOrientationEtablissement::NumeroEtablissement, TXiEtablissement>>
ReferencesArticle(const TypeRelationOrientationEtablissement*);

class TXiRelationOrientationEtablissement : public TXiMrv<TypeRelationOrientationEtablissement> {
  CALVANE_CLASSE(TXiRelationOrientationEtablissement, TXiMrv<TypeRelationOrientationEtablissement>)

 public:
  TXiRelationOrientationEtablissement(TXiOrientation& AOrientations,
                                      TXiEtablissement& AEtablissements)
      : FOrientations(AOrientations), FEtablissements(AEtablissements) {}

  void DeclarerReferencements() override;

 private:
  TXiOrientation& FOrientations;
  TXiEtablissement& FEtablissements;
};

void EnregistrerTableMrv_RelationOrientationEtablissement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
