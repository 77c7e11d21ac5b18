#pragma once

// The stored form of the table "RELATIONTRAVAILAFAIREELEVE": the pupils a
// piece of homework is given to and when each one did it.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationTravailAFaireEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentTravailAFaire = 0;
  TDateTime DateRealisation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationTravailAFaireEleve, (),
                      (Ident, IdentEleve, IdentTravailAFaire, DateRealisation))

class TRuzRelationTravailAFaireEleve
    : public TRuzXiMrvType<TXiRelationTravailAFaireEleve, TypeRuzRelationTravailAFaireEleve> {
  CALVANE_CLASSE(TRuzRelationTravailAFaireEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationTravailAFaireEleve& ARuz,
                      TypeRelationTravailAFaireEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationTravailAFaireEleve& AArticle,
                      TypeRuzRelationTravailAFaireEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationTravailAFaireEleve RuzDeTable(const TXiRelationTravailAFaireEleve*);

}  // namespace calvane
