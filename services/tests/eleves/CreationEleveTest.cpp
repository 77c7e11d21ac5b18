// A new pupil: its trimmed names, a web-space and an ENT account of its own and no CAS one, its
// exam information at "P3"; into a class for good through the memberships service, which, when
// missing, leaves nothing behind; a former pupil of the same identity gives the new pupil its
// history and goes.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Creates pupils through the service in its several forms and checks the pupil row together with
// the rows it brings along: accounts, exam information, contact details and history. Real services
// stand behind those tables, while class memberships go to a recording service. To make a creation
// fail late, a test takes one service out of the list by setting its proxy to null, then compares
// row counts from before and after to prove that nothing stays. Former pupils are matched on name,
// first name and birth date, so the tests share one birth date.
class CreationEleve : public essai::TClassesEssai {
 protected:
  CreationEleve() {
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceEleveHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    // Creation gives each new pupil exam information at the level "P3"; its number is kept so that
    // the test can check which level was used.
    TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    FP3 = FEssai.Table<TXiPalier>().Creer(palier);
    const TRef<essai::TProxyRessourcesEleveEssai> proxy =
        calvane::Creer<essai::TProxyRessourcesEleveEssai>();
    proxy->SetImplementation(FRessources);
    // Filed under the interface's identifier, where the pupils' service will find it; setting null
    // in the same place later takes it away.
    FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, proxy);
  }
  TXiEleve& Eleves() { return FEssai.Table<TXiEleve>(); }
  // A history row of year AAnnee naming the former pupil AAncien.
  uint32_t Historique(uint32_t AAncien, uint32_t AAnnee) {
    auto& historiques = FEssai.Table<TXiHistorique>();
    TypeHistorique ligne = historiques.NouvelArticle();
    // Each row receives an identifier of its own, as one former pupil may have several years of
    // history.
    ligne.Ident = historiques.NouvelIdent();
    ligne.Annee = AAnnee;
    ligne.GenreEleveHistorique = EH_EleveHistorique;
    ligne.NumeroEleve = AAncien;
    // The qualified name calls the base table's Creer, the one that takes a pointer to the row.
    return historiques.TCustomXi::Creer(&ligne);
  }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }

  const TDateTime FNaissance = EncoderDate(2012, 3, 4);
  uint32_t FP3 = 0;
  TRef<essai::TRessourcesEleveEssai> FRessources = calvane::Creer<essai::TRessourcesEleveEssai>();
};

