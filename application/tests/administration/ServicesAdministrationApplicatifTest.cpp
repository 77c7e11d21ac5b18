/*
 * Checks how the super user's password is assigned, which application operations are open before
 * the session key, and how the error report policy is kept in XML. The password tests run the
 * service over a user double whose flags choose the failure, while a callback collects the journal
 * lines. Each outcome is thus seen in three places: the exception, the stored password and the
 * journal. The remaining tests need no fixture and work on the method tables, a deferred
 * processing object and a small XML document.
 */
#include <gtest/gtest.h>

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {
namespace {

// Three flags select the behaviour: Existe says whether the row is found, Illisible makes reading
// raise, and Refus makes writing raise. Nouveau keeps the last accepted password in clear and is
// untouched by a refusal.
class TUtilisateursEssai : public TObjetInterfacable, public virtual IUtilisateursAdministration {
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursAdministration)

 public:
  uint32_t NumeroSuperUtilisateur() override { return 1; }
  bool LireMDPModifiable(uint32_t ANumero, bool& AModifiable) override {
    if (Illisible) throw Exception("base illisible");
    // The row is reported as not changeable in every readable case. The return value is separate
    // and only tells whether the row was found.
    AModifiable = false;
    return Existe && ANumero == 1;
  }
  void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre& AMotDePasse) override {
    if (Refus) throw Exception("refusé");
    Nouveau = AMotDePasse.EnClair();
  }
  bool Existe = true, Illisible = false, Refus = false;
  std::string Nouveau;
};

class ServiceGestionUtilisateurs : public ::testing::Test {
 protected:
  ServiceGestionUtilisateurs() : FUtilisateurs(Creer<TUtilisateursEssai>()) {
    FService = TServiceInvocable::CreerService<TServiceASGestionUtilisateurs>(
        FListe, FUtilisateurs,
        [this](const std::string& ACategorie, int32_t AStatut, const std::string& AMessage) {
          // Joins category, status and message with slashes, as in HIST/0/ followed by the text,
          // so that a whole entry compares as one string.
          FJournal.push_back(ACategorie + "/" + std::to_string(AStatut) + "/" + AMessage);
        });
  }
  // The service receives the password in its ciphered text form, so the tests write clear text and
  // convert it here.
  static std::string Hexa(const std::string& AClair) {
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(AClair);
    return motDePasse.EnChaine();
  }
  TListeProxiesServicesInvocables FListe;
  TRef<TUtilisateursEssai> FUtilisateurs;
  TRef<TServiceASGestionUtilisateurs> FService;
  std::vector<std::string> FJournal;
};

TEST_F(ServiceGestionUtilisateurs, ASevenCharacterPasswordIsRefusedWithoutJournal) {
  try {
    // Seven characters but eight bytes in UTF-8, where é takes two. A length counted in bytes
    // would accept this password.
    FService->AffecterMotDePasseSPR(Hexa("abcdéfg"));
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Le mot de passe doit comprendre au moins 8 caractères");
  }
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FUtilisateurs->Nouveau, "");
}

TEST_F(ServiceGestionUtilisateurs, EightCharactersAreSetEvenWhenTheRowSaysNotChangeable) {
  FService->AffecterMotDePasseSPR(Hexa("abcdefgh"));
  EXPECT_EQ(FUtilisateurs->Nouveau, "abcdefgh");
  EXPECT_EQ(FJournal, (std::vector<std::string>{"HIST/0/Attribution du mot de passe SPR"}));
}

struct CasEchec {
  const char* Nom;
  bool Existe, Illisible, Refus;
};

class ServiceGestionUtilisateursEchec : public ServiceGestionUtilisateurs,
                                        public ::testing::WithParamInterface<CasEchec> {};

