// The pupils' dated memberships: created on the kind given, changed whole, deleted alone or by
// arrays whose failures come back in the deletion result.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_RelationRessourceEleveMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Checks a service that ties one pupil, between two dates, to a class or to a part of a class. A
// fresh school holding one pupil, class 3A and its part Latin is built for each test; links are
// made through the service, then changed or deleted there. What was stored is read from the table
// behind the service, not asked of the service itself.
class ServiceRelationRessourceEleve : public testing::Test {
 protected:
  ServiceRelationRessourceEleve() {
    FService = TServiceInvocable::CreerService<TServiceRelationRessourceEleveMrv>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  TXiRelationRessourceEleve& Liens() { return FEcole.FEssai.Table<TXiRelationRessourceEleve>(); }
  // Dates the link from kRentree to kFin, 100 days later; the new number comes back through the
  // last argument.
  uint32_t Lien(uint32_t ARessource, TypeGenreRessource AGenre) {
    uint32_t numero = 0;
    FService->CreerAvecDates(ARessource, AGenre, FLea, kRentree, kFin, numero);
    return numero;
  }

  static constexpr TDateTime kRentree = 46000, kFin = 46100;
  // Declared before the pupil, class and part, whose initialisers use it; FPartie needs FClasse in
  // turn.
  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceRelationRessourceEleveMrv> FService;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FClasse = FEcole.FEssai.NouvelleClasse("3A");
  uint32_t FPartie = FEcole.FEssai.NouvellePartie(FClasse, "Latin");
};

TEST_F(ServiceRelationRessourceEleve, AMembershipIsStoredOnTheKindGivenAndChangedWhole) {
  const uint32_t lien = Lien(FPartie, PartieDivision);
  TypeRelationRessourceEleve ligne = Liens().Donnees(lien);
  EXPECT_EQ(ligne.GenreRessource, PartieDivision);
  EXPECT_EQ(ligne.NumeroRessource, FPartie);
  EXPECT_EQ(ligne.NumeroEleve, FLea);
  EXPECT_EQ(ligne.DateDebut, kRentree);
  EXPECT_EQ(ligne.DateFin, kFin);
  const uint32_t ident = ligne.Ident;
  ligne.DateFin = kFin - 10;
  // An Ident chosen by the caller must not reach the row, although the new end date in the same
  // record does.
  ligne.Ident = 4242;
  FService->Modifier(lien, ligne);
  EXPECT_EQ(Liens().Donnees(lien).DateFin, kFin - 10);
  EXPECT_EQ(Liens().Donnees(lien).Ident, ident) << "the stored row keeps its Ident";
  FService->Detruire(lien);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  // A second deletion of the same number raises instead of passing silently.
  EXPECT_THROW(FService->Detruire(lien), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationRessourceEleve, AnArrayDeletionReportsItsFailures) {
  const uint32_t classe = Lien(FClasse, Classe);
  const uint32_t partie = Lien(FPartie, PartieDivision);
  // 4242 is no link here and stands between two real ones, so the loss of the last link shows that
  // deletion goes on after the error.
  const TRef<IResultat> resultat =
      FService->DetruireTableau({classe, 4242, partie}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Liens().ArticleExiste(classe));
  EXPECT_FALSE(Liens().ArticleExiste(partie));
}

}  // namespace
}  // namespace calvane
