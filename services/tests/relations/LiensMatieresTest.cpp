// The subject links' departures from the standard forms: a creation per pupil whose result
// names the pupils that failed, optional references cleared by 0 where a mandatory one is
// refused, and curriculum durations that take any value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Drives two link services, the one that ties pupils to a meta subject and a subject, and the one
// that ties a subject to a curriculum. The fixture makes the meta subject and the subject once per
// test, while pupils and curriculum rows are made by the tests as they need them. Each test
// changes links through a service and then reads the rows themselves, because the result object
// does not tell the whole outcome.
class LiensMatieres : public essai::TServicesDecritsEssai {
 protected:
  LiensMatieres() {
    FEleves = Service<TServiceRelationMetaMatiereEleve>();
    FCursus = Service<TServiceRelationMatiereMEFGEP>();
    TypeMetaMatiere meta = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = "Langues";
    FMeta = FEssai.Table<TXiMetaMatiere>().Creer(meta);
    FMatiere = FEssai.NouvelleMatiere("Anglais");
  }

  TXiRelationMetaMatiereEleve& LiensEleves() { return FEssai.Table<TXiRelationMetaMatiereEleve>(); }
  TXiRelationMatiereMEFGEP& LiensCursus() { return FEssai.Table<TXiRelationMatiereMEFGEP>(); }
  // Makes both ends of a curriculum link and then the link itself. The code given goes into both
  // new rows, and the test passes a different one for each link it wants.
  uint32_t LienCursus(const std::string& ACode) {
    TypeMatiereGEP matiere = FEssai.Table<TXiMatiereGEP>().NouvelArticle();
    matiere.Code = ACode;
    matiere.Matricule = ACode;
    TypeMEFGEP mef = FEssai.Table<TXiMEFGEP>().NouvelArticle();
    mef.Code = ACode;
    uint32_t lien = 0;
    FCursus->Creer(FEssai.Table<TXiMatiereGEP>().Creer(matiere),
                   FEssai.Table<TXiMEFGEP>().Creer(mef), Obligatoire, lien);
    return lien;
  }

  TRef<TServiceRelationMetaMatiereEleve> FEleves;
  TRef<TServiceRelationMatiereMEFGEP> FCursus;
  uint32_t FMeta = 0;
  uint32_t FMatiere = 0;
};

TEST_F(LiensMatieres, AMissingPupilFailsAloneAndIsNamedInTheResult) {
  const uint32_t lea = FEssai.NouvelEleve("Léa");
  const uint32_t tom = FEssai.NouvelEleve("Tom");
  // A number past the last pupil made, so that no pupil answers to it. It is placed between the
  // two real ones in the array: Tom's link can exist only if the work went on after the failure.
  const uint32_t absent = tom + 100;
  const std::vector<uint32_t> eleves{lea, absent, tom};
  const TRef<IResultat> resultat =
      FEleves->CreerTableauPourTableauEleve(eleves, FMeta, 0, FMatiere, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{absent});
  EXPECT_NE(LiensEleves().ChercherRelation(FMeta, FMatiere, lea), 0u);
  EXPECT_NE(LiensEleves().ChercherRelation(FMeta, FMatiere, tom), 0u);
  // The message speaks for the whole array operation; the failing pupil is known only from the
  // list of articles in error.
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la création d'un tableau d'articles");
}

TEST_F(LiensMatieres, OptionalReferencesClearByZeroTheMetaSubjectDoesNot) {
  uint32_t lien = 0;
  FEleves->Creer(FMeta, FEssai.NouvelEleve("Léa"), 0, FMatiere, lien);
  FEleves->ModifierMatiere(lien, 0);
  EXPECT_EQ(LiensEleves().Donnees(lien).NumeroMatiere, 0u);
  FEleves->ModifierService(lien, 0);
  EXPECT_EQ(LiensEleves().Donnees(lien).NumeroService, 0u);
  EXPECT_THROW(FEleves->ModifierMetaMatiere(lien, 0), EExceptionArticleInexistant);
  // The refused change left the stored reference as it was.
  EXPECT_EQ(LiensEleves().Donnees(lien).NumeroMetaMatiere, FMeta);
}

TEST_F(LiensMatieres, CurriculumDurationsTakeAnyValueAndArraysCountNoSuccess) {
  const uint32_t lien = LienCursus("A");
  // The minimum is set to 5 and the maximum to 2: both are stored as given, since neither change
  // compares the two durations.
  FCursus->ModifierDureeMinimum(lien, 5);
  FCursus->ModifierDureeMaximum(lien, 2);
  EXPECT_EQ(LiensCursus().Donnees(lien).DureeMinimum, 5u);
  EXPECT_EQ(LiensCursus().Donnees(lien).DureeMaximum, 2u);
  EXPECT_EQ(LiensCursus().Donnees(lien).DureeService, 0u) << "created at 0";
  const std::vector<uint32_t> tableau{lien, LienCursus("B")};
  const TRef<IResultat> resultat =
      FCursus->SupprimerTableau(tableau, OOT_ContinuerSiErreurRetourSucces);
  // The interface is queried first because the next line dereferences it; a result of another kind
  // stops the test here.
  ASSERT_TRUE(Interroger<IResultatOperationTableau>(resultat));
  // Two rows are deleted and the option asks for successes, yet the count stays 0. A caller must
  // not read this 0 as a sign that nothing was deleted.
  EXPECT_EQ(Interroger<IResultatOperationTableau>(resultat)->NombreSucces(), 0);
  EXPECT_FALSE(LiensCursus().ArticleExiste(tableau[1]));
}

}  // namespace
}  // namespace calvane
