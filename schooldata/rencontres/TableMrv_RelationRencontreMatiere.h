#pragma once

// The subjects of a meeting: the one derived for it and the one a user chose in its
// place (the empty subject when the user removed it).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRencontreMatiere, (),
                      (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))

class TXiRelationRencontreMatiere : public TXiMrv<TypeRelationRencontreMatiere> {
  CALVANE_CLASSE(TXiRelationRencontreMatiere, TXiMrv<TypeRelationRencontreMatiere>)
};

void EnregistrerTableMrv_RelationRencontreMatiere(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
