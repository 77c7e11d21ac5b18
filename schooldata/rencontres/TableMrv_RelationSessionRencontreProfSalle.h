#pragma once

// The room of a teacher in a meeting session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroSalle = 0;
  uint32_t NumeroSessionRencontre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSessionRencontreProfSalle, (),
                      (Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre))

class TXiRelationSessionRencontreProfSalle : public TXiMrv<TypeRelationSessionRencontreProfSalle> {
  CALVANE_CLASSE(TXiRelationSessionRencontreProfSalle,
                 TXiMrv<TypeRelationSessionRencontreProfSalle>)
};

void EnregistrerTableMrv_RelationSessionRencontreProfSalle(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
