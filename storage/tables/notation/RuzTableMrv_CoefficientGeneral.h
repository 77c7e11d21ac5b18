/*
 * Declares the record of a general coefficient and the stored table that converts it. The class
 * overrides both conversions itself because one of its references, the class, is mandatory only in
 * some rows.
 */
#pragma once

// The stored form of the general coefficients of subjects
// ("COEFFICIENTGENERAL").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  // May be 0 for a coefficient outside any simulation, in which case IdentClasse must be given.
  uint32_t IdentSimulation = 0;
  uint32_t IdentJeuCoefficient = 0;
  uint32_t IdentClasse = 0;
  // Becomes NumeroPeriodeNotation in the article: the names differ by more than their prefix, so
  // the pair is matched by hand in the conversions.
  uint32_t IdentPeriode = 0;
  uint16_t Coefficient = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCoefficientGeneral, (),
                      (Ident, IdentMatiere, IdentSimulation, IdentJeuCoefficient, IdentClasse,
                       IdentPeriode, Coefficient))

class TRuzCoefficientGeneral
    : public TRuzXiMrvType<TXiCoefficientGeneral, TypeRuzCoefficientGeneral> {
  CALVANE_CLASSE(TRuzCoefficientGeneral, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCoefficientGeneral& ARuz, TypeCoefficientGeneral& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCoefficientGeneral& AArticle, TypeRuzCoefficientGeneral& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The type of the pointer alone selects this overload and so the stored class.
TRuzCoefficientGeneral RuzDeTable(const TXiCoefficientGeneral*);

}  // namespace calvane
