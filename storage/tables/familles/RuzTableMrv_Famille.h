#pragma once

// The stored form of the table "FAMILLE", the families of elements.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_Famille.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzFamille {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenresFamille GenresFamille;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFamille, (), (Ident, Nom, GenresFamille))

class TRuzFamille : public TRuzXiMrvType<TXiFamille, TypeRuzFamille> {
  CALVANE_CLASSE(TRuzFamille, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzFamille& ARuz, TypeFamille& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeFamille& AArticle, TypeRuzFamille& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurFamille {
  static constexpr const char* kNomTable = "FAMILLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
