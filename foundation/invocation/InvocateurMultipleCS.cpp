/*
 * Connects service proxies to the invokers of their event interfaces, in either direction. The
 * invoker is found through the description the proxy carries, and is created at first use. Proxies
 * added here are listed so they can be detached together, whereas those of another manager are
 * only associated.
 */
#include "foundation/invocation/InvocateurMultipleCS.h"

namespace calvane {

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
  // Runs while the list and the invokers still exist, since detaching needs both.
  ViderListeProxies();
}

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDuProxy(
    const TRef<IProxyServiceInvocable>& AProxy) {
  TRef<IAvecInfoServiceInvocable> avecInfo = Convertir<IAvecInfoServiceInvocable>(AProxy);
  return GetInvocateurDeInfo(avecInfo->GetInfoServiceInvocable());
}

void TGestionnaireInvocateursMultiplesCS::Associer(const TRef<IProxyServiceInvocable>& AProxy,
                                                   TypeAssocProxyInvocateurMultiple AAssociation) {
  TRef<IInvocateurMultipleInterface> invocateur = InvocateurDuProxy(AProxy);
  // Either the proxy's implementation becomes the invoker, so calls the proxy executes reach the
  // subscribers, or the proxy subscribes and receives the calls made on the invoker.
  if (AAssociation == apiProxyDelencheInvocateur)
    AProxy->SetImplementation(invocateur->GetInvocateur());
  else
    invocateur->Abonner(Interroger<IInterface>(AProxy));
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(const TRef<IProxyServiceInvocable>& AProxy) {
  // The direction is not stored: a non-null implementation stands for the first kind of
  // association, and its absence for a subscription.
  if (AProxy->GetImplementation())
    AProxy->SetImplementation(nullptr);
  else
    InvocateurDuProxy(AProxy)->Desabonner(Interroger<IInterface>(AProxy));
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(
    const TRef<IProxyServiceInvocable>& AProxy, TypeAssocProxyInvocateurMultiple AAssociation) {
  FListeProxies->AjouterProxy(AProxy);
  Associer(AProxy, AAssociation);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  // Detaching comes before emptying, as the list is the only record of which proxies to detach.
  for (const TRef<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(-1))
    Dissocier(proxy);
  FListeProxies->Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(
    TGestionnaireInvocateursMultiplesCS& AAutre, TypeAssocProxyInvocateurMultiple AAssociation) {
  // The proxies stay in the other manager's list alone, so ViderListeProxies on this one does not
  // detach them; DesabonnerProxies does, for those still listed there.
  for (const TRef<IProxyServiceInvocable>& proxy : AAutre.FListeProxies->TableauProxies(-1))
    Associer(proxy, AAssociation);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(
    TGestionnaireInvocateursMultiplesCS& AAutre) {
  for (const TRef<IProxyServiceInvocable>& proxy : AAutre.FListeProxies->TableauProxies(-1))
    Dissocier(proxy);
}

}  // namespace calvane
