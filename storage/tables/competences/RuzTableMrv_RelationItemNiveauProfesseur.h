/*
 * Lays out the stored link between a teacher, an item-and-level relation and a class, and ties it
 * to TXiRelationItemNiveauProfesseur through the generic conversion base and RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONITEMNIVEAUPROFESSEUR": teachers assessing
// the items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationItemNiveauProfesseur {
  uint32_t Ident = 0;
  // Resolved in the teacher table, so its values must not be mixed with staff idents.
  uint32_t IdentProfesseur = 0;
  uint32_t IdentRelationItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
// A field missing from this list is skipped by code that walks the described members.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationItemNiveauProfesseur, (),
                      (Ident, IdentProfesseur, IdentRelationItemNiveau, IdentClasse))

class TRuzRelationItemNiveauProfesseur
    : public TRuzXiMrvGenerique<TXiRelationItemNiveauProfesseur,
                                TypeRuzRelationItemNiveauProfesseur> {
  CALVANE_CLASSE(TRuzRelationItemNiveauProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationItemNiveauProfesseur RuzDeTable(const TXiRelationItemNiveauProfesseur*);

}  // namespace calvane
