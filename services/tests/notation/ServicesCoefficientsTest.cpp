// The general coefficients, coefficient sets and pupils' attachments over a base built in code:
// a predefined period's coefficients live under the first one, the not-entered codes are refused,
// the toggle attaches then detaches, and a set goes with its coefficients and attachments.

#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"
#include "services/notation/ImplServiceMrv_JeuCoefficient.h"
#include "services/notation/ImplServiceMrv_RelationEleveJeuCoefficient.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Starts each test from class 4A with three pupils, a first and a third trimester and one
// user-made period, the services being reached through proxies.
class ServicesCoefficientsTest : public ::testing::Test {
 protected:
  ServicesCoefficientsTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceCoefficientGeneral>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceJeuCoefficient>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEleveJeuCoefficient>(FListe, *FImage.Ruz, base);
    // Hands the base the same list the test's proxies are taken from, so both sides reach the same
    // services.
    TSetupBaseXi::SetServices(base, &FListe);
    FCoefficients = FListe.GetProxyParInterface<IServiceCoefficientGeneral>();
    FJeux = FListe.GetProxyParInterface<IServiceJeuCoefficient>();
    FRattachements = FListe.GetProxyParInterface<IServiceRelationEleveJeuCoefficient>();
    auto& periodes = FEssai.Table<TXiPeriodeNotation>();
    FTrimestre1 = Periode("Trimestre 1", OCPN_Pre_Trimestre1);
    // A separate step after the creation, since it needs the number of the row just written.
    periodes.DefinirPeriodePredefinie(FTrimestre1, PremierTrimestre);
    FTrimestre3 = Periode("Trimestre 3", OCPN_Pre_Trimestre3);
    periodes.DefinirPeriodePredefinie(FTrimestre3, TroisiemeTrimestre);
    // Has a user origin and isn't declared as predefined, so a coefficient given for it stays
    // under its own number.
    FPeriodeEcole = Periode("Stage de juin", OCPN_Utilisateur);
    FClasse = FEssai.NouvelleClasse("4A");
    for (const char* nom : {"DURAND", "MARTIN", "PETIT"}) {
      const uint32_t eleve = FEssai.NouvelEleve(nom);
      FEssai.Membre(eleve, TypeGenreRessource::Classe, FClasse);
      FEleves.push_back(eleve);
    }
  }
  // The base is made to forget FListe before the list is emptied, so it doesn't keep a pointer to
  // a list about to go. The members are then destroyed in reverse order of declaration: the list,
  // the image, then the base.
  ~ServicesCoefficientsTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  uint32_t Periode(const char* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
    auto& periodes = FEssai.Table<TXiPeriodeNotation>();
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.OrigineCreation = AOrigine;
    return periodes.Creer(periode);
  }
  // The class and period are fixed, so two calls give two sets for the same class in the same
  // trimester.
  uint32_t Jeu(const char* ALibelle) {
    uint32_t jeu = 0;
    FJeux->Creer(FClasse, ALibelle, FTrimestre1, jeu);
    return jeu;
  }
  // A refusal by the service leaves here as an exception, which the test of the not-entered codes
  // catches. AJeu at 0 names no set.
  uint32_t Coefficient(uint32_t AMatiere, uint32_t AJeu, uint16_t AValeur, uint32_t APeriode) {
    uint32_t numero = 0;
    FCoefficients->Creer(AMatiere, 0, AJeu, FClasse, AValeur, APeriode, numero);
    return numero;
  }

  // Must stay declared before FImage, whose initialiser dereferences FEssai.FBase.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceCoefficientGeneral> FCoefficients;
  TRef<IServiceJeuCoefficient> FJeux;
  TRef<IServiceRelationEleveJeuCoefficient> FRattachements;
  uint32_t FTrimestre1 = 0, FTrimestre3 = 0, FPeriodeEcole = 0, FClasse = 0;
  // In the order of the names in the constructor, so front() is DURAND.
  std::vector<uint32_t> FEleves;
};

TEST_F(ServicesCoefficientsTest, APredefinedPeriodsCoefficientLivesUnderTheFirstOne) {
  const uint32_t maths = FEssai.NouvelleMatiere("MATHS");
  const auto& table = FEssai.Table<TXiCoefficientGeneral>();
  EXPECT_EQ(table.Donnees(Coefficient(maths, 0, 512, FTrimestre3)).NumeroPeriodeNotation,
            FTrimestre1);
  EXPECT_EQ(table.Donnees(Coefficient(maths, 0, 0, FPeriodeEcole)).NumeroPeriodeNotation,
            FPeriodeEcole)
      << "a coefficient of 0 is a value";
}

