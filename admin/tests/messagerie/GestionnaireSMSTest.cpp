#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "admin/messagerie/CryptageSMS.h"
#include "admin/messagerie/GestionnaireSMS.h"
#include "platform/essai/PortFerme.h"
#include "platform/essai/ServeurEssai.h"
#include "shared/images/JeuxCouleurs.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {
namespace {

using namespace std::chrono;

struct TRequeteSMSRecue {
  std::string Chemin;
  std::string Octets;  // unscrambled body as sent
  TDocumentXml Document;
};

// The gateway on the loopback address: records each request unscrambled and answers the
// scrambled document its script gives for it (or raw bytes when the script says so).
class TPasserelleSMSEssai {
 public:
  using TypeScript = std::function<std::string(const TRequeteSMSRecue&)>;
  explicit TPasserelleSMSEssai(TypeScript AScript, bool ABrut = false)
      : FScript(std::move(AScript)), FBrut(ABrut) {
    FServeur = std::make_unique<TServeurEssai>([this](TConnexionEssai& c) { Servir(c); });
  }
  uint16_t Port() const { return FServeur->Port(); }
  std::vector<TRequeteSMSRecue> Requetes() {
    std::lock_guard verrou(FVerrou);
    return FRequetes;
  }

 private:
  void Servir(TConnexionEssai& AConnexion) {
    const std::string entete = AConnexion.LireJusquA("\r\n\r\n");
    TRequeteSMSRecue recue;
    const size_t debut = entete.find(' ') + 1;
    recue.Chemin = entete.substr(debut, entete.find(' ', debut) - debut);
    const size_t p = entete.find("Content-Length: ");
    std::string corps = p == std::string::npos ? std::string()
                                                : AConnexion.Lire(std::stoul(entete.substr(p + 16)));
    DecrypterFlux(corps);
    recue.Octets = corps;
    recue.Document = TDocumentXml::Charger(corps);
    std::string reponse = FScript(recue);
    if (!FBrut) CrypterFlux(reponse);
    {
      std::lock_guard verrou(FVerrou);
      FRequetes.push_back(std::move(recue));
    }
    AConnexion.Ecrire("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      std::to_string(reponse.size()) + "\r\nConnection: close\r\n\r\n" + reponse);
  }

  TypeScript FScript;
  bool FBrut;
  std::mutex FVerrou;
  std::vector<TRequeteSMSRecue> FRequetes;
  std::unique_ptr<TServeurEssai> FServeur;
};

std::string Reponse(const std::string& AReponse, const std::string& AMessage = {},
                    const std::string& ASMS = {}) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ISMS VERSION=\"3.0\"><REPONSE>" +
         AReponse + "</REPONSE><MESSAGE>" + AMessage + "</MESSAGE>" + ASMS + "</ISMS>";
}

std::string SMSLus(int APremier, int ANombre) {
  std::string sms;
  for (int i = APremier; i < APremier + ANombre; ++i)
    sms += "<SMS PNSMID=\"" + std::to_string(i) + "\" TEL=\"06\" STATUT=\"2\" ERREUR=\"\" COUT=\"0.5\">t" +
           std::to_string(i) + "</SMS>";
  return sms;
}

size_t NombreSMS(const TDocumentXml& ADocument) {
  return ADocument.Noeud().SelectionnerNoeuds("//SMS").size();
}

class GestionnaireSMS : public ::testing::Test {
 protected:
  void TearDown() override { TSingletonSessionWinHttp::Finaliser(); }
  void Viser(const TPasserelleSMSEssai& APasserelle) {
    FOptions.ModeTest = true;
    FOptions.NomServeurTest = "127.0.0.1";
    FOptions.PortServeurTest = APasserelle.Port();
  }
  void Remplir(int32_t ANombre, const std::string& AMessage = "Bonjour") {
    for (int32_t i = 1; i <= ANombre; ++i) {
      FTable[i].ID = std::to_string(i);
      FTable[i].Telephone = "0600000000";
      FTable[i].MessageSMS = AMessage;
    }
  }

