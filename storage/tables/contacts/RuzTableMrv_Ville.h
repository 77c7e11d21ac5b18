#pragma once

// The stored form of the table "VILLE".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_Ville.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzVille {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentDepartement = 0;
  std::string CodeCommuneInsee;
};
BOOST_DESCRIBE_STRUCT(TypeRuzVille, (), (Ident, Libelle, IdentDepartement, CodeCommuneInsee))

class TRuzVille : public TRuzXiMrvGenerique<TXiVille, TypeRuzVille> {
  CALVANE_CLASSE(TRuzVille, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzVille RuzDeTable(const TXiVille*);

}  // namespace calvane
