#pragma once

// The stored form of the countries ("PAYS"), every field copied unchanged.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_Pays.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPays, (), (Ident, Code, Nom, Nationalite))

class TRuzPays : public TRuzXiMrvGenerique<TXiPays, TypeRuzPays> {
  CALVANE_CLASSE(TRuzPays, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurPays {
  static constexpr const char* kNomTable = "PAYS";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
