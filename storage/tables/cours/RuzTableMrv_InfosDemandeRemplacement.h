/*
 * Describes a flat record in which the cancellation, the teacher and the sent letter are held as
 * Ident values, and binds it to its table class through TRuzXiMrvGenerique, with no conversion
 * code of its own.
 */
#pragma once

// The stored form of the table "DEMANDEREMPLACEMENT": the replacement requests
// sent to teachers for a cancelled course.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t IdentAnnulation = 0;
  // A plain week value, not a reference like its Ident neighbours.
  uint32_t SemaineRemplacement = 0;
  uint32_t IdentProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t IdentLettreEnvoyee = 0;
};
// The members are listed by hand: a field added to the record but left out here is not seen by
// code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzInfosDemandeRemplacement, (),
                      (Ident, IdentAnnulation, SemaineRemplacement, IdentProfesseur,
                       EstProfesseurExclu, IdentLettreEnvoyee))

class TRuzInfosDemandeRemplacement
    : public TRuzXiMrvGenerique<TXiInfosDemandeRemplacement, TypeRuzInfosDemandeRemplacement> {
  CALVANE_CLASSE(TRuzInfosDemandeRemplacement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzInfosDemandeRemplacement RuzDeTable(const TXiInfosDemandeRemplacement*);

}  // namespace calvane
