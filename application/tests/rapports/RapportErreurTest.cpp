/*
 * Follows an application error from the exception to the posted report. The first tests check the
 * pieces alone: the XML document, the cleaning of its comment, its date, the endpoint and the
 * stored policy. The fixture then builds the service with recording callbacks in place of the
 * journals and the post, so a test raises an error and reads what was recorded. The policy decides
 * whether the report is posted, while the journals are written even when it is off. The last tests
 * cover errors that come from the main loop and a post that fails.
 */
#include <gtest/gtest.h>

#include "application/rapports/GestionRapportErreurService.h"
#include "application/rapports/StockagePolitiqueRapportErreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {
namespace {

TEST(DocumentRapportErreur, HasTheElementsInOrderWithTheVersionNumbers) {
  TypeDonneesRapportErreur donnees;
  donnees.NomProduit = "CALVANE";
  donnees.NomComposant = "SRV";
  donnees.PaysDistrib = "fr";
  donnees.Version = TypeVersion{3, 14, 0, 1};
  donnees.AdresseErreur = "00000000";
  donnees.IdClient = "C42";
  donnees.IdMachine = "hote.lycee";
  donnees.Os = "Linux";
  donnees.ClassName = "EConvertError";
  donnees.CauseTechnique = "Élève introuvable";
  // Holds the three characters that are replaced: "a<b>'c" comes out as "a b  c", with two spaces
  // in a row because > and ' are neighbours.
  donnees.Commentaire = "a<b>'c";
  donnees.FormatDecimal = ",";
  donnees.DateMachine = "2026-12-17T14:05:09+01:00";
  // The one flag set here. Debug and DisqueDistant keep their defaults and are written as False,
  // and AffichageCourant, left unset, gives an empty element.
  donnees.Admin = true;
  EXPECT_EQ(ConstruireDocumentRapportErreur(donnees),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<RapportErreur version=\"1.0\"><IdentificationErreur>"
            "<Produit NomProduit=\"CALVANE\" NomComposant=\"SRV\" PaysDistrib=\"fr\">"
            "<TypeVersion><Numero>3</Numero><Numero>14</Numero><Numero>0</Numero>"
            "<Numero>1</Numero></TypeVersion><AdresseErreur>00000000</AdresseErreur></Produit>"
            "</IdentificationErreur><IdentificationClient><IdClient>C42</IdClient>"
            "<IdMachine>hote.lycee</IdMachine><Os>Linux</Os></IdentificationClient>"
            "<ClassName>EConvertError</ClassName><CauseTechnique>Élève introuvable</CauseTechnique>"
            "<Commentaire>a b  c</Commentaire><FormatDecimal>,</FormatDecimal>"
            "<DateMachine>2026-12-17T14:05:09+01:00</DateMachine><AffichageCourant/>"
            "<Debug>False</Debug><DisqueDistant>False</DisqueDistant><Admin>True</Admin>"
            "</RapportErreur>\n");
}

TEST(DocumentRapportErreur, ACommentKeepsItsLengthWithSpacesForMarkup) {
  // Each of <, > and ' gives exactly one space, so the text starts and ends with a space. Accented
  // letters, which take several bytes in UTF-8, pass through unchanged.
  EXPECT_EQ(NettoyerCommentaireRapportErreur("<l'élève>"), " l élève ");
  EXPECT_EQ(NettoyerCommentaireRapportErreur(""), "");
}

TEST(DocumentRapportErreur, TheDateCarriesTheLocalOffset) {
  const std::string date = DateMachineRapportErreur(std::chrono::system_clock::now());
  // The layout is that of 2026-12-17T14:05:09+01:00: 10 characters of date, the T, 8 of time and 6
  // of offset make 25. The size is asserted first because the checks below index into the string.
  ASSERT_EQ(date.size(), 25u) << date;
  EXPECT_EQ(date[10], 'T');
  EXPECT_TRUE(date[19] == '+' || date[19] == '-');
  EXPECT_EQ(date[22], ':');
}

TEST(UrlRapportErreur, TheTestOptionReplacesTheMakersEndpoint) {
  TypeOptionsCommunProduits& options = OptionsCommunProduits();
  // The options are shared by the whole program, so the value is kept and put back at the end;
  // otherwise later tests would see the localhost address.
  const TypeOptionsCommunProduits::TypeUrl avant = options.RapportErreurTest;
  // An address alone changes nothing: while urlactive is false the usual endpoint is used. Setting
  // the flag is enough to switch, since the options are read again at each call.
  options.RapportErreurTest = {false, "http://localhost:8099/essai"};
  EXPECT_EQ(UrlRapportErreur(), AdresseServeurRapportErreur() + "/rapport-erreur.php");
  options.RapportErreurTest.urlactive = true;
  EXPECT_EQ(UrlRapportErreur(), "http://localhost:8099/essai");
  options.RapportErreurTest = avant;
}

TEST(StockagePolitiqueRapportErreur, AMissingElementReadsOffAndAWriteIsSavedAndReloaded) {
  const TRef<TPersistanceMemoire> persistance = Creer<TPersistanceMemoire>();
  const TRef<TStockagePolitiqueRapportErreur> stockage =
      Creer<TStockagePolitiqueRapportErreur>(persistance);
  // Nothing has been written to this new persistence yet, so this is the case of the missing
  // element, which reads as false rather than failing.
  EXPECT_FALSE(stockage->GetActiveAuto());
  stockage->SetActiveAuto(true);
  EXPECT_TRUE(stockage->GetActiveAuto());
  stockage->SetActiveAuto(false);
  EXPECT_FALSE(stockage->GetActiveAuto());
}

// Joins the five arguments of each entry with "|" into one line, so a test can compare a whole
// entry, level included, with a single string.
class TJournauxEvenementsEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t ANiveau,
              const std::string& ADetail, const std::string& AInfos) override {
    Lignes.push_back(ACategorie + "|" + APriorite + "|" + std::to_string(ANiveau) + "|" + ADetail +
                     "|" + AInfos);
  }
  std::vector<std::string> Lignes;
};

