// Internship offers keep their places and subject, and leave the internships that answer them
// whole; a trade takes its companies' links with it; a function held by a tutor stays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/entreprises/ServicesEntreprises.h"
#include "services/stages/ServicesStages.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Two companies, an internship type, two subjects and the four services listed in the base.
class ServicesEntreprises : public testing::Test {
 protected:
  // The member initialisers have already run when this body starts, so the companies, the type and
  // the subjects are inserted as plain rows before any service exists. The base receives the list
  // last, once it holds everything created here.
  ServicesEntreprises() {
    EnregistrerServicesEntreprises();
    FOffres = Creer<TServiceOffreDeStage>();
    FFonctions = Creer<TServiceFonctionEntreprise>();
    FMetiers = Creer<TServiceMetier>();
    FLiens = Creer<TServiceRelationEntrepriseMetier>();
    EnregistrerServicesStages();
    // No test calls this service directly, so its reference is dropped.
    Creer<TServiceStage>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  ~ServicesEntreprises() override {
    // The base lets go of the list before the list is emptied, so it never refers to services that
    // are already gone.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  template <class S>
  TRef<S> Creer() {
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  // Runs during member initialisation, so it may only use FEssai, which is built first. Fields
  // other than the name keep what NouvelArticle gives them.
  uint32_t Entreprise(const std::string& ANom) {
    TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = ANom;
    return FEssai.Table<TXiEntreprise>().Creer(entreprise);
  }
  uint32_t Sujet(const std::string& ALibelle) {
    return FEssai.Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, ALibelle});
  }
  // Goes through the service and not the table. Two calls give two separate offers with the same
  // company, type and subject.
  uint32_t Offre() {
    uint32_t offre = 0;
    FOffres->Creer(FGarage, FType, FMecanique, offre);
    return offre;
  }
  TXiOffreDeStage& Offres() { return FEssai.Table<TXiOffreDeStage>(); }

  // Declaration order matters: the image is built on this base, and the initialisers of the row
  // numbers below insert into its tables. Moving FEssai lower would use it before it is
  // constructed.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceOffreDeStage> FOffres;
  TRef<TServiceFonctionEntreprise> FFonctions;
  TRef<TServiceMetier> FMetiers;
  TRef<TServiceRelationEntrepriseMetier> FLiens;
  uint32_t FGarage = Entreprise("Garage");
  uint32_t FBoulangerie = Entreprise("Boulangerie");
  uint32_t FType =
      FEssai.Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
  uint32_t FMecanique = Sujet("Mécanique");
  uint32_t FVente = Sujet("Vente");
};

TEST_F(ServicesEntreprises, ANewOfferHasOnePlaceAndTakesAnyCountAfter) {
  const uint32_t offre = Offre();
  EXPECT_EQ(Offres().Donnees(offre).Nombre, 1);
  EXPECT_TRUE(Offres().Donnees(offre).SujetDetaille.empty());
  // The count is signed and has no lower bound: -3 is stored as given, neither refused nor brought
  // back to 0.
  FOffres->ModifierNombre(offre, -3);
  EXPECT_EQ(Offres().Donnees(offre).Nombre, -3);
}

TEST_F(ServicesEntreprises, AnOfferNamingNoCompanyTypeOrSubjectIsNotCreated) {
  // Each case spoils one reference and keeps the other two valid, so the refusal can only come
  // from that one. Both 0 and a number that no row has, 999, must be refused.
  struct {
    uint32_t Entreprise, Type, Sujet;
  } cas[] = {
      {0, FType, FMecanique}, {FGarage, 0, FMecanique}, {FGarage, FType, 0}, {FGarage, FType, 999}};
  for (const auto& c : cas) {
    uint32_t offre = 0;
    EXPECT_THROW(FOffres->Creer(c.Entreprise, c.Type, c.Sujet, offre), EExceptionArticleInexistant);
  }
  // Counted after the four refusals: a row inserted before its references were checked would show
  // up here.
  EXPECT_EQ(Offres().NombreArticles(), 0u);
}

TEST_F(ServicesEntreprises, AnOfferCarriesItsSubjectToItsInternshipsAndLeavesThemWhenDeleted) {
  // An offer that no internship answers can change subject, but cannot lose it: 0 is refused like
  // an unknown number.
  const uint32_t libre = Offre();
  FOffres->ModifierSujetDeStage(libre, FVente);
  EXPECT_EQ(Offres().Donnees(libre).NumeroSujetDeStage, FVente);
  EXPECT_THROW(FOffres->ModifierSujetDeStage(libre, 0), EExceptionArticleInexistant);

  const uint32_t prise = Offre();
  std::vector<uint32_t> stages;
  // The three internships start with the offer's own first subject, so finding FVente on them
  // later can only come from the change made to the offer. The comment is a marker for fields that
  // must not move.
  for (const char* nom : {"Léa", "Noé", "Inès"}) {
    TypeStage stage;
    stage.NumeroEleve = FEssai.NouvelEleve(nom);
    stage.NumeroOffreDeStage = prise;
    stage.NumeroSujetDeStage = FMecanique;
    stage.Commentaire = nom;
    stages.push_back(FEssai.Table<TXiStage>().Creer(stage));
  }
  // The control: same subject, but no offer. It must keep FMecanique, which shows that the change
  // follows the link to the offer and not the old subject.
  TypeStage autre;
  autre.NumeroEleve = FEssai.NouvelEleve("Tom");
  autre.NumeroSujetDeStage = FMecanique;
  const uint32_t sansOffre = FEssai.Table<TXiStage>().Creer(autre);

  FOffres->ModifierSujetDeStage(prise, FVente);
  EXPECT_EQ(Offres().Donnees(prise).NumeroSujetDeStage, FVente);
  for (const uint32_t stage : stages)
    EXPECT_EQ(FEssai.Table<TXiStage>().Donnees(stage).NumeroSujetDeStage, FVente);
  EXPECT_EQ(FEssai.Table<TXiStage>().Donnees(sansOffre).NumeroSujetDeStage, FMecanique);

  FOffres->Supprimer(prise);
  EXPECT_FALSE(Offres().ArticleExiste(prise));
  // Deleting the offer only resets the link to 0. The subject it passed on stays FVente and does
  // not go back to FMecanique.
  for (const uint32_t stage : stages) {
    const TypeStage& apres = FEssai.Table<TXiStage>().Donnees(stage);
    EXPECT_EQ(apres.NumeroOffreDeStage, 0u);
    EXPECT_EQ(apres.NumeroSujetDeStage, FVente) << "its other fields stay";
    EXPECT_FALSE(apres.Commentaire.empty());
  }
}

TEST_F(ServicesEntreprises, ADeletedTradeTakesTheLinksOfBothCompanies) {
  // lien receives the number of each link in turn and is never checked; only the link that must
  // survive has its own variable, garde.
  uint32_t metier = 0, autre = 0, lien = 0;
  FMetiers->Creer("Mécanicien", metier);
  FMetiers->Creer("Boulanger", autre);
  FLiens->Creer(FGarage, metier, lien);
  FLiens->Creer(FBoulangerie, metier, lien);
  uint32_t garde = 0;
  // The bakery has a link to each trade, so the deletion must choose by trade and not by company:
  // of three links, two go and this one stays.
  FLiens->Creer(FBoulangerie, autre, garde);
  FMetiers->Supprimer(metier);
  auto& liens = FEssai.Table<TXiRelationEntrepriseMetier>();
  EXPECT_FALSE(FEssai.Table<TXiMetier>().ArticleExiste(metier));
  EXPECT_EQ(liens.NombreArticles(), 1u);
  EXPECT_TRUE(liens.ArticleExiste(garde));
  EXPECT_ANY_THROW(FLiens->Creer(FGarage, 0, lien));
  // metier still holds the number of the deleted trade, which must now be refused just as 0 is,
  // without adding a link.
  EXPECT_ANY_THROW(FLiens->Creer(FGarage, metier, lien));
  EXPECT_EQ(liens.NombreArticles(), 1u);
}

TEST_F(ServicesEntreprises, AFunctionHeldByATutorStays) {
  uint32_t fonction = 0;
  FFonctions->Creer("Gérant", fonction);
  // The tutor is written straight into its table, since the fixture creates no service for tutors.
  // What matters is the function number, which puts the function in use.
  TypeMaitreDeStage tuteur = FEssai.Table<TXiMaitreDeStage>().NouvelArticle();
  tuteur.Nom = "Martin";
  tuteur.NumeroEntreprise = FGarage;
  tuteur.NumeroAuthentifiant = FEssai.FCompte;
  tuteur.NumeroAuthentifiantENT = FEssai.FCompte;
  tuteur.NumeroFonctionEntreprise = fonction;
  FEssai.Table<TXiMaitreDeStage>().Creer(tuteur);
  EXPECT_ANY_THROW(FFonctions->Supprimer(fonction));
  // The exception alone would not prove that the row survived, so the table is checked too.
  EXPECT_TRUE(FEssai.Table<TXiFonctionEntreprise>().ArticleExiste(fonction));
}

}  // namespace
}  // namespace calvane
