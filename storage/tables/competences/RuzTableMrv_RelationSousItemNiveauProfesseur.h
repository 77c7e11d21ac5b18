/*
 * Lays out the stored link between a teacher, a sub-item-and-level relation and a class, and ties
 * it to TXiRelationSousItemNiveauProfesseur through the generic conversion base and RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONSOUSITEMNIVEAUPROFESSEUR": teachers
// assessing the sub-items of a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  // Points to the sub-item relation table, so the level is found there and not in this row.
  uint32_t IdentRelationSousItemNiveau = 0;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSousItemNiveauProfesseur, (),
                      (Ident, IdentProfesseur, IdentRelationSousItemNiveau, IdentClasse))

class TRuzRelationSousItemNiveauProfesseur
    : public TRuzXiMrvGenerique<TXiRelationSousItemNiveauProfesseur,
                                TypeRuzRelationSousItemNiveauProfesseur> {
  CALVANE_CLASSE(TRuzRelationSousItemNiveauProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The argument serves only to choose the overload by table class.
TRuzRelationSousItemNiveauProfesseur RuzDeTable(const TXiRelationSousItemNiveauProfesseur*);

}  // namespace calvane
