#pragma once

// The stored form of the table "RELATIONELEVERESPONSABLE": pupils' links to
// their responsible persons.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentResponsable = 0;
  uint32_t IdentLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
  bool DestinataireInfosRencontre = false;
  uint32_t ResponsableLegal = 0;
  bool AccesEspaceParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveResponsable, (),
                      (Ident, IdentEleve, IdentResponsable, IdentLienParente, DestinataireBulletin,
                       DestinataireInfosEleve, DestinataireInfosProfesseur,
                       DestinataireInfosRencontre, ResponsableLegal, AccesEspaceParents))

class TRuzRelationEleveResponsable
    : public TRuzXiMrvGenerique<TXiRelationEleveResponsable, TypeRuzRelationEleveResponsable> {
  CALVANE_CLASSE(TRuzRelationEleveResponsable, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationEleveResponsable RuzDeTable(const TXiRelationEleveResponsable*);

}  // namespace calvane
