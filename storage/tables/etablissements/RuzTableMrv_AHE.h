#pragma once

// The stored form of the table "AHE": academies and establishments of origin.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "storage/cadre/RuzXiMrv.h"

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

class TRuzAHE : public TRuzXiMrvType<TXiAHE, TypeRuzAHE> {
  CALVANE_CLASSE(TRuzAHE, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAHE& ARuz, TypeAHE& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAHE& AArticle, TypeRuzAHE& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurAHE {
  static constexpr const char* kNomTable = "AHE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
