#pragma once

// The stored form of the table "RELATIONDOCUMENTJOINTTAF": the documents
// attached to lesson contents and homework.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDocumentJointTAF {
  uint32_t Ident = 0;
  uint32_t IdentDocumentJoint = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t IdentElementCDT = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDocumentJointTAF, (),
                      (Ident, IdentDocumentJoint, GenreElementCDT, IdentElementCDT))

class TRuzRelationDocumentJointTAF
    : public TRuzXiMrvType<TXiRelationDocumentJointTAF, TypeRuzRelationDocumentJointTAF> {
  CALVANE_CLASSE(TRuzRelationDocumentJointTAF, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDocumentJointTAF& ARuz,
                      TypeRelationDocumentJointTAF& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDocumentJointTAF& AArticle,
                      TypeRuzRelationDocumentJointTAF& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the texts of the document links.
void EnregistrerRuzTableMrv_RelationDocumentJointTAF();

TRuzRelationDocumentJointTAF RuzDeTable(const TXiRelationDocumentJointTAF*);

}  // namespace calvane