TEST_F(ServicesCoefficientsTest, TheNotEnteredCodesAreRefusedAsValues) {
  const uint32_t maths = FEssai.NouvelleMatiere("MATHS");
  // A valid row for the refused changes to aim at, checked again at the end.
  const uint32_t numero = Coefficient(maths, 0, 256, FTrimestre1);
  // The two highest values of a uint16_t, 65534 and 65535.
  for (uint16_t code : {uint16_t{0xFFFE}, uint16_t{0xFFFF}}) {
    // Declared inside the loop so that it starts empty: a creation that throws nothing then fails
    // the comparison instead of passing on the previous message.
    std::string message;
    try {
      Coefficient(maths, 0, code, FPeriodeEcole);
    } catch (EExceptionSerialisable& e) {
      message = e.what();
    }
    EXPECT_EQ(message, "Le Coefficient général a une valeur incorrecte.");
    EXPECT_ANY_THROW(FCoefficients->ModifierValeurCoefficient(numero, code));
  }
  // Two refused creations and two refused changes must leave one row, still at 256.
  EXPECT_EQ(FEssai.Table<TXiCoefficientGeneral>().Donnees(numero).Coefficient, 256);
  EXPECT_EQ(FEssai.Table<TXiCoefficientGeneral>().NombreArticles(), 1U);
}

TEST_F(ServicesCoefficientsTest, TheToggleAttachesThenDetachesAndWithTwoSetsDoesNothing) {
  const uint32_t eleve = FEleves.front();
  auto& rattachements = FEssai.Table<TXiRelationEleveJeuCoefficient>();
  // Without a set, nothing to attach to.
  FRattachements->SwitcherJeuCoefficientEleve(eleve, FTrimestre3);
  EXPECT_EQ(rattachements.NombreArticles(), 0U);
  const uint32_t jeu = Jeu("Européenne");
  // The toggle takes no set number: with one set in the class there is a single candidate.
  FRattachements->SwitcherJeuCoefficientEleve(eleve, FTrimestre1);
  EXPECT_EQ(rattachements.JeuCoefficientDeLEleve(eleve, FTrimestre1), jeu);
  FRattachements->SwitcherJeuCoefficientEleve(eleve, FTrimestre1);
  EXPECT_EQ(rattachements.ChercherRelation(eleve, FTrimestre1), 0U);
  // A second set for the same class and period leaves the toggle without a single candidate; it
  // then writes nothing and throws nothing.
  Jeu("Sportive");
  FRattachements->SwitcherJeuCoefficientEleve(eleve, FTrimestre1);
  EXPECT_EQ(rattachements.NombreArticles(), 0U);
  // This call is given the set's number, and 0 names no existing set, so it throws where the
  // toggle stayed silent.
  EXPECT_THROW(FRattachements->ModifierJeuCoefficientEleve(eleve, 0, FTrimestre1),
               EExceptionArticleInexistant);
}

TEST_F(ServicesCoefficientsTest, ASetGoesWithItsCoefficientsAndAttachments) {
  const uint32_t jeu = Jeu("Européenne");
  const uint32_t autre = Jeu("Sportive");
  FRattachements->ModifierJeuCoefficientTableauEleves(FEleves, jeu, FTrimestre1,
                                                      OOT_AnnulerSiErreur);
  // A new subject at each turn, M0 to M11, gives the set twelve coefficients.
  for (int32_t rang = 0; rang < 12; ++rang)
    Coefficient(FEssai.NouvelleMatiere("M" + std::to_string(rang)), jeu, 256, FTrimestre1);
  const uint32_t garde = Coefficient(FEssai.NouvelleMatiere("AUTRE"), autre, 256, FTrimestre1);
  const uint32_t avant = FEssai.Table<TXiCoefficientGeneral>().NombreArticles() +
                         FEssai.Table<TXiRelationEleveJeuCoefficient>().NombreArticles();
  FJeux->Supprimer(jeu);
  const uint32_t apres = FEssai.Table<TXiCoefficientGeneral>().NombreArticles() +
                         FEssai.Table<TXiRelationEleveJeuCoefficient>().NombreArticles();
  // Twelve coefficients of the set, one of the other set and three attachments make 16 rows before
  // and 1 after, hence 15. The subtraction is unsigned: rows added by mistake would wrap to a huge
  // number and still fail.
  EXPECT_EQ(avant - apres, 15U);
  EXPECT_FALSE(FEssai.Table<TXiJeuCoefficient>().ArticleExiste(jeu));
  // The count doesn't tell which row is left; this shows it is the other set's coefficient.
  EXPECT_TRUE(FEssai.Table<TXiCoefficientGeneral>().ArticleExiste(garde));
}

}  // namespace
}  // namespace calvane
