#pragma once

// The orientations open after each level, with their nature.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiNiveau;
class TXiOrientation;
class TXiNature;

struct TypeRelationOrientationNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroOrientation = 0;
  uint32_t NumeroNature = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationOrientationNiveau, (),
                      (Ident, NumeroNiveau, NumeroOrientation, NumeroNature))
TReferences<TReference<&TypeRelationOrientationNiveau::NumeroNiveau, TXiNiveau>,
            TReference<&TypeRelationOrientationNiveau::NumeroOrientation, TXiOrientation>,
            TReference<&TypeRelationOrientationNiveau::NumeroNature, TXiNature, false>>
ReferencesArticle(const TypeRelationOrientationNiveau*);

class TXiRelationOrientationNiveau : public TXiMrv<TypeRelationOrientationNiveau> {
  CALVANE_CLASSE(TXiRelationOrientationNiveau, TXiMrv<TypeRelationOrientationNiveau>)

 public:
  TXiRelationOrientationNiveau(TXiNiveau& ANiveaux, TXiOrientation& AOrientations,
                               TXiNature& ANatures)
      : FNiveaux(ANiveaux), FOrientations(AOrientations), FNatures(ANatures) {}

  void DeclarerReferencements() override;

 private:
  TXiNiveau& FNiveaux;
  TXiOrientation& FOrientations;
  TXiNature& FNatures;
};

void EnregistrerTableMrv_RelationOrientationNiveau(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
