#pragma once

// The national database's mirror: the divisions a group is made of, and the
// parts of each division. The group is a group for the kind
// tgr_GroupeComposante and a division otherwise.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiDivisionGEP;

enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
BOOST_DESCRIBE_ENUM(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)

struct TypeRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP = tgr_ClassePartie;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDivision = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationGroupeDivisionGEP, (),
                      (Ident, GenreRelationRessourceGEP, NumeroGroupe, NumeroDivision))

class TXiRelationGroupeDivisionGEP : public TXiMrv<TypeRelationGroupeDivisionGEP> {
  CALVANE_CLASSE(TXiRelationGroupeDivisionGEP, TXiMrv<TypeRelationGroupeDivisionGEP>)

 public:
  explicit TXiRelationGroupeDivisionGEP(TXiDivisionGEP& ADivisions);

  void DeclarerReferencements() override;

 private:
  TXiDivisionGEP& FDivisions;
};

void EnregistrerTableMrv_RelationGroupeDivisionGEP(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
