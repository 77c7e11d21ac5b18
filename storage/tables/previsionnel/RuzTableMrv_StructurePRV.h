/*
 * Declares the stored row of a forecast structure and the table class that binds it to its
 * in-memory table. The row points at its level, subjects, discipline and weighting by identifier,
 * and holds its duration and counts itself.
 */
#pragma once

// The stored form of the table "STRUCTUREPRV": forecast structures.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentSousMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentPonderation = 0;
  // Unlike its neighbours this member has no initialiser, so its starting value is whatever
  // TypeDuree's own default construction gives.
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  TypeModaliteDElection Modalite = SansModalite;
};
// Members are listed by name, so a new field must be added here as well as in the struct to be
// seen by code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzStructurePRV, (),
                      (Ident, IdentNiveau, IdentMatiere, IdentSousMatiere, IdentDiscipline,
                       IdentPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes,
                       GenreDuree, Modalite))

class TRuzStructurePRV : public TRuzXiMrvGenerique<TXiStructurePRV, TypeRuzStructurePRV> {
  CALVANE_CLASSE(TRuzStructurePRV, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzStructurePRV RuzDeTable(const TXiStructurePRV*);

}  // namespace calvane
