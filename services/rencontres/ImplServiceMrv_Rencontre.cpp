/*
 * Forwards meeting operations to the direct service found through the proxy list. The forwarding
 * methods fetch that service first, then hold a TBlocageApiFacade on the base while the call runs.
 * Deposer is a form of Placer and gets both from it.
 */
#include "services/rencontres/ImplServiceMrv_Rencontre.h"

#include "services/cours/ServiceDirectFacade.h"
#include "timetable/rencontres/MrvContrainteRencontre.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

TRef<IServiceRencontreDirect> TAPIRencontre::Direct() const {
  return ServiceDirectDeFacade<IServiceRencontreDirect>(ListeProxies());
}

void TAPIRencontre::Verrouiller(const std::vector<uint32_t>& ARencontres) {
  const TRef<IServiceRencontreDirect> direct = Direct();
  // Needs a name: an unnamed temporary would be destroyed at the end of its own statement, before
  // the forwarded call. Fetching the service beforehand means a failure there happens with no
  // blocage held.
  const TBlocageApiFacade blocage(Base());
  direct->Verrouiller(ARencontres);
}

void TAPIRencontre::Deverrouiller(const std::vector<uint32_t>& ARencontres) {
  const TRef<IServiceRencontreDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  direct->Deverrouiller(ARencontres);
}

void TAPIRencontre::ModifierDurees(const std::vector<uint32_t>& ARencontres, uint32_t ADuree,
                                   std::vector<uint32_t>& ARefusees) {
  // Emptied before anything can fail, so refusals left from an earlier call are not taken for new
  // ones.
  ARefusees.clear();
  const TRef<IServiceRencontreDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  direct->ModifierDurees(ARencontres, ADuree, ARefusees);
}

bool TAPIRencontre::Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                           uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions) {
  const TRef<IServiceRencontreDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  return direct->Placer(ANumeroRencontre, AEtat, APlace, ADuree, AOptions);
}

bool TAPIRencontre::FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                               bool AForcerVerrous) {
  const TRef<IServiceRencontreDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  return direct->FairePlace(ANumeroRencontre, APlace, ADuree, AForcerVerrous);
}

bool TAPIRencontre::Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre& AOptions) {
  // Taking a meeting off the timetable is a placement in state APoser, with no place and a
  // duration of 0.
  return Placer(ANumeroRencontre, APoser, kPlaceRencontreAucune, 0, AOptions);
}

void TAPIRencontre::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceRencontre::IID));
}

}  // namespace calvane