// A policy held in a plain field, which tests change directly without going through any
// persistence.
class TPolitiqueEssai : public TObjetInterfacable, public virtual IStockagePolitiqueRapportErreur {
  CALVANE_INTERFACES(TObjetInterfacable, IStockagePolitiqueRapportErreur)

 public:
  bool GetActiveAuto() override { return Active; }
  void SetActiveAuto(bool AActive) override { Active = AActive; }
  bool Active = false;
};

class GestionRapportErreurService : public ::testing::Test {
 protected:
  // The body runs once all the members below are built, so the policy and journal handed over
  // already exist. The callbacks capture the fixture itself and write into its vectors, so the
  // service must not outlive them.
  GestionRapportErreurService() {
    TComposantsRapportErreur composants;
    composants.Politique = FPolitique;
    composants.JournauxEvenements = FJournaux;
    composants.JournalAdmin = [this](const std::string& ACategorie, int32_t AStatut,
                                     const std::string& AMessage) {
      FAdmin.push_back(ACategorie + "|" + std::to_string(AStatut) + "|" + AMessage);
    };
    // Keeps only the origin; the exception itself is ignored, as its text is checked through the
    // other two journals.
    composants.JournalException = [this](std::exception_ptr, const std::string& AOrigine) {
      FExceptions.push_back(AOrigine);
    };
    // Records the address and the document instead of sending them, so no test touches the
    // network.
    composants.Envoi = [this](const std::string& AUrl, const std::string& ADocument) {
      FEnvois.emplace_back(AUrl, ADocument);
    };
    FGestion = Creer<TGestionRapportErreurService>(std::move(composants));
  }
  // Releases the service explicitly before any of the members its callbacks write to is destroyed.
  ~GestionRapportErreurService() override { FGestion = nullptr; }

  TRef<TPolitiqueEssai> FPolitique = Creer<TPolitiqueEssai>();
  TRef<TJournauxEvenementsEssai> FJournaux = Creer<TJournauxEvenementsEssai>();
  std::vector<std::string> FAdmin, FExceptions;
  std::vector<std::pair<std::string, std::string>> FEnvois;
  TRef<TGestionRapportErreurService> FGestion;
};

