#include <gtest/gtest.h>

#include <map>
#include <string>

#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/SWPublicationServeur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/ServicesConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

class TServeurEspacesPublicationEssai : public TObjetInterfacable,
                                        public virtual IServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  void SetCompressionActive(bool) override {}
  bool GetCompressionActive() override { return false; }
  void SetModeConnexion(uint8_t) override {}
  uint8_t GetModeConnexion() override { return 0; }
  void SetAutoriserLogADistance(bool) override {}
  bool GetAutoriserLogADistance() override { return false; }
  void SetLogADistanceEtendu(bool) override {}
  bool GetLogADistanceEtendu() override { return false; }
  bool EstPublie() override { return Actif; }
  void Demarrer() override { Actif = true; }
  void Arreter() override { Actif = false; }
  std::string GetUrlTraitement(uint32_t) override { return {}; }
  bool SetUrlTraitement(uint32_t, const std::string&) override { return false; }
  bool Actif = false;
};

// The console's services as the console's host registers them, over a publication management
// and its parameters found in the interface registry.
class SWPublicationServeurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FParametres = Creer<TParametresPublicationServeurHttpXCFG>(FPersistance, "/calvane",
                                                               "serveur.lycee.example");
    FParametres->SetPort("8080");
    FGestion = Creer<TGestionPublicationServeurHttpEspacesMrv>(
        Creer<TServeurEspacesPublicationEssai>(), FParametres, [] { return true; }, nullptr,
        FPersistance, false);
    TSingletonDictionnaireExtensions::Ajouter<IParametresPublicationServeurHttp>(
        TRef<IParametresPublicationServeurHttp>(FParametres));
    TSingletonDictionnaireExtensions::Ajouter<IGestionPublicationServeurHttpEspacesMrv>(
        TRef<IGestionPublicationServeurHttpEspacesMrv>(FGestion));
    EnregistrerServicesConsole(FInvocateur, &EnregistrerSWPublicationServeur);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresPublicationServeurHttp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IGestionPublicationServeurHttpEspacesMrv::IID);
  }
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
  TRef<TGestionPublicationServeurHttpEspacesMrv> FGestion;
};

TEST_F(SWPublicationServeurTest, LePortPriveNeChangePasTantQueLesEspacesSontPublies) {
  Appeler("Publier");
  ASSERT_TRUE(FGestion->GetEstPublie());
  // The console's request handler answers the exception with a SOAP fault.
  try {
    Appeler("SetPortPrive", "<APort>9090</APort>");
    ADD_FAILURE() << "accepté";
  } catch (const ExceptionPublicationServeurHttp& AErreur) {
    EXPECT_EQ(AErreur.Titre(), "Site publié");
    EXPECT_EQ(std::string(AErreur.what()), "Modification impossible");
  }
  EXPECT_EQ(FParametres->GetParametres().Port, "8080");

  Appeler("Arreter");
  EXPECT_FALSE(FGestion->GetEstPublie());
  EXPECT_NO_THROW(Appeler("SetPortPrive", "<APort>9090</APort>"));
  EXPECT_EQ(FParametres->GetParametres().Port, "9090");
}

TEST_F(SWPublicationServeurTest, LesReglagesVontAuComposantQuiLesGardeEtSeRelisent) {
  Appeler("SetProtocoleSecurise", "<ASecurise>true</ASecurise>");
  Appeler("SetRacinePrive", "<APrefixe>/espaces</APrefixe>");
  Appeler("SetAdressePrive", "<AAdresse>10.0.0.2</AAdresse>");
  Appeler("SetAutoPublication", "<AAutoPublication>false</AAutoPublication>");
  const TypeParametresPublicationHttp parametres = FParametres->GetParametres();
  EXPECT_TRUE(parametres.Https);
  EXPECT_EQ(parametres.Prefixe, "espaces");
  EXPECT_EQ(parametres.Interface, "10.0.0.2");
  EXPECT_FALSE(FGestion->GetPublicationAutomatique());
  Appeler("SetURLPublique", "<AAdresse>https://ent.example/lycee</AAdresse>");
  const std::string infos = Appeler("GetInfosPublication");
  EXPECT_NE(infos.find(">https://ent.example/lycee</AdressePublique>"), std::string::npos) << infos;
  EXPECT_NE(infos.find(">false</AutoPublication>"), std::string::npos) << infos;
}

TEST_F(SWPublicationServeurTest, SansGestionDePublicationLAppelEchoue) {
  TSingletonDictionnaireExtensions::SupprimerExtension(
      IGestionPublicationServeurHttpEspacesMrv::IID);
  EXPECT_THROW(Appeler("Publier"), Exception);
}

}  // namespace
}  // namespace calvane
