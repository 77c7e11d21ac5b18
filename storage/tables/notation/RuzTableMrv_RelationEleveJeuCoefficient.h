#pragma once

// The stored form of the pupils' sets of coefficients per grading period
// ("RELATIONELEVEJEUCOEFFICIENT"), from 20.0.0.0 in the timetabling products'
// bases and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentJeuCoefficient = 0;
  uint32_t IdentPeriode = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveJeuCoefficient, (),
                      (Ident, IdentEleve, IdentJeuCoefficient, IdentPeriode))

class TRuzRelationEleveJeuCoefficient
    : public TRuzXiMrvType<TXiRelationEleveJeuCoefficient, TypeRuzRelationEleveJeuCoefficient> {
  CALVANE_CLASSE(TRuzRelationEleveJeuCoefficient, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveJeuCoefficient& ARuz,
                      TypeRelationEleveJeuCoefficient& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEleveJeuCoefficient& AArticle,
                      TypeRuzRelationEleveJeuCoefficient& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationEleveJeuCoefficient RuzDeTable(const TXiRelationEleveJeuCoefficient*);

}  // namespace calvane