TEST_F(GestionRapportErreurService, WithThePolicyOffAnErrorIsJournalledThreeTimesAndNotPosted) {
  FGestion->OnGestionExceptionApplication(std::make_exception_ptr(EConvertError("mauvais nombre")));
  EXPECT_EQ(FExceptions,
            std::vector<std::string>{"TApplicationServeurMrv.OnGestionExceptionApplication"});
  // The text shared by both journals is the class name, the message and the error address, joined
  // by " - ".
  EXPECT_EQ(FAdmin, std::vector<std::string>{"TRACE|2|EConvertError - mauvais nombre - 00000000"});
  EXPECT_EQ(FJournaux->Lignes,
            std::vector<std::string>{
                "Base|Anomalie|1|EConvertError - mauvais nombre - 00000000|Application Exception"});
  EXPECT_TRUE(FEnvois.empty());
}

TEST_F(GestionRapportErreurService, WithThePolicyOnTheReportIsPostedToTheEndpoint) {
  // Set after the service was built: the policy is consulted when an error arrives, not copied at
  // construction.
  FPolitique->Active = true;
  FGestion->OnGestionExceptionApplication(std::make_exception_ptr(EConvertError("mauvais nombre")));
  // Asserted, not just expected, because the lines below read element 0.
  ASSERT_EQ(FEnvois.size(), 1u);
  EXPECT_EQ(FEnvois[0].first, UrlRapportErreur());
  EXPECT_NE(FEnvois[0].second.find("<ClassName>EConvertError</ClassName>"), std::string::npos);
  EXPECT_NE(FEnvois[0].second.find("<CauseTechnique>mauvais nombre</CauseTechnique>"),
            std::string::npos);
}

// Fails once, asking the loop to end.
class TServiceEnErreurEssai : public TServiceQuelmNonReentrant {
 public:
  explicit TServiceEnErreurEssai(TBouclePrincipale& ABoucle) : FBoucle(ABoucle) {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  bool Executer() override {
    // Both calls must come before the throw, since nothing after it runs. Without them the service
    // would stay registered and the loop would have no request to end.
    TServicesApplication::Enlever(this);
    FBoucle.Quitter();
    throw Exception("perdue");
  }

 private:
  TBouclePrincipale& FBoucle;
};

TEST_F(GestionRapportErreurService, ItIsTheErrorHandlerOfTheMainLoopWhileItLives) {
  TBouclePrincipale boucle;
  // The loop must be installed before the service is added to it, and is uninstalled below before
  // the local loop is destroyed, so that no pointer to it remains.
  TServicesApplication::Installer(&boucle);
  const TRef<TServiceEnErreurEssai> service = Creer<TServiceEnErreurEssai>(boucle);
  TServicesApplication::Ajouter(service.get(), dsiIdle, psiIndifferent, true);
  boucle.Executer();
  TServicesApplication::Installer(nullptr);
  // The exception left Executer and no test code caught it. Finding it here shows that the loop
  // passed it to the fixture's service, although that service was built before the loop.
  EXPECT_EQ(FAdmin, std::vector<std::string>{"TRACE|2|Exception - perdue - 00000000"});
}

TEST_F(GestionRapportErreurService, AFailingPostIsSwallowed) {
  // Only the policy and the post are supplied. The journals keep their defaults, so handling the
  // error has to work without them too.
  TComposantsRapportErreur composants;
  composants.Politique = FPolitique;
  composants.Envoi = [](const std::string&, const std::string&) {
    throw Exception("réseau absent");
  };
  // Releases the first service before the second is built. With a single assignment the new one
  // would be constructed while the old one was still alive.
  FGestion = nullptr;
  FGestion = Creer<TGestionRapportErreurService>(std::move(composants));
  FPolitique->Active = true;
  EXPECT_NO_THROW(FGestion->OnGestionExceptionApplication(std::make_exception_ptr(Exception("x"))));
}

}  // namespace
}  // namespace calvane
