#pragma once

// The stored form of the table "DISPENSE": a pupil exempted from a subject
// between two dates. A deletion converts nothing, in either direction.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDispense {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMatiere = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDispense, (),
                      (Ident, IdentEleve, IdentMatiere, DateDebut, DateFin, Commentaire))

class TRuzDispense : public TRuzXiMrvGenerique<TXiDispense, TypeRuzDispense> {
  CALVANE_CLASSE(TRuzDispense, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzDispense RuzDeTable(const TXiDispense*);

}  // namespace calvane
