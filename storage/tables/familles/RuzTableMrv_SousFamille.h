#pragma once

// The stored form of the table "SOUSFAMILLE": sub-families of a family.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_SousFamille.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzSousFamille {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousFamille, (), (Ident, Nom, IdentFamille))

class TRuzSousFamille : public TRuzXiMrvType<TXiSousFamille, TypeRuzSousFamille> {
  CALVANE_CLASSE(TRuzSousFamille, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSousFamille& ARuz, TypeSousFamille& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSousFamille& AArticle, TypeRuzSousFamille& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurSousFamille {
  static constexpr const char* kNomTable = "SOUSFAMILLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