  TypeOptionsSMS FOptions;
  TypeEnteteSMS FEntete{.NoClient = "C1", .NoEtablissement = "0751234X", .Produit = "PN",
                       .Version = 2023, .LibelleSMSType = "Absence"};
  TypeTabSMS FTable;
  CodeRetourServeurSMS FCode = CRSS_OK;
  std::string FTexte;
  std::string FTitre;
  TypeDateSMS FDate{};
};

TEST(CryptageSMS, AnEmptyStreamIsTheMarkerAloneAndComesBackEmpty) {
  std::string flux;
  CrypterFlux(flux);
  ASSERT_EQ(flux.size(), 4u);
  DecrypterFlux(flux);
  EXPECT_TRUE(flux.empty());
}

TEST(CryptageSMS, BytesComeBackAndAreScrambled) {
  std::string octets;
  for (int i = 0; i < 512; ++i) octets.push_back(static_cast<char>(i * 7));
  std::string flux = octets;
  CrypterFlux(flux);
  ASSERT_EQ(flux.size(), octets.size() + 4);
  EXPECT_NE(flux.substr(4), octets);
  DecrypterFlux(flux);
  EXPECT_EQ(flux, octets);
}

TEST(CryptageSMS, LargeConstantsFromTheSettingsStillComeBack) {
  // The largest multiplier and a state near its top: the product does not fit a signed int.
  TypeConstantesCryptageSMS constantes;
  constantes.Multiplicateur = 0xFFFF;
  constantes.Additif = 0xFFFF;
  constantes.Graine = 0xFFFE;
  std::string octets;
  for (int i = 0; i < 256; ++i) octets.push_back(static_cast<char>(255 - i));
  std::string flux = octets;
  CrypterFlux(flux, constantes);
  DecrypterFlux(flux, constantes);
  EXPECT_EQ(flux, octets);
}

TEST(CryptageSMS, AStreamWithoutTheMarkerIsRefused) {
  for (std::string flux : {std::string(), std::string("abc"), std::string("XXXXdonnees")})
    EXPECT_THROW(DecrypterFlux(flux), EMauvaisFormat) << flux;
}

TEST_F(GestionnaireSMS, AnUnknownVersionIsRefusedByNumber) {
  FOptions.VersionGestionnaireSMS = 25;
  try {
    CreerGestionnaireSMS(FOptions);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Version 25 du serveur de SMS inexistante");
  }
  FOptions.VersionGestionnaireSMS = 20;
  EXPECT_EQ(CreerGestionnaireSMS(FOptions)->VersionISMS(), "2.0");
  FOptions.VersionGestionnaireSMS = 30;
  EXPECT_EQ(CreerGestionnaireSMS(FOptions)->VersionISMS(), "3.0");
}

TEST_F(GestionnaireSMS, TwoHundredAndFiftyGoInRequestsOfAHundredAHundredAndFifty) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return Reponse("0"); });
  Viser(passerelle);
  Remplir(250);
  const std::string long200(200, 'a');
  FTable[7].MessageSMS = long200 + "é";
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_TRUE(gestionnaire->EnvoyerSMS(FEntete, 250, FTable, FCode, FTexte, FTitre, FDate)) << FTexte;
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 3u);
  EXPECT_EQ(NombreSMS(requetes[0].Document), 100u);
  EXPECT_EQ(NombreSMS(requetes[1].Document), 100u);
  EXPECT_EQ(NombreSMS(requetes[2].Document), 50u);
  for (const auto& requete : requetes) EXPECT_EQ(requete.Chemin, "/requetes_entrantes/req_sms.php");
  const TNoeudXml septieme = requetes[0].Document.Noeud().SelectionnerNoeud("//SMS[@PNSMID='7']");
  EXPECT_EQ(septieme.Texte(), std::string(160, 'a'));
  EXPECT_EQ(FTable[7].MessageSMS, long200 + "é");
  EXPECT_EQ(FTable[250].CodeStatut, -1);
}

