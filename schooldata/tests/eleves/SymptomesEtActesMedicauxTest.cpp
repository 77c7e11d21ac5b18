/*
 * Checks the uniqueness and protection rules of medical symptoms and acts, and the links that
 * attach them to infirmary visits. The fixture creates one predefined symptom, one of the school's
 * own, and two visits by the same pupil. The first test works on the symptom table alone, while
 * the second fills both link tables and reads them from each side. Refused rows are expected to
 * throw, and lookups that find nothing give 0 or an empty result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The predefined fever and the school's own cut.
class SymptomesEtActesMedicaux : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The fever is created before the cut, and the last test relies on this order when it reads the
  // symptoms of a visit.
  SymptomesEtActesMedicaux() {
    FFievre = Symptomes().Creer(TypeSymptomeMedical{0, OCSM_Pre_Fievre, "Fièvre"});
    FCoupure = Symptomes().Creer(TypeSymptomeMedical{0, OCSM_Utilisateur, "Coupure"});
    TypePassageInfirmerie passage = Table<TXiPassageInfirmerie>().NouvelArticle();
    passage.NumeroEleve = NouvelEleve("MARTIN");
    passage.HeureDepart = 46000.4;
    FPassage = Table<TXiPassageInfirmerie>().Creer(passage);
    // The same record is reused with a departure one day later, so the two visits share their
    // pupil but have separate numbers.
    passage.HeureDepart = 46001.4;
    FAutrePassage = Table<TXiPassageInfirmerie>().Creer(passage);
  }
  TXiSymptomeMedical& Symptomes() { return Table<TXiSymptomeMedical>(); }

  uint32_t FFievre = 0;
  uint32_t FCoupure = 0;
  uint32_t FPassage = 0;
  uint32_t FAutrePassage = 0;
};

TEST_F(SymptomesEtActesMedicaux, PredefinedSymptomsAreUniqueByOriginAndProtected) {
  // A name is held once, also against a predefined symptom.
  EXPECT_ANY_THROW(Symptomes().Creer(TypeSymptomeMedical{0, OCSM_Utilisateur, "Fièvre"}));
  // The name is new here, but a predefined origin can be held by one row only.
  EXPECT_ANY_THROW(Symptomes().Creer(TypeSymptomeMedical{0, OCSM_Pre_Fievre, "Fièvre forte"}));
  // The user origin is not limited in this way: the cut already has it.
  const uint32_t brulure = Symptomes().Creer(TypeSymptomeMedical{0, OCSM_Utilisateur, "Brûlure"});
  EXPECT_EQ(Symptomes().SymptomeDOrigine(OCSM_Pre_Fievre), FFievre);
  // The fixture's cut was entered under the user origin, so it does not answer for the predefined
  // one.
  EXPECT_EQ(Symptomes().SymptomeDOrigine(OCSM_Pre_Coupure), 0u);
  // Two rows have the user origin by now, and the lookup still gives 0, since that origin
  // designates no single symptom.
  EXPECT_EQ(Symptomes().SymptomeDOrigine(OCSM_Utilisateur), 0u);
  EXPECT_FALSE(Symptomes().ArticleModifiable(FFievre));
  EXPECT_FALSE(Symptomes().ArticleSupprimable(FFievre));
  EXPECT_TRUE(Symptomes().ArticleModifiable(brulure));
  EXPECT_TRUE(Symptomes().ArticleSupprimable(FCoupure));
  // No row has this number, and a missing row is not deletable.
  EXPECT_FALSE(Symptomes().ArticleSupprimable(brulure + 40));
}

TEST_F(SymptomesEtActesMedicaux, AVisitHoldsEachActAndSymptomOnce) {
  auto& actes = Table<TXiActeMedical>();
  const uint32_t pansement = actes.Creer(TypeActeMedical{0, "Pansement"});
  const uint32_t glace = actes.Creer(TypeActeMedical{0, "Glace"});
  EXPECT_ANY_THROW(actes.Creer(TypeActeMedical{0, "Glace"}));
  EXPECT_EQ(actes.Libelle(glace), "Glace");
  EXPECT_EQ(actes.Libelle(glace + 40), "");
  auto& liensActes = Table<TXiRelationActeMedicalPassageInfirmerie>();
  const uint32_t lienGlace =
      liensActes.Creer(TypeRelationActeMedicalPassageInfirmerie{0, FPassage, glace});
  liensActes.Creer(TypeRelationActeMedicalPassageInfirmerie{0, FPassage, pansement});
  liensActes.Creer(TypeRelationActeMedicalPassageInfirmerie{0, FAutrePassage, glace});
  // The pair of visit and act is what must be unique: the same act was accepted just above for the
  // other visit.
  EXPECT_ANY_THROW(liensActes.Creer(TypeRelationActeMedicalPassageInfirmerie{0, FPassage, glace}));
  EXPECT_EQ(liensActes.NumeroRelation(FPassage, glace), lienGlace);
  EXPECT_EQ(liensActes.NumeroRelation(FAutrePassage, pansement), 0u);
  // The acts come back by ascending number, not in the order they were linked. The expected list
  // is built by comparison so that it does not depend on how numbers are given out.
  const Numeros parNumero =
      pansement < glace ? Numeros{pansement, glace} : Numeros{glace, pansement};
  EXPECT_EQ(liensActes.ActesDePassage(FPassage), parNumero);
  EXPECT_EQ(liensActes.NumerosDActe(glace).size(), 2u);
  EXPECT_EQ(liensActes.ActesDePassage(FPassage + 40), Numeros{});

  auto& liensSymptomes = Table<TXiRelationSymptomeMedicalPassageInfirmerie>();
  liensSymptomes.Creer(TypeRelationSymptomeMedicalPassageInfirmerie{0, FPassage, FCoupure});
  liensSymptomes.Creer(TypeRelationSymptomeMedicalPassageInfirmerie{0, FPassage, FFievre});
  EXPECT_ANY_THROW(
      liensSymptomes.Creer(TypeRelationSymptomeMedicalPassageInfirmerie{0, FPassage, FFievre}));
  // The links were made cut first, yet the fever comes first, as in the order of creation.
  EXPECT_EQ(liensSymptomes.SymptomesDePassage(FPassage), (Numeros{FFievre, FCoupure}));
  EXPECT_EQ(liensSymptomes.NumerosDeSymptome(FCoupure).size(), 1u);
  EXPECT_EQ(liensSymptomes.SymptomesDePassage(FAutrePassage), Numeros{});
}

}  // namespace
}  // namespace calvane
