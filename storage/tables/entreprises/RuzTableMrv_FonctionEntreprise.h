#pragma once

// The stored form of the table "FONCTIONENTREPRISE", the functions of the
// staff of internship companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzFonctionEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFonctionEntreprise, (), (Ident, Nom))

class TRuzFonctionEntreprise
    : public TRuzXiMrvType<TXiFonctionEntreprise, TypeRuzFonctionEntreprise> {
  CALVANE_CLASSE(TRuzFonctionEntreprise, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzFonctionEntreprise& ARuz, TypeFonctionEntreprise& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeFonctionEntreprise& AArticle, TypeRuzFonctionEntreprise& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurFonctionEntreprise {
  static constexpr const char* kNomTable = "FONCTIONENTREPRISE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
