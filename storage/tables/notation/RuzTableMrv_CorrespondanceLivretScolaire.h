/*
 * Binds the table of booklet correspondences to its stored record through the generic stored
 * table, with the three referenced table classes included alongside.
 */
#pragma once

// The stored form of the school record booklet correspondences
// ("CORRESPONDANCELIVRETSCOLAIRE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  // Held as the enumeration itself, so changing the values of TypeGenreEnseignement changes what
  // rows already stored mean.
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t IdentService = 0;
  uint32_t IdentEleve = 0;
};
// The names must be those of the members exactly, or the description does not compile.
BOOST_DESCRIBE_STRUCT(TypeRuzCorrespondanceLivretScolaire, (),
                      (Ident, IdentMetaMatiere, GenreEnseignement, IdentService, IdentEleve))

class TRuzCorrespondanceLivretScolaire
    : public TRuzXiMrvGenerique<TXiCorrespondanceLivretScolaire,
                                TypeRuzCorrespondanceLivretScolaire> {
  CALVANE_CLASSE(TRuzCorrespondanceLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Gives the stored class for a table class by overload, without using the pointer's value.
TRuzCorrespondanceLivretScolaire RuzDeTable(const TXiCorrespondanceLivretScolaire*);

}  // namespace calvane
