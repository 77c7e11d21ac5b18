#pragma once

// The medical information items of pupils' files: vaccinations, allergies
// and dietary restrictions, the usual ones predefined.

#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationInfoMedicale : uint8_t {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos,
                    OCIFM_Pre_Vaccin_BCG, OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR,
                    OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide,
                    OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja,
                    OCIFM_Pre_Allergene_Poisson, OCIFM_Pre_Allergene_Gluten,
                    OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces,
                    OCIFM_Pre_Allergene_Acariens, OCIFM_Pre_Allergene_Graminees,
                    OCIFM_Pre_Allergene_Pollens, OCIFM_Pre_Allergene_Aspirine,
                    OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline,
                    OCIFM_Pre_Allergene_Cortisone, OCIFM_Pre_Restriction_Casher,
                    OCIFM_Pre_Restriction_Halal, OCIFM_Pre_Restriction_Vegetarien)

enum TypeGenreInfoMedicale : uint8_t { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
BOOST_DESCRIBE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

struct TypeInfoMedicale {
  uint32_t Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = OCIFM_Utilisateur;
  std::string Libelle;
  TypeGenreInfoMedicale TypeInfo = IFM_Vaccination;
  bool Alimentaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeInfoMedicale, (),
                      (Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire))

class TXiInfoMedicale : public TXiMrv<TypeInfoMedicale> {
  CALVANE_CLASSE(TXiInfoMedicale, TXiMrv<TypeInfoMedicale>)

 public:
  TXiInfoMedicale();

  // A protected item, a predefined one once the base is loaded, can be
  // neither changed nor deleted.
  void ProtegerArticle(uint32_t AInfo) { FProteges.insert(AInfo); }
  bool ArticleModifiable(uint32_t AInfo) override { return !FProteges.contains(AInfo); }
  bool ArticleSupprimable(uint32_t AInfo) override { return !FProteges.contains(AInfo); }
  void Vider() override;

  // The predefined item of that origin; 0 for a user origin or when none.
  uint32_t InfoDOrigine(TypeOrigineCreationInfoMedicale AOrigine);
  // 0 when no item of that kind bears that label.
  uint32_t InfoDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo, const std::string& ALibelle);
  // By label.
  std::vector<uint32_t> InfosMedicalesDeGenre(TypeGenreInfoMedicale ATypeInfo);

 private:
  int32_t PredicatOrigine(const TypeInfoMedicale& AInfo) const;

  TIndex* FIndexTypeLibelle;
  TIndex* FIndexOrigine;
  std::set<uint32_t> FProteges;
};

}  // namespace calvane
