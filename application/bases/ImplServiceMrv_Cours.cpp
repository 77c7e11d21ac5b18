/*
 * Hands course requests to the record-level service unchanged; the list of refused courses is the
 * caller's own, passed through by reference.
 */
#include "application/bases/ImplServiceMrv_Cours.h"

#include "application/bases/ServiceDirectFacade.h"
#include "application/bases/ServiceMrv_Cours_Direct.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

void TAPICoursNormal::AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                                            std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) {
  ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())
      ->AdapterCoursALaGrille(ANumerosCours, ACoursRefuses, AGenre);
}

void TAPICoursNormal::Supprimer(uint32_t ANumeroCours) {
  ServiceDirectDeFacade<IServiceCoursDirect>(ListeProxies())->Supprimer(ANumeroCours);
}

void TAPICoursNormal::DeclarerProxies() {
  // Declared under the facade's own interface, distinct from IServiceCoursDirect, which the
  // operations above look up.
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceCours::IID));
}

}  // namespace calvane
