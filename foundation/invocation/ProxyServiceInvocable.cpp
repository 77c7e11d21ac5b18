#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

TOctets TProxyServiceInvocable::InvoquerParInvocateur(int32_t methode, TOctets parametres,
                                                      uint32_t autorisations) {
  if (!FInvocateur) throw Exception("Aucun invocateur pour le service " + FGuidService.Texte());
  return FInvocateur->InvoquerService(FGuidService, methode, std::move(parametres),
                                      FAsynchronePossible, autorisations);
}

void TProxyServiceInvocable::Serialiser(IFormatter& formateur,
                                        const TCustomFormatSerialisation& format) {
  TObjetSerialisable::Serialiser(formateur, format);
  formateur.EcrireGUID(FGuidService);
  formateur.EcrireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter& formateur,
                                          const TCustomFormatSerialisation& format) {
  TObjetSerialisable::Deserialiser(formateur, format);
  formateur.LireGUID(FGuidService);
  formateur.LireBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  EcrireTraceTexte(formateur, "Classe", Classe().Nom);
  EcrireTraceGuid(formateur, "Service", FGuidService);
  EcrireTraceBooleen(formateur, "AsynchronePossible", FAsynchronePossible);
}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : FIdentifiantReseau(TGUID::Nouveau()) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() = default;

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& guidService) const {
  return FProxies.contains(guidService);
}

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(
    const TGUID& guidService) const {
  auto it = FProxies.find(guidService);
  if (it == FProxies.end()) throw Exception("Service non recensé " + guidService.Texte());
  return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& guidService,
                                               TRef<IProxyServiceInvocable> proxy) {
  if (proxy)
    FProxies[guidService] = std::move(proxy);
  else
    FProxies.erase(guidService);
}

void TListeProxiesServicesInvocables::AjouterProxy(const TRef<IProxyServiceInvocable>& proxy) {
  SetProxy(proxy->GetGuidService(), proxy);
}

void TListeProxiesServicesInvocables::Vider() {
  // Released outside the map: a proxy's implementation may reach this list while it goes.
  std::map<TGUID, TRef<IProxyServiceInvocable>> anciens;
  anciens.swap(FProxies);
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t typeDeClient) const {
  TypeTableauProxies tableau;
  for (const auto& [guid, proxy] : FProxies)
    if (typeDeClient == -1 || (proxy->GetTypesDeClient() & typeDeClient) != 0)
      tableau.push_back(proxy);
  return tableau;
}

TOctets TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& guidService, int32_t methode,
                                                          const TRef<IInterface>& contexte,
                                                          TOctets parametres,
                                                          const TOctets& donneesAnnexes) {
  TRef<IProxyServiceInvocable> proxy = GetProxy(guidService);
  TRef<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  TRef<IInterface> etat;
  if (gestion) etat = gestion->DebutAppel(donneesAnnexes);
  TOctets resultat;
  try {
    resultat = proxy->Executer(methode, contexte, std::move(parametres));
  } catch (...) {
    if (gestion) gestion->FinAppel(etat, false);
    throw;
  }
  if (gestion) gestion->FinAppel(etat, true);
  return resultat;
}

}  // namespace calvane
