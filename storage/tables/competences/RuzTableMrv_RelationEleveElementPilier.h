/*
 * Declares the stored record of a pupil's pillar element and ties it to its live table, through
 * the class template's arguments and through an overload on the table type.
 */
#pragma once

// The stored form of the table "RELATIONELEVEELEMENTPILIER": pupils' pillar
// elements.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The four idents after Ident refer to rows of other tables and start at 0.
struct TypeRuzRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentElementPilier = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime Date = 0;
  std::string Observation;
};
// A field must be listed here to be visible through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveElementPilier, (),
                      (Ident, IdentEleve, IdentElementPilier, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, Date, Observation))

class TRuzRelationEleveElementPilier
    : public TRuzXiMrvGenerique<TXiRelationEleveElementPilier, TypeRuzRelationEleveElementPilier> {
  CALVANE_CLASSE(TRuzRelationEleveElementPilier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The return type links the table to its stored class: decltype of a call names that class without
// running anything.
TRuzRelationEleveElementPilier RuzDeTable(const TXiRelationEleveElementPilier*);

}  // namespace calvane
