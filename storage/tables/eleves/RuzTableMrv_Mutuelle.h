#pragma once

// The stored form of the table "MUTUELLE": mutual insurers.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzMutuelle {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMutuelle, (), (Ident, Nom))

class TRuzMutuelle : public TRuzXiMrvGenerique<TXiMutuelle, TypeRuzMutuelle> {
  CALVANE_CLASSE(TRuzMutuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurMutuelle {
  static constexpr const char* kNomTable = "MUTUELLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
