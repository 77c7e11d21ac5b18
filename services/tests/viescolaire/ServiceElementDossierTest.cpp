// The elements of a pupil's school-life file: publishing one publishes its file, withdrawing
// the last published one withdraws it, and an array of deletions stops at a missing element
// unless told to go on.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/interfaces/viescolaire/ServiceElementDossier.h"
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

// A peer's element made from a model reaches the table only with a kind of the enumeration: a
// byte past it, which would name no table of events, is refused as a malformed call before the
// service, and nothing is made. Its Boolean may be any byte and reads as true.
TEST_F(ServiceElementDossier, APeersModelOfAnUnknownKindIsRefusedBeforeTheService) {
  EnregistrerServiceElementDossier();
  const uint32_t absence = Elements().Donnees(FElements[0]).NumeroElement;
  const auto appel = [&](uint8_t AGenre) {
    TOctets octets;
    const auto ajouter = [&octets](auto AValeur) {
      const auto* debut = reinterpret_cast<const uint8_t*>(&AValeur);
      octets.insert(octets.end(), debut, debut + sizeof AValeur);
    };
    ajouter(uint32_t{0});  // Ident, given by the table
    ajouter(FDossier);
    ajouter(AGenre);
    ajouter(absence);
    ajouter(uint8_t{0x5F});  // PublicationWeb
    return FEcole.FListe.InvoquerViaProxy(IServiceElementDossier::IID, 3, nullptr,
                                          std::move(octets), {});
  };
  struct Cas {
    uint8_t Genre;
    bool Refuse;
  };
  for (const Cas& c :
       {Cas{0xFF, true}, Cas{GE_PassageInfirmerie + 1, true}, Cas{GE_Absence, false}}) {
    const uint32_t avant = Elements().NombreArticles();
    try {
      appel(c.Genre);
      EXPECT_FALSE(c.Refuse) << int{c.Genre};
      ASSERT_EQ(Elements().NombreArticles(), avant + 1);
      const uint32_t cree = Elements().ListeNumeros().Items().back();
      EXPECT_EQ(Elements().Donnees(cree).GenreElement, GE_Absence);
      EXPECT_TRUE(Elements().Donnees(cree).PublicationWeb);
    } catch (const Exception& e) {
      EXPECT_TRUE(c.Refuse) << int{c.Genre} << ": " << e.Message();
      EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
      EXPECT_EQ(Elements().NombreArticles(), avant);
    }
  }
}

}  // namespace
}  // namespace calvane