// Whatever the cause, the caller gets an exception and the journal gets one line with status 2.
// The whole vector is compared, so a success line written too early would fail the test as well.
TEST_P(ServiceGestionUtilisateursEchec, AChangeThatDidNotHappenIsJournalledAsAFailureAndRaised) {
  FUtilisateurs->Existe = GetParam().Existe;
  FUtilisateurs->Illisible = GetParam().Illisible;
  FUtilisateurs->Refus = GetParam().Refus;
  EXPECT_THROW(FService->AffecterMotDePasseSPR(Hexa("abcdefgh")), Exception);
  EXPECT_EQ(FJournal,
            (std::vector<std::string>{"HIST/2/Echec lors de l'attribution du mot de passe SPR"}));
}

// In SansLigne the double raises nothing, it only answers that there is no row, so the service has
// to raise by itself. In the other two cases the exception starts in the double, on reading or on
// writing.
INSTANTIATE_TEST_SUITE_P(Cas, ServiceGestionUtilisateursEchec,
                         ::testing::Values(CasEchec{"SansLigne", false, false, false},
                                           CasEchec{"Illisible", true, true, false},
                                           CasEchec{"Refus", true, false, true}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ServiceAdministrationApplicatif, OnlyGetLibellesAndReinitParamWinhttpWorkBeforeTheKey) {
  const TTableServiceInvocable& table = IServiceAdministrationApplicatifServeur::Table();
  // The order counts too: name i is compared with table entry i + 3, because three other entries
  // come before the interface's own.
  const std::vector<std::string> noms = {"StopperApplication",     "GetLibelles",
                                         "AffecterLibelles",       "GetJournal",
                                         "ReinitParamWinhttp",     "GetConfigRapportErreur",
                                         "SetConfigRapportErreur", "GenererException"};
  ASSERT_EQ(table.Methodes.size(), noms.size() + 3);
  for (size_t i = 0; i < noms.size(); ++i) {
    const TMethodeTable& methode = table.Methodes[i + 3];
    EXPECT_EQ(methode.Nom, noms[i]);
    const bool avantCle = noms[i] == "GetLibelles" || noms[i] == "ReinitParamWinhttp";
    EXPECT_EQ(methode.AutorisationsSpeciales, avantCle ? 256u : 0u) << noms[i];
  }
  EXPECT_EQ(IServiceASGestionUtilisateurs::Table().Methodes.at(3).AutorisationsSpeciales, 0u);
}

TEST(ServiceAdministrationApplicatif, TheTestExceptionIsRaisedByTheDeferredProcessing) {
  // Created outside the try block, so an exception from the construction would fail the test
  // instead of passing for the one expected from Executer.
  TRef<TTraitementDiffereException> traitement = Creer<TTraitementDiffereException>();
  try {
    traitement->Executer();
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Exception de test du rapport d'erreur (MenuQuelm)");
  }
}

TEST(PolitiqueRapportErreur, WritesTheElementOnceAndReadsItBack) {
  TDocumentXml document = TDocumentXml::Charger("<PARENT/>");
  const TNoeudXml parent = document.ElementDocument();
  bool valeur = true;
  // With no element the function returns false and leaves its output alone; valeur keeps the true
  // it held, so the caller's default survives.
  EXPECT_FALSE(LirePolitiqueRapportErreur(parent, valeur));
  EXPECT_TRUE(valeur);
  EcrirePolitiqueRapportErreur(parent, true);
  // The second write must update the element made by the first: one element remains, and its
  // attribute holds the later value.
  EcrirePolitiqueRapportErreur(parent, false);
  EXPECT_EQ(parent.SelectionnerNoeuds("TypeParamRapportErreur").size(), 1u);
  EXPECT_EQ(parent.SelectionnerNoeud("TypeParamRapportErreur").Attribut("ActiveAuto"), "False");
  EXPECT_TRUE(LirePolitiqueRapportErreur(parent, valeur));
  EXPECT_FALSE(valeur);
  // A text that is not a boolean raises a conversion error and is not quietly read as false.
  parent.SelectionnerNoeud("TypeParamRapportErreur").SetAttribut("ActiveAuto", "peut-être");
  EXPECT_THROW(LirePolitiqueRapportErreur(parent, valeur), EConvertError);
}

}  // namespace
}  // namespace calvane
