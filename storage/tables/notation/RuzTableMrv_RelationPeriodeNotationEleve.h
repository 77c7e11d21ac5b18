#pragma once

// The stored form of the table "RELATIONPERIODENOTATIONELEVE": pupils' mentions per
// grading period; the mention is required.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationPeriodeNotationEleve {
  uint32_t Ident = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMention = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationEleve, (),
                      (Ident, IdentPeriodeNotation, IdentEleve, IdentMention, Commentaire))

class TRuzRelationPeriodeNotationEleve
    : public TRuzXiMrvType<TXiRelationPeriodeNotationEleve, TypeRuzRelationPeriodeNotationEleve> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationEleve& ARuz,
                      TypeRelationPeriodeNotationEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationPeriodeNotationEleve& AArticle,
                      TypeRuzRelationPeriodeNotationEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationPeriodeNotationEleve RuzDeTable(const TXiRelationPeriodeNotationEleve*);

}  // namespace calvane
