/*
 * Binds a pupil's booklet details to their stored record. The class adds no conversion of its own
 * and only inherits the constructors of the generic stored table.
 */
#pragma once

// The stored form of the table "INFOSLIVRETSCOLAIREELEVE": a pupil's details for
// the school record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveau = 0;
  // Spelled with a small e after the D, unlike the class TXiAvisChefDEtablissement; the
  // description below must repeat this spelling.
  uint32_t IdentAvisChefDetablissement = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfosLivretScolaireEleve, (),
                      (Ident, IdentEleve, IdentNiveau, IdentAvisChefDetablissement, Commentaire))

class TRuzInfosLivretScolaireEleve
    : public TRuzXiMrvGenerique<TXiInfosLivretScolaireEleve, TypeRuzInfosLivretScolaireEleve> {
  CALVANE_CLASSE(TRuzInfosLivretScolaireEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The argument serves for its type only, which sets this overload apart from those of the other
// tables.
TRuzInfosLivretScolaireEleve RuzDeTable(const TXiInfosLivretScolaireEleve*);

}  // namespace calvane
