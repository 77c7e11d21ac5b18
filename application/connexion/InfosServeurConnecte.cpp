/*
 * Follows the data client's events to know the kind and version of the connected server, and turns
 * that kind into an answer for the rest of the program. A host description received over TCP fills
 * both fields, and the end of the TCP activation clears them. ReponseGenre combines the kind with
 * the program's own.
 */
#include "application/connexion/InfosServeurConnecte.h"

namespace calvane {

// No connection gives 0 whatever the default. For an own kind of 2, a connected 3 gives 3, a
// connected 2 gives 1, and the others give 0. An own kind of 3 gives 3 for any connected server;
// only the remaining own kinds get ADefaut.
uint8_t TInfosServeurConnecteMorvex::ReponseGenre(uint8_t ADefaut) {
  if (FGenreConnecte == 0) return 0;
  if (FGenrePropre == 2) {
    if (FGenreConnecte == 3) return 3;
    return FGenreConnecte == 2 ? 1 : 0;
  }
  if (FGenrePropre == 3) return 3;
  return ADefaut;
}

// Subscribes with a pointer to this object, so it must not be moved or copied while the
// subscriptions stand.
TInfosServeurConnecteClientGraphiqueMorvex::TInfosServeurConnecteClientGraphiqueMorvex(
    TQsClient& AClient, uint8_t AGenrePropre)
    : TInfosServeurConnecteMorvex(AGenrePropre), FClient(AClient) {
  FClient.Abonner<TEvenementReceptionHostServeur>(
      TGestionnaireEvenement<TEvenementReceptionHostServeur>::De<
          &TInfosServeurConnecteClientGraphiqueMorvex::SurReceptionHost>(this));
  FClient.Abonner<TEvenementChangementActivationTcp>(
      TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
          &TInfosServeurConnecteClientGraphiqueMorvex::SurChangementActivation>(this));
}

// Both subscriptions are removed with handlers built from the same method and object as in the
// constructor; otherwise the client would go on calling a destroyed object.
TInfosServeurConnecteClientGraphiqueMorvex::~TInfosServeurConnecteClientGraphiqueMorvex() {
  FClient.Desabonner<TEvenementReceptionHostServeur>(
      TGestionnaireEvenement<TEvenementReceptionHostServeur>::De<
          &TInfosServeurConnecteClientGraphiqueMorvex::SurReceptionHost>(this));
  FClient.Desabonner<TEvenementChangementActivationTcp>(
      TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
          &TInfosServeurConnecteClientGraphiqueMorvex::SurChangementActivation>(this));
}

void TInfosServeurConnecteClientGraphiqueMorvex::SurReceptionHost(
    TEvenementReceptionHostServeur& AEvenement) {
  // Only the description received on the TCP link names the connected server.
  if (AEvenement.AProtocole == TypeDefinitionProtocole::TCP) {
    FGenreConnecte = static_cast<uint8_t>(AEvenement.AHost.FGenreProcess);
    FVersionConnecte = AEvenement.AHost.FVersion;
  }
}

void TInfosServeurConnecteClientGraphiqueMorvex::SurChangementActivation(
    TEvenementChangementActivationTcp& AEvenement) {
  // Activation alone says nothing about the server, so the fields wait for its description; only
  // the deactivation resets them.
  if (AEvenement.AActive) return;
  FGenreConnecte = 0;
  FVersionConnecte = {};
}

}  // namespace calvane