TEST_F(CreationEleve, ANewPupilHasItsOwnAccountsNoCASAndItsExamInformation) {
  uint32_t eleve = 0;
  // Blanks on both sides are trimmed: "  DUPONT " is stored as "DUPONT" and " Léa  " as "Léa".
  FEleves->Creer("  DUPONT ", " Léa  ", FNaissance, eleve);
  ASSERT_TRUE(Eleves().ArticleExiste(eleve));
  const TypeEleve& ligne = Eleves().Donnees(eleve);
  EXPECT_EQ(ligne.Nom, "DUPONT");
  EXPECT_EQ(ligne.Prenom, "Léa");
  EXPECT_EQ(ligne.InfoNaissance.Date, FNaissance);
  // The accounts must exist before their rows are read below, hence ASSERT and not EXPECT.
  ASSERT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant));
  ASSERT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_NE(ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT);
  EXPECT_EQ(Comptes().Donnees(ligne.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(Comptes().Donnees(ligne.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Comptes().Donnees(ligne.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  const auto infos = FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(eleve);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(FEssai.Table<TXiInfosBrevetEleve>().Donnees(infos[0]).NumeroPalier, FP3);
  EXPECT_TRUE(FRessources->Appels.empty()) << "a plain creation puts the pupil in no class";
}

TEST_F(CreationEleve, IntoAClassForGoodOrNothingWithoutTheMembershipsService) {
  uint32_t eleve = 0;
  FEleves->CreerDelegue("DUPONT", "Léa", FNaissance, FClasse, eleve);
  EXPECT_TRUE(Eleves().Donnees(eleve).EstDelegue);
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Operation, "Classe");
  EXPECT_EQ(FRessources->Appels[0].Ressource, FClasse);
  // 0 to DateInfinie means a membership without limits, and it is not partial, unlike the one
  // asked for at the change of school year.
  EXPECT_EQ(FRessources->Appels[0].Debut, 0);
  EXPECT_EQ(FRessources->Appels[0].Fin, DateInfinie);
  EXPECT_FALSE(FRessources->Appels[0].Partiel);
  EXPECT_THROW(FEleves->CreerDelegue("MARTIN", "Paul", FNaissance, 0, eleve),
               EExceptionArticleInexistant)
      << "a delegate needs a class";
  // A class number other than 0 must name a class, even for a pupil who is no delegate.
  EXPECT_THROW(FEleves->CreerDansClasse("MARTIN", "Paul", FNaissance, 4242, eleve),
               EExceptionArticleInexistant);

  // The class exists, so the failure now comes from the memberships service, needed once the pupil
  // is to be put in the class.
  FListe.SetProxy(IServiceGestionRessourcesDeleve::IID, nullptr);
  // Counted after the earlier creations of this test, so equal counts afterwards mean the failed
  // call left nothing.
  const size_t eleves = Eleves().NombreArticles();
  const size_t comptes = Comptes().NombreArticles();
  EXPECT_ANY_THROW(FEleves->CreerDansClasse("MARTIN", "Paul", FNaissance, FClasse, eleve));
  EXPECT_EQ(Eleves().NombreArticles(), eleves);
  EXPECT_EQ(Comptes().NombreArticles(), comptes) << "the new accounts go with the pupil";
}

TEST_F(CreationEleve, AFormerPupilOfTheSameIdentityGivesItsHistoryAndGoes) {
  auto& anciens = FEssai.Table<TXiEleveHistorique>();
  const uint32_t ancien = anciens.Creer(TypeEleveHistorique{0, "DUPONT", "Léa", FNaissance, ""});
  // Same names, born one day later: this former pupil must not be taken for the new one.
  const uint32_t autre = anciens.Creer(TypeEleveHistorique{0, "DUPONT", "Léa", FNaissance + 1, ""});
  // Two years of history, to show that all the rows move and not just the first.
  const std::vector<uint32_t> lignes = {Historique(ancien, 2023), Historique(ancien, 2024)};
  const uint32_t ligneAutre = Historique(autre, 2024);

  uint32_t eleve = 0;
  FEleves->Creer("DUPONT", "Léa", FNaissance, eleve);
  ASSERT_TRUE(Eleves().ArticleExiste(eleve));
  EXPECT_FALSE(anciens.ArticleExiste(ancien));
  auto& historiques = FEssai.Table<TXiHistorique>();
  for (const uint32_t ligne : lignes) {
    // The history rows keep their numbers: they are relabelled from former pupil to pupil and
    // pointed at the new number, not written again.
    ASSERT_TRUE(historiques.ArticleExiste(ligne));
    EXPECT_EQ(historiques.Donnees(ligne).GenreEleveHistorique, EH_Eleve);
    EXPECT_EQ(historiques.Donnees(ligne).NumeroEleve, eleve);
  }
  // Another birthday is another former pupil.
  EXPECT_TRUE(anciens.ArticleExiste(autre));
  // The row of the other former pupil keeps both its kind and its number.
  EXPECT_EQ(historiques.Donnees(ligneAutre).GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_EQ(historiques.Donnees(ligneAutre).NumeroEleve, autre);
}

TEST_F(CreationEleve, AFormerPupilWhoseHistoryCannotMoveRefusesTheCreationWhole) {
  auto& anciens = FEssai.Table<TXiEleveHistorique>();
  const uint32_t ancien = anciens.Creer(TypeEleveHistorique{0, "DUPONT", "Léa", FNaissance, ""});
  const uint32_t ligne = Historique(ancien, 2024);
  // Without the history service the former pupil's rows cannot be passed on, and the creation
  // depends on that step.
  FListe.SetProxy(IServiceHistorique::IID, nullptr);
  const size_t eleves = Eleves().NombreArticles();
  const size_t comptes = Comptes().NombreArticles();
  uint32_t eleve = 0;
  EXPECT_ANY_THROW(FEleves->Creer("DUPONT", "Léa", FNaissance, eleve));
  EXPECT_EQ(Eleves().NombreArticles(), eleves);
  EXPECT_EQ(Comptes().NombreArticles(), comptes);
  // The former pupil would otherwise have been deleted; he must remain, with his history still
  // naming him.
  EXPECT_TRUE(anciens.ArticleExiste(ancien));
  EXPECT_EQ(FEssai.Table<TXiHistorique>().Donnees(ligne).NumeroEleve, ancien);
}

TEST_F(CreationEleve, FromAWholeRowWithItsOwnAccountsAndContactDetails) {
  TypeEleve modele = Eleves().NouvelArticle();
  modele.Nom = "DUPONT";
  modele.Prenom = "Léa";
  modele.Prenom2 = "Marie";
  modele.NumeroNational = "123456789AB";
  modele.InfoNaissance.Date = FNaissance;
  modele.NumeroAuthentifiant = 4242;  // whatever the caller says, the new pupil's accounts hold
  TypeCoordonnees coordonnees = FEssai.Table<TXiCoordonnees>().NouvelArticle();
  coordonnees.Adresse1 = "1 rue Haute";
  uint32_t eleve = 0;
  // The model is also an output: the service writes into it the account and contact numbers that
  // were really stored.
  FEleves->CreerSurModeleAvecCoordonnees(modele, coordonnees, eleve);

  ASSERT_TRUE(Eleves().ArticleExiste(eleve));
  const TypeEleve& ligne = Eleves().Donnees(eleve);
  EXPECT_EQ(ligne.Prenom2, "Marie");
  EXPECT_EQ(ligne.NumeroNational, "123456789AB");
  // The 4242 put in by the caller has been replaced by the number of the new account.
  EXPECT_EQ(modele.NumeroAuthentifiant, ligne.NumeroAuthentifiant);
  ASSERT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_EQ(Comptes().Donnees(ligne.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(Comptes().Donnees(ligne.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  ASSERT_NE(ligne.NumeroCoordonnees, 0u);
  EXPECT_EQ(ligne.NumeroCoordonnees, modele.NumeroCoordonnees);
  EXPECT_EQ(FEssai.Table<TXiCoordonnees>().Donnees(ligne.NumeroCoordonnees).Adresse1,
            "1 rue Haute");
  // The exam information comes with this form of creation too, as with the plain one.
  EXPECT_EQ(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(eleve).size(), 1u);

  // A refused creation leaves no pupil, account nor contact row.
  const size_t eleves = Eleves().NombreArticles();
  const size_t comptes = Comptes().NombreArticles();
  const size_t lignes = FEssai.Table<TXiCoordonnees>().NombreArticles();
  // A former pupil with history under the next identity forces the creation to move that history,
  // which fails once the service below is gone.
  Historique(FEssai.Table<TXiEleveHistorique>().Creer(
                 TypeEleveHistorique{0, "MARTIN", "Paul", FNaissance, ""}),
             2024);
  FListe.SetProxy(IServiceHistorique::IID, nullptr);
  // The same model serves again, still holding the first pupil's numbers; only the names change.
  modele.Nom = "MARTIN";
  modele.Prenom = "Paul";
  // A value other than 0 shows that the refused creation resets the number: left untouched, it
  // would still be 77.
  uint32_t refuse = 77;
  EXPECT_ANY_THROW(FEleves->CreerSurModeleAvecCoordonnees(modele, coordonnees, refuse));
  EXPECT_EQ(refuse, 0u);
  EXPECT_EQ(Eleves().NombreArticles(), eleves);
  EXPECT_EQ(Comptes().NombreArticles(), comptes);
  EXPECT_EQ(FEssai.Table<TXiCoordonnees>().NombreArticles(), lignes);
}

}  // namespace
}  // namespace calvane
