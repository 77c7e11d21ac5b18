#pragma once

// The stored form of the table "DOCJOINTETABLISSEMENT", the school's documents.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/fichiers/RuzLienExterne.h"

namespace calvane {

struct TypeRuzDocJointEtablissement {
  uint32_t Ident = 0;
  TypeRuzLienExterne LienExterne;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDocJointEtablissement, (), (Ident, LienExterne))

class TRuzDocJointEtablissement
    : public TRuzXiMrvType<TXiDocJointEtablissement, TypeRuzDocJointEtablissement> {
  CALVANE_CLASSE(TRuzDocJointEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDocJointEtablissement& ARuz, TypeDocJointEtablissement& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDocJointEtablissement& AArticle, TypeRuzDocJointEtablissement& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzDocJointEtablissement RuzDeTable(const TXiDocJointEtablissement*);

}  // namespace calvane
