/*
 * Runs the table verifier over two small linked tables, classes and pupils, rebuilt for each test
 * with one sound pupil and two damaged ones. The work has two phases: the reference checks can
 * fill a list of faulty article numbers, and the specific checks take such a list as the articles
 * to leave out. The options object carries the flags in and the stop flag out, so it is shared by
 * the phases of one run. Corrections change the tables themselves, which is why the tests look at
 * the articles as well as at the exact report text.
 */
#include <gtest/gtest.h>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/basestockee/VerificateurTable.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

// Pupils whose name is empty are faulty; the correction names them "?".
class TVerifNom : public TVerificationArticle {
 public:
  const char* NomClasse() const override { return "TVerifNom"; }
  void Tester(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    // The cast is unchecked, so this verification may only be added to a verifier whose table is a
    // TXiEleveStocke.
    auto* eleves = static_cast<essai::TXiEleveStocke*>(XiObj());
    // Null means the article is sound. AErreur is written on both branches, so an error from an
    // earlier article cannot linger.
    AErreur = eleves->Donnees(ANumero).Nom.empty() ? Creer<TErreur>("nom vide") : nullptr;
  }
  void Corriger(uint32_t ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    auto* eleves = static_cast<essai::TXiEleveStocke*>(XiObj());
    // Works on a copy and changes only the name, so the other fields, a wrong class number
    // included, go back as they were.
    TypeEleveStocke eleve = eleves->Donnees(ANumero);
    eleve.Nom = "?";
    AErreur = ModificationArticle(ANumero, &eleve);
  }
};

// Fails until it has been corrected twice.
class TVerifCompteur : public TVerificationTable {
 public:
  const char* NomClasse() const override { return "TVerifCompteur"; }
  void Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    // Fails with Corrections at 0 and 1 and passes at 2.
    AErreur = Corrections < 2 ? Creer<TErreur>("compteur") : nullptr;
  }
  void Corriger(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    ++Corrections;
    // The error set here does not mean that the correction failed: its text is what the report
    // shows as the correction's outcome.
    AErreur = Creer<TErreur>("corrigé");
  }
  int32_t Corrections = 0;
};

// CorrigerUnitaire receives only a verifier type, not an object, so the verifications and
// correctors must be added by the type itself, in Initialiser. The inherited constructors let it
// be built like its base.
class TVerificateurEleves : public TVerificateurTable {
 public:
  using TVerificateurTable::TVerificateurTable;
  const char* NomClasse() const override { return "TVerificateurEleves"; }
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(std::make_unique<TVerifNom>());
    // Class number 0 counts as no reference, so writing it mends a pupil whose class does not
    // exist.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroClasse", 0));
  }
};

// The pupils take numbers 1, 2 and 3 in the order of creation, and the expected reports rely on
// it: FBon is 1, FMauvais1 is 2 and FMauvais2 is 3.
class VerificateurTable : public testing::Test {
 protected:
  void SetUp() override {
    FEleves->DeclarerReferencements();
    F6e = FClasses->Creer(TypeClasseStockee{0, "6e"});
    FBon = FEleves->Creer(TypeEleveStocke{0, "Zoé", F6e});
    // F6e is the only class, so 40 and 41 point at nothing. The second pupil also lacks a name and
    // so fails both the reference check and TVerifNom.
    FMauvais1 = Forcer(TypeEleveStocke{0, "Léa", 40});
    FMauvais2 = Forcer(TypeEleveStocke{0, "", 41});
  }
  // The debug flag outlives the fixture, so it is cleared here even when the test that set it
  // stops at a failed assertion.
  void TearDown() override { OptionsLibrairies().debug = false; }
  // An article made without the table's checks, as a damaged file may hold.
  uint32_t Forcer(TypeEleveStocke AEleve) {
    // The identifier is set by hand because the qualified call below goes straight to the
    // TXiCourant version of Creer. AEleve is a copy, so the caller's value is untouched.
    AEleve.Ident = FEleves->NouvelIdent();
    return FEleves->TXiCourant::Creer(&AEleve);
  }
  std::string Entete() const {
    return std::string(27, '-') + "\r\nTABLE TXiEleve\r\n" + std::string(27, '-') + "\r\n";
  }

  std::unique_ptr<essai::TXiClasseStockee> FClasses = CreerPossede<essai::TXiClasseStockee>();
  // Holds a reference to the classes, so it must stay declared after them: members are destroyed
  // in reverse order and the pupils go first.
  std::unique_ptr<essai::TXiEleveStocke> FEleves = CreerPossede<essai::TXiEleveStocke>(*FClasses);
  uint32_t F6e = 0, FBon = 0, FMauvais1 = 0, FMauvais2 = 0;
};

