/*
 * Guards and forwards the course history operations. Some historisation requests are answered here
 * with an empty list; the rest go to the direct service, fetched through the proxies and called
 * while a local block object is held on the base. Nothing is kept between calls, so a service
 * replaced in the proxies is picked up at the next one.
 */
#include "services/cours/ImplServiceMrv_CoursHistorique.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

TRef<IServiceCoursHistoriqueDirect> TAPICoursHistorique::Direct() const {
  return ServiceDirectDeFacade<IServiceCoursHistoriqueDirect>(ListeProxies());
}

std::vector<uint32_t> TAPICoursHistorique::Historiser(uint32_t ACoursModele,
                                                      const TypeDomaine& ADomaineEffet,
                                                      const TypeOptionsHistorisation& AOptions) {
  // A number without a row goes to the history service, which refuses it.
  TypeCours modele;
  // With no option set, a course that failed or still waits for a place gives an empty list here
  // and the history service is not asked. One option of any kind skips this shortcut.
  if (AOptions.Vide() &&
      TableDeBase<TXiCours>(Base()).LireArticleSiExistant(ACoursModele, modele) &&
      (modele.Etat == EnEchec || modele.Etat == APoser))
    return {};
  // Without cHistoAvecOubli, an effect that covers the school year leaves no earlier weeks to
  // keep. With a year of weeks 1 to 40, a domain of 1 to 40 returns nothing, while 5 to 40 goes
  // on.
  if (!AOptions.Contient(cHistoAvecOubli))
    if (const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
        annee && annee->GetDomaineAnneeScolaire() <= ADomaineEffet)
      return {};
  const TRef<IServiceCoursHistoriqueDirect> direct = Direct();
  // The service is fetched before the block is taken, so a lookup that raises leaves no block
  // behind. The other operations keep this order.
  const TBlocageApiFacade blocage(Base());
  return direct->Historiser(ACoursModele, ADomaineEffet, AOptions);
}

void TAPICoursHistorique::Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine,
                                    uint32_t ADeposePar, bool AConserverAnnulation) {
  const TRef<IServiceCoursHistoriqueDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  direct->Supprimer(ACoursHisto, ASurDomaine, ADeposePar, AConserverAnnulation);
}

uint32_t TAPICoursHistorique::AnnulerPourHistorique(uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaineAnnulation) {
  const TRef<IServiceCoursHistoriqueDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  return direct->AnnulerPourHistorique(ANumeroCours, ADomaineAnnulation);
}

void TAPICoursHistorique::SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) {
  const TRef<IServiceCoursHistoriqueDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  direct->SupprimerLesHistorisations(ASurDomaine);
}

void TAPICoursHistorique::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceCoursHistorique::IID));
}

}  // namespace calvane
