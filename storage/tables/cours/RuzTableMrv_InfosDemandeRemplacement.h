#pragma once

// The stored form of the table "DEMANDEREMPLACEMENT": the replacement requests
// sent to teachers for a cancelled course.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t IdentAnnulation = 0;
  uint32_t SemaineRemplacement = 0;
  uint32_t IdentProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t IdentLettreEnvoyee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfosDemandeRemplacement, (),
                      (Ident, IdentAnnulation, SemaineRemplacement, IdentProfesseur,
                       EstProfesseurExclu, IdentLettreEnvoyee))

class TRuzInfosDemandeRemplacement
    : public TRuzXiMrvType<TXiInfosDemandeRemplacement, TypeRuzInfosDemandeRemplacement> {
  CALVANE_CLASSE(TRuzInfosDemandeRemplacement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzInfosDemandeRemplacement& ARuz,
                      TypeInfosDemandeRemplacement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeInfosDemandeRemplacement& AArticle,
                      TypeRuzInfosDemandeRemplacement& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzInfosDemandeRemplacement RuzDeTable(const TXiInfosDemandeRemplacement*);

}  // namespace calvane
