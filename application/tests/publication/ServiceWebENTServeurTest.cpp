/*
 * Runs the ENT web service server over settings held in memory, with the poste of a local main
 * loop. One case starts it, reads back what it took from the settings, then stops it; the other
 * starts two servers on one port. In both, the loop is declared before the services, so it is
 * destroyed after them.
 */
#include <gtest/gtest.h>

#include "application/parametres/ParametresENT.h"
#include "application/publication/ServiceWebENTServeur.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

TRef<TParametresENT> ParametresENTServiceWeb() {
  auto parametres = Creer<TParametresENT>(
      Creer<TPersistanceMemoire>(), [] { return std::string("https://lycee.fr"); }, false);
  parametres->SetPublicationENT(true);
  parametres->SetIPEntranteENT("10.0.0.7;127.0.0.1");
  parametres->SetNomIdentifiantENT("portail");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  parametres->SetMotDePasseIdentifiantENT(motDePasse);
  parametres->SetLogTotalENT(true);
  return parametres;
}

// Each start takes the settings as they are then: the port it is given, the portals' addresses
// and login, under the realm the portals are configured with.
TEST(ServiceWebENTServeur, AStartListensWithTheSettingsOfTheMoment) {
  TBouclePrincipale boucle;
  TRef<TParametresENT> parametres = ParametresENTServiceWeb();
  auto service =
      Creer<TServiceWebENTServeur>(TRef<IGestionParametresENT>(parametres.get()), boucle.Poste());
  EXPECT_TRUE(service->ActivationServiceWeb());
  EXPECT_EQ(service->PortPrive(), parametres->GetPortPriveWSENT());
  // Port "0" lets the system choose a free port, so the test cannot clash with a listener already
  // on the machine. The number obtained is read from PortEcoute, which is why it must differ from
  // 0.
  ASSERT_TRUE(service->Demarrer("0"));
  TCvlWebService& ws = service->Service();
  EXPECT_TRUE(ws.EnEcoute());
  EXPECT_NE(ws.ServeurHttp().PortEcoute(), 0);
  EXPECT_EQ(ws.AdresseIpEntrante(), "10.0.0.7;127.0.0.1");
  ASSERT_NE(ws.Authentification(), nullptr);
  EXPECT_EQ(ws.Authentification()->Identifiant(), "portail");
  EXPECT_EQ(ws.Authentification()->Realm(), "Web Services Calvane");
  EXPECT_EQ(ws.Authentification()->Genre(), TypeAuthentification::AuthDigest);
  // Listening and being active are two states: a started service listens, yet Actif stays false
  // until SetActif(true).
  EXPECT_FALSE(ws.Actif());
  service->SetActif(true);
  EXPECT_TRUE(ws.Actif());
  service->Arreter();
  EXPECT_FALSE(ws.EnEcoute());
}

// A port already listened on cannot be started, and says so instead of raising.
TEST(ServiceWebENTServeur, APortInUseRefusesTheStart) {
  TBouclePrincipale boucle;
  TRef<TParametresENT> parametres = ParametresENTServiceWeb();
  auto premier =
      Creer<TServiceWebENTServeur>(TRef<IGestionParametresENT>(parametres.get()), boucle.Poste());
  ASSERT_TRUE(premier->Demarrer("0"));
  // The second server needs the number really obtained; given "0" again, it would get another free
  // port and no clash would occur.
  const std::string port = std::to_string(premier->Service().ServeurHttp().PortEcoute());
  auto second =
      Creer<TServiceWebENTServeur>(TRef<IGestionParametresENT>(parametres.get()), boucle.Poste());
  EXPECT_FALSE(second->Demarrer(port));
  EXPECT_FALSE(second->Service().EnEcoute());
}

}  // namespace
}  // namespace calvane
