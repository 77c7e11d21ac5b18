#include <gtest/gtest.h>

#include "admin/serveurs/ErreursActivationDesactivationMrv.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {
namespace {

TEST(ErreurArretClientsConnectes, TheMessageCountsUsersWebServersAndRelays) {
  std::string mot = "CALVANE";
  const std::string web = NomCompletGenre(PQS_CALVANE, GA_TRELVIX, mot);
  mot = "CALVANE";
  const std::string relais = NomCompletGenre(PQS_CALVANE, GA_RELAIS, mot);
  EXPECT_EQ(web, "CALVANE.ruz");
  EXPECT_EQ(relais.rfind("Relais ", 0), 0u) << relais;
  struct TCas {
    TypeNbJetonsUtilises Jetons;
    std::string Message;
  };
  const TCas cas[] = {
      {{0, 1, 0, 0, 0, 2, 0, 0, 0, 0},
       "2 utilisateurs sont connectés.\r\nLa base est publiée sur Internet avec " + web +
           ".\r\nConfirmez-vous l'arrêt du serveur ?"},
      {{0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
       "Un utilisateur est connecté.\r\nUn " + relais +
           " est connecté.\r\nConfirmez-vous l'arrêt du serveur ?"},
      {{0, 3, 0, 2, 0, 0, 0, 0, 0, 0},
       "3 " + web + " sont connectés.\r\n2 " + relais +
           " sont connectés.\r\nConfirmez-vous l'arrêt du serveur ?"},
      // Counters 0 and 2 are not shown.
      {{5, 0, 7, 0, 0, 0, 0, 0, 0, 0}, ""},
  };
  for (const TCas& c : cas) {
    const EErreurArretMiseEnServiceClientsConnectesMrv erreur("Serveur", c.Jetons);
    EXPECT_EQ(erreur.what(), c.Message);
  }
}

}  // namespace
}  // namespace calvane