TEST_F(VerificateurTable, ReferencesAreReportedEvenWithOptionsZero) {
  TVerificateurTable verificateur(FEleves.get(), true);
  TArticlesEnErreur enErreur;
  auto options = CreerOptionsVerification(0);
  const TRef<IErreur> erreur = verificateur.VerifierReferencements(options.get(), &enErreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), Entete() + "Article numéro 2 : \r\nArticle numéro 3 : \r\n");
  EXPECT_EQ(enErreur["TXiEleve"], (std::vector<uint32_t>{2, 3}));
  EXPECT_FALSE(options->GetArret());
  EXPECT_EQ(verificateur.VerifierSpecifiques(options.get(), {}), nullptr);
  // The map already has its TXiEleve entry from the first call, and giving it again raises. A new
  // run needs a new map or null.
  EXPECT_THROW(verificateur.VerifierReferencements(options.get(), &enErreur), EListError);
}

TEST_F(VerificateurTable, StopAtFirstErrorReportsOneArticleAndSetsTheFlag) {
  TVerificateurTable verificateur(FEleves.get(), true);
  auto options = CreerOptionsVerification(kVerifArretPremiereErreur | kVerifCorriger);
  // This corrector would delete the pupil if it ran. The stop flag wins over kVerifCorriger, so
  // article 2 is reported and kept, and article 3 is not reached.
  verificateur.DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClasse"));
  const TRef<IErreur> erreur = verificateur.VerifierReferencements(options.get(), nullptr);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), Entete() + "Article numéro 2 : \r\n");
  EXPECT_TRUE(options->GetArret());
  EXPECT_TRUE(FEleves->ArticleExiste(FMauvais1));  // stopped before correcting
}

TEST_F(VerificateurTable, CorrectorsMendTheReferencesAndSayWhatTheyDid) {
  OptionsLibrairies().debug = true;
  TVerificateurTable verificateur(FEleves.get(), true);
  verificateur.DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroClasse", 0));
  // Accepted when declared, but it deletes nobody and leaves no trace in the report.
  verificateur.DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("Nom"));  // not Cardinal
  // A field takes one corrector: a second one for NumeroClasse is refused even though it is of
  // another kind.
  EXPECT_THROW(
      verificateur.DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroClasse")),
      EListError);
  auto options = CreerOptionsVerification(kVerifCorriger);
  const TRef<IErreur> erreur = verificateur.VerifierReferencements(options.get(), nullptr);
  ASSERT_TRUE(erreur);
  // Taken from the table so that the expected text follows the reference's own wording.
  const std::string reference = FEleves->ReferencesSortantes()[0]->ToString();
  EXPECT_EQ(erreur->GetMessage(),
            Entete() + "Article numéro 2 :  : " + reference + "\r\n   " + reference +
                " - Modification article effectuée\r\nArticle numéro 3 :  : " + reference +
                "\r\n   " + reference + " - Modification article effectuée\r\n");
  EXPECT_EQ(FEleves->Donnees(FMauvais1).NumeroClasse, 0u);
  // A second pass finds nothing, which shows that both pupils were mended and that 0 is accepted
  // as a class number.
  EXPECT_EQ(verificateur.VerifierReferencements(options.get(), nullptr), nullptr);
}

TEST_F(VerificateurTable, ModificationCorrectorRefusesANumberWithoutArticle) {
  auto correcteur = Creer<TCorrecteurModification>("NumeroClasse", 0);
  // Ties the corrector to its table. Here the test does it by hand before calling Corriger, as no
  // verifier is involved.
  ASSERT_TRUE(correcteur->Preparer(FEleves.get()));
  TRef<IErreur> erreur;
  correcteur->Corriger(77, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Modification article impossible - Numero invalide");
  EXPECT_EQ(FEleves->NombreArticles(), 3u);
  // The article number is only put into the text: 4 is accepted although the table holds three
  // articles.
  EXPECT_EQ(correcteur->GenerationErreur("vu", 4)->GetMessage(),
            "vu (Table TXiEleve ArticleNumero 4)");
}

TEST_F(VerificateurTable, ExcludedArticlesAreNotGivenToTheArticleVerifications) {
  TVerificateurTable verificateur(FEleves.get(), true);
  verificateur.AjouterVerificationArticle(std::make_unique<TVerifNom>());
  auto options = CreerOptionsVerification(0x04);
  // FMauvais2 is the only pupil without a name, so leaving it out removes the one real fault and
  // only the notice about article 3 remains.
  const TRef<IErreur> erreur = verificateur.VerifierSpecifiques(options.get(), {FMauvais2});
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(),
            "TVerificateurTable - Article n°3 non vérifié à cause d'erreurs de référencements\r\n");
  const TRef<IErreur> tous = verificateur.VerifierSpecifiques(options.get(), {});
  ASSERT_TRUE(tous);
  EXPECT_EQ(tous->GetMessage(), "TVerifNom>TXiEleve>3> nom vide¤");
}

