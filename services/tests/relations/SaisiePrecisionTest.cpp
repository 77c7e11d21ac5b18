// The precisions of course resources: array changes that count no success, and an array
// deletion that stops at its first failure inside a transaction of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Sets up one course with three rooms and one precision for each course and room link, then
// changes and deletes those precisions singly, as an array and all at once. The numbers are kept
// in creation order, so a test can remove one by its position and see how the others fare. The
// success counts differ between operations: the subject change reports none, while the deletion of
// all reports each row.
class SaisiePrecision : public essai::TServicesDecritsEssai {
 protected:
  SaisiePrecision() {
    FService = Service<TServiceSaisiePrecision>();
    TypeDomaine semaines;
    semaines.AjouterSemaine(3);
    const uint32_t cours = FEssai.NouveauCours(10, semaines);
    for (const char* salle : {"S1", "S2", "S3"}) {
      const uint32_t lien =
          FEssai.Lien(cours, TypeGenreRessource::Salle, FEssai.NouvelleSalle(salle));
      TypeSaisiePrecision precision = Precisions().NouvelArticle();
      // Each precision hangs on its own link, so the three rows differ by their room.
      precision.NumeroRelationCoursRessource = lien;
      uint32_t numero = 0;
      FService->CreerSurModele(precision, numero);
      FNumeros.push_back(numero);
    }
    FMatiere = FEssai.NouvelleMatiere("Anglais");
  }

  TXiSaisiePrecision& Precisions() { return FEssai.Table<TXiSaisiePrecision>(); }

  TRef<TServiceSaisiePrecision> FService;
  std::vector<uint32_t> FNumeros;
  uint32_t FMatiere = 0;
};

TEST_F(SaisiePrecision, AnArraySubjectChangeCountsNoSuccess) {
  const TRef<IResultat> resultat =
      FService->ModifierMatiereTableau(FNumeros, FMatiere, OOT_ContinuerSiErreurRetourSucces);
  const TRef<IResultatOperationTableau> detail = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->NombreSucces(), 0);
  EXPECT_FALSE(resultat->EstErreur());
  for (const uint32_t numero : FNumeros)
    EXPECT_EQ(Precisions().Donnees(numero).NumeroMatierePrecisee, FMatiere);
}

TEST_F(SaisiePrecision, AStoppedArrayDeletionDeletesNothing) {
  // The gap is in the middle on purpose: the first row is deleted before the failure and the third
  // is never reached. Finding the first one still there shows that its deletion was undone.
  FService->Supprimer(FNumeros[1]);
  EXPECT_THROW(FService->SupprimerTableau(FNumeros, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Precisions().ArticleExiste(FNumeros[0]));
  EXPECT_TRUE(Precisions().ArticleExiste(FNumeros[2]));
  // Without the stop each element stands by itself.
  const TRef<IResultat> resultat = FService->SupprimerTableau(FNumeros, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{FNumeros[1]});
  EXPECT_FALSE(Precisions().ArticleExiste(FNumeros[0]));
  EXPECT_FALSE(Precisions().ArticleExiste(FNumeros[2]));
}

TEST_F(SaisiePrecision, AMissingRowsSingleChangeIsRefused) {
  FService->Supprimer(FNumeros[2]);
  try {
    FService->ModifierFormePrecision(FNumeros[2], fpClasseAPartager);
    FAIL() << "a missing row must be refused";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Article inexistant");
  }
  // The same change on a live row is accepted, so the refusal above came from the missing row and
  // not from the value.
  FService->ModifierFormePrecision(FNumeros[0], fpClasseAPartager);
  EXPECT_EQ(Precisions().Donnees(FNumeros[0]).FormePrecision, fpClasseAPartager);
}

TEST_F(SaisiePrecision, DeletingAllTakesEveryLiveRow) {
  const TRef<IResultat> resultat = FService->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Interroger<IResultatOperationTableau>(resultat));
  // Here the deletions are counted, 3 for three live rows, unlike the subject change.
  EXPECT_EQ(Interroger<IResultatOperationTableau>(resultat)->NombreSucces(), 3);
  for (const uint32_t numero : FNumeros) EXPECT_FALSE(Precisions().ArticleExiste(numero));
}

}  // namespace
}  // namespace calvane
