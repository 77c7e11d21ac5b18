#pragma once

// The rows of the table "AHE", each of the establishment or of the academy.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreAHE : uint8_t { Etablissement, Academie };
BOOST_DESCRIBE_ENUM(TypeGenreAHE, Etablissement, Academie)

struct TypeAHE {
  uint32_t Ident = 0;
  std::string Code;
  std::string Libelle;
  std::string LibelleLong;
  TypeGenreAHE Genre = Etablissement;
  bool DepuisGEP = false;
};
BOOST_DESCRIBE_STRUCT(TypeAHE, (), (Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP))

class TXiAHE : public TXiMrv<TypeAHE> {
  CALVANE_CLASSE(TXiAHE, TXiMrv<TypeAHE>)

 public:
  // One AHE per code and label: two may share a code under different labels.
  TXiAHE();

  // 0 when none of that kind bears that code.
  uint32_t AHEDeCode(TypeGenreAHE AGenre, const std::string& ACode) {
    TypeAHE cle;
    cle.Genre = AGenre;
    cle.Code = ACode;
    return FIndexGenreCode->ChercherNumero(cle, 2);
  }

 private:
  TIndex* FIndexGenreCode;
};

}  // namespace calvane
