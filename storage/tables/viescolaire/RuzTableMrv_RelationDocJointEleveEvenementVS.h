#pragma once

// The stored form of the table "RELATIONDOCJOINTELEVEEVENEMENTVS": documents
// attached to school-life events, from bases 24 on.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEleve = 0;
  // Kept as a byte: a kind out of range must survive the read to be seen.
  uint8_t GenreEvenementVS = GEVS_DossierVS;
  uint32_t IdentEvenementVS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDocJointEleveEvenementVS, (),
                      (Ident, IdentDocJointEleve, GenreEvenementVS, IdentEvenementVS))

class TRuzRelationDocJointEleveEvenementVS
    : public TRuzXiMrvType<TXiRelationDocJointEleveEvenementVS,
                           TypeRuzRelationDocJointEleveEvenementVS> {
  CALVANE_CLASSE(TRuzRelationDocJointEleveEvenementVS, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDocJointEleveEvenementVS& ARuz,
                      TypeRelationDocJointEleveEvenementVS& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDocJointEleveEvenementVS& AArticle,
                      TypeRuzRelationDocJointEleveEvenementVS& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationDocJointEleveEvenementVS RuzDeTable(const TXiRelationDocJointEleveEvenementVS*);

// Declares the resource text of the unknown event.
void EnregistrerRuzTableMrv_RelationDocJointEleveEvenementVS();

}  // namespace calvane
