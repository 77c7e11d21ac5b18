#pragma once

// The links between pupils and their responsible persons: the kinship and what each person
// receives.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroResponsable = 0;
  uint32_t NumeroLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveResponsable, (),
                      (Ident, NumeroEleve, NumeroResponsable, NumeroLienParente,
                       DestinataireBulletin, DestinataireInfosEleve, DestinataireInfosProfesseur,
                       DestinataireInfosRencontre, ResponsableLegal, AccesEspaceParents))

class TXiRelationEleveResponsable : public TXiMrv<TypeRelationEleveResponsable> {
  CALVANE_CLASSE(TXiRelationEleveResponsable, TXiMrv<TypeRelationEleveResponsable>)
};

void EnregistrerTableMrv_RelationEleveResponsable(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
