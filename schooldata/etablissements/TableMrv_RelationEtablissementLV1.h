#pragma once

// The first modern languages an establishment offers.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEtablissement;
class TXiLV1;

struct TypeRelationEtablissementLV1 {
  uint32_t Ident = 0;
  uint32_t NumeroEtablissement = 0;
  uint32_t NumeroLV1 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEtablissementLV1, (), (Ident, NumeroEtablissement, NumeroLV1))
TReferences<TReference<&TypeRelationEtablissementLV1::NumeroEtablissement, TXiEtablissement>,
            TReference<&TypeRelationEtablissementLV1::NumeroLV1, TXiLV1>>
ReferencesArticle(const TypeRelationEtablissementLV1*);

class TXiRelationEtablissementLV1 : public TXiMrv<TypeRelationEtablissementLV1> {
  CALVANE_CLASSE(TXiRelationEtablissementLV1, TXiMrv<TypeRelationEtablissementLV1>)

 public:
  static std::unique_ptr<TXiRelationEtablissementLV1> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationEtablissementLV1(TXiEtablissement& AEtablissements, TXiLV1& ALV1s);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDEtablissement(uint32_t AEtablissement);
  std::vector<uint32_t> NumerosDeLV1(uint32_t ALV1);
  // The languages the establishment offers, by number.
  std::vector<uint32_t> LV1DEtablissement(uint32_t AEtablissement);

 private:
  TXiEtablissement& FEtablissements;
  TXiLV1& FLV1s;
  TIndex* FIndexEtablissementLV1;
  TIndex* FIndexLV1;
};

}  // namespace calvane
