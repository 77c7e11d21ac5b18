#pragma once

// The services of one published base of the peer, fetched once through the
// proxy exchange on the list that the peer registered for that base. Calls
// through these proxies carry the base's authorisation bits. Main thread only.

#include <cstdint>

#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "shared/communication/RuzInvocateurService.h"

namespace calvane {

class TProxiesBaseCliente : public TListeProxiesServicesInvocables {
 public:
  // The peer's list of the base is named by AIdentifiantReseauBase; base type 1
  // gives the calls authorisation bit 1, type 2 bit 2, any other none. The
  // exchange's exceptions propagate.
  TProxiesBaseCliente(IInterlocuteur& AInterlocuteur, const TGUID& AIdentifiantReseauBase,
                      int32_t ATypeDeBase, uint32_t ATypeDeClient,
                      TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);
  ~TProxiesBaseCliente() override;

  // The list of the base whose published-base service (IServiceBasePubliee)
  // the interlocutor's own list holds: that service names the peer's list.
  template <class IServiceBasePubliee>
  static std::unique_ptr<TProxiesBaseCliente> Creer(
      IInterlocuteur& AInterlocuteur, int32_t ATypeDeBase, uint32_t ATypeDeClient,
      TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS) {
    TListeProxiesServicesInvocables* liste = AInterlocuteur.ListeProxies();
    if (!liste) throw Exception("Tentative d'envoi sur connexion close");
    const TGUID identifiant =
        liste->GetProxyParInterface<IServiceBasePubliee>()->IdentifiantReseauBasePubliee();
    return std::make_unique<TProxiesBaseCliente>(AInterlocuteur, identifiant, ATypeDeBase,
                                                 ATypeDeClient, AGestInvocateursCS);
  }

  const TRef<TRuzInvocateurService>& Invocateur() const { return FInvocateur; }

 private:
  TRef<TRuzInvocateurService> FInvocateur;
};

}  // namespace calvane
