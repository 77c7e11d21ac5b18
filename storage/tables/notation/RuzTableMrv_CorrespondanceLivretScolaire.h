#pragma once

// The stored form of the school record booklet correspondences
// ("CORRESPONDANCELIVRETSCOLAIRE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzCorrespondanceLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  uint32_t IdentService = 0;
  uint32_t IdentEleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCorrespondanceLivretScolaire, (),
                      (Ident, IdentMetaMatiere, GenreEnseignement, IdentService, IdentEleve))

class TRuzCorrespondanceLivretScolaire
    : public TRuzXiMrvType<TXiCorrespondanceLivretScolaire, TypeRuzCorrespondanceLivretScolaire> {
  CALVANE_CLASSE(TRuzCorrespondanceLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCorrespondanceLivretScolaire& ARuz,
                      TypeCorrespondanceLivretScolaire& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCorrespondanceLivretScolaire& AArticle,
                      TypeRuzCorrespondanceLivretScolaire& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzCorrespondanceLivretScolaire RuzDeTable(const TXiCorrespondanceLivretScolaire*);

}  // namespace calvane
