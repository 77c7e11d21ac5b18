/*
 * Runs the request handlers that put the SOAP invoker and the WSDL resource behind HTTP, on
 * exchanges built for the test, and reads status, headers and text back from the exchange. The
 * fixture registers the sample interface, and Poster carries one request through a handler. The
 * users base lives in a dictionary shared by the whole program: a test that needs it calls
 * ChargerBase before posting, and the destructor takes it out again. The WSDL fixture generates
 * its document from the same invoker.
 */
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Ressources.h"
#include "http/soap/GenerateurWsdl.h"
#include "http/soap/InvocateurSoap.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "http/soap/TraitementRequeteSoapAdmin.h"
#include "http/soap/TraitementRequeteWsdl.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/soap/InterfaceSoapEssai.h"
#include "platform/erreurs/Exception.h"
#include "transport/tests/BaseUtilisateursEssai.h"

namespace calvane {
namespace {

using essai::EnveloppeEssai;

class TraitementSoap : public ::testing::Test {
 protected:
  TraitementSoap() : FInvocateur(essai::KNamespaceEssai, essai::KPrefixeEssai) {
    FInvocateur.Enregistrer(essai::InterfaceSoapEssai());
  }
  ~TraitementSoap() override {
    // Without this, a base loaded by one test would still be there for the next, and the test of
    // the time before loading would get 401 where it expects 403.
    TSingletonDictionnaireExtensions::SupprimerExtension(IBaseUtilisateursReseau::IID);
  }

  TRef<TEchangeConnexionHttp> Poster(TTraitementRequeteHttp& ATraitement,
                                     std::vector<std::pair<std::string, std::string>> AEntetes,
                                     std::string ACorps, std::string AAdresse = "192.0.2.1") {
    TRequeteEssai requete;
    requete.Verbe = "POST";
    requete.Entetes = std::move(AEntetes);
    requete.Corps = std::move(ACorps);
    requete.AdresseDistante = std::move(AAdresse);
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    ATraitement.VerifierEtComposerReponse(*echange);
    return echange;
  }

  // A users base whose super user is "spr" with the password "Secret1!".
  void ChargerBase() {
    TRef<essai::TBaseUtilisateursEssai> base = Creer<essai::TBaseUtilisateursEssai>();
    TypeLoginChiffre login;
    // Created in capitals while the test signs in with small letters: the case of the login does
    // not count.
    login.Creer("SPR");
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer("Secret1!");
    TypeUtilisateurReseau utilisateur;
    utilisateur.LoginUtilisateur = login.EnChaine();
    utilisateur.MotDePasse = motDePasse.EnChaine();
    base->FUtilisateurs[3] = utilisateur;
    // Has to be the key used just above, or the base has no record for its super user.
    base->FSuperUtilisateur = 3;
    TSingletonDictionnaireExtensions::Ajouter<IBaseUtilisateursReseau>(base);
  }

