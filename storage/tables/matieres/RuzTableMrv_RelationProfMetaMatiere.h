#pragma once

// The stored form of the table "RELATIONPROFMETAMATIERE": teachers' meta-subjects
// per level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfMetaMatiere, (),
                      (Ident, IdentProfesseur, IdentMetaMatiere, IdentNiveau, Moyennes, EcartsSup,
                       EcartsInf, Coefficients))

class TRuzRelationProfMetaMatiere
    : public TRuzXiMrvGenerique<TXiRelationProfMetaMatiere, TypeRuzRelationProfMetaMatiere> {
  CALVANE_CLASSE(TRuzRelationProfMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationProfMetaMatiere RuzDeTable(const TXiRelationProfMetaMatiere*);

}  // namespace calvane
