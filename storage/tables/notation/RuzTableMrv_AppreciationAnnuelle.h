/*
 * Describes the stored row of a yearly appraisal and binds it to its loaded table. The class adds
 * only inherited constructors to TRuzXiMrvGenerique, with no conversion override of its own.
 */
#pragma once

// The stored form of the yearly appraisals ("APPRECIATIONANNUELLE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentService = 0;
  bool Prioritaire = false;
  std::string Libelle;
};
// This list must follow the struct: a member left out is invisible to code that works from the
// description.
BOOST_DESCRIBE_STRUCT(TypeRuzAppreciationAnnuelle, (),
                      (Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService, Prioritaire,
                       Libelle))

class TRuzAppreciationAnnuelle
    : public TRuzXiMrvGenerique<TXiAppreciationAnnuelle, TypeRuzAppreciationAnnuelle> {
  CALVANE_CLASSE(TRuzAppreciationAnnuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Ties the loaded table's type to its stored class, by return type alone.
TRuzAppreciationAnnuelle RuzDeTable(const TXiAppreciationAnnuelle*);

}  // namespace calvane