TEST_F(GestionnaireSMS, TheRequestIsLatinOneWithTheSenderAndTheTemplateOnlyWhenItDiffers) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return Reponse("0"); });
  Viser(passerelle);
  Remplir(2, "Réunion");
  FTable[1].LibelleSMSType = "Absence";
  FTable[2].LibelleSMSType = "Retard";
  FTable[2].GenreRessourceInt = 3;
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  ASSERT_TRUE(gestionnaire->EnvoyerSMS(FEntete, 2, FTable, FCode, FTexte, FTitre, FDate)) << FTexte;
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_NE(requetes[0].Octets.find("encoding=\"ISO-8859-1\""), std::string::npos);
  EXPECT_NE(requetes[0].Octets.find("R\xE9union"), std::string::npos);
  const TNoeudXml racine = requetes[0].Document.ElementDocument();
  EXPECT_EQ(racine.Attribut("VERSION"), "3.0");
  EXPECT_EQ(racine.Attribut("ETABLISSEMENT"), "0751234X");
  EXPECT_EQ(racine.Attribut("VERSIONPRODUIT"), "2023");
  EXPECT_EQ(racine.Attribut("NOMSMSTYPE"), "Absence");
  const auto sms = requetes[0].Document.Noeud().SelectionnerNoeuds("//SMS");
  ASSERT_EQ(sms.size(), 2u);
  EXPECT_FALSE(sms[0].AttributPresent("NOMMODELESMS"));
  EXPECT_EQ(sms[1].Attribut("NOMMODELESMS"), "Retard");
  EXPECT_EQ(sms[1].Attribut("CODEGENREDESTINATAIRE"), "3");
  EXPECT_EQ(sms[1].Texte(), "Réunion");
}

TEST_F(GestionnaireSMS, IncompleteEntriesAreRefusedLocallyAndTheOthersSent) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return Reponse("0"); });
  Viser(passerelle);
  Remplir(4);
  FTable[1].ID.clear();
  FTable[2].Telephone.clear();
  FTable[3].MessageSMS.clear();
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  ASSERT_TRUE(gestionnaire->EnvoyerSMS(FEntete, 4, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FTable[1].Erreur, "ID manquant");
  EXPECT_EQ(FTable[2].Erreur, "Numéro de téléphone manquant");
  EXPECT_EQ(FTable[3].Erreur, "Message vide");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(FTable[i].CodeStatut, 100) << i;
  EXPECT_EQ(FTable[4].CodeStatut, -1);
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(NombreSMS(requetes[0].Document), 1u);
}

TEST_F(GestionnaireSMS, StatusesGoByFiftyAndReplaceTheTable) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue& ARequete) {
    const auto sms = ARequete.Document.Noeud().SelectionnerNoeuds("/ISMS/MAJ/SMS");
    return Reponse("0", "", SMSLus(std::stoi(sms.front().Attribut("PNSMID")),
                                   static_cast<int>(sms.size())));
  });
  Viser(passerelle);
  Remplir(120);
  int32_t nombre = 120;
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  ASSERT_TRUE(
      gestionnaire->RecupererListeDeSMS(FEntete, nombre, FTable, FCode, FTexte, FTitre, FDate))
      << FTexte;
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 3u);
  EXPECT_EQ(NombreSMS(requetes[0].Document), 50u);
  EXPECT_EQ(NombreSMS(requetes[2].Document), 20u);
  EXPECT_EQ(requetes[0].Chemin, "/requetes_entrantes/req_maj.php");
  EXPECT_EQ(nombre, 120);
  EXPECT_EQ(FTable[120].ID, "120");
  EXPECT_EQ(FTable[120].MessageSMS, "t120");
  EXPECT_EQ(FTable[120].CodeStatut, 2);
  EXPECT_DOUBLE_EQ(FTable[120].Cout, 0.5);
}

