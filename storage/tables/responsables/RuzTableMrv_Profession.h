#pragma once

// The stored form of the guardians' professions ("PROFESSION"), every field copied unchanged.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_Profession.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzProfession {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfession, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzProfession : public TRuzXiMrvGenerique<TXiProfession, TypeRuzProfession> {
  CALVANE_CLASSE(TRuzProfession, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurProfession {
  static constexpr const char* kNomTable = "PROFESSION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
