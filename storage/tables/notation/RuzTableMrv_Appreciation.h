/*
 * Pairs the stored row of an appraisal with the class that converts it to and from the loaded one,
 * through two hand-written overrides.
 */
#pragma once

// The stored form of the report-card appraisals ("APPRECIATION"); the trend
// is stored as a Word.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_Appreciation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAppreciation {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriode = 0;
  uint32_t Rang = 0;
  std::string Intitule;
  uint16_t Evolution = 0;
};
// A field added to the struct must be listed here too, or code that walks the description will not
// see it.
BOOST_DESCRIBE_STRUCT(TypeRuzAppreciation, (),
                      (Ident, IdentEleve, IdentClasse, IdentService, IdentPeriode, Rang, Intitule,
                       Evolution))

class TRuzAppreciation : public TRuzXiMrvType<TXiAppreciation, TypeRuzAppreciation> {
  CALVANE_CLASSE(TRuzAppreciation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAppreciation& ARuz, TypeAppreciation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAppreciation& AArticle, TypeRuzAppreciation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overload resolution on the table's pointer type selects the stored class; the unnamed
// parameter's value plays no part.
TRuzAppreciation RuzDeTable(const TXiAppreciation*);

}  // namespace calvane
