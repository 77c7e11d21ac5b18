/*
 * Checks the number that describes the connected server, first as host descriptions and link
 * changes arrive as events on a client, then directly for pairs of own and connected kinds.
 */
#include <gtest/gtest.h>

#include "application/connexion/InfosServeurConnecte.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

TEST(InfosServeurConnecte, KindAnswerFollowsTheHostDescriptionAndTheLink) {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  {
    // The inner block destroys the client and its observer before the loop is uninstalled.
    TRef<TQsClientDonnees> client = Creer<TQsClientDonnees>();
    auto infos = Creer<TInfosServeurConnecteClientGraphiqueMorvex>(*client);
    EXPECT_EQ(infos->ReponseGenre(7), 0);
    TEnvoiHostServeur hote;
    hote.FGenreProcess = TypeGenreProcess::GP_Serveur;
    // The same description changes nothing when it comes by UDP; only the TCP one sets the
    // connected kind, and losing the link brings the answer back to 0.
    TEvenementReceptionHostServeur parUdp{TypeDefinitionProtocole::UDP, hote, 0};
    client->Declencher(parUdp);
    EXPECT_EQ(infos->GenreServeurConnecte(), 0);
    TEvenementReceptionHostServeur parTcp{TypeDefinitionProtocole::TCP, hote, 0};
    client->Declencher(parTcp);
    EXPECT_EQ(infos->GenreServeurConnecte(), 2);
    EXPECT_EQ(infos->ReponseGenre(7), 3);
    TEvenementChangementActivationTcp inactif{false};
    client->Declencher(inactif);
    EXPECT_EQ(infos->ReponseGenre(7), 0);
  }
  TServicesApplication::Installer(nullptr);
}

TEST(InfosServeurConnecte, KindAnswerByOwnKind) {
  struct TCas {
    uint8_t Propre;
    uint8_t Connecte;
    uint8_t Reponse;
  };
  // Default 9 throughout.
  const TCas cas[] = {{2, 3, 3}, {2, 2, 1}, {2, 4, 0}, {3, 2, 3}, {1, 2, 9}, {3, 0, 0}};
  // Sets the connected kind directly, so each pair is tested without a client or events.
  struct TInfos : TInfosServeurConnecteMorvex {
    TInfos(uint8_t APropre, uint8_t AConnecte) : TInfosServeurConnecteMorvex(APropre) {
      FGenreConnecte = AConnecte;
    }
  };
  for (const TCas& c : cas) {
    TInfos infos(c.Propre, c.Connecte);
    // For example, own kind 2 connected to kind 2 answers 1, while own kind 1 gets the default 9
    // back. The casts print the kinds as numbers, since uint8_t would be streamed as a character.
    EXPECT_EQ(infos.ReponseGenre(9), c.Reponse) << int(c.Propre) << " " << int(c.Connecte);
  }
}

}  // namespace
}  // namespace calvane
