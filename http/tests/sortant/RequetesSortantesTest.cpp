#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/Flux.h"
#include "http/nathan/ws_accountManagement.h"
#include "http/soap/ValeurSoapDecrite.h"
#include "http/sortant/I_IdentificationBaseXiMrv.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "http/sortant/TransportSoapWinHTTP.h"
#include "http/tests/sortant/EditeurEssai.h"

namespace calvane {
namespace {

// Keeps what the handler was given, for the tests to read. Its fields have no lock because the
// handler is called from the idle pass that the test itself runs.
class TServiceEssai : public TServiceRequeteHttpThreadSecondaire {
 public:
  int Appels = 0;
  std::string Reponse;
  std::string TypeMime;
  std::string Erreur;

 protected:
  void GererFinRequeteHttp(const std::string& AReponse, const std::string& ATypeMime,
                           std::exception_ptr AException) override {
    ++Appels;
    Reponse = AReponse;
    TypeMime = ATypeMime;
    // A null pointer means success, and std::rethrow_exception must not be given one.
    if (!AException) return;
    try {
      std::rethrow_exception(AException);
    } catch (const std::exception& e) {
      Erreur = e.what();
    }
  }
};

// Runs the idle services until the condition holds (at most ten seconds).
template <class F>
bool Pomper(F ACondition) {
  for (int i = 0; i < 1000; ++i) {
    // This pass delivers a finished request. Sleeping alone would never change the condition.
    TServicesApplication::Invoquer(dsiIdle);
    // Tested after the pass and before the pause, so a result already there costs no wait.
    if (ACondition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(RequeteHttpThreadSecondaire, StatusTextReachesTheHandlerAsException) {
  TEditeurEssai editeur({});
  auto service = Creer<TServiceEssai>();
  service->LancerRequete(editeur.Url("/absent"), "", "", "GET");
  EXPECT_TRUE(service->GetActif());
  ASSERT_TRUE(Pomper([&] { return service->Appels > 0; }));
  EXPECT_EQ(service->Appels, 1);
  // An HTTP error status comes as an exception with the status text, but the body and its type are
  // handed over as well.
  EXPECT_EQ(service->Erreur, "Not Found");
  EXPECT_EQ(service->Reponse, "<html>absent</html>");
  EXPECT_EQ(service->TypeMime, "text/html");
  EXPECT_FALSE(service->GetActif());
  // Out of the main loop: further passes do not call it again.
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(service->Appels, 1);

  auto styles = Creer<TServiceEssai>();
  styles->LancerRequete(editeur.Url("/styles.xml"), "", "", "GET");
  ASSERT_TRUE(Pomper([&] { return styles->Appels > 0; }));
  EXPECT_EQ(styles->Erreur, "");
  EXPECT_NE(styles->Reponse.find("<url>https://editeur.test/a.css</url>"), std::string::npos);
}

TEST(RequeteHttpThreadSecondaire, SwitchedOffCancelsAndNeverCallsTheHandler) {
  TEditeurEssai editeur({});
  auto service = Creer<TServiceEssai>();
  service->LancerRequete(editeur.Url("/lent"), "", "", "GET");
  // Switched off once the publisher holds the request, which it answers only much later.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waiting for the journal makes sure that the request is under way; switched off sooner, it
  // might never have left and the test would prove less. The limit keeps a silent server from
  // blocking the test.
  while (editeur.Journal().find("GET /lent ") == std::string::npos &&
         std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(editeur.Journal().find("GET /lent "), std::string::npos);
  service->SetActif(false);
  EXPECT_FALSE(service->GetActif());
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(service->Appels, 0);
}

TEST(RequeteHttpThreadSecondaire, UnreachableServerIsAnException) {
  auto service = Creer<TServiceEssai>();
  service->LancerRequete("http://127.0.0.1:1/rien", "", "", "GET");
  ASSERT_TRUE(Pomper([&] { return service->Appels > 0; }));
  // Only its presence is checked, as the wording depends on the system.
  EXPECT_NE(service->Erreur, "");
}

// Lets the test build the service without sending anything, so the handler has nothing to do.
class TServiceBaseEssai : public TServiceRequeteHttpThreadSecondaireBaseXi {
 public:
  using TServiceRequeteHttpThreadSecondaireBaseXi::TServiceRequeteHttpThreadSecondaireBaseXi;

 protected:
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}
};

TEST(RequeteHttpThreadSecondaire, OnlyItsOwnBaseClosingForgetsTheBase) {
  TGestionnaireInvocateursMultiples invocateurs;
  // The two integers only lend distinct addresses. The pointers made from them may be compared but
  // never read through, as no TBaseXi is there.
  int a = 0, b = 0;
  auto* baseA = reinterpret_cast<TBaseXi*>(&a);
  auto* baseB = reinterpret_cast<TBaseXi*>(&b);
  auto service = Creer<TServiceBaseEssai>(nullptr, &invocateurs, baseA);
  auto notifier = [&](TBaseXi* ABase, TypeOperationOuverture AOperation) {
    invocateurs.InvocateurDeMethode<TNotifOpenCloseBaseXi>()->GetInvocateur()(ABase, AOperation);
  };
  notifier(baseB, TypeOperationOuverture::cNotifApresFermeture);
  // Three steps with one change: the closing of another base, then the start of its own closing,
  // leave GetBaseXi alone; the end of its own closing sets it to null.
  EXPECT_EQ(service->GetBaseXi(), baseA);
  notifier(baseA, TypeOperationOuverture::cNotifAvantFermeture);
  EXPECT_EQ(service->GetBaseXi(), baseA);
  notifier(baseA, TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(service->GetBaseXi(), nullptr);
  // Drops the last reference, which destroys the service while invocateurs still lives.
  service = nullptr;
  // Unsubscribed on destruction: a later notification reaches nobody.
  notifier(baseA, TypeOperationOuverture::cNotifApresFermeture);
}

class TServiceMrvEssai : public TServiceRequeteHttpThreadSecondaireBaseXiMrv {
 public:
  using TServiceRequeteHttpThreadSecondaireBaseXiMrv::TServiceRequeteHttpThreadSecondaireBaseXiMrv;

 protected:
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}
};

// The school bases are those listed.
class TIdentificationEssai : public TObjetInterfacable, public virtual IIdentificationBaseXiMrv {
  CALVANE_INTERFACES(TObjetInterfacable, IIdentificationBaseXiMrv)

 public:
  explicit TIdentificationEssai(std::vector<TBaseXi*> ABases) : Bases(std::move(ABases)) {}
  bool EstBaseXiMrv(TBaseXi* ABase) override {
    return std::find(Bases.begin(), Bases.end(), ABase) != Bases.end();
  }
  std::vector<TBaseXi*> Bases;
};

TEST(RequeteHttpThreadSecondaire, OnlySchoolBasesNarrow) {
  TGestionnaireInvocateursMultiples invocateurs;
  int a = 0, b = 0;
  auto* ecole = reinterpret_cast<TBaseXi*>(&a);
  auto* autre = reinterpret_cast<TBaseXi*>(&b);
  // Nothing registered tells a school base: none is one.
  EXPECT_THROW(Creer<TServiceMrvEssai>(nullptr, &invocateurs, ecole), EInvalidCast);
  // From here ecole is known as a school base, and the constructor that threw above accepts it.
  // autre still throws, so having an identifier registered is not enough.
  TSingletonDictionnaireExtensions::Ajouter<IIdentificationBaseXiMrv>(
      Creer<TIdentificationEssai>(std::vector<TBaseXi*>{ecole}));
  EXPECT_THROW(Creer<TServiceMrvEssai>(nullptr, &invocateurs, autre), EInvalidCast);
  auto service = Creer<TServiceMrvEssai>(nullptr, &invocateurs, ecole);
  EXPECT_EQ(service->GetBaseXiMrv(), ecole);
  // The base going away is no narrowing: nil stays allowed.
  invocateurs.InvocateurDeMethode<TNotifOpenCloseBaseXi>()->GetInvocateur()(
      ecole, TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(service->GetBaseXiMrv(), nullptr);
  // The dictionary outlives the test; left in it, the entry would break the assumption with which
  // this test begins when it is run again.
  TSingletonDictionnaireExtensions::SupprimerExtension(IIdentificationBaseXiMrv::IID);
}

TEST(TransportSoap, HeadersOfEachVersionAndAction) {
  auto transportRef =
      Creer<TTransportSoapWinHTTP>("http://serveur/service", nullptr, "Cookie: x=1", nullptr);
  TTransportSoapWinHTTP& transport = *transportRef;
  struct Cas {
    uint8_t Options;
    const char* Action;
    const char* Entetes;
  };
  // With options 0 the action has a SOAPAction header of its own; under SOAP 1.2 it moves into
  // Content-Type. urn#op is put in quotes, while an action that is already a pair of quotes goes
  // out unchanged. The extra header closes the list each time, with no line end after it.
  const Cas cas[] = {
      {0, "urn#op",
       "Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"urn#op\"\r\nCookie: x=1"},
      {0, "", "Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction:\r\nCookie: x=1"},
      {0, "\"\"", "Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"\"\r\nCookie: x=1"},
      {KOptionSoap12, "urn#op",
       "Content-Type: application/soap+xml; charset=\"utf-8\";action=\"urn#op\"\r\nCookie: x=1"},
  };
  for (const Cas& c : cas) {
    transport.SetWebNodeOptions(c.Options);
    transport.SetAction(c.Action);
    EXPECT_EQ(transport.Entetes(), c.Entetes) << c.Action;
  }
}

TRef<WSAccountManagementPortType> Port(const TEditeurEssai& AEditeur, TypeOptionsSoap AOptions) {
  // Has to come before CreerInvocateur, which refuses an interface that is not registered, as
  // UnregisteredPortIsNotSupported shows.
  EnregistrerWs_accountManagement("urn:editeur");
  TRef<WSAccountManagementPortType> port;
  TFabriqueInvocateursSoapWinHttp::CreerInvocateur(
      AEditeur.Url("/service?action=WSAccountManagement"), port, nullptr, AOptions,
      "Cookie: session_id=9", nullptr);
  return port;
}

TEST(TransportSoap, FaultOfTheVersionInUseIsHandedBack) {
  TEditeurEssai editeur({"--mode", "faute"});
  try {
    Port(editeur, 0)->createAccount({});
    // Without it, a call that returns normally would let the test pass unseen.
    ADD_FAILURE() << "fault not raised";
  } catch (const EFauteSoap& e) {
    EXPECT_EQ(e.Message(), "Compte refusé");
    EXPECT_EQ(e.CodeFaute, "SOAP-ENV:Server");
  }
  std::string journal = editeur.Journal();
  EXPECT_NE(journal.find("POST /service?action=WSAccountManagement HTTP/1.1\r\n"),
            std::string::npos);
  EXPECT_NE(journal.find("Content-Type: text/xml; charset=\"utf-8\"\r\n"), std::string::npos);
  EXPECT_NE(journal.find("SOAPAction: \"WSAccountManagement#createAccount\"\r\n"),
            std::string::npos);
  EXPECT_NE(journal.find("Cookie: session_id=9\r\n"), std::string::npos);

  // The same body read under SOAP 1.2: no fault of that version, an HTTP error.
  try {
    // The server still answers in SOAP 1.1, and the transport looks for a fault in the namespace
    // of its own version. It finds none, so it reports status 500 with the body in the message.
    Port(editeur, soSOAP12)->createAccount({});
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionSoapWinhttp& e) {
    EXPECT_EQ(e.FCodeHttp, 500);
    EXPECT_NE(e.Message().find("<faultstring>Compte refusé</faultstring>"), std::string::npos);
  }
  journal = editeur.Journal();
  EXPECT_NE(journal.find("Content-Type: application/soap+xml; charset=\"utf-8\";action="
                         "\"WSAccountManagement#createAccount\"\r\n"),
            std::string::npos);
}

TEST(TransportSoap, EveryOperationOfTheAccountServiceEndToEnd) {
  TEditeurEssai editeur({"--display", "<form>F</form>", "--idUser", "321"});
  TRef<WSAccountManagementPortType> port = Port(editeur, 0);
  createAccountResponse creation = port->createAccount({});
  EXPECT_EQ(creation.display, "<form>F</form>");
  EXPECT_EQ(creation.idUser, 321);

  editAccountParameters edition;
  edition.idUser = 321;
  edition.post = {{"a", "1"}};
  editAccountResponse modifie = port->editAccount(edition);
  EXPECT_EQ(modifie.display, "<form>F</form>");
  EXPECT_EQ(modifie.isUpdated, 1);

  authentificateAccountParameters authentification;
  authentification.userLogin = "jdupont";
  authentificateAccountResponse authentifie = port->authentificateAccount(authentification);
  // ASSERT and not EXPECT: the next lines read through user, which may be empty.
  ASSERT_TRUE(authentifie.user);
  EXPECT_EQ(authentifie.user->id, 55);
  EXPECT_EQ(authentifie.user->login, "jdupont");
  EXPECT_EQ(authentifie.user->etablissement.numEtab, "0750001A");
  // An element missing from the answer stays distinct from an empty one.
  EXPECT_EQ(authentifie.user->etablissement.nameEtab, std::nullopt);
  EXPECT_EQ(authentifie.user->customerNumber, std::nullopt);
  ASSERT_TRUE(authentifie.user->children);
  ASSERT_EQ(authentifie.user->children->size(), 2u);
  EXPECT_EQ((*authentifie.user->children)[0].firstname, "Léa");
  EXPECT_EQ((*authentifie.user->children)[1].dateOfBirth, "2014-05-06");
  EXPECT_EQ(authentifie.user->authEns, 1);
  authentification.userLogin = "inconnu";
  // An unknown login is a normal answer without a user, not an exception.
  EXPECT_FALSE(port->authentificateAccount(authentification).user);

  getInfosAccountByIdParameters infos;
  infos.idUser = 4242;
  getInfosAccountByIdResponse trouve = port->getInfosAccountById(infos);
  ASSERT_TRUE(trouve.user);
  EXPECT_EQ(trouve.user->id, 4242);

  std::string journal = editeur.Journal();
  for (const char* action :
       {"createAccount", "editAccount", "authentificateAccount", "getInfosAccountById"})
    EXPECT_NE(journal.find("SOAPAction: \"WSAccountManagement#" + std::string(action) + "\"\r\n"),
              std::string::npos)
        << action;
  // The test sets only idUser. Unset login and password still go out as empty elements, and marque
  // goes out with the default of its structure.
  EXPECT_NE(journal.find("<getInfosAccountByIdParameters xmlns=\"urn:editeur\"><login></login>"
                         "<password></password><marque>NATH</marque><idUser>4242</idUser>"
                         "</getInfosAccountByIdParameters>"),
            std::string::npos);
}

// A valid interface whose IID is registered nowhere here, which is the case under test.
struct IPortInconnu : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A1B2C3D4-0000-4000-8000-000000000001}");
};

TEST(TransportSoap, UnregisteredPortIsNotSupported) {
  TRef<IPortInconnu> port;
  try {
    TFabriqueInvocateursSoapWinHttp::CreerInvocateur("http://127.0.0.1:1/", port, nullptr, 0, "",
                                                     nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(e.Message(), "Interface non supportée");
  }
  // A failed creation leaves the reference null, so no half-built port gets out.
  EXPECT_FALSE(port);
}

TEST(TransportSoap, StreamsCarryTheWholeRequestAndTheReply) {
  TEditeurEssai editeur({});
  auto transport = Creer<TTransportSoapWinHTTP>(editeur.Url("/service"), nullptr, "", nullptr);
  EnregistrerWs_accountManagement("urn:editeur");
  transport->BeforeExecute(WSAccountManagementPortType::IID, "editAccount", 1);
  EXPECT_EQ(transport->Action(), "WSAccountManagement#editAccount");
  transport->BeforeExecute(WSAccountManagementPortType::IID, "absente", 9);
  // An unknown method clears the action; keeping the previous one would send the request under the
  // name of editAccount.
  EXPECT_EQ(transport->Action(), "");
  TMemoryStream requete("<editAccountParameters/>");
  // Five bytes in, yet the journal check below expects the body from its first byte: Execute must
  // not depend on where the caller left the stream.
  requete.SetPosition(5);
  std::unique_ptr<TMemoryStream> reponse = transport->Execute(requete);
  EXPECT_NE(std::string(reponse->Octets()).find("<ns1:editAccountResponse>"), std::string::npos);
  EXPECT_EQ(reponse->Position(), 0);
  // An empty request goes as an empty body.
  TMemoryStream vide, recu;
  transport->Execute(vide, recu);
  std::string journal = editeur.Journal();
  // The blank line that ends the headers and the separator after the body enclose the text, so
  // neither a cut nor an extra byte would match.
  EXPECT_NE(journal.find("\r\n\r\n<editAccountParameters/>\r\n====="), std::string::npos);
  EXPECT_NE(journal.find("Content-Length: 0\r\n"), std::string::npos);
}

TEST(TransportSoap, HttpErrorWithoutFault) {
  TEditeurEssai editeur({"--mode", "erreur"});
  auto transport = Creer<TTransportSoapWinHTTP>(editeur.Url("/service"), nullptr, "", nullptr);
  try {
    transport->Executer("<a/>");
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionSoapWinhttp& e) {
    EXPECT_EQ(e.FCodeHttp, 503);
    EXPECT_EQ(e.Message(), "Service indisponible");
  }
}

TEST(TransportSoap, FaultDetectionByNamespace) {
  const std::string faute11 =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><e:Fault/>"
      "</e:Body></e:Envelope>";
  // The same text gives opposite results for the two versions, since the namespace is compared and
  // not just the name Fault. Text without a namespace, or that is not XML, gives false and raises
  // nothing.
  EXPECT_TRUE(TTransportSoapWinHTTP::ContientFaute(faute11, KEspaceEnveloppeSoap11));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute(faute11, KEspaceEnveloppeSoap12));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute("<Fault/>", KEspaceEnveloppeSoap11));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute("pas du xml <", KEspaceEnveloppeSoap11));
}

TEST(ConvertisseurSoapClient, LiteralRequestAndAnswers) {
  EnregistrerWs_accountManagement("urn:editeur");
  TConvertisseurSoapClient convertisseur(
      TRegistreInvocablesSoap::Chercher(WSAccountManagementPortType::IID));
  const TInterfaceSoap description = DescriptionWs_accountManagement();
  createAccountParameters p;
  p.login = "l";
  p.password = "p&";
  // Set before site but written after it below: the order of the elements does not follow these
  // assignments.
  p.profil = "ENS";
  p.site = "CALVANE";
  p.origine = "o";
  p.urlProxy = "/IManuel/?Session=5";
  // An empty value is still written, as an empty element, so the key c is not lost.
  p.post = {{"a", "1"}, {"c", ""}};
  EXPECT_EQ(
      convertisseur.EcrireRequete(*description.Operation("createAccount"), {VersValeurSoap(p)}),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<SOAP-ENV:Body><createAccountParameters xmlns=\"urn:editeur\"><login>l</login>"
      "<password>p&amp;</password><marque>NATH</marque><site>CALVANE</site>"
      "<profil>ENS</profil><origine>o</origine><urlProxy>/IManuel/?Session=5</urlProxy>"
      "<post><item><key>a</key><value>1</value></item><item><key>c</key><value></value></item>"
      "</post></createAccountParameters></SOAP-ENV:Body></SOAP-ENV:Envelope>\n");

  struct Cas {
    const char* Reponse;
    const char* Attendu;  // display and idUser, or the error
  };
  // Envelopes without a namespace are read all the same. A missing idUser is accepted, while
  // 99999999999 is refused, being above 2147483647, the largest 32-bit signed integer. An empty
  // body, a foreign root and a fault each give their own error.
  const Cas cas[] = {
      {"<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
       "<n:createAccountResponse xmlns:n=\"urn:e\"><display>&lt;form/&gt;</display>"
       "<idUser>12</idUser></n:createAccountResponse></s:Body></s:Envelope>",
       "<form/>|12"},
      {"<Envelope><Body><createAccountResponse><display>d</display></createAccountResponse>"
       "</Body></Envelope>",
       "d|-"},
      {"<Envelope><Body><createAccountResponse><idUser>99999999999</idUser>"
       "</createAccountResponse></Body></Envelope>",
       "!Nombre incorrect : 99999999999"},
      {"<Envelope><Body/></Envelope>", "!Réponse SOAP vide à createAccount"},
      {"<autre/>", "!La réponse n'est pas une enveloppe SOAP"},
      {"<Envelope><Body><Fault><faultcode>c</faultcode><faultstring>non</faultstring></Fault>"
       "</Body></Envelope>",
       "!faute non c"},
  };
  for (const Cas& c : cas) {
    std::string obtenu;
    try {
      createAccountResponse r;
      DepuisValeurSoap(
          convertisseur.LireReponse(*description.Operation("createAccount"), c.Reponse), r);
      // A dash stands for an absent idUser, so absence cannot be mistaken for the number 0.
      obtenu = r.display + "|" + (r.idUser ? std::to_string(*r.idUser) : "-");
    } catch (const EFauteSoap& e) {
      obtenu = "!faute " + e.Message() + " " + e.CodeFaute;
    } catch (const Exception& e) {
      obtenu = "!" + e.Message();
    }
    EXPECT_EQ(obtenu, c.Attendu) << c.Reponse;
  }
  // SOAP 1.2 faults carry their reason and code value.
  convertisseur.Options = soSOAP12;
  // SOAP 1.2 places the text under Reason and Text and the code under Code and Value, where 1.1
  // uses faultstring and faultcode. Options is changed only after the table, whose fault has the
  // 1.1 form.
  try {
    convertisseur.LireReponse(*description.Operation("editAccount"),
                              "<Envelope><Body><Fault><Code><Value>env:Sender</Value></Code>"
                              "<Reason><Text>refus</Text></Reason></Fault></Body></Envelope>");
    ADD_FAILURE() << "no fault";
  } catch (const EFauteSoap& e) {
    EXPECT_EQ(e.Message(), "refus");
    EXPECT_EQ(e.CodeFaute, "env:Sender");
  }
}

}  // namespace
}  // namespace calvane
