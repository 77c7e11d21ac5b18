#pragma once

// The stored form of the table "IMANUEL": the digital textbooks of teachers.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzIManuel {
  uint32_t Ident = 0;
  std::string Titre;
  std::string EAN;
  std::string UrlCouverture;
  bool ExistePourEleves = false;
  uint32_t IdentProfesseur = 0;
  TDateTime DateDernierEnvoi = 0;
  int32_t Statut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzIManuel, (),
                      (Ident, Titre, EAN, UrlCouverture, ExistePourEleves, IdentProfesseur,
                       DateDernierEnvoi, Statut))

class TRuzIManuel : public TRuzXiMrvType<TXiIManuel, TypeRuzIManuel> {
  CALVANE_CLASSE(TRuzIManuel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzIManuel& ARuz, TypeIManuel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeIManuel& AArticle, TypeRuzIManuel& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzIManuel RuzDeTable(const TXiIManuel*);

}  // namespace calvane
