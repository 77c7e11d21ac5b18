/*
 * Turns requests about a course, a cause and a set of weeks into calls on the record-level
 * service, which does the writing. The table is only read here, to find the row of a course and
 * cause. A row that exists has its weeks extended or shrunk, and a new one is made just when weeks
 * are added and no row is found. Shrinking goes through the same ModifierDomaine call, so a row
 * that loses its last week is deleted there.
 */
#include "services/cours/ImplServiceMrv_AnnulationCours.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

TRef<IServiceAnnulationCoursDirect> TServiceAnnulationCours::Direct() const {
  return ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
}

TXiAnnulationCours& TServiceAnnulationCours::Annulations() const {
  return TableDeBase<TXiAnnulationCours>(Base());
}

void TServiceAnnulationCours::AjouterPourLeCours(uint32_t ANumeroCours,
                                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation,
                                                 const TypeDomaine& ADomaineAnnulation) {
  // Creer refuses an empty domain, so an empty request ends here instead of failing there.
  if (ADomaineAnnulation.EstVide()) return;
  const uint32_t existante = Annulations().AnnulationDeCoursEtCause(
      ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (existante != 0) {
    Direct()->ModifierDomaine(existante, TypeDomaine(), ADomaineAnnulation);
  } else {
    uint32_t creee = 0;
    Direct()->Creer(ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation, ADomaineAnnulation,
                    creee);
  }
}

void TServiceAnnulationCours::EnleverPourLeCours(uint32_t ANumeroCours,
                                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation,
                                                 const TypeDomaine& ADomaineAnnulation) {
  // ModifierDomaineTableau refuses to take weeks from this cause, but ModifierDomaine, called
  // below, does not look at the cause, so the refusal has to be made here.
  if (AGenreCauseAnnulation == cacHistorique)
    throw EArgumentInvalide("cause annulation cacHistorique non supprimable");
  const uint32_t existante = Annulations().AnnulationDeCoursEtCause(
      ANumeroCours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  if (existante != 0) Direct()->ModifierDomaine(existante, ADomaineAnnulation, TypeDomaine());
}

void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) {
  std::vector<uint32_t> concernees;
  // The cacHistorique rows are left out because ModifierDomaineTableau throws on them, and under
  // OOT_AnnulerSiErreur one such row would undo the whole batch.
  for (uint32_t annulation : Annulations().AnnulationsDansDomaine(ADomaine))
    if (!Annulations().EstAnnulationDeGenre(annulation, cacHistorique))
      concernees.push_back(annulation);
  Direct()->ModifierDomaineTableau(concernees, ADomaine, TypeDomaine(), OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::DeclarerPreventive(uint32_t ANumeroCours,
                                                 const TypeDomaine& ADomaineAnnulation) {
  // The cause number is 0 because Creer accepts another number just for cacAbsence.
  AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
  Direct()->ModifierDomaineTableau(Annulations().AnnulationsDeGenre(cacTemporaire),
                                   TypeDomaine::Plein(), TypeDomaine(), OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::TransformerEnManuelLesDuesAuxAbsences() {
  for (uint32_t annulation : Annulations().AnnulationsDeGenre(cacAbsence)) {
    if (!Annulations().ArticleExiste(annulation)) continue;
    // A copy is needed: taking all its weeks away deletes the row, and its course and weeks still
    // serve to build the cacManuelle one.
    const TypeAnnulationCours article = Annulations().Donnees(annulation);
    EnleverPourLeCours(article.NumeroCours, article.GenreCauseAnnulation,
                       article.NumeroCauseAnnulation, article.DomaineAnnulation);
    AjouterPourLeCours(article.NumeroCours, cacManuelle, 0, article.DomaineAnnulation);
  }
}

void TServiceAnnulationCours::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceAnnulationCours::IID));
}

}  // namespace calvane
