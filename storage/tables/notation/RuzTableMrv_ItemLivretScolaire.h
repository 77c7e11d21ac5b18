#pragma once

// The stored form of the table "ITEMLIVRETSCOLAIRE": the items of the school
// record booklet.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzItemLivretScolaire, (),
                      (Ident, IdentEnseignementLivretScolaire, RangAffichage, Libelle))

class TRuzItemLivretScolaire
    : public TRuzXiMrvType<TXiItemLivretScolaire, TypeRuzItemLivretScolaire> {
  CALVANE_CLASSE(TRuzItemLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzItemLivretScolaire& ARuz, TypeItemLivretScolaire& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeItemLivretScolaire& AArticle, TypeRuzItemLivretScolaire& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzItemLivretScolaire RuzDeTable(const TXiItemLivretScolaire*);

}  // namespace calvane
