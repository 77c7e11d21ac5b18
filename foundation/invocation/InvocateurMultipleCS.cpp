#include "foundation/invocation/InvocateurMultipleCS.h"

namespace calvane {

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
  ViderListeProxies();
}

TRef<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDuProxy(
    const TRef<IProxyServiceInvocable>& proxy) {
  TRef<IAvecInfoServiceInvocable> avecInfo = Convertir<IAvecInfoServiceInvocable>(proxy);
  return GetInvocateurDeInfo(avecInfo->GetInfoServiceInvocable());
}

void TGestionnaireInvocateursMultiplesCS::Associer(const TRef<IProxyServiceInvocable>& proxy,
                                                   TypeAssocProxyInvocateurMultiple association) {
  TRef<IInvocateurMultipleInterface> invocateur = InvocateurDuProxy(proxy);
  if (association == apiProxyDelencheInvocateur)
    proxy->SetImplementation(invocateur->GetInvocateur());
  else
    invocateur->Abonner(Interroger<IInterface>(proxy));
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(const TRef<IProxyServiceInvocable>& proxy) {
  if (proxy->GetImplementation())
    proxy->SetImplementation(nullptr);
  else
    InvocateurDuProxy(proxy)->Desabonner(Interroger<IInterface>(proxy));
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(
    const TRef<IProxyServiceInvocable>& proxy, TypeAssocProxyInvocateurMultiple association) {
  FListeProxies->AjouterProxy(proxy);
  Associer(proxy, association);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
  for (const TRef<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(-1))
    Dissocier(proxy);
  FListeProxies->Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(
    TGestionnaireInvocateursMultiplesCS& autre, TypeAssocProxyInvocateurMultiple association) {
  for (const TRef<IProxyServiceInvocable>& proxy : autre.FListeProxies->TableauProxies(-1))
    Associer(proxy, association);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(
    TGestionnaireInvocateursMultiplesCS& autre) {
  for (const TRef<IProxyServiceInvocable>& proxy : autre.FListeProxies->TableauProxies(-1))
    Dissocier(proxy);
}

}  // namespace calvane
