#pragma once

// The stored form of the table "SOUSFAMILLE": sub-families of a family.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_SousFamille.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSousFamille {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousFamille, (), (Ident, Nom, IdentFamille))

class TRuzSousFamille : public TRuzXiMrvGenerique<TXiSousFamille, TypeRuzSousFamille> {
  CALVANE_CLASSE(TRuzSousFamille, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSousFamille RuzDeTable(const TXiSousFamille*);

}  // namespace calvane
