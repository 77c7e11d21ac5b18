#pragma once

// The stored form of the table "AHE": academies and establishments of origin.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAHE {
  uint32_t Ident = 0;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  TypeGenreAHE Genre = Etablissement;
  bool DepuisGEP = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAHE, (), (Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP))

class TRuzAHE : public TRuzXiMrvGenerique<TXiAHE, TypeRuzAHE> {
  CALVANE_CLASSE(TRuzAHE, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurAHE {
  static constexpr const char* kNomTable = "AHE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
