/*
 * Lays out one stored pupil result and ties it to the table class TXiRelationEvaluationEleve
 * through the generic conversion base and the RuzDeTable overload.
 */
#pragma once

// The stored form of the table "RELATIONEVALUATIONELEVE": pupils' results on the
// sub-items of evaluations.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEvaluationEleve {
  uint32_t Ident = 0;
  // References to other tables are kept as idents, not as in-memory numbers.
  uint32_t IdentRelationEvaluationSousItem = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation = 0;
  std::string Observation;
};
// Boost.Describe exposes just the members listed here, so a field added to the struct must be
// added to this list to be visible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEvaluationEleve, (),
                      (Ident, IdentRelationEvaluationSousItem, IdentEleve, IdentNiveauDAcquisition,
                       DateEvaluation, Observation))

class TRuzRelationEvaluationEleve
    : public TRuzXiMrvGenerique<TXiRelationEvaluationEleve, TypeRuzRelationEvaluationEleve> {
  CALVANE_CLASSE(TRuzRelationEvaluationEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer type alone selects this overload, whose return type names the stored class.
TRuzRelationEvaluationEleve RuzDeTable(const TXiRelationEvaluationEleve*);

}  // namespace calvane
