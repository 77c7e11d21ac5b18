// In a base the server makes, a curriculum's head-count reaches the subjects that followed it,
// its level sends its subjects back to the forecast structures, and a deleted curriculum takes
// its forecast-class links, each through the base's own services.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "services/structure/ServiceMrv_MEF.h"
#include "storage/tables/niveaux/ServiceNiveau.h"

namespace calvane {
namespace {

using essai::KIdentsCharges;
using essai::LigneChargee;
using essai::TBaseRouteeEssai;

class CursusBaseServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  CursusBaseServeur() {
    FMEFs = FServeur.FLocale->GetProxyParInterface<IServiceMEF>();
    FMEFs->Creer("10010012110", "", "6EME", "Sixième", true, FMEF);
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  uint32_t Matiere(uint32_t AEffectif) {
    TypeRelationMatiereMEF matiere{};
    matiere.NumeroMEF = FMEF;
    matiere.Effectif = AEffectif;
    return LigneChargee<TXiRelationMatiereMEF>(Base(), ++FIdent, matiere);
  }
  uint32_t EffectifDe(uint32_t AMatiere) {
    return TableDeBase<TXiRelationMatiereMEF>(Base()).Donnees(AMatiere).Effectif;
  }

  TBaseRouteeEssai FServeur;
  TRef<IServiceMEF> FMEFs;
  uint32_t FMEF = 0;
  uint32_t FIdent = KIdentsCharges;
};

TEST_F(CursusBaseServeur, AHeadCountMovesOnlyTheSubjectsThatHadTheOldOne) {
  FMEFs->ModifierEffectifMEF(FMEF, 30);
  const uint32_t suiveuse = Matiere(30);
  const uint32_t aPart = Matiere(15);
  ASSERT_NE(suiveuse, 0u);
  ASSERT_NE(aPart, 0u);
  FMEFs->ModifierEffectifMEF(FMEF, 28);
  EXPECT_EQ(TableDeBase<TXiMEF>(Base()).Donnees(FMEF).EffectifMEF, 28u);
  EXPECT_EQ(EffectifDe(suiveuse), 28u);
  EXPECT_EQ(EffectifDe(aPart), 15u);
}

TEST_F(CursusBaseServeur, ANewLevelIsTakenWithTheSubjectsStructuresRebuilt) {
  const uint32_t matiere = Matiere(30);
  ASSERT_NE(matiere, 0u);
  uint32_t niveau = 0;
  FServeur.FLocale->GetProxyParInterface<IServiceNiveau>()->Creer("Atelier", niveau);
  FMEFs->ModifierNiveau(FMEF, niveau);
  EXPECT_EQ(TableDeBase<TXiMEF>(Base()).Donnees(FMEF).NumeroNiveau, niveau);
  EXPECT_TRUE(TableDeBase<TXiRelationMatiereMEF>(Base()).ArticleExiste(matiere));
}

TEST_F(CursusBaseServeur, ADeletedCurriculumTakesItsForecastClassLinks) {
  TypeRelationClassePrevMEF lien{};
  lien.NumeroMEF = FMEF;
  const uint32_t numero = LigneChargee<TXiRelationClassePrevMEF>(Base(), ++FIdent, lien);
  ASSERT_NE(numero, 0u);
  FMEFs->Supprimer(FMEF);
  EXPECT_FALSE(TableDeBase<TXiMEF>(Base()).ArticleExiste(FMEF));
  EXPECT_FALSE(TableDeBase<TXiRelationClassePrevMEF>(Base()).ArticleExiste(numero));
}

}  // namespace
}  // namespace calvane
