/*
 * Calls the console's publication service by SOAP messages, without a network, and checks their
 * effect on the real publication parameters and management. The fixture puts these components in
 * the process-wide interface registry, where the service finds them, and takes them out after each
 * test. Appeler wraps an operation in an envelope and hands it to the invoker; a refusal comes
 * back as a C++ exception, not as a fault message. Only the spaces' server is a double, and its
 * fields decide whether a start succeeds and which pages are routed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "application/publication/AuxSWPublicationServeurHttpCVL.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/SWPublicationServeur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/ServicesConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

// Spaces' server that keeps only what the tests look at: whether it is published and whether
// remote access to the log is allowed. Its two routes are fixed, and any other kind of space has
// an empty address.
class TServeurEspacesPublicationEssai : public TObjetInterfacable,
                                        public virtual IServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  void SetCompressionActive(bool) override {}
  bool GetCompressionActive() override { return false; }
  void SetModeConnexion(uint8_t) override {}
  uint8_t GetModeConnexion() override { return 0; }
  void SetAutoriserLogADistance(bool AValeur) override { LogADistance = AValeur; }
  bool GetAutoriserLogADistance() override { return LogADistance; }
  void SetLogADistanceEtendu(bool) override {}
  bool GetLogADistanceEtendu() override { return false; }
  bool EstPublie() override { return Actif; }
  // A refused start returns normally and only leaves the server inactive, so the caller has to
  // look at the state afterwards to learn that it failed.
  void Demarrer() override { Actif = !RefuserDemarrage; }
  void Arreter() override { Actif = false; }
  // Only the teachers' desktop and mobile pages are routed.
  std::string GetUrlTraitement(uint32_t AGenreEspace) override {
    if (AGenreEspace == 1) return "/calvane/professeur.html/";
    if (AGenreEspace == 8) return "/calvane/mobile.professeur.html";
    return {};
  }
  bool SetUrlTraitement(uint32_t, const std::string&) override { return false; }
  bool Actif = false;
  bool LogADistance = false;
  // As a port held by another program: the start reports to the administrators and returns.
  bool RefuserDemarrage = false;
};

// The console's services as the console's host registers them, over a publication management
// and its parameters found in the interface registry.
class SWPublicationServeurTest : public ::testing::Test {
 protected:
  // The parameters come first because the management is built on them. The registered references
  // lead to the same objects as the fixture's fields, so a test can change a setting by SOAP and
  // read it directly. No ENT service is given, so publishing concerns the spaces alone.
  void SetUp() override {
    FParametres = Creer<TParametresPublicationServeurHttpXCFG>(FPersistance, "/calvane",
                                                               "serveur.lycee.example");
    FParametres->SetPort("8080");
    FGestion = Creer<TGestionPublicationServeurHttpEspacesMrv>(
        TRef<IServeurHttpEspaces>(FServeur), FParametres, [] { return true; }, nullptr,
        FPersistance, false);
    TSingletonDictionnaireExtensions::Ajouter<IServeurHttpEspaces>(
        TRef<IServeurHttpEspaces>(FServeur));
    TSourcesAuxSWPublication sources;
    // Ten times the kind's number: the count of users in a listing then shows which kind was asked
    // for, so kind 8 gives 80.
    sources.NombreUtilisateursEspace = [](uint32_t AGenre) { return AGenre * 10; };
    TSingletonDictionnaireExtensions::Ajouter<IAuxSWPublicationServeurHttp>(
        TRef<IAuxSWPublicationServeurHttp>(Creer<TAuxSWPublicationServeurHttpCVL>(sources)));
    TSingletonDictionnaireExtensions::Ajouter<IParametresPublicationServeurHttp>(
        TRef<IParametresPublicationServeurHttp>(FParametres));
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspacesMrv>(
        TRef<IGestionPublicationServeurHttpEspacesMrv>(FGestion));
    EnregistrerServicesConsole(FInvocateur, &EnregistrerSWPublicationServeur);
  }
  // The registry outlives the fixture. Without this removal the next test could reach the
  // components of the one before.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAuxSWPublicationServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeurHttpEspaces::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresPublicationServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspacesMrv::IID);
  }
  // The operation's name goes both into the SOAP action and into the body's element, and the two
  // must agree. The parameters are inserted as they stand, so a caller passes ready-made XML. The
  // result is the text of the answer, and exceptions go through to the test.
  std::string Appeler(const std::string& AOperation, const std::string& AParametres = {}) {
    return FInvocateur.Distribuer(
        std::string(KPrefixeServicesConsole) + "-PortPublicationServeur#" + AOperation,
        "<?xml version=\"1.0\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:ns=\"urn:CvSvcAdminServeurHttp-PortPublicationServeur\"><soap:Body><ns:" +
            AOperation + ">" + AParametres + "</ns:" + AOperation +
            "></soap:Body></soap:Envelope>");
  }

  TInvocateurSoap FInvocateur{std::string(KNamespaceConsole), std::string(KPrefixeServicesConsole)};
  TRef<TPersistanceMemoire> FPersistance = Creer<TPersistanceMemoire>();
  TRef<TParametresPublicationServeurHttpXCFG> FParametres;
  TRef<TServeurEspacesPublicationEssai> FServeur = Creer<TServeurEspacesPublicationEssai>();
  TRef<TGestionPublicationServeurHttpEspacesMrv> FGestion;
};

// The port is locked while the spaces are published and can be changed again once they are
// stopped.
TEST_F(SWPublicationServeurTest, LePortPriveNeChangePasTantQueLesEspacesSontPublies) {
  Appeler("Publier");
  ASSERT_TRUE(FGestion->GetEstPublie());
  // The console's request handler answers the exception with a SOAP fault.
  try {
    Appeler("SetPortPrive", "<APort>9090</APort>");
    // Records the failure without leaving the test, so the checks on the port still run and show
    // whether it was changed.
    ADD_FAILURE() << "accepté";
  } catch (const ExceptionPublicationServeurHttp& AErreur) {
    EXPECT_EQ(AErreur.Titre(), "Site publié");
    EXPECT_EQ(std::string(AErreur.what()), "Modification impossible");
  }
  // The refusal has to come before the setting is stored, not after.
  EXPECT_EQ(FParametres->GetParametres().Port, "8080");

  Appeler("Arreter");
  EXPECT_FALSE(FGestion->GetEstPublie());
  EXPECT_NO_THROW(Appeler("SetPortPrive", "<APort>9090</APort>"));
  EXPECT_EQ(FParametres->GetParametres().Port, "9090");
}

// Only a port the spaces can listen on is kept: anything else is a fault and the port stays.
TEST_F(SWPublicationServeurTest, UnPortPriveQuiNEstPasUnPortEstRefuse) {
  // Covers text, trailing letters, a sign, nothing at all, and both sides of the range: 0 is just
  // below it and 65536 just above. Checking the port after each one shows that a refused value did
  // not replace the 8080 set at the start.
  for (const char* port : {"abc", "99999", "65536", "0", "", "-1", "80a", "123456"}) {
    EXPECT_THROW(Appeler("SetPortPrive", std::string("<APort>") + port + "</APort>"),
                 ExceptionPublicationServeurHttp)
        << port;
    EXPECT_EQ(FParametres->GetParametres().Port, "8080") << port;
  }
  // The two ends of the range, 1 and 65535, are accepted as well as an ordinary port.
  for (const char* port : {"1", "80", "65535"}) {
    EXPECT_NO_THROW(Appeler("SetPortPrive", std::string("<APort>") + port + "</APort>")) << port;
    EXPECT_EQ(FParametres->GetParametres().Port, port);
  }
}

// A publication whose server did not start is answered as a failure, not as done.
TEST_F(SWPublicationServeurTest, UnePublicationQuiNAPasDemarreEstUneFaute) {
  // The double's start now returns without an exception and without being active, so the error can
  // come only from the operation checking the result.
  FServeur->RefuserDemarrage = true;
  try {
    Appeler("Publier");
    ADD_FAILURE() << "réponse de succès";
  } catch (const ExceptionPublicationServeurHttp& AErreur) {
    EXPECT_EQ(AErreur.Titre(), "Publication impossible.");
  }
  EXPECT_FALSE(FGestion->GetEstPublie());
  // The failed attempt must leave nothing that prevents a later one from succeeding.
  FServeur->RefuserDemarrage = false;
  EXPECT_NO_THROW(Appeler("Publier"));
  EXPECT_TRUE(FGestion->GetEstPublie());
}

// The protocol, root and listening address go to the parameters, and automatic publication to the
// management. The last part reads values back through GetInfosPublication, which gathers them from
// both.
TEST_F(SWPublicationServeurTest, LesReglagesVontAuComposantQuiLesGardeEtSeRelisent) {
  Appeler("SetProtocoleSecurise", "<ASecurise>true</ASecurise>");
  Appeler("SetRacinePrive", "<APrefixe>/espaces</APrefixe>");
  Appeler("SetAdressePrive", "<AAdresse>10.0.0.2</AAdresse>");
  Appeler("SetAutoPublication", "<AAutoPublication>false</AAutoPublication>");
  const TypeParametresPublicationHttp parametres = FParametres->GetParametres();
  EXPECT_TRUE(parametres.Https);
  // Sent as "/espaces" and kept without the leading slash.
  EXPECT_EQ(parametres.Prefixe, "espaces");
  EXPECT_EQ(parametres.Interface, "10.0.0.2");
  EXPECT_FALSE(FGestion->GetPublicationAutomatique());
  Appeler("SetURLPublique", "<AAdresse>https://ent.example/lycee</AAdresse>");
  const std::string infos = Appeler("GetInfosPublication");
  EXPECT_NE(infos.find(">https://ent.example/lycee</AdressePublique>"), std::string::npos) << infos;
  EXPECT_NE(infos.find(">false</AutoPublication>"), std::string::npos) << infos;
}

// The items of the spaces' list, each as its fields' texts joined by "|".
std::vector<std::string> EspacesDe(const std::string& AReponse) {
  // Works on the text without an XML parser: each item runs from "<item" to the next "</item>".
  // This relies on items not being nested.
  std::vector<std::string> espaces;
  for (size_t debut = AReponse.find("<item"); debut != std::string::npos;
       debut = AReponse.find("<item", debut + 1)) {
    const size_t fin = AReponse.find("</item>", debut);
    std::string element = AReponse.substr(debut, fin - debut), champs;
    for (size_t p = element.find('>'); p != std::string::npos; p = element.find('>', p + 1)) {
      const size_t suite = element.find('<', p);
      // Keeps only the non-empty text between a ">" and the next "<". From
      // "<item><A>x</A><B></B><C>0</C>" come "x" and "0", joined as "x|0". An empty field
      // therefore vanishes without leaving a double bar, which is why spaces without an address
      // have five parts in the expected list and routed ones six.
      if (suite == std::string::npos || suite == p + 1) continue;
      champs += (champs.empty() ? "" : "|") + element.substr(p + 1, suite - p - 1);
    }
    espaces.push_back(champs);
  }
  return espaces;
}

// Compares the whole list, its order included. The last part of each line is ten times the kind's
// number, so it also shows that each space was counted under its own kind. The teachers' desktop
// route ends with a slash on the server, yet is listed without it.
TEST_F(SWPublicationServeurTest, LesInfosListentLesEspacesEtLAccesALHistorique) {
  FServeur->LogADistance = true;
  const std::string infos = Appeler("GetInfosPublication");
  EXPECT_NE(infos.find(">true</HistoriqueAccessible>"), std::string::npos) << infos;
  // Without a loaded base no space is published; the routed pages give their addresses.
  const std::vector<std::string> attendus = {
      "Espace_Commun|Espace_Commun|GT_StationTravail|false|0",
      "Mobile_Commun|Espace_Commun|GT_Mobile|false|90",
      "Espace_Professeur|Espace_Professeur|GT_StationTravail|/calvane/professeur.html|false|10",
      "Mobile_Professeur|Espace_Professeur|GT_Mobile|/calvane/mobile.professeur.html|false|80",
      "Espace_Etablissement|Espace_Etablissement|GT_StationTravail|false|130",
      "Espace_Parent|Espace_Parent|GT_StationTravail|false|20",
      "Mobile_Parent|Espace_Parent|GT_Mobile|false|70",
      "Espace_Eleve|Espace_Eleve|GT_StationTravail|false|30",
      "Mobile_Eleve|Espace_Eleve|GT_Mobile|false|60",
      "Espace_Entreprise|Espace_Entreprise|GT_StationTravail|false|40",
      "Espace_Academie|Espace_Academie|GT_StationTravail|false|50",
  };
  EXPECT_EQ(EspacesDe(infos), attendus) << infos;

  // The access was set directly on the server and is now withdrawn by the service, which shows
  // that both ways reach the same setting.
  Appeler("SetHistoriqueAccessible", "<AHistoriqueAccessible>false</AHistoriqueAccessible>");
  EXPECT_FALSE(FServeur->LogADistance);
}

// Groups operations whose answer depends on what the host supplies. The names of the preconfigured
// files are given even with the few sources set here.
TEST_F(SWPublicationServeurTest, AdressesDInstallationEtPublicationDUnEspace) {
  EXPECT_NE(Appeler("GetURLInstallCalvaneClientPreConfigure").find(">ParamClient.pccvn<"),
            std::string::npos);
  EXPECT_NE(Appeler("GetURLInstallZavClientPreConfigure").find(">ParamClient.pczav<"),
            std::string::npos);
  // No component gives the installers' addresses: the call fails rather than answer nothing.
  EXPECT_THROW(Appeler("GetURLInstallCalvaneClient"), Exception);
  EXPECT_THROW(Appeler("GetURLInstallZavClient"), Exception);
  // An unknown identifier is an error even without a base, whereas a known one is accepted and
  // simply has no effect.
  EXPECT_THROW(Appeler("SetPublicationEspace",
                       "<AIdentifiantEspace>Espace_Inconnu</AIdentifiantEspace>"
                       "<APublication>true</APublication>"),
               Exception);
  // Without a loaded base there is nothing to change.
  EXPECT_NO_THROW(Appeler("SetPublicationEspace",
                          "<AIdentifiantEspace>Espace_Parent</AIdentifiantEspace>"
                          "<APublication>true</APublication>"));
}

// The service looks for the management in the registry when it is called, not when it is
// registered, so removing it after SetUp is enough to make the call fail. TearDown then asks for
// the same removal a second time.
TEST_F(SWPublicationServeurTest, SansGestionDePublicationLAppelEchoue) {
  TSingletonDictionnaireExtensions::SupprimerExtension(
      IGestionPublicationServeurHttpEspacesMrv::IID);
  EXPECT_THROW(Appeler("Publier"), Exception);
}

}  // namespace
}  // namespace calvane
