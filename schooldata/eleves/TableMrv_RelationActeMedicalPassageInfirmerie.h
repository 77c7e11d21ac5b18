#pragma once

// The links of the medical acts given during an infirmary visit.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiActeMedical;
class TXiPassageInfirmerie;

struct TypeRelationActeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationActeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroActeMedical))
TReferences<
    TReference<&TypeRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
               TXiPassageInfirmerie>,
    TReference<&TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical, TXiActeMedical>>
ReferencesArticle(const TypeRelationActeMedicalPassageInfirmerie*);

class TXiRelationActeMedicalPassageInfirmerie
    : public TXiMrv<TypeRelationActeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TXiRelationActeMedicalPassageInfirmerie,
                 TXiMrv<TypeRelationActeMedicalPassageInfirmerie>)

 public:
  static std::unique_ptr<TXiRelationActeMedicalPassageInfirmerie> CreerDansBase(TBaseXi& ABase);
  TXiRelationActeMedicalPassageInfirmerie(TBaseXi& ABase, TXiPassageInfirmerie& APassages);

  void DeclarerReferencements() override;

  // One link per visit and act: 0 when the pair has none.
  uint32_t NumeroRelation(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical);
  // The links of a visit, by act.
  std::vector<uint32_t> NumerosDePassage(uint32_t ANumeroPassageInfirmerie);
  std::vector<uint32_t> NumerosDActe(uint32_t ANumeroActeMedical);
  // The acts of a visit, by number.
  std::vector<uint32_t> ActesDePassage(uint32_t ANumeroPassageInfirmerie);

 private:
  TBaseXi& FBase;
  TXiPassageInfirmerie& FPassages;
  TIndex* FIndexPassage;
  TIndex* FIndexActe;
};

}  // namespace calvane
