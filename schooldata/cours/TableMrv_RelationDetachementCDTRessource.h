#pragma once

// The resources of a detached homework-book entry, with the weeks and the
// subject of each.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t NumeroDetachementCDT = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  TypeDomaine DomaineRelation;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDetachementCDTRessource, (),
                      (Ident, NumeroDetachementCDT, NumeroRessource, GenreRessource,
                       DomaineRelation, NumeroMatiere))

class TXiRelationDetachementCDTRessource : public TXiMrv<TypeRelationDetachementCDTRessource> {
  CALVANE_CLASSE(TXiRelationDetachementCDTRessource, TXiMrv<TypeRelationDetachementCDTRessource>)
};

void EnregistrerTableMrv_RelationDetachementCDTRessource(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
