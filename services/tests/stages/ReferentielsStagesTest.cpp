// A deleted internship subject takes its offers and internships; a deleted kind takes its
// sessions and offers, and the kinds supplied with the product stay.

#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/entreprises/ServicesEntreprises.h"
#include "services/stages/ServicesStages.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// A company, a kind with one session, a subject with one offer; two internships on that subject.
class ReferentielsStages : public testing::Test {
 protected:
  // The services come first, then the base is given their list, and only then are rows made,
  // because the calls through FTypes, FSujets and FOffres below already work on that base. The
  // company, the session and the internships are written straight into their tables; the kind, the
  // subjects and the offer go through their services, which hand the new number back in the last
  // argument.
  ReferentielsStages() {
    EnregistrerServicesEntreprises();
    EnregistrerServicesStages();
    FOffres = Creer<TServiceOffreDeStage>();
    Creer<TServiceStage>();
    Creer<TServiceSuiviStage>();
    Creer<TServiceSessionDeStage>();
    FSujets = Creer<TServiceSujetDeStage>();
    FTypes = Creer<TServiceTypeDeStage>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    TypeEntreprise entreprise = FEssai.Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = "Garage";
    FGarage = FEssai.Table<TXiEntreprise>().Creer(entreprise);
    FTypes->Creer("Découverte", FType);
    TypeSessionDeStage session;
    session.Libelle = "Mars";
    session.NumeroTypeDeStage = FType;
    FSession = FEssai.Table<TXiSessionDeStage>().Creer(session);
    FSujets->Creer("Mécanique", FSujet);
    FSujets->Creer("Carrosserie", FAutreSujet);
    FOffres->Creer(FGarage, FType, FSujet, FOffre);
    // Two pupils share one subject and one session, so a deletion has to take several internships
    // and not just the first one it meets.
    for (const char* nom : {"Léa", "Noé"}) {
      TypeStage stage = FEssai.Table<TXiStage>().NouvelArticle();
      stage.NumeroEleve = FEssai.NouvelEleve(nom);
      stage.NumeroSujetDeStage = FSujet;
      stage.NumeroSessionDeStage = FSession;
      FEssai.Table<TXiStage>().Creer(stage);
    }
  }
  ~ReferentielsStages() override {
    // The base must let go of the list before the list is emptied, since it was given the address
    // of a member of this fixture.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  template <class S>
  TRef<S> Creer() {
    return TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built from FEssai's base, so it has to stay declared after FEssai: members are initialised in
  // the order of their declaration.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceOffreDeStage> FOffres;
  TRef<TServiceSujetDeStage> FSujets;
  TRef<TServiceTypeDeStage> FTypes;
  uint32_t FGarage = 0, FType = 0, FSession = 0, FSujet = 0, FAutreSujet = 0, FOffre = 0;
};

TEST_F(ReferentielsStages, ADeletedSubjectTakesItsOffersAndInternshipsOnly) {
  // A third internship on the other subject but in the same session: if the deletion picked its
  // internships by session, this one would go too.
  TypeStage autre = FEssai.Table<TXiStage>().NouvelArticle();
  autre.NumeroEleve = FEssai.NouvelEleve("Zoé");
  autre.NumeroSujetDeStage = FAutreSujet;
  autre.NumeroSessionDeStage = FSession;
  const uint32_t garde = FEssai.Table<TXiStage>().Creer(autre);
  FSujets->Supprimer(FSujet);
  EXPECT_FALSE(FEssai.Table<TXiSujetDeStage>().ArticleExiste(FSujet));
  EXPECT_FALSE(FEssai.Table<TXiOffreDeStage>().ArticleExiste(FOffre));
  // Three internships existed, for Léa, Noé and Zoé; the first two were on the deleted subject.
  EXPECT_EQ(FEssai.Table<TXiStage>().NombreArticles(), 1u);
  EXPECT_TRUE(FEssai.Table<TXiStage>().ArticleExiste(garde));
  // A number already deleted and the number 0 are refused in the same way, so a repeated deletion
  // is an error and not a silent success.
  EXPECT_THROW(FSujets->Supprimer(FSujet), EExceptionArticleInexistant);
  EXPECT_THROW(FSujets->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ReferentielsStages, ADeletedKindTakesItsSessionsAndOffers) {
  FTypes->Supprimer(FType);
  EXPECT_FALSE(FEssai.Table<TXiTypeDeStage>().ArticleExiste(FType));
  EXPECT_FALSE(FEssai.Table<TXiSessionDeStage>().ArticleExiste(FSession));
  EXPECT_FALSE(FEssai.Table<TXiOffreDeStage>().ArticleExiste(FOffre));
  // The internships of that session belonged to no other: they went with it.
  EXPECT_EQ(FEssai.Table<TXiStage>().NombreArticles(), 0u);
}

TEST_F(ReferentielsStages, AKindSuppliedWithTheProductIsNotDeleted) {
  auto& types = FEssai.Table<TXiTypeDeStage>();
  const uint32_t fourni = types.Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, "En entreprise"});
  // The row carries a supplied origin and is also entered among the table's initial kinds; the
  // test sets both and does not tell which of the two blocks the deletion.
  types.AjouterTypeInitial(fourni);
  EXPECT_ANY_THROW(FTypes->Supprimer(fourni));
  EXPECT_TRUE(types.ArticleExiste(fourni));
  // An ordinary kind stays open to changes after the refusal.
  FTypes->ModifierLibelle(FType, "Observation");
  EXPECT_EQ(types.Donnees(FType).Libelle, "Observation");
}

}  // namespace
}  // namespace calvane
