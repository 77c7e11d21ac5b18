#pragma once

// The stored form of the table "CONTRAINTESCLASSE": the daily and weekly limits of classes, copied
// as they are.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContraintesClasse, (),
                      (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                       JoursConcernesDemiPension))

class TRuzContraintesClasse
    : public TRuzXiMrvGenerique<TXiContraintesClasse, TypeRuzContraintesClasse> {
  CALVANE_CLASSE(TRuzContraintesClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzContraintesClasse RuzDeTable(const TXiContraintesClasse*);

}  // namespace calvane
