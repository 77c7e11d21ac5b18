/*
 * Ties the table class TXiAppreciationGenerique to the record that stores its rows, by
 * instantiating the generic stored table with both types.
 */
#pragma once

// The stored form of the ready-made appraisal sentences
// ("APPRECIATIONGENERIQUE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t IdentFamilleGenerique = 0;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
// Code that walks the record through Boost.Describe sees only the fields named here, in this
// order.
BOOST_DESCRIBE_STRUCT(TypeRuzAppreciationGenerique, (),
                      (Ident, IdentFamilleGenerique, Libelle, IdentProfesseur))

class TRuzAppreciationGenerique
    : public TRuzXiMrvGenerique<TXiAppreciationGenerique, TypeRuzAppreciationGenerique> {
  CALVANE_CLASSE(TRuzAppreciationGenerique, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Overload resolution on the pointer type leads from the table class to its stored class; inside a
// decltype the call is not evaluated and needs no table.
TRuzAppreciationGenerique RuzDeTable(const TXiAppreciationGenerique*);

}  // namespace calvane
