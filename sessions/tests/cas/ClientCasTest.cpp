/*
 * Exercises TClientCas through small subclasses, from the ticket in an address to the request sent
 * to the CAS server, the reading of its reply and the page or data answered. An injected callback
 * plays the CAS server: it records each exchange in FEchanges and returns FReponse, which a test
 * sets beforehand. The first fixture covers the validation of tickets and the reading of
 * identifiers and attributes. The second adds a subclass that hands users over with a fixed token,
 * a journal, and whole requests. One test uses a real local server to check the time limit of an
 * exchange.
 */
#include <gtest/gtest.h>

#include "http/tests/EchangeEssai.h"
#include "http/tests/sortant/EditeurEssai.h"
#include "platform/erreurs/Exception.h"
#include "sessions/cas/ClientCas.h"

namespace calvane {
namespace {

// Builds a SAML reply in a SOAP envelope for the fixed user jdupont. An empty status leaves out
// the whole Status element, message included, and an empty message leaves out StatusMessage only,
// so the three shapes of a reply can be told apart.
std::string ReponseSaml(const std::string& AStatut, const std::string& AMessage,
                        const std::string& AAttributs) {
  std::string statut;
  if (!AStatut.empty())
    statut =
        "<samlp:Status><samlp:StatusCode Value=\"" + AStatut + "\"/>" +
        (AMessage.empty() ? "" : "<samlp:StatusMessage>" + AMessage + "</samlp:StatusMessage>") +
        "</samlp:Status>";
  return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
         "<samlp:Response xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\" "
         "xmlns:saml=\"urn:oasis:names:tc:SAML:1.0:assertion\">" +
         statut +
         "<saml:Assertion><saml:AuthenticationStatement><saml:Subject>"
         "<saml:NameIdentifier>jdupont</saml:NameIdentifier></saml:Subject>"
         "</saml:AuthenticationStatement><saml:AttributeStatement>" +
         AAttributs +
         "</saml:AttributeStatement></saml:Assertion></samlp:Response></SOAP-ENV:Body>"
         "</SOAP-ENV:Envelope>";
}

// Takes a list because a SAML attribute can hold several values; each becomes an AttributeValue of
// the one attribute. The texts are not escaped.
std::string AttributSaml(const std::string& ANom, std::vector<std::string> AValeurs) {
  std::string texte = "<saml:Attribute AttributeName=\"" + ANom + "\">";
  for (const std::string& valeur : AValeurs)
    texte += "<saml:AttributeValue>" + valeur + "</saml:AttributeValue>";
  return texte + "</saml:Attribute>";
}

// The user is mdurand here and jdupont in the SAML reply, so the name found shows which of the two
// formats was read.
constexpr const char* KSuccesCas2 =
    "<cas:serviceResponse xmlns:cas=\"http://www.yale.edu/tp/cas\"><cas:authenticationSuccess>"
    "<cas:user>mdurand</cas:user></cas:authenticationSuccess></cas:serviceResponse>";

// Supplies the school code that the base class asks its subclass for. A test can empty FCode to
// see what happens without one.
class TClientCasEssai : public TClientCas {
 public:
  using TClientCas::TClientCas;
  std::string FCode = "0750001A";

 protected:
  std::string GetCodeEtablissement() override { return FCode; }
};

struct TEchangeEnregistre {
  std::string Methode, Url, Corps, Entetes;
};

class ClientCas : public ::testing::Test {
 protected:
  // National_DOC stands under two profiles on purpose, for the test where one category opens two
  // spaces.
  ClientCas() {
    FParametres.UrlServeurCas = "https://cas.exemple/cas";
    FParametres.UrlClientCas = "https://lycee.exemple/calvane";
    FParametres.NomsAttributs = TypeParamAuthCas::NomsAttributsParDefaut();
    FParametres.FiltresCategories[pucProfesseurs] = {"National_ENS", "National_DOC"};
    FParametres.FiltresCategories[pucPersonnelsAdministratifs] = {"National_DOC"};
    FParametres.FiltresCategories[pucEleves] = {"National_ELV"};
  }
  // Without a journal, since nullptr is passed. Each call gives a new client built from the
  // current settings, while all the clients of a test share FEchanges and FReponse.
  std::unique_ptr<TClientCasEssai> Client() {
    return std::make_unique<TClientCasEssai>(
        FParametres, nullptr,
        [this](const std::string& AMethode, const std::string& AUrl, const std::string& ACorps,
               const std::string& AEntetes) {
          FEchanges.push_back({AMethode, AUrl, ACorps, AEntetes});
          return FReponse;
        });
  }
  // Turns the outcome of a validation into a text, so a test compares one string whether the
  // ticket is accepted or refused. The address is copied first because ValiderTicket takes the
  // ticket out of it.
  std::string MessageValidation(const std::string& AUrl) {
    std::string url = AUrl, ticket;
    bool saml = false;
    try {
      Client()->ValiderTicket(url, ticket, saml);
    } catch (const Exception& erreur) {
      return erreur.Message();
    }
    return "accepté";
  }