TEST_F(VerificateurTable, TableVerificationIsTestedAgainAfterEachCorrection) {
  TVerificateurTable verificateur(FEleves.get(), true);
  auto compteur = std::make_unique<TVerifCompteur>();
  // Taken before the move, as the verifier owns the verification afterwards. The pointer is good
  // only while the verifier lives.
  TVerifCompteur* verification = compteur.get();
  verificateur.AjouterVerificationUnitaire(std::move(compteur));
  auto options = CreerOptionsVerification(kVerifCorriger);
  const TRef<IErreur> erreur = verificateur.VerifierSpecifiques(options.get(), {});
  ASSERT_TRUE(erreur);
  // Test at 0 fails, correction makes 1, test at 1 fails, correction makes 2, and the test at 2
  // passes: two rounds, four lines.
  EXPECT_EQ(erreur->GetMessage(), "compteur\r\ncorrigé\r\ncompteur\r\ncorrigé");
  EXPECT_EQ(verification->Corrections, 2);
}

TEST_F(VerificateurTable, LongArticlePassGivesWayToWaitingEventsUnlessCorrecting) {
  for (int32_t i = 0; i < 300; ++i) Forcer(TypeEleveStocke{0, "", 0});
  struct TCas {
    uint8_t Options;
    size_t Lignes;
  };
  // The 300 added pupils and FMauvais2 are nameless, so a full pass gives 301 lines. With events
  // waiting the pass is cut short at 147 lines, unless kVerifSansAbandon is set.
  for (const TCas& c : {TCas{0x04, 147}, TCas{0x04 | kVerifSansAbandon, 301}}) {
    SCOPED_TRACE(c.Options);
    TVerificateurTable verificateur(FEleves.get(), true);
    verificateur.AjouterVerificationArticle(std::make_unique<TVerifNom>());
    verificateur.SetEvenementsEnAttente([] { return true; });
    auto options = CreerOptionsVerification(c.Options);
    const TRef<IErreur> erreur = verificateur.VerifierSpecifiques(options.get(), {});
    ASSERT_TRUE(erreur);
    const std::string texte = erreur->GetMessage();
    // Starts at 1 because the separators stand between lines: 300 of them make 301 lines.
    size_t lignes = 1;
    for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", p + 2))
      ++lignes;
    EXPECT_EQ(lignes, c.Lignes);
  }
}

TEST_F(VerificateurTable, ByDefaultTheArticlePassGivesWayToTheMainLoopsWaitingEvents) {
  for (int32_t i = 0; i < 300; ++i) Forcer(TypeEleveStocke{0, "", 0});
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  // Declared after the loop, so it is destroyed before it: the services never keep a pointer to a
  // dead loop, even if the test ends early.
  struct TDetacher {
    ~TDetacher() { TServicesApplication::Installer(nullptr); }
  } detacher;
  auto lignes = [&] {
    TVerificateurTable verificateur(FEleves.get(), true);
    verificateur.AjouterVerificationArticle(std::make_unique<TVerifNom>());
    auto options = CreerOptionsVerification(0x04);
    const std::string texte = verificateur.VerifierSpecifiques(options.get(), {})->GetMessage();
    size_t nombre = 1;
    for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", p + 2))
      ++nombre;
    return nombre;
  };
  EXPECT_EQ(lignes(), 301u);
  // The loop is not run, so the posted task stays waiting and the pass stops at the same 147 lines
  // as with a callback that answers true.
  boucle.Poster([] {});
  EXPECT_EQ(lignes(), 147u);
}

TEST_F(VerificateurTable, UnitCorrectionPutsItsSummaryUnderTheMotherError) {
  TRef<IErreur> mere;
  TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(FEleves.get(), {}, mere);
  ASSERT_TRUE(mere);
  EXPECT_EQ(mere->GetMessage(), "RÉSUMÉ CORRECTIONS");
  ASSERT_EQ(mere->NombreResultats(), 1);
  EXPECT_EQ(mere->GetResultats()[0]->NombreResultats(), 1);  // the specific checks' report
  EXPECT_EQ(FEleves->Donnees(FMauvais1).NumeroClasse, 0u);
  EXPECT_EQ(FEleves->Donnees(FMauvais2).Nom, "?");
  TRef<IErreur> rien;
  // Everything was mended by the first call, so no summary is made and the reference stays null.
  TVerificateurTable::CorrigerUnitaire<TVerificateurEleves>(FEleves.get(), {}, rien);
  EXPECT_FALSE(rien);
}

}  // namespace
}  // namespace calvane
