#pragma once

// The internship offers of companies: a kind and a subject of internship,
// the number of places.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiEntreprise;
class TXiSujetDeStage;
class TXiTypeDeStage;

struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  std::string SujetDetaille;
  std::string Commentaire;
  int32_t Nombre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeOffreDeStage, (),
                      (Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage,
                       SujetDetaille, Commentaire, Nombre))
TReferences<TReference<&TypeOffreDeStage::NumeroEntreprise, TXiEntreprise>,
            TReference<&TypeOffreDeStage::NumeroTypeDeStage, TXiTypeDeStage>,
            TReference<&TypeOffreDeStage::NumeroSujetDeStage, TXiSujetDeStage>>
ReferencesArticle(const TypeOffreDeStage*);

class TXiOffreDeStage : public TXiMrv<TypeOffreDeStage> {
  CALVANE_CLASSE(TXiOffreDeStage, TXiMrv<TypeOffreDeStage>)

 public:
  static std::unique_ptr<TXiOffreDeStage> CreerDansBase(TBaseXi& ABase);
  TXiOffreDeStage(TXiEntreprise& AEntreprises, TXiTypeDeStage& ATypesDeStage,
                  TXiSujetDeStage& ASujetsDeStage);

  // An offer names its company, its type and its subject.
  void DeclarerReferencements() override;

  // The company's offers, by internship type.
  std::vector<uint32_t> OffresDEntreprise(uint32_t AEntreprise);
  // The offers of the type, by company.
  std::vector<uint32_t> OffresDeTypeDeStage(uint32_t ATypeDeStage);
  std::vector<uint32_t> OffresDeSujetDeStage(uint32_t ASujetDeStage);

 private:
  TXiEntreprise& FEntreprises;
  TXiTypeDeStage& FTypesDeStage;
  TXiSujetDeStage& FSujetsDeStage;
  TIndex* FIndexEntreprise;
  TIndex* FIndexType;
  TIndex* FIndexSujet;
};

}  // namespace calvane
