/*
 * Declares the stored record of a pupil's pillar at a stage, with its class and the overload that
 * links both to the live table.
 */
#pragma once

// The stored form of the table "RELATIONELEVEPILIERDECOMPETENCE": pupils'
// competence pillars.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Pillar and stage are separate references: a pillar's ident alone does not tell the stage the row
// is about.
struct TypeRuzRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentService = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  std::string Observation;
  TDateTime Date = 0;
};
// Member names and order are exposed from this list, not from the struct itself, so a renamed or
// new field has to be changed here too.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationElevePilierDeCompetence, (),
                      (Ident, IdentEleve, IdentPilierDeCompetence, IdentPalier, IdentService,
                       IdentNiveauDAcquisition, Observation, Date))

class TRuzRelationElevePilierDeCompetence
    : public TRuzXiMrvGenerique<TXiRelationElevePilierDeCompetence,
                                TypeRuzRelationElevePilierDeCompetence> {
  CALVANE_CLASSE(TRuzRelationElevePilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Chosen by the pointer type of its argument; its return type gives the stored class to a decltype
// expression, which needs no body.
TRuzRelationElevePilierDeCompetence RuzDeTable(const TXiRelationElevePilierDeCompetence*);

}  // namespace calvane
