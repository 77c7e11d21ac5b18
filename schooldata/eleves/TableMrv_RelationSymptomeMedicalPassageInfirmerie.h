#pragma once

// The links of the symptoms noted during an infirmary visit.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiPassageInfirmerie;
class TXiSymptomeMedical;

struct TypeRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSymptomeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
TReferences<TReference<&TypeRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
                       TXiPassageInfirmerie>,
            TReference<&TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
                       TXiSymptomeMedical>>
ReferencesArticle(const TypeRelationSymptomeMedicalPassageInfirmerie*);

class TXiRelationSymptomeMedicalPassageInfirmerie
    : public TXiMrv<TypeRelationSymptomeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TXiRelationSymptomeMedicalPassageInfirmerie,
                 TXiMrv<TypeRelationSymptomeMedicalPassageInfirmerie>)

 public:
  static std::unique_ptr<TXiRelationSymptomeMedicalPassageInfirmerie> CreerDansBase(TBaseXi& ABase);
  TXiRelationSymptomeMedicalPassageInfirmerie(TBaseXi& ABase, TXiPassageInfirmerie& APassages);

  void DeclarerReferencements() override;

  // One link per visit and symptom: 0 when the pair has none.
  uint32_t NumeroRelation(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical);
  // The links of a visit, by symptom.
  std::vector<uint32_t> NumerosDePassage(uint32_t ANumeroPassageInfirmerie);
  std::vector<uint32_t> NumerosDeSymptome(uint32_t ANumeroSymptomeMedical);
  // The symptoms of a visit, by number.
  std::vector<uint32_t> SymptomesDePassage(uint32_t ANumeroPassageInfirmerie);

 private:
  TBaseXi& FBase;
  TXiPassageInfirmerie& FPassages;
  TIndex* FIndexPassage;
  TIndex* FIndexSymptome;
};

}  // namespace calvane
