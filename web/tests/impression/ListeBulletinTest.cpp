/*
 * Checks how the body of a report card is built and measured: which services are listed, how tall
 * their rows are, how many pages they take and which appraisals they show. The fixture prepares
 * one pupil's term in a test base, and each test builds a list from it, blank or filled. The list
 * is also a cursor over its services, so height and appraisal questions concern the service it
 * currently stands on, and AvancerVertical moves to the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/ListeBulletin.h"

namespace calvane {
namespace {

// Martin's blank first-term card of 3A: maths with its two sub-subjects, and French.
class ListeBulletinTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Prepares the base before FInfos is initialised from it: the term, the French service, the card
  // template of the class and the settings of each service come first.
  ListeBulletinTest() : FJournal(std::make_shared<essai::TypeJournal>()), FCanvas(FJournal) {
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(NotationParDefaut, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    // ReglagesClasse gives the number of the row linking the class to the term; that row is then
    // read, given the template and written back.
    TypeRelationPeriodeNotationClasse relation = relations.Donnees(ReglagesClasse(F3A, T(0), N(1)));
    relation.NumeroBulletin = FBulletinStandard;
    relations.Modifier(relations.ChercherParClasseEtPeriode(F3A, T(0)), relation);
    for (uint32_t service : {FServiceT, FServiceA, FServiceB, FFrancais3A})
      Reglages(service, T(0), true);
    TypeService maths = Table<TXiService>().Donnees(FServiceT);
    // Makes maths three elements high, the subject and its two sub-subjects, which the tests on
    // heights and cuts rely on.
    maths.AfficherSousMatiere = true;
    Table<TXiService>().Modifier(FServiceT, maths);
    auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
    // Set 0 is emptied so that a filled card keeps no service on the strength of an option alone;
    // the appraisal test puts one option back.
    impression.SetOptionsImpressionServiceBulletin(0, {});
    impression.SetOptionsImpressionServiceBulletin(1, kToutesOptionsBulletin);
    FInfos.Init(*FBase, FEleve3A, F3A, NotationParDefaut, T(0), 0, 0);
    FBloc.Reset(FCanvas, {0, 0, 4000, 6000});
  }
  // ConstruireAffichage must run before the list is questioned. The list goes on reading FOptions
  // afterwards: a test changes an option on a built list and sees the effect.
  std::unique_ptr<TListeBulletin> Liste(bool AVierge) {
    auto liste = std::make_unique<TListeBulletin>(*FBase, FInfos, impBulletinEleve, AVierge,
                                                  FOptions, false, false);
    liste->ConstruireAffichage();
    return liste;
  }
  // The converter takes centimetres, so 20 mm goes in as 2.
  int32_t Pixels(Extended AMillimetres) {
    return ConvertisseurUnites().CentimetresEnPixelsY(AMillimetres / 10);
  }

  uint32_t FFrancais3A = 0;
  TOptionsBulletin FOptions{0};
  TypeInfosImpression FInfos;
  std::shared_ptr<essai::TypeJournal> FJournal;
  essai::TCanvasEssai FCanvas;
  TBlocImpression FBloc;
};

// A filled card with no grade, appraisal or option to keep its services is marked empty, yet still
// holds its closing element. The blank card lists the services regardless: French, maths and the
// close.
TEST_F(ListeBulletinTest, ACardWithoutServiceHasOnlyItsClosingElement) {
  auto liste = Liste(false);
  EXPECT_TRUE(liste->FBulletinVide) << "no appraisal, no option keeps the services";
  ASSERT_EQ(liste->FListeServices.Nombre(), 1);
  EXPECT_TRUE(liste->GetListeService()->FEstTotal);
  auto vierge = Liste(true);
  EXPECT_FALSE(vierge->FBulletinVide);
  EXPECT_EQ(vierge->FListeServices.Nombre(), 3);
  // French sorts first.
  const auto& francais = static_cast<TListeService&>(vierge->FListeServices.Liste(0));
  const auto& maths = static_cast<TListeService&>(vierge->FListeServices.Liste(1));
  EXPECT_EQ(francais.FNombreElementsVertical, 1);
  EXPECT_EQ(maths.FNombreElementsVertical, 3) << "the subject and its two sub-subjects";
  EXPECT_TRUE(static_cast<TListeService&>(vierge->FListeServices.Liste(2)).FEstTotal);
}

TEST_F(ListeBulletinTest, RowsTakeTheMaximumWhenTheCardFitsAndThreeTextRowsFitInOne) {
  // Set before the list is built, so that the whole layout is computed with this large font.
  FOptions.FPolice = TPoliceImpression("Arial", 200, 50);
  auto liste = Liste(true);
  liste->CalculerHauteurCelluleBase(FBloc, 0, 0, 0);
  EXPECT_EQ(liste->FHauteurCelluleEnPixels, Pixels(20));
  EXPECT_EQ(liste->NombrePagesPourHauteurCellule(0, 6000, 6000, 20), 1);
  const int32_t hauteur = Pixels(20);
  // The wished size is divided by 10 to bring it to the unit of the computed size; 200 stands for
  // 20 points.
  EXPECT_LT(liste->FTaillePoliceStandardEnPixels, FOptions.FPolice.TailleSouhaiteeEnPixels() / 10)
      << "the 20-point font shrinks";
  EXPECT_LE(3 * liste->GetHauteurLigne(), hauteur);
}

// The same services are measured on a 30 mm page with rows of 6 then 20 mm, and the taller rows
// must need more pages.
TEST_F(ListeBulletinTest, PagesGrowWithTheRowHeight) {
  auto liste = Liste(true);
  // Room for about two 12 mm services a page.
  const int32_t page = Pixels(30);
  const int32_t basses = liste->NombrePagesPourHauteurCellule(0, page, page, 6);
  const int32_t hautes = liste->NombrePagesPourHauteurCellule(0, page, page, 20);
  EXPECT_LT(basses, hautes);
  // Counting pages walks the list to its end, so without a restart the real printing would find
  // nothing left.
  EXPECT_FALSE(liste->EstEpuiseVertical()) << "the walk restarts after the simulation";
}

TEST_F(ListeBulletinTest, AShortServiceTakesTheBaseHeight) {
  auto liste = Liste(true);
  liste->SetHauteurCelluleEnPixels(Pixels(20));
  const TListeService* francais = liste->GetListeService();
  ASSERT_NE(francais, nullptr);
  ASSERT_FALSE(francais->FEstTotal);
  EXPECT_EQ(francais->FNombreElementsVertical, 1);
  // French comes first and has a single element, so its height is exactly the base row.
  EXPECT_EQ(liste->HauteurServiceCourant(FBloc, 6000), Pixels(20));
}

TEST_F(ListeBulletinTest, AServiceIsCutOnlyWhenItMayBe) {
  auto liste = Liste(true);
  // A one-pixel base row keeps the minimum height from deciding the result, and the step that
  // follows goes past French to maths.
  liste->SetHauteurCelluleEnPixels(1);
  liste->AvancerVertical();
  ASSERT_EQ(liste->GetListeService()->FNombreElementsVertical, 3);
  const int32_t entier = liste->HauteurServiceCourant(FBloc, 6000);
  // Room left under the current line for the subject rows only.
  FBloc.FPosLigneRef = FBloc.FTaille.cy - entier + 1;
  EXPECT_EQ(liste->HauteurServiceCourant(FBloc, 6000), entier) << "moves whole to the next page";
  // The remaining room hasn't changed, but the service may now be cut, so the height falls to what
  // fits.
  FOptions.FSsServiceSecable = true;
  const int32_t coupe = liste->HauteurServiceCourant(FBloc, 6000);
  EXPECT_LT(coupe, entier);
  EXPECT_LE(coupe, FBloc.FTaille.cy - FBloc.FPosLigneRef);
}

TEST_F(ListeBulletinTest, AppraisalsOfTheSubjectAndNotOfItsSubServices) {
  // An appraisal is found by pupil, class, service, term and rank together, so the lambda fills
  // them all.
  const auto appreciation = [this](uint32_t AService, uint32_t ARang, const char* ATexte) {
    TypeAppreciation ligne = Table<TXiAppreciation>().NouvelArticle();
    ligne.NumeroEleve = FEleve3A;
    ligne.NumeroClasse = F3A;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = T(0);
    ligne.Rang = ARang;
    ligne.Intitule = ATexte;
    Table<TXiAppreciation>().Creer(ligne);
  };
  appreciation(FServiceT, 1, "Bon trimestre");
  appreciation(FServiceA, 1, "Calcul sûr");
  TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
  // Two appraisals a service make rank 2 a valid question, whose answer is empty because only rank
  // 1 was written.
  modele.NombreAppreciations = 2;
  Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
  // Lets a service without assignments stay on the card. French still drops out, as it has no
  // appraisal either.
  impression.SetOptionsImpressionServiceBulletin(0, {OISB_SansDevoir});
  auto liste = Liste(false);
  ASSERT_EQ(liste->FListeServices.Nombre(), 2) << "maths, kept by its appraisal, and the close";
  ASSERT_EQ(liste->GetListeService()->FNombreElementsVertical, 3);
  EXPECT_EQ(liste->GetAppreciationCourante(1, 0), "Bon trimestre");
  EXPECT_EQ(liste->GetAppreciationCourante(2, 0), "");
  // The second argument picks the line inside the service: 0 is the subject, 1 its first
  // sub-subject. The text stored for FServiceA is therefore not shown.
  EXPECT_EQ(liste->GetAppreciationCourante(1, 1), "") << "appraisals go by subject";
  auto vierge = Liste(true);
  // French sorts first, so one step is needed to reach maths; its stored appraisal must stay off a
  // blank card.
  vierge->AvancerVertical();
  EXPECT_EQ(vierge->GetAppreciationCourante(1, 0), "");
}

}  // namespace
}  // namespace calvane
