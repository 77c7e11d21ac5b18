#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/nathan/ws_accountManagement.h"
#include "http/sortant/I_IdentificationBaseXiMrv.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "http/sortant/TransportSoapWinHTTP.h"
#include "http/tests/sortant/EditeurEssai.h"

namespace calvane {
namespace {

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
    TServicesApplication::Invoquer(dsiIdle);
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
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  service->SetActif(false);
  EXPECT_FALSE(service->GetActif());
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(service->Appels, 0);
}

TEST(RequeteHttpThreadSecondaire, UnreachableServerIsAnException) {
  auto service = Creer<TServiceEssai>();
  service->LancerRequete("http://127.0.0.1:1/rien", "", "", "GET");
  ASSERT_TRUE(Pomper([&] { return service->Appels > 0; }));
  EXPECT_NE(service->Erreur, "");
}

class TServiceBaseEssai : public TServiceRequeteHttpThreadSecondaireBaseXi {
 public:
  using TServiceRequeteHttpThreadSecondaireBaseXi::TServiceRequeteHttpThreadSecondaireBaseXi;

 protected:
  void GererFinRequeteHttp(const std::string&, const std::string&, std::exception_ptr) override {}
};

TEST(RequeteHttpThreadSecondaire, OnlyItsOwnBaseClosingForgetsTheBase) {
  TGestionnaireInvocateursMultiples invocateurs;
  int a = 0, b = 0;
  auto* baseA = reinterpret_cast<TBaseXi*>(&a);
  auto* baseB = reinterpret_cast<TBaseXi*>(&b);
  auto service = Creer<TServiceBaseEssai>(nullptr, &invocateurs, baseA);
  auto notifier = [&](TBaseXi* ABase, TypeOperationOuverture AOperation) {
    invocateurs.InvocateurDeMethode<TNotifOpenCloseBaseXi>()->GetInvocateur()(ABase, AOperation);
  };
  notifier(baseB, TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(service->GetBaseXi(), baseA);
  notifier(baseA, TypeOperationOuverture::cNotifAvantFermeture);
  EXPECT_EQ(service->GetBaseXi(), baseA);
  notifier(baseA, TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(service->GetBaseXi(), nullptr);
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
  TSingletonDictionnaireExtensions::Ajouter<IIdentificationBaseXiMrv>(
      Creer<TIdentificationEssai>(std::vector<TBaseXi*>{ecole}));
  EXPECT_THROW(Creer<TServiceMrvEssai>(nullptr, &invocateurs, autre), EInvalidCast);
  auto service = Creer<TServiceMrvEssai>(nullptr, &invocateurs, ecole);
  EXPECT_EQ(service->GetBaseXiMrv(), ecole);
  // The base going away is no narrowing: nil stays allowed.
  invocateurs.InvocateurDeMethode<TNotifOpenCloseBaseXi>()->GetInvocateur()(
      ecole, TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(service->GetBaseXiMrv(), nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IIdentificationBaseXiMrv::IID);
}

TEST(TransportSoap, HeadersOfEachVersionAndAction) {
  TTransportSoapWinHTTP transport("http://serveur/service", nullptr, "Cookie: x=1", nullptr);
  struct Cas {
    uint8_t Options;
    const char* Action;
    const char* Entetes;
  };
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

TEST(TransportSoap, FaultOfTheVersionInUseIsHandedBack) {
  TEditeurEssai editeur({"--mode", "faute"});
  TTransportSoapWinHTTP soap11(editeur.Url("/service"), nullptr, "", nullptr);
  soap11.SetAction("WSAccountManagement#createAccount");
  std::string reponse = soap11.Executer("<a/>");
  try {
    TEnveloppesAccountManagement::LireCreateAccount(reponse);
    ADD_FAILURE() << "fault not raised";
  } catch (const EFauteSoap& e) {
    EXPECT_EQ(e.Message(), "Compte refusé");
    EXPECT_EQ(e.CodeFaute, "SOAP-ENV:Server");
  }
  std::string journal = editeur.Journal();
  EXPECT_NE(journal.find("Content-Type: text/xml; charset=\"utf-8\"\r\n"), std::string::npos);
  EXPECT_NE(journal.find("SOAPAction: \"WSAccountManagement#createAccount\"\r\n"),
            std::string::npos);

  TTransportSoapWinHTTP soap12(editeur.Url("/service"), nullptr, "", nullptr);
  soap12.SetWebNodeOptions(KOptionSoap12);
  try {
    soap12.Executer("");
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionSoapWinhttp& e) {
    EXPECT_EQ(e.FCodeHttp, 500);
    EXPECT_NE(e.Message().find("<faultstring>Compte refusé</faultstring>"), std::string::npos);
  }
}

TEST(TransportSoap, HttpErrorWithoutFault) {
  TEditeurEssai editeur({"--mode", "erreur"});
  TTransportSoapWinHTTP transport(editeur.Url("/service"), nullptr, "", nullptr);
  try {
    transport.Executer("<a/>");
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
  EXPECT_TRUE(TTransportSoapWinHTTP::ContientFaute(faute11, KEspaceEnveloppeSoap11));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute(faute11, KEspaceEnveloppeSoap12));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute("<Fault/>", KEspaceEnveloppeSoap11));
  EXPECT_FALSE(TTransportSoapWinHTTP::ContientFaute("pas du xml <", KEspaceEnveloppeSoap11));
}

TEST(EnveloppesAccountManagement, CreateAccountRequestAndAnswer) {
  createAccountParameters p;
  p.login = "l";
  p.password = "p&";
  p.profil = "ENS";
  p.site = "CALVANE";
  p.origine = "o";
  p.urlProxy = "/IManuel/?Session=5";
  p.post = {{"a", "1"}, {"c", ""}};
  EXPECT_EQ(
      TEnveloppesAccountManagement::CreateAccount(p, "urn:editeur"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
      "<SOAP-ENV:Body><createAccountParameters xmlns=\"urn:editeur\"><login>l</login>"
      "<password>p&amp;</password><marque>NATH</marque><site>CALVANE</site>"
      "<profil>ENS</profil><origine>o</origine><urlProxy>/IManuel/?Session=5</urlProxy>"
      "<post><item><key>a</key><value>1</value></item><item><key>c</key><value></value></item>"
      "</post></createAccountParameters></SOAP-ENV:Body></SOAP-ENV:Envelope>\n");
  createAccountResponse r = TEnveloppesAccountManagement::LireCreateAccount(
      "<E xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body><n:createAccountResponse "
      "xmlns:n=\"urn:e\"><display>&lt;form/&gt;</display><idUser>12</idUser>"
      "</n:createAccountResponse></Body></E>");
  EXPECT_EQ(r.display, "<form/>");
  EXPECT_EQ(r.idUser, 12);
  EXPECT_THROW(TEnveloppesAccountManagement::LireCreateAccount("<autre/>"), Exception);
}

}  // namespace
}  // namespace calvane