  TInvocateurSoap FInvocateur;
};

TEST_F(TraitementSoap, Soap11ActionHeaderAnswersTextXml) {
  TTraitementRequeteSoap traitement(FInvocateur);
  auto echange =
      Poster(traitement, {{"SOAPAction", " \"urn:CvSvcAdminServeurHttp-PortEssai#Liste\" "}},
             EnveloppeEssai("<ns:Liste/>"));
  EXPECT_EQ(echange->GetContentType(), "text/xml");
  EXPECT_EQ(echange->GetCharset(), "UTF-8");
  EXPECT_NE(echange->GetTexteReponse().find("<NS1:ListeResponse"), std::string::npos);
}

TEST_F(TraitementSoap, Soap12TakesTheActionFromTheContentType) {
  TTraitementRequeteSoap traitement(FInvocateur);
  // A blank SOAPAction counts as absent.
  auto echange = Poster(
      traitement,
      {{"SOAPAction", "   "},
       {"Content-Type",
        "application/soap+xml;charset=UTF-8;action=\"urn:CvSvcAdminServeurHttp-PortEssai#Liste\""}},
      EnveloppeEssai("<ns:Liste/>"));
  EXPECT_EQ(echange->GetContentType(), "application/soap+xml");
  // The handler works on the fixture's invoker itself: a SOAP 1.2 request changes its options, and
  // they are still changed after the answer.
  EXPECT_TRUE(FInvocateur.Options() & soSOAP12);
  EXPECT_NE(echange->GetTexteReponse().find("http://www.w3.org/2003/05/soap-envelope"),
            std::string::npos);
}

TEST_F(TraitementSoap, AMalformedEnvelopeGivesAServerFaultWithItsMessageEscaped) {
  TInterfaceSoap interface = essai::InterfaceSoapEssai();
  // Index 3 must be Liste, the operation the second request calls. Registering the interface again
  // puts this throwing version in place of the fixture's.
  interface.Operations[3].Executer = [](TAppelSoap&) { throw Exception("a < b & c"); };
  FInvocateur.Enregistrer(interface);
  TTraitementRequeteSoap traitement(FInvocateur);
  // Not even XML, yet the client gets a SOAP fault and not a bare HTTP error.
  auto echange = Poster(traitement, {{"SOAPAction", "x"}}, "<pas du xml");
  EXPECT_EQ(echange->GetStatut(), 0);  // answered 200 by the server
  EXPECT_EQ(echange->GetContentType(), "text/xml");
  EXPECT_NE(echange->GetTexteReponse().find("<faultcode>soapenv:Server</faultcode>"),
            std::string::npos);
  echange = Poster(traitement, {{"SOAPAction", "x"}}, EnveloppeEssai("<ns:Liste/>"));
  EXPECT_EQ(echange->GetTexteReponse(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" >\r\n"
            "  <soapenv:Body>\r\n    <soapenv:Fault>\r\n"
            "      <faultcode>soapenv:Server</faultcode>\r\n"
            "      <faultstring>a &lt; b &amp; c</faultstring>\r\n"
            "    </soapenv:Fault>\r\n  </soapenv:Body>\r\n</soapenv:Envelope>");
}

TEST_F(TraitementSoap, BeforeTheUsersBaseLoadsOnlyLocalClientsGetIn) {
  TTraitementRequeteSoapAdmin traitement(FInvocateur);
  auto distant = Poster(traitement, {}, EnveloppeEssai("<ns:Liste/>"));
  // 403 and not 401: with no users base there is nothing to check a password against, so none is
  // asked for.
  EXPECT_EQ(distant->GetStatut(), 403);
  auto local = Poster(traitement, {}, EnveloppeEssai("<ns:Liste/>"), "127.0.0.1");
  EXPECT_EQ(local->GetStatut(), 0);
  EXPECT_NE(local->GetTexteReponse().find("ListeResponse"), std::string::npos);
  // This is the exchange's own local address, as the WSDL test below shows, so the client counts
  // as local without using loopback.
  auto memeMachine = Poster(traitement, {}, EnveloppeEssai("<ns:Liste/>"), "192.0.2.100");
  EXPECT_EQ(memeMachine->GetStatut(), 0);
}

TEST_F(TraitementSoap, OnceLoadedTheSuperUserMustAuthenticate) {
  ChargerBase();
  TTraitementRequeteSoapAdmin traitement(FInvocateur);
  auto sans = Poster(traitement, {}, EnveloppeEssai("<ns:Liste/>"), "127.0.0.1");
  EXPECT_EQ(sans->GetStatut(), 401);
  EXPECT_EQ(sans->GetEnteteReponse(C_EnteteReponseWwwAuthenticate), "Basic realm=\"RuDezIdure\"");
  auto faux =
      Poster(traitement, {{"Authorization", "Basic c3ByOmZhdXg="}}, EnveloppeEssai("<ns:Liste/>"));
  // Wrong credentials get 403, while absent ones get 401 with a challenge.
  EXPECT_EQ(faux->GetStatut(), 403);
  // "spr:Secret1!"
  auto bon = Poster(traitement, {{"Authorization", "  Basic c3ByOlNlY3JldDEh "}},
                    EnveloppeEssai("<ns:Liste/>"));
  EXPECT_EQ(bon->GetStatut(), 0);
  EXPECT_NE(bon->GetTexteReponse().find("ListeResponse"), std::string::npos);
  // Opens the handler to a remote client that sends no credentials, even with the base loaded.
  traitement.AuthentificationRequise = false;
  EXPECT_EQ(Poster(traitement, {}, EnveloppeEssai("<ns:Liste/>"))->GetStatut(), 0);
}

class TraitementWsdl : public TraitementSoap {
 protected:
  TraitementWsdl() {
    // The base constructor has run by now, so the invoker already holds the interface that
    // GenererWsdl describes. The three bytes in front are a UTF-8 byte order mark, which the first
    // test expects to be gone from the answer.
    TRessources::AjouterDonneesBrutes(
        TRessources::ModulePrincipal(), "WsdlEssaiSoap",
        "\xEF\xBB\xBF" + GenererWsdl(FInvocateur, "CvAdminServeurHttp"));
  }
};

TEST_F(TraitementWsdl, WithoutHostTheLocalAddressFillsEverySoapAddress) {
  TTraitementRequeteWsdl traitement("WsdlEssaiSoap");
  TRef<TEchangeConnexionHttp> echange = EchangeEssai({});
  traitement.VerifierEtComposerReponse(*echange);
  const std::string wsdl = echange->GetTexteReponse();
  EXPECT_EQ(echange->GetContentType(), "text/xml");
  EXPECT_FALSE(wsdl.starts_with("\xEF\xBB\xBF"));
  EXPECT_NE(wsdl.find("<soap:address location=\"http://192.0.2.100:8080/Essai\"/>"),
            std::string::npos)
      << wsdl;
  // No placeholder may be left, however many addresses the document has.
  EXPECT_EQ(wsdl.find("{RequestHost}"), std::string::npos);
}

TEST_F(TraitementWsdl, TheHostHeaderIsEscaped) {
  TTraitementRequeteWsdl traitement("WsdlEssaiSoap");
  TRequeteEssai requete;
  // The header comes from the client and lands inside an attribute: unescaped, its quote would
  // close location and add an element x.
  requete.Entetes = {{"Host", "h\"/><x a=\"<"}};
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  traitement.VerifierEtComposerReponse(*echange);
  EXPECT_NE(
      echange->GetTexteReponse().find("location=\"http://h&quot;/&gt;&lt;x a=&quot;&lt;/Essai\""),
      std::string::npos);
}

TEST(TraitementRessource, AMissingResourceRaises) {
  // The resource is looked up in the constructor, so a wrong name shows before any request.
  EXPECT_THROW(TTraitementRequeteWsdl("RessourceQuiNExistePas"), Exception);
}

}  // namespace
}  // namespace calvane