  TypeParamAuthCas FParametres;
  TypeReponseHttpCas FReponse{"200", "OK", {}};
  std::vector<TEchangeEnregistre> FEchanges;
};

// Nom becomes the end of the test's name, where GoogleTest accepts only letters, digits and
// underscores. An empty Statut or Message means that the element is absent from the reply.
struct CasStatutSaml {
  const char* Nom;
  const char* Statut;
  const char* Message;
  const char* Attendu;
};

class ClientCasStatutSaml : public ClientCas,
                            public ::testing::WithParamInterface<CasStatutSaml> {};

// The message, when there is one, wins over the code. A reply without any status is refused too,
// so a missing element never counts as a success.
TEST_P(ClientCasStatutSaml, OnlyASuccessStatusAcceptsTheTicket) {
  FReponse.Corps = ReponseSaml(GetParam().Statut, GetParam().Message, "");
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1"), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClientCasStatutSaml,
    ::testing::Values(
        CasStatutSaml{"Succes", "samlp:Success", "", "accepté"},
        CasStatutSaml{"CodeSansMessage", "samlp:Requester", "",
                      "Le serveur CAS a rejeté le ticket CAS avec le code \"samlp:Requester\"."},
        CasStatutSaml{"CodeAvecMessage", "samlp:Requester", "Ticket expiré",
                      "Le serveur CAS a rejeté le ticket CAS pour le motif : Ticket expiré"},
        CasStatutSaml{"SansStatut", "", "",
                      "La réponse du serveur CAS ne donne pas le statut du ticket CAS."}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ClientCas, TheSamlRequestIsPostedAsASoapEnvelopeWithTheTicket) {
  FReponse.Corps = ReponseSaml("samlp:Success", "", "");
  // The ticket is not the first parameter, so its removal has to keep a=1 and leave no stray &
  // behind.
  std::string url = "/eleve.html?a=1&ticket=ST-42-abc", ticket;
  bool saml = false;
  const TDocumentXml document = Client()->ValiderTicket(url, ticket, saml);
  EXPECT_TRUE(saml);
  EXPECT_EQ(ticket, "ST-42-abc");
  // The address loses its ticket in place, and it is this shortened form that goes into TARGET.
  EXPECT_EQ(url, "/eleve.html?a=1");
  ASSERT_EQ(FEchanges.size(), 1u);
  EXPECT_EQ(FEchanges[0].Methode, "POST");
  // TARGET is the public address of the client followed by the page without its ticket,
  // percent-encoded as a whole. CAS ties a ticket to the service it was issued for, so a ticket
  // left in this address would make the two differ.
  EXPECT_EQ(FEchanges[0].Url,
            "https://cas.exemple/cas/samlValidate?TARGET=https%3A%2F%2Flycee.exemple%2Fcalvane%2F"
            "eleve.html%3Fa%3D1");
  EXPECT_EQ(FEchanges[0].Entetes, "Content-Type: application/xml; charset=\"utf-8\"");
  EXPECT_NE(FEchanges[0].Corps.find("<samlp:AssertionArtifact>ST-42-abc</samlp:AssertionArtifact>"),
            std::string::npos);
  // A second client reads the identifier from the document, which shows that it comes from the
  // reply alone and not from state kept by the client that validated the ticket.
  EXPECT_EQ(Client()->GetIdentifiantCas(document, true), "jdupont");
}

// The request number and the instant are parameters, so the output is the same on each run and can
// be compared whole, down to the indentation and the CRLF line ends.
TEST(ClientCasDocument, TheSamlRequestLayout) {
  EXPECT_EQ(TClientCas::DocumentRequeteSaml("ST-1", "{00112233-4455-6677-8899-aabbccddeeff}",
                                            "2026-12-17T14:05:09.123+01:00"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
            "  <SOAP-ENV:Header/>\r\n"
            "  <SOAP-ENV:Body>\r\n"
            "    <samlp:Request xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\" "
            "MajorVersion=\"1\" MinorVersion=\"1\" "
            "RequestID=\"{00112233-4455-6677-8899-aabbccddeeff}\" "
            "IssueInstant=\"2026-12-17T14:05:09.123+01:00\">\r\n"
            "      <samlp:AssertionArtifact>ST-1</samlp:AssertionArtifact>\r\n"
            "    </samlp:Request>\r\n"
            "  </SOAP-ENV:Body>\r\n"
            "</SOAP-ENV:Envelope>\r\n");
}

TEST_F(ClientCas, ProxyValidateIsAGetWithTheTicketAfterTheService) {
  FReponse.Corps = KSuccesCas2;
  std::string url = "/professeur.html?ticket=PT-7&methode=proxyValidate", ticket;
  // Starts at the opposite of the expected value, so the check below proves that ValiderTicket
  // wrote it.
  bool saml = true;
  const auto client = Client();
  const TDocumentXml document = client->ValiderTicket(url, ticket, saml);
  EXPECT_FALSE(saml);
  ASSERT_EQ(FEchanges.size(), 1u);
  EXPECT_EQ(FEchanges[0].Methode, "GET");
  // Both ticket and methode are taken out of the service address; the ticket then returns as a
  // parameter of its own, outside the encoded part.
  EXPECT_EQ(FEchanges[0].Url,
            "https://cas.exemple/cas/proxyValidate?service=https%3A%2F%2Flycee.exemple%2Fcalvane%2F"
            "professeur.html&ticket=PT-7");
  EXPECT_TRUE(FEchanges[0].Corps.empty());
  EXPECT_EQ(client->GetIdentifiantCas(document, false), "mdurand");
}

struct CasEchecCas2 {
  const char* Nom;
  const char* Texte;
  const char* Attendu;
};

class ClientCasEchecCas2 : public ClientCas, public ::testing::WithParamInterface<CasEchecCas2> {};

// The failure's own text is preferred, stripped of the spaces around it; when it is empty, the
// code attribute is used instead.
TEST_P(ClientCasEchecCas2, AnAuthenticationFailureRefusesTheTicket) {
  FReponse.Corps = std::string(
                       "<cas:serviceResponse xmlns:cas=\"http://www.yale.edu/tp/cas\">"
                       "<cas:authenticationFailure code=\"INVALID_TICKET\">") +
                   GetParam().Texte + "</cas:authenticationFailure></cas:serviceResponse>";
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1&methode=serviceValidate"),
            GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClientCasEchecCas2,
    ::testing::Values(
        CasEchecCas2{"SansTexte", "",
                     "Le serveur CAS a rejeté le ticket CAS avec le code \"INVALID_TICKET\"."},
        CasEchecCas2{"AvecTexte", " Ticket ST-1 not recognized ",
                     "Le serveur CAS a rejeté le ticket CAS pour le motif : Ticket ST-1 not "
                     "recognized"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ClientCas, RefusalsOfTheAddressAndOfTheServer) {
  // The reply is still the default one, status 200 with an empty body, yet the message speaks of
  // the address, as it does for the unknown method below.
  EXPECT_EQ(MessageValidation("/eleve.html?a=1"),
            "Ticket CAS non trouvé dans l'URL /eleve.html?a=1");
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1&methode=validate"),
            "Méthode de validation non gérée \"validate\"");
  // The status is looked at before the body: "panne" is not XML, but the message gives the HTTP
  // reason and code.
  FReponse = {"500", "Internal Server Error", "panne"};
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1"),
            "Erreur du serveur CAS : Internal Server Error (500)");
  FReponse = {"200", "OK", "<html><body>pas du SAML</body></html>"};
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1"),
            "La réponse n'est dans un format SAML reconnu");
}

TEST_F(ClientCas, TheProductIdentifierModeSendsTheSchoolCode) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdProduit;
  FReponse.Corps = KSuccesCas2;
  // The school code is asked for in this mode only; it follows the ticket as a further parameter,
  // outside the encoded service address.
  EXPECT_EQ(MessageValidation("/eleve.html?ticket=ST-1&methode=serviceValidate"), "accepté");
  ASSERT_EQ(FEchanges.size(), 1u);
  EXPECT_NE(FEchanges[0].Url.find("&ticket=ST-1&CODE_ETABLISSEMENT=0750001A"), std::string::npos);
  std::string url = "/eleve.html?ticket=ST-1&methode=serviceValidate", ticket;
  bool saml = false;
  auto client = Client();
  // Needs a client kept in a variable, since Client() would build another one with the default
  // code. An empty code makes the validation throw instead of sending a request without it.
  client->FCode.clear();
  EXPECT_THROW(client->ValiderTicket(url, ticket, saml), Exception);
}

// With this setting the identifier is read from the "login" attribute, so ldupont is returned
// although the subject of the same reply is jdupont. A CAS 2 reply is refused instead of falling
// back on its user.
TEST_F(ClientCas, TheLoginAttributeNeedsSaml) {
  FParametres.UtiliserAttributLogin = true;
  const auto client = Client();
  const TDocumentXml cas2 = TDocumentXml::Charger(KSuccesCas2);
  try {
    client->GetIdentifiantCas(cas2, false);
    // FAIL() returns from the test at once, so it is reached only when the call did not throw.
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(),
              "Seule la méthode samlValidate permet d'obtenir l'attribut \"login\" utilisé comme "
              "identifiant CAS.");
  }
  const TDocumentXml saml =
      TDocumentXml::Charger(ReponseSaml("samlp:Success", "", AttributSaml("login", {"ldupont"})));
  EXPECT_EQ(client->GetIdentifiantCas(saml, true), "ldupont");
}

struct CasAttributsManquants {
  const char* Nom;
  std::vector<std::string> Presents;
  const char* Suite;
};

class ClientCasAttributsManquants : public ClientCas,
                                    public ::testing::WithParamInterface<CasAttributsManquants> {};

// The name is mandatory, so its absence throws with a list of what the server did send, which
// tells an administrator what to configure. The postal code is optional: for the same document it
// gives an empty text.
TEST_P(ClientCasAttributsManquants, AMissingMandatoryAttributeListsThoseReturned) {
  std::string attributs;
  for (const std::string& nom : GetParam().Presents) attributs += AttributSaml(nom, {"x"});
  const TDocumentXml document = TDocumentXml::Charger(ReponseSaml("samlp:Success", "", attributs));
  try {
    Client()->GetNom(document);
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(
        erreur.Message(),
        std::string("Le serveur CAS doit être configuré pour renvoyer un attribut \"nom\". ") +
            GetParam().Suite);
  }
  EXPECT_EQ(Client()->GetCodePostal(document), "");
}

// Covers the wording for no attribute, one, two and more: commas between the names and "et" before
// the last, as in "a", "b", "c" et "d".
INSTANTIATE_TEST_SUITE_P(
    Cas, ClientCasAttributsManquants,
    ::testing::Values(
        CasAttributsManquants{"Aucun", {}, "Or aucun attribut n'a été renvoyé."},
        CasAttributsManquants{"Un", {"prenom"}, "Or seul l'attribut \"prenom\" a été renvoyé"},
        CasAttributsManquants{
            "Deux", {"prenom", "login"}, "Or les attributs renvoyés sont \"prenom\" et \"login\"."},
        CasAttributsManquants{"Quatre",
                              {"a", "b", "c", "d"},
                              "Or les attributs renvoyés sont \"a\", \"b\", \"c\" et \"d\"."}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Each profile whose filter holds one of the categories is included, so National_DOC gives both
// teachers and administrative staff. The unknown "Autre" does no harm beside it, but when no
// category matches, the call throws and lists the values received.
TEST_F(ClientCas, ACategoryUnderTwoProfilesGivesBoth) {
  const auto client = Client();
  const TDocumentXml document = TDocumentXml::Charger(
      ReponseSaml("samlp:Success", "", AttributSaml("categories", {"National_DOC", "Autre"})));
  const TypeProfilsUtilisateurCas profils = client->GetProfils(document);
  EXPECT_TRUE(profils.Contient(pucProfesseurs));
  EXPECT_TRUE(profils.Contient(pucPersonnelsAdministratifs));
  EXPECT_FALSE(profils.Contient(pucEleves));
  const TDocumentXml aucun = TDocumentXml::Charger(
      ReponseSaml("samlp:Success", "", AttributSaml("categories", {"Autre", "Invité"})));
  try {
    client->GetProfils(aucun);
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(),
              "Aucun espace n'est accessible (l'attribut CAS \"categories\" a pour valeur "
              "\"Autre\", \"Invité\").");
  }
}

struct CasDateNaissance {
  const char* Texte;
  bool Valide;
};

class ClientCasDateNaissance : public ClientCas,
                               public ::testing::WithParamInterface<CasDateNaissance> {};

// Dates are read as day/month/year, as an ISO instant in UTC or as eight digits. All must give the
// whole number 41702: a shift to a zone one hour ahead would add 1/24 and fail the equality.
TEST_P(ClientCasDateNaissance, ThreeFormsGiveTheSameDate) {
  const TDocumentXml document = TDocumentXml::Charger(
      ReponseSaml("samlp:Success", "", AttributSaml("dateNaissance", {GetParam().Texte})));
  const auto client = Client();
  if (GetParam().Valide)
    EXPECT_EQ(client->GetDateNaissance(document), 41702.0);  // 2014-03-04
  else
    EXPECT_THROW(client->GetDateNaissance(document), Exception);
}

// The last two cases fail for different reasons: dots are not an accepted separator, and 31/02 has
// an accepted form but names a day that does not exist.
INSTANTIATE_TEST_SUITE_P(Cas, ClientCasDateNaissance,
                         ::testing::Values(CasDateNaissance{"04/03/2014", true},
                                           CasDateNaissance{"2014-03-04T00:00:00Z", true},
                                           CasDateNaissance{"20140304", true},
                                           CasDateNaissance{"04.03.2014", false},
                                           CasDateNaissance{"31/02/2014", false}));

// The parameter is removed in place and the result tells whether others are left, so a caller
// knows whether to join with ? or &. When nothing remains the ? goes as well, and the string is
// empty.
TEST(ClientCasParametres, RemovingAParameterTellsWhetherOthersRemain) {
  std::string requete = "?ticket=ST-1&a=2";
  EXPECT_TRUE(TClientCas::ExisteDesParamsApresSuppressionDuParametre(requete, "ticket"));
  EXPECT_EQ(requete, "?a=2");
  requete = "?ticket=ST-1";
  EXPECT_FALSE(TClientCas::ExisteDesParamsApresSuppressionDuParametre(requete, "ticket"));
  EXPECT_EQ(requete, "");
  // Both copies of ticket go, b is kept although its value is empty, and the trailing "&?" is
  // dropped.
  requete = "?a=1&ticket=x&ticket=y&b=&?";
  EXPECT_TRUE(TClientCas::ExisteDesParamsApresSuppressionDuParametre(requete, "ticket"));
  EXPECT_EQ(requete, "?a=1&b=");
  // The page counts as a test page by the value of testcas, wherever the parameter stands; an
  // unknown value such as "autre" leaves it an ordinary page.
  EXPECT_TRUE(TClientCas::EstUnePageDeTest("/?testcas=accueil"));
  EXPECT_TRUE(TClientCas::EstUnePageDeTest("/x?a=1&testcas=testvalidation"));
  EXPECT_FALSE(TClientCas::EstUnePageDeTest("/x?testcas=autre"));
}

TEST(ClientCasCreation, RefusesSettingsWithoutServerOrPublicAddress) {
  TypeParamAuthCas parametres;
  parametres.UrlClientCas = "https://lycee.exemple";
  // Only the public address is set here, and below only the server's, so each check lacks exactly
  // one of the two. The generic lambda accepts whatever arguments the callback type has; the
  // constructor throws before it could be called.
  EXPECT_THROW(TClientCasEssai(parametres, nullptr, [](auto&&...) { return TypeReponseHttpCas{}; }),
               Exception);
  parametres.UrlServeurCas = "https://cas.exemple";
  parametres.UrlClientCas.clear();
  EXPECT_THROW(TClientCasEssai(parametres, nullptr, [](auto&&...) { return TypeReponseHttpCas{}; }),
               Exception);
}

// The exchange of the real client runs on a thread and its wait is bounded.
TEST(ClientCasEchange, AServerThatDoesNotAnswerInTimeFailsAndAStatusIsReported) {
  TEditeurEssai serveur({"--mode", "erreur"});
  ASSERT_NE(serveur.Port, 0);
  // The limit is in milliseconds but the message counts whole seconds, so 300 appears as "0 s".
  const TypeEchangeHttpCas echange = EchangeHttpCasSurThread(300);
  const auto debut = std::chrono::steady_clock::now();
  try {
    echange("GET", serveur.Url("/lent"), {}, {});
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Le serveur CAS n'a pas répondu dans le délai de 0 s.");
  }
  // The wide margin above the 300 ms keeps a loaded machine from failing the test, while an
  // unbounded wait would still be caught.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  const TypeReponseHttpCas reponse =
      EchangeHttpCasSurThread(10000)("POST", serveur.Url("/"), "x", {});
  // An HTTP error status is returned as data and not thrown; ValiderTicket is what turns it into a
  // refusal, as with the 500 above.
  EXPECT_EQ(reponse.Statut, "503");
}

// Hands every validated user over to the pupils' space with a fixed token.
class TClientCasRemiseEssai : public TClientCasEssai {
 public:
  using TClientCasEssai::TClientCasEssai;
  std::vector<std::string> Journal;
  bool EchecRemise = false;

 protected:
  TypeResultatAuthentificationCas TraiterAuthentification(const std::string& AUrl,
                                                          const TDocumentXml& AReponse,
                                                          bool ASaml) override {
    if (EchecRemise) throw Exception("L'utilisateur n'a pas été trouvé.");
    TypeResultatAuthentificationCas resultat;
    // The page repeats the identifier and the address it was given, so a test sees what reached
    // the hand-over, in particular that the ticket was already removed.
    resultat.Page = "remis " + GetIdentifiantCas(AReponse, ASaml) + " " + AUrl;
    resultat.GenreEspace = 3;
    resultat.CleJeton = "cle";
    resultat.IdentifiantJeton = "jeton";
    return resultat;
  }
  std::string TraiterDonneesUtilisateur(const std::string&, const TDocumentXml& AReponse,
                                        bool ASaml) override {
    return "<Eleve>" + GetIdentifiantCas(AReponse, ASaml) + "</Eleve>";
  }
};

// Adds a journal to the fixture and a switch for a server that is down, and runs whole requests
// instead of single methods.
class ClientCasRemise : public ClientCas {
 protected:
  std::unique_ptr<TClientCasRemiseEssai> ClientRemise() {
    auto client = std::make_unique<TClientCasRemiseEssai>(
        FParametres, [this](const std::string& ALigne) { FLignes.push_back(ALigne); },
        [this](const std::string& AMethode, const std::string& AUrl, const std::string& ACorps,
               const std::string& AEntetes) {
          // Recorded before the failure is thrown, so FEchanges counts attempts; when it is empty,
          // the server was not even called.
          FEchanges.push_back({AMethode, AUrl, ACorps, AEntetes});
          if (FServeurArrete) throw Exception("Connexion refusée");
          return FReponse;
        });
    return client;
  }
  struct TResultatTRV {
    bool Valide = false;
    int Statut = 0;
    std::string Page, Identifiant, Cle;
    uint32_t Espace = 0;
  };
  // Gives all the outputs of a request in one value. They start empty, zero or false, so a refusal
  // that leaves them alone reads as no token and no space.
  TResultatTRV Passer(const std::string& ACible) {
    TRequeteEssai requete;
    requete.Cible = ACible;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    TResultatTRV resultat;
    resultat.Valide = ClientRemise()->TraiterRequeteTRV(
        *echange, resultat.Identifiant, resultat.Page, resultat.Espace, resultat.Cle);
    resultat.Statut = echange->GetStatut();
    return resultat;
  }
  bool FServeurArrete = false;
  std::vector<std::string> FLignes;
};

TEST_F(ClientCasRemise, TheHomeTestPageAnswersWithTheCasServerDown) {
  FServeurArrete = true;
  const TResultatTRV resultat = Passer("/?testcas=accueil");
  // False means that no user was handed over, not that the page failed: the status is 200.
  EXPECT_FALSE(resultat.Valide);
  EXPECT_EQ(resultat.Statut, 200);
  // The page is made from the settings alone, which is why it can still be shown when the server
  // does not answer.
  EXPECT_TRUE(FEchanges.empty());
  EXPECT_NE(resultat.Page.find("<title>Test d'authentification par le serveur CAS "
                               "https://cas.exemple/cas</title>"),
            std::string::npos);
  EXPECT_NE(resultat.Page.find(">Page de déconnexion du serveur CAS</a> (cela supprime le cookie"),
            std::string::npos);
  EXPECT_NE(resultat.Page.find("<a href=\"https://cas.exemple/cas/logout\">"), std::string::npos);
}

TEST_F(ClientCasRemise, AValidTicketHandsTheUserOverWithAToken) {
  FReponse.Corps = ReponseSaml("samlp:Success", "", "");
  const TResultatTRV resultat = Passer("/eleve.html?ticket=ST-1&a=2");
  EXPECT_TRUE(resultat.Valide);
  EXPECT_EQ(resultat.Statut, 200);
  // The ticket is cut out while a=2 stays and becomes the first parameter, so it now follows the ?
  // directly.
  EXPECT_EQ(resultat.Page, "remis jdupont /eleve.html?a=2");
  EXPECT_EQ(resultat.Espace, 3u);
  EXPECT_EQ(resultat.Identifiant, "jeton");
  EXPECT_EQ(resultat.Cle, "cle");
}

TEST_F(ClientCasRemise, FailuresGiveTheErrorPageWithoutToken) {
  struct Cas {
    const char* Cible;
    const char* Statut;
    int StatutHttp;
    const char* Message;
  };
  // The same rejected ticket gives 403 on an ordinary page and 200 on a test page, where showing
  // the failure is the purpose. The last row has a success reply ready, but without a ticket it
  // makes no difference.
  const Cas cas[] = {
      {"/eleve.html?ticket=ST-<faux>", "samlp:Requester", 403,
       "Le serveur CAS a rejeté le ticket CAS avec le code &quot;samlp:Requester&quot;."},
      {"/eleve.html?ticket=ST-1&testcas=testvalidation", "samlp:Requester", 200,
       "Le serveur CAS a rejeté le ticket CAS avec le code &quot;samlp:Requester&quot;."},
      {"/eleve.html", "samlp:Success", 403, "Ticket CAS non trouvé dans l'URL /eleve.html"},
  };
  for (const Cas& c : cas) {
    FLignes.clear();
    FReponse.Corps = ReponseSaml(c.Statut, "", "");
    const TResultatTRV resultat = Passer(c.Cible);
    EXPECT_FALSE(resultat.Valide) << c.Cible;
    EXPECT_EQ(resultat.Statut, c.StatutHttp) << c.Cible;
    EXPECT_EQ(resultat.Identifiant, "");
    EXPECT_EQ(resultat.Cle, "");
    EXPECT_NE(resultat.Page.find("<title>Échec de l'authentification par le serveur CAS "
                                 "https://cas.exemple/cas :</title>"),
              std::string::npos);
    // The title above says where the failure came from and the paragraph gives the reason, with
    // its quotes escaped for HTML.
    EXPECT_NE(resultat.Page.find("<p>" + std::string(c.Message) + "</p>\r\n"), std::string::npos)
        << resultat.Page;
    // Exactly one line: a refused ticket journals the error without the server's answer, unlike a
    // failure at the hand-over.
    ASSERT_EQ(FLignes.size(), 1u);
    EXPECT_TRUE(FLignes[0].starts_with("[TClientCas] ")) << FLignes[0];
  }
}

TEST_F(ClientCasRemise, AHandOverFailureJournalsTheAnswer) {
  FReponse.Corps = ReponseSaml("samlp:Success", "", "");
  auto client = ClientRemise();
  // The switch belongs to the client, so the test keeps its own client and makes the exchange by
  // hand instead of using Passer().
  client->EchecRemise = true;
  TRequeteEssai requete;
  requete.Cible = "/eleve.html?ticket=ST-1";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  std::string identifiant, page, cle;
  uint32_t espace = 0;
  EXPECT_FALSE(client->TraiterRequeteTRV(*echange, identifiant, page, espace, cle));
  EXPECT_EQ(echange->GetStatut(), 403);
  // The ticket was valid and the failure came later, so the server's answer is journalled first
  // and the error after it, which leaves the attributes received at hand to explain why the user
  // was not found.
  ASSERT_EQ(FLignes.size(), 2u);
  EXPECT_TRUE(FLignes[0].starts_with(
      "Échec de l'authentification avec CAS. Réponse du serveur :\r\n<?xml"));
  EXPECT_EQ(FLignes[1], "[TClientCas] L'utilisateur n'a pas été trouvé.");
}

TEST_F(ClientCasRemise, TheTestValidationPageShowsTheTicketIdentifierAndAttributes) {
  FReponse.Corps = ReponseSaml("samlp:Success", "",
                               AttributSaml("nom", {"Dupont"}) + AttributSaml("prenom", {"Jean"}));
  const TResultatTRV resultat = Passer("/?ticket=ST-<1>&testcas=testvalidation");
  // The ticket is validated but nobody is handed over, so the result is false and the status 200,
  // as on the home test page.
  EXPECT_FALSE(resultat.Valide);
  EXPECT_EQ(resultat.Statut, 200);
  // The ticket comes from the address and is escaped before it is put in the page: ST-<1> is
  // written ST-&lt;1&gt;.
  EXPECT_NE(resultat.Page.find("<tr><td>Ticket CAS :</td><td>ST-&lt;1&gt;</td></tr>"),
            std::string::npos)
      << resultat.Page;
  EXPECT_NE(resultat.Page.find("<tr><td>Identifiant CAS :</td><td>jdupont</td></tr>"),
            std::string::npos);
  // Only the names of the attributes are listed; the values Dupont and Jean are not part of this
  // row.
  EXPECT_NE(resultat.Page.find("<tr><td>Attributs CAS reçus :</td><td>nom<br />prenom</td></tr>"),
            std::string::npos);
}

// The request goes to CAS when the sign-on is active, except in two cases: login=true while
// LoginDirect is set, and an address that already carries doubleauth, where the second sign-on
// takes place. login=true without LoginDirect, or login=false with it, changes nothing.
TEST_F(ClientCasRemise, TheFramesetIsAnsweredOnlyWhenCasIsNeeded) {
  struct Cas {
    bool Active, LoginDirect;
    const char* Cible;
    bool Redirige;
  };
  const Cas cas[] = {
      {true, false, "/eleve.html", true},
      {false, false, "/eleve.html", false},
      {true, true, "/eleve.html?login=true", false},
      {true, false, "/eleve.html?login=true", true},
      {true, true, "/eleve.html?login=false", true},
      {true, false, "/eleve.html?doubleauth=AB01", false},
  };
  for (const Cas& c : cas) {
    FParametres.ActiverAuth = c.Active;
    FParametres.LoginDirect = c.LoginDirect;
    TRequeteEssai requete;
    requete.Cible = c.Cible;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    EXPECT_EQ(ClientRemise()->RedirigerVersServeurCasSiNecessaire(*echange, "Titre"), c.Redirige)
        << c.Cible;
    // The result and the answer must agree: true comes with the frameset, and false leaves the
    // exchange without it, so the caller can go on and answer the page itself.
    EXPECT_EQ(echange->GetTexteReponse().find("<frameset id=\"Cadres\"") != std::string::npos,
              c.Redirige)
        << c.Cible;
  }
}

TEST_F(ClientCasRemise, TheFramesetCarriesTheExpectedAddressAndTheThreeFrames) {
  FParametres.ActiverAuth = true;
  auto client = ClientRemise();
  const std::string page = client->PageFrameset("/mobile.eleve.html?a=1&b=\"2\"", "T<", true);
  EXPECT_NE(page.find("<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
                      "width=device-width\" />"),
            std::string::npos);
  EXPECT_NE(page.find("<title>T&lt;</title>"), std::string::npos);
  EXPECT_NE(page.find("var urlAttendue = \"https://lycee.exemple/calvane/mobile.eleve.html?a=1"
                      "\\u0026b=\\\"2\\\"\";"),
            std::string::npos)
      << page;
  // The order of the frames matters: the result page reaches the first two as parent.frames[0] and
  // parent.frames[1]. Both have a height of 0, so only authcas is visible.
  EXPECT_NE(page.find("<frameset id=\"Cadres\" rows=\"0,0,*\" frameborder=\"0\" border=\"0\" "
                      "framespacing=\"0\">\r\n"
                      "<frame name=\"init\" src=\"https://lycee.exemple/calvane/blank\" "
                      "onload=\"surChargement()\" />\r\n"
                      "<frame name=\"ajax\" src=\"https://lycee.exemple/calvane/blank\" "
                      "onload=\"surChargement()\" />\r\n"
                      "<frame name=\"authcas\" />\r\n</frameset>"),
            std::string::npos);
  // The viewport tag depends on the last argument, which is true for the mobile page above and
  // false here.
  EXPECT_EQ(client->PageFrameset("/eleve.html", "T", false).find("viewport"), std::string::npos);
  // A dedicated server that stopped is shown instead.
  client->SetErreurServeur("port occupé");
  TRequeteEssai requete;
  requete.Cible = "/eleve.html";
  requete.Entetes = {{"Accept", "application/xhtml+xml"}};
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  // Still true, since the exchange has been answered, though with the error in place of the
  // frameset.
  EXPECT_TRUE(client->RedirigerVersServeurCasSiNecessaire(*echange, "T"));
  // 21 is the length of "application/xhtml+xml"; the comparison leaves out whatever follows it.
  // The type follows the Accept header of the request.
  EXPECT_EQ(echange->GetContentType().substr(0, 21), "application/xhtml+xml");
  EXPECT_NE(echange->GetTexteReponse().find("<p>port occupé</p>"), std::string::npos);
  EXPECT_EQ(FLignes, std::vector<std::string>{"[TClientCas] port occupé"});
}

TEST_F(ClientCasRemise, TheResultPageSendsBothFramesToTheSpace) {
  const std::string page =
      ClientRemise()->PageAuthentificationReussie("12 AbCd", "eleve", "a=1&b=2", true);
  EXPECT_NE(page.find("<title>L'authentification par le serveur CAS a réussi</title>"),
            std::string::npos);
  // The token is set as the name of the first frame before that frame is sent on. A frame keeps
  // its name when it navigates, so the page that loads there can read the token without having it
  // in its address.
  EXPECT_NE(page.find("<body>\r\n<script type=\"text/javascript\">\r\n"
                      "parent.frames[0].name = \"12 AbCd\";\r\n"
                      "parent.frames[0].location.replace(\"https://lycee.exemple/calvane/"
                      "espaceent\");\r\n"
                      "parent.frames[1].location.replace(\"https://lycee.exemple/calvane/"
                      "connexionent?espace=eleve\\u0026redimcadres=true\\u0026mobile=true"
                      "\\u0026a=1\\u0026b=2\");\r\n"
                      "</script>\r\n</body>"),
            std::string::npos)
      << page;
  // The page of the second sign-on is loaded in the second frame, with the enciphered identifier
  // as the doubleauth parameter.
  EXPECT_NE(ClientRemise()
                ->PageDoubleAuthentification("eleve.html", "0A1B")
                .find("parent.frames[1].location.replace(\"https://lycee.exemple/calvane/"
                      "eleve.html?doubleauth=0A1B\\u0026redimcadres=true\");"),
            std::string::npos);
}

TEST_F(ClientCasRemise, TheUsersDataAreAnsweredOrRefused) {
  for (const bool valide : {true, false}) {
    FReponse.Corps = ReponseSaml(valide ? "samlp:Success" : "samlp:Requester", "", "");
    TRequeteEssai requete;
    requete.Cible = "/donneesUtilisateur?ticket=ST-1";
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    ClientRemise()->TraiterRequeteDonnees(*echange);
    EXPECT_EQ(echange->GetStatut(), valide ? 200 : 403);
    // The connection is closed after the answer in both cases, on success as on refusal.
    EXPECT_EQ(echange->GetConnection(), "Close");
    // On a refusal the answer must not begin with the user's data, so both the presence and the
    // absence are checked by one comparison.
    EXPECT_EQ(echange->GetTexteReponse().starts_with("<Eleve>jdupont</Eleve>"), valide);
  }
}

}  // namespace
}  // namespace calvane
