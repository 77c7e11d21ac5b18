#pragma once

// The stored form of the table "OFFREDESTAGE": the internship offers of
// companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzOffreDeStage {
  uint32_t Ident = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentTypeDeStage = 0;
  uint32_t IdentSujetDeStage = 0;
  std::string SujetDetaille;
  std::string Commentaire;
  int32_t Nombre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzOffreDeStage, (),
                      (Ident, IdentEntreprise, IdentTypeDeStage, IdentSujetDeStage, SujetDetaille,
                       Commentaire, Nombre))

// Company, kind and subject of the internship are all required.
class TRuzOffreDeStage : public TRuzXiMrvType<TXiOffreDeStage, TypeRuzOffreDeStage> {
  CALVANE_CLASSE(TRuzOffreDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzOffreDeStage& ARuz, TypeOffreDeStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeOffreDeStage& AArticle, TypeRuzOffreDeStage& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzOffreDeStage RuzDeTable(const TXiOffreDeStage*);

}  // namespace calvane
