#pragma once

// The stored form of the table "RELATIONRENCONTREMATIERE": the subjects of a
// meeting, derived and chosen by a user; both may be absent.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRencontre = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatiereUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationRencontreMatiere, (),
                      (Ident, IdentRencontre, IdentMatiere, IdentMatiereUtilisateur))

class TRuzRelationRencontreMatiere
    : public TRuzXiMrvGenerique<TXiRelationRencontreMatiere, TypeRuzRelationRencontreMatiere> {
  CALVANE_CLASSE(TRuzRelationRencontreMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationRencontreMatiere RuzDeTable(const TXiRelationRencontreMatiere*);

}  // namespace calvane
