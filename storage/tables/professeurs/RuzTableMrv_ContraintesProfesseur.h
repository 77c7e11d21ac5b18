/*
 * Defines the flat record that holds a teacher's limits in storage and ties it to its table class
 * through TRuzXiMrvGenerique. The record refers to no other table: apart from its own Ident it
 * holds plain values.
 */
#pragma once

// The stored form of the table "CONTRAINTESPROFESSEUR": the daily and weekly limits of teachers,
// copied as they are.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzContraintesProfesseur {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  // Shortened days come as two pairs, each a number of days followed by a number of hours: this
  // pair for the early side, the next one for the late side.
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
// Names the fourteen members in the order of their declaration. A member missing from this list is
// invisible to code that walks the record through Boost.Describe.
BOOST_DESCRIBE_STRUCT(TypeRuzContraintesProfesseur, (),
                      (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursLibresGarantis, DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis,
                       NombreHeuresEcourteesAuPlusTot, JoursEcourtesAuPlusTardGarantis,
                       NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension))

class TRuzContraintesProfesseur
    : public TRuzXiMrvGenerique<TXiContraintesProfesseur, TypeRuzContraintesProfesseur> {
  CALVANE_CLASSE(TRuzContraintesProfesseur, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Used as a compile-time map from the table class to its stored form; the pointer only selects the
// overload.
TRuzContraintesProfesseur RuzDeTable(const TXiContraintesProfesseur*);

}  // namespace calvane
