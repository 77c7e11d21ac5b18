#pragma once

// The classes and groups a digital textbook is given to.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationIManuelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationIManuelRessource, (),
                      (Ident, NumeroIManuel, GenreRessource, NumeroRessource))

class TXiRelationIManuelRessource : public TXiMrv<TypeRelationIManuelRessource> {
  CALVANE_CLASSE(TXiRelationIManuelRessource, TXiMrv<TypeRelationIManuelRessource>)
};

void EnregistrerTableMrv_RelationIManuelRessource(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
