#pragma once

// The stored form of the table "RELATIONPROFMETAMATIERE": teachers' meta-subjects
// per level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationProfMetaMatiere, (),
                      (Ident, IdentProfesseur, IdentMetaMatiere, IdentNiveau, Moyennes, EcartsSup,
                       EcartsInf, Coefficients))

class TRuzRelationProfMetaMatiere
    : public TRuzXiMrvType<TXiRelationProfMetaMatiere, TypeRuzRelationProfMetaMatiere> {
  CALVANE_CLASSE(TRuzRelationProfMetaMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationProfMetaMatiere& ARuz,
                      TypeRelationProfMetaMatiere& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationProfMetaMatiere& AArticle,
                      TypeRuzRelationProfMetaMatiere& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationProfMetaMatiere RuzDeTable(const TXiRelationProfMetaMatiere*);

}  // namespace calvane
