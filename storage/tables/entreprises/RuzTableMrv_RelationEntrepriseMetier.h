#pragma once

// The stored form of the table "RELATIONENTREPRISEMETIER": the trades of the companies.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentMetier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEntrepriseMetier, (), (Ident, IdentEntreprise, IdentMetier))

class TRuzRelationEntrepriseMetier
    : public TRuzXiMrvType<TXiRelationEntrepriseMetier, TypeRuzRelationEntrepriseMetier> {
  CALVANE_CLASSE(TRuzRelationEntrepriseMetier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEntrepriseMetier& ARuz,
                      TypeRelationEntrepriseMetier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEntrepriseMetier& AArticle,
                      TypeRuzRelationEntrepriseMetier& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRelationEntrepriseMetier {
  static constexpr const char* kNomTable = "RELATIONENTREPRISEMETIER";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
