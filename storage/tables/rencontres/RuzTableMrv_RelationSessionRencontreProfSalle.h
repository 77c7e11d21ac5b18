/*
 * Describes the stored record that joins a teacher, a room and a session, and ties it to its table
 * class through the generic stored-table base. The record holds nothing but idents.
 */
#pragma once

// The stored form of the table "RELATIONSESSIONRENCONTREPROFSALLE": the room of a
// teacher in a meeting session.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  // Refers to the teacher by stored ident; the article holds a number instead, as it does for the
  // two references below.
  uint32_t IdentProfesseur = 0;
  uint32_t IdentSalle = 0;
  uint32_t IdentSessionRencontre = 0;
};
// A field left out of this list stays invisible to code that works from the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSessionRencontreProfSalle, (),
                      (Ident, IdentProfesseur, IdentSalle, IdentSessionRencontre))

class TRuzRelationSessionRencontreProfSalle
    : public TRuzXiMrvGenerique<TXiRelationSessionRencontreProfSalle,
                                TypeRuzRelationSessionRencontreProfSalle> {
  CALVANE_CLASSE(TRuzRelationSessionRencontreProfSalle, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationSessionRencontreProfSalle RuzDeTable(const TXiRelationSessionRencontreProfSalle*);

}  // namespace calvane