TEST_F(GestionnaireSMS, AnAnswerBeyondTheTableStopsAtItsEndAndTracesTheRest) {
  TPasserelleSMSEssai passerelle(
      [](const TRequeteSMSRecue&) { return Reponse("0", "", SMSLus(1, 12)); });
  Viser(passerelle);
  std::vector<std::string> traces;
  FOptions.Tracer = [&traces](const std::string& ATrace) { traces.push_back(ATrace); };
  int32_t nombre = TypeTabSMS::KNombreMax - 5;
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  ASSERT_TRUE(gestionnaire->RecupererTousLesSMS(FEntete, nombre, FTable,
                                                 2023y / September / 1, 2023y / September / 30,
                                                 FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(nombre, TypeTabSMS::KNombreMax);
  EXPECT_EQ(FTable[TypeTabSMS::KNombreMax].ID, "5");
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("7 SMS"), std::string::npos) << traces[0];
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  const TNoeudXml periode = requetes[0].Document.Noeud().SelectionnerNoeud("//MAJ_GLOBALE");
  EXPECT_EQ(periode.Attribut("DATE_DEBUT"), "01/09/2023");
  EXPECT_EQ(periode.Attribut("DATE_FIN"), "30/09/2023");
}

TEST_F(GestionnaireSMS, AnExpiredContractGivesItsDate) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) {
    return Reponse("4", "Votre contrat a pris fin le 2023-08-31");
  });
  Viser(passerelle);
  Remplir(1);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_FALSE(gestionnaire->EnvoyerSMS(FEntete, 1, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FCode, CRSS_ContratExpire);
  EXPECT_EQ(FDate, 2023y / August / 31);
}

struct TCasReponse {
  const char* Nom;
  std::string Reponse;
  CodeRetourServeurSMS Code;
  std::string Texte;
};

class GestionnaireSMSReponses : public GestionnaireSMS,
                                public ::testing::WithParamInterface<TCasReponse> {};

TEST_P(GestionnaireSMSReponses, TheAnswerGivesItsCodeAndText) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return GetParam().Reponse; });
  Viser(passerelle);
  Remplir(1);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_EQ(gestionnaire->EnvoyerSMS(FEntete, 1, FTable, FCode, FTexte, FTitre, FDate),
            GetParam().Code == CRSS_OK);
  EXPECT_EQ(FCode, GetParam().Code);
  EXPECT_NE(FTexte.find(GetParam().Texte), std::string::npos) << FTexte;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, GestionnaireSMSReponses,
    ::testing::Values(
        TCasReponse{"Ok", Reponse("0"), CRSS_OK, ""},
        TCasReponse{"NonNumerique", Reponse("abc", "panne"), CRSS_Erreur,
                    "Erreur inconnue (abc). Le Serveur de SMS a répondu \"panne\"."},
        TCasReponse{"ExpireSansDate", Reponse("4", "fin"), CRSS_Erreur, "Erreur inconnue (4)"},
        TCasReponse{"Resilie", Reponse("3"), CRSS_ContratResilie, "résilié"},
        TCasReponse{"NonReference", Reponse("2"), CRSS_ClientNonReference, "Identité."},
        TCasReponse{"SansReponse", "<ISMS VERSION=\"3.0\"><MESSAGE>x</MESSAGE></ISMS>",
                    CRSS_Erreur, "assistance"}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

TEST_F(GestionnaireSMS, WithoutSendingTheDueDateIsInThirtyDaysAndNothingGoesOut) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return Reponse("0"); });
  Viser(passerelle);
  FOptions.Envoyer = false;
  FOptions.Aujourdhui = [] { return 2023y / December / 15; };
  Remplir(3);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_TRUE(gestionnaire->GetDateEcheance(FEntete, FDate, FCode, FTexte, FTitre));
  EXPECT_EQ(FDate, 2024y / January / 14);
  EXPECT_EQ(FCode, CRSS_OK);
  EXPECT_TRUE(gestionnaire->EnvoyerSMS(FEntete, 3, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FTable[3].CodeStatut, -1);
  EXPECT_TRUE(passerelle.Requetes().empty());
}

TEST_F(GestionnaireSMS, TheDueDateIsReadFromTheMessage) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return Reponse("0", "2024-06-30"); });
  Viser(passerelle);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_TRUE(gestionnaire->GetDateEcheance(FEntete, FDate, FCode, FTexte, FTitre));
  EXPECT_EQ(FDate, 2024y / June / 30);
  ASSERT_EQ(passerelle.Requetes().size(), 1u);
  EXPECT_EQ(passerelle.Requetes()[0].Chemin, "/requetes_entrantes/req_echeance_contrat.php");
}

