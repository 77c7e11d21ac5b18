#pragma once

// The stored form of the table "JEUCOEFFICIENT": the coefficient sets of a class
// for a grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriode = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzJeuCoefficient, (), (Ident, IdentClasse, IdentPeriode, Libelle))

class TRuzJeuCoefficient : public TRuzXiMrvType<TXiJeuCoefficient, TypeRuzJeuCoefficient> {
  CALVANE_CLASSE(TRuzJeuCoefficient, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzJeuCoefficient& ARuz, TypeJeuCoefficient& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeJeuCoefficient& AArticle, TypeRuzJeuCoefficient& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzJeuCoefficient RuzDeTable(const TXiJeuCoefficient*);

}  // namespace calvane
