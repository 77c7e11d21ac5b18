#pragma once

// The stored form of the table "INFOSLIVRETSCOLAIREELEVE": a pupil's details for
// the school record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentAvisChefDetablissement = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfosLivretScolaireEleve, (),
                      (Ident, IdentEleve, IdentNiveau, IdentAvisChefDetablissement, Commentaire))

class TRuzInfosLivretScolaireEleve
    : public TRuzXiMrvType<TXiInfosLivretScolaireEleve, TypeRuzInfosLivretScolaireEleve> {
  CALVANE_CLASSE(TRuzInfosLivretScolaireEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzInfosLivretScolaireEleve& ARuz,
                      TypeInfosLivretScolaireEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeInfosLivretScolaireEleve& AArticle,
                      TypeRuzInfosLivretScolaireEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzInfosLivretScolaireEleve RuzDeTable(const TXiInfosLivretScolaireEleve*);

}  // namespace calvane