TEST_F(GestionnaireSMS, AnAnswerThatIsNotScrambledMakesTheStatusesMomentarilyUnavailable) {
  TPasserelleSMSEssai passerelle([](const TRequeteSMSRecue&) { return std::string("<html/>"); },
                                 true);
  Viser(passerelle);
  Remplir(60);
  int32_t nombre = 60;
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_FALSE(gestionnaire->RecupererListeDeSMS(FEntete, nombre, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FCode, CRSS_Erreur);
  EXPECT_EQ(FTitre, "Mise à jour impossible");
  EXPECT_EQ(nombre, 0);
  EXPECT_EQ(passerelle.Requetes().size(), 1u);
}

TEST_F(GestionnaireSMS, AGatewayThatCannotBeReachedIsACommunicationError) {
  const TPortFerme ferme;
  FOptions.ModeTest = true;
  FOptions.NomServeurTest = "127.0.0.1";
  FOptions.PortServeurTest = ferme.Port();
  Remplir(1);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_FALSE(gestionnaire->EnvoyerSMS(FEntete, 1, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FCode, CRSS_Erreur);
  EXPECT_EQ(FTitre, "Erreur de communication avec le serveur de SMS");
  EXPECT_TRUE(FTexte.starts_with("L'envoi des SMS a échoué.\r\nVérifiez :")) << FTexte;
}

TEST_F(GestionnaireSMS, AnAnswerFarBeyondTheCapIsRefusedBeforeItIsAllRead) {
  // Far more than the loopback's buffers can hold once the client stops reading.
  constexpr size_t KAnnonces = size_t{64} << 20;
  const std::string bloc(size_t{1} << 20, 'x');
  std::atomic<size_t> envoyes{0};
  {
    TServeurEssai passerelle([&](TConnexionEssai& AConnexion) {
      const std::string entete = AConnexion.LireJusquA("\r\n\r\n");
      const size_t p = entete.find("Content-Length: ");
      if (p != std::string::npos) AConnexion.Lire(std::stoul(entete.substr(p + 16)));
      AConnexion.Ecrire("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                        "Content-Length: " + std::to_string(KAnnonces) + "\r\n\r\n");
      while (envoyes < KAnnonces && AConnexion.Ecrire(bloc)) envoyes += bloc.size();
    });
    FOptions.ModeTest = true;
    FOptions.NomServeurTest = "127.0.0.1";
    FOptions.PortServeurTest = passerelle.Port();
    Remplir(1);
    auto gestionnaire = CreerGestionnaireSMS(FOptions);
    EXPECT_FALSE(gestionnaire->EnvoyerSMS(FEntete, 1, FTable, FCode, FTexte, FTitre, FDate));
  }
  EXPECT_EQ(FCode, CRSS_Erreur);
  EXPECT_EQ(FTitre, "Erreur de communication avec le serveur de SMS");
  EXPECT_TRUE(FTexte.ends_with("Détail de l'erreur renvoyée :\r\n"
                               "La réponse du serveur de SMS est trop longue."))
      << FTexte;
  EXPECT_LT(envoyes.load(), KAnnonces);
}

struct TCasTailleReponse {
  const char* Nom;
  size_t TailleDocument;
  bool Acceptee;
};

class GestionnaireSMSTailles : public GestionnaireSMS,
                               public ::testing::WithParamInterface<TCasTailleReponse> {};

// The scrambled answer is a 4-byte marker and the document; the document may reach 8 MiB.
TEST_P(GestionnaireSMSTailles, TheAnswerIsReadUpToTheCapAndRefusedPastIt) {
  const size_t taille = GetParam().TailleDocument;
  TPasserelleSMSEssai passerelle([taille](const TRequeteSMSRecue&) {
    const std::string vide = Reponse("0");
    return Reponse("0", std::string(taille - vide.size(), 'm'));
  });
  Viser(passerelle);
  Remplir(1);
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_EQ(gestionnaire->EnvoyerSMS(FEntete, 1, FTable, FCode, FTexte, FTitre, FDate),
            GetParam().Acceptee)
      << FTexte.substr(0, 300);
  EXPECT_EQ(FTexte.ends_with("La réponse du serveur de SMS est trop longue."), !GetParam().Acceptee)
      << FTexte.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Bornes, GestionnaireSMSTailles,
    ::testing::Values(TCasTailleReponse{"AtTheCap", size_t{8} << 20, true},
                      TCasTailleReponse{"OneBytePast", (size_t{8} << 20) + 1, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(GestionnaireSMS, NoEntryMeansNothingToSend) {
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_FALSE(gestionnaire->EnvoyerSMS(FEntete, 0, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FTexte, "Aucun SMS envoyé");
  EXPECT_EQ(FCode, CRSS_Erreur);
  int32_t nombre = 0;
  FCode = CRSS_Erreur;
  EXPECT_FALSE(gestionnaire->RecupererListeDeSMS(FEntete, nombre, FTable, FCode, FTexte, FTitre, FDate));
  EXPECT_EQ(FTexte, "Aucun SMS à mettre à jour");
  EXPECT_EQ(FCode, CRSS_OK);
}

TEST_F(GestionnaireSMS, AddressesOfTheInvoicesAndStatements) {
  FOptions.ModeTest = true;
  FOptions.NomServeurTest = "essai.exemple";
  FOptions.PortServeurTest = 0x10000 + 8080;
  auto gestionnaire = CreerGestionnaireSMS(FOptions);
  EXPECT_EQ(gestionnaire->URLPourFacture("0751234X"),
            "http://essai.exemple:8080/requetes_entrantes/req_factures.php?rne=0751234X");
  TJeuxCouleurs couleurs;
  couleurs.CouleurLight = 0x00332211;
  const std::string etats = gestionnaire->URLPourEtats("PN", "R1", 2023y / September / 1,
                                                       2023y / September / 30, 2, 300, couleurs);
  EXPECT_TRUE(etats.starts_with("http://essai.exemple:8080/index?produit=PN&noref=R1&datedebut="
                                "2023-09-01&datefin=2023-09-30&genre=2&hauteur=300&cLight="
                                "0x11223300&cLegere=0x00000000"))
      << etats;
}

struct TCasDate {
  const char* Texte;
  bool Trouvee;
  TypeDateSMS Date;
};

TEST(DatesSMS, ADateIsFoundInAText) {
  const TCasDate cas[] = {
      {"fin le 2023-08-31", true, 2023y / August / 31},
      {"2023-08-31", true, 2023y / August / 31},
      {"2023-08-3", false, {}},
      {"a2023-08-31b", true, 2023y / August / 31},
      {"le 23-08-31 ou 2024-01-02 x", true, 2024y / January / 2},
      {"le 2023-13-45 puis le 2024-02-30", false, {}},
      {"le 2023-13-45 puis le 2024-03-01", true, 2024y / March / 1},
      {"sans date", false, {}},
  };
  for (const TCasDate& c : cas) {
    TypeDateSMS date{};
    EXPECT_EQ(ChercherDateDansTexte(c.Texte, date), c.Trouvee) << c.Texte;
    if (c.Trouvee) EXPECT_EQ(date, c.Date) << c.Texte;
  }
}

TEST(DatesSMS, OnlyAValidYearMonthDayIsADate) {
  const TCasDate cas[] = {
      {"2024-02-29", true, 2024y / February / 29}, {"2023-02-29", false, {}},
      {"2023--01", false, {}},  {"2023-1-5", true, 2023y / January / 5},
      {"2023-01-05-1", false, {}}, {"a-b-c", false, {}}, {"", false, {}},
  };
  for (const TCasDate& c : cas) {
    TypeDateSMS date{};
    EXPECT_EQ(ChaineVersDate(c.Texte, date), c.Trouvee) << c.Texte;
    if (c.Trouvee) EXPECT_EQ(date, c.Date) << c.Texte;
  }
}

}  // namespace
}  // namespace calvane
