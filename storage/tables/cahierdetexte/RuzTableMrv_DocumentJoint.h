#pragma once

// The stored form of the table "DOCUMENTJOINT", the documents teachers attach
// to the homework book.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/fichiers/RuzLienExterne.h"

namespace calvane {

struct TypeRuzDocumentJoint {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  TypeRuzLienExterne LienExterne;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDocumentJoint, (), (Ident, IdentProfesseur, LienExterne))

class TRuzDocumentJoint : public TRuzXiMrvType<TXiDocumentJoint, TypeRuzDocumentJoint> {
  CALVANE_CLASSE(TRuzDocumentJoint, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDocumentJoint& ARuz, TypeDocumentJoint& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDocumentJoint& AArticle, TypeRuzDocumentJoint& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzDocumentJoint RuzDeTable(const TXiDocumentJoint*);

}  // namespace calvane
