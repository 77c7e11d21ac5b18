#pragma once

// The stored form of the table "CONTRAINTEMATIERECLASSE": pairings of two
// subjects of a class that the timetable must respect.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = gsiAucune;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContrainteMatiereClasse, (),
                      (Ident, IdentClasse, IdentMatiere1, IdentMatiere2, Incompatibilite, MaxHeures,
                       GenreSuccessionImposee))

class TRuzContrainteMatiereClasse
    : public TRuzXiMrvGenerique<TXiContrainteMatiereClasse, TypeRuzContrainteMatiereClasse> {
  CALVANE_CLASSE(TRuzContrainteMatiereClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzContrainteMatiereClasse RuzDeTable(const TXiContrainteMatiereClasse*);

}  // namespace calvane
