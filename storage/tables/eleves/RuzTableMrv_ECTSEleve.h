#pragma once

// The stored form of pupils' ECTS credits ("ECTSELEVE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzECTSEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzECTSEleve, (),
                      (Ident, IdentEleve, IdentRelationPeriodeNotationService, NbECTS))

class TRuzECTSEleve : public TRuzXiMrvType<TXiECTSEleve, TypeRuzECTSEleve> {
  CALVANE_CLASSE(TRuzECTSEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzECTSEleve& ARuz, TypeECTSEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeECTSEleve& AArticle, TypeRuzECTSEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzECTSEleve RuzDeTable(const TXiECTSEleve*);

}  // namespace calvane
