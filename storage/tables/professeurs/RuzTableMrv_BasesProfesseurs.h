/*
 * Binds a plain stored record to its table class through TRuzXiMrvGenerique, with no conversion
 * written by hand.
 */
#pragma once

// The stored form of the teachers' grade-book base generations
// ("BASESPROFESSEURS").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzBasesProfesseurs {
  // Under C++20 a declared default constructor keeps the struct from being an aggregate, so it
  // cannot be filled member by member with braces.
  TypeRuzBasesProfesseurs() = default;
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = VBP_Aucun;
  // Import first, then export.
  TypeTableauInfosRecuperees InfosRecuperees;
};
// Boost.Describe exposes just the members named here, so a new field must be added to this list
// too.
BOOST_DESCRIBE_STRUCT(TypeRuzBasesProfesseurs, (),
                      (Ident, IdentProfesseur, NoGeneration, Vecteur, InfosRecuperees))

class TRuzBasesProfesseurs
    : public TRuzXiMrvGenerique<TXiBasesProfesseurs, TypeRuzBasesProfesseurs> {
  CALVANE_CLASSE(TRuzBasesProfesseurs, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The unnamed pointer is a tag: overload resolution on the table class yields its stored form as
// the return type.
TRuzBasesProfesseurs RuzDeTable(const TXiBasesProfesseurs*);

}  // namespace calvane
