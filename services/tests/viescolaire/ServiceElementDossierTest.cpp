// The elements of a pupil's school-life file: publishing one publishes its file, withdrawing
// the last published one withdraws it, and an array of deletions stops at a missing element
// unless told to go on.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"

namespace calvane {
namespace {

class ServiceElementDossier : public ::testing::Test {
 protected:
  ServiceElementDossier() {
    FService = TServiceInvocable::CreerService<TServiceElementDossier>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    auto& objets = FEcole.FEssai.Table<TXiObjetDossier>();
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Comportement";
    TypeDossier dossier = Dossiers().NouvelArticle();
    dossier.NumeroEleve = FEcole.Eleve("Léa");
    dossier.NumeroObjetDossier = objets.Creer(objet);
    FDossier = Dossiers().Creer(dossier);
    for (uint32_t i = 0; i < 2; ++i) {
      TypeElementDossier ligne = Elements().NouvelArticle();
      ligne.NumeroDossier = FDossier;
      ligne.GenreElement = GE_Absence;
      const uint32_t place = FEcole.Place(6, essai::Lundi, 1 + i);
      ligne.NumeroElement = FEcole.Absence(dossier.NumeroEleve, place, place, FEcole.FMaladie);
      FService->CreerSurModele(ligne, FElements[i]);
    }
  }
  TXiDossier& Dossiers() { return FEcole.FEssai.Table<TXiDossier>(); }
  TXiElementDossier& Elements() { return FEcole.FEssai.Table<TXiElementDossier>(); }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceElementDossier> FService;
  uint32_t FDossier = 0;
  uint32_t FElements[2] = {};
};

TEST_F(ServiceElementDossier, TheFileIsPublishedWhileOneOfItsElementsIs) {
  struct Cas {
    int Element;
    bool Publie;
    bool DossierAttendu;
  };
  // Publish both, withdraw one (the file stays), withdraw the last (the file goes).
  const Cas cas[] = {{0, true, true}, {1, true, true}, {0, false, true}, {1, false, false}};
  for (const Cas& c : cas) {
    FService->ModifierPublicationWeb(FElements[c.Element], c.Publie);
    EXPECT_EQ(Elements().Donnees(FElements[c.Element]).PublicationWeb, c.Publie);
    EXPECT_EQ(Dossiers().Donnees(FDossier).PublicationWeb, c.DossierAttendu)
        << "element " << c.Element << (c.Publie ? " published" : " withdrawn");
  }
  EXPECT_THROW(FService->ModifierPublicationWeb(999, true), EExceptionArticleInexistant);
}

// The array opens no transaction of its own: the deleting caller's transaction undoes it.
TEST_F(ServiceElementDossier, AnArrayStopsAtAMissingElementOrGoesOnWhenAsked) {
  EXPECT_ANY_THROW(
      FService->SupprimerTableau({FElements[0], 999, FElements[1]}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(Elements().ArticleExiste(FElements[0]));
  EXPECT_TRUE(Elements().ArticleExiste(FElements[1]));
  FService->SupprimerTableau({FElements[0], 999, FElements[1]}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Elements().NombreArticles(), 0u);
  EXPECT_TRUE(Dossiers().ArticleExiste(FDossier));
}

}  // namespace
}  // namespace calvane
