#pragma once

// The stored form of the table "RELATIONNIVEAUMETAMATIERE": the meta-subjects of
// the levels. The order and the shown flag of a row are not stored.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMetaMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationNiveauMetaMatiere, (), (Ident, IdentNiveau, IdentMetaMatiere))

class TRuzRelationNiveauMetaMatiere
    : public TRuzXiMrvGenerique<TXiRelationNiveauMetaMatiere, TypeRuzRelationNiveauMetaMatiere> {
  CALVANE_CLASSE(TRuzRelationNiveauMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationNiveauMetaMatiere RuzDeTable(const TXiRelationNiveauMetaMatiere*);

}  // namespace calvane
