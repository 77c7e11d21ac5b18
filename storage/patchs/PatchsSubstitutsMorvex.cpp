// The repair patches of the family's list that act through the substitute
// and absence services: room made for the substitutes, the cancellations
// they and the absences require, the weeks of the substitution links.

#include <exception>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Erreur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

void TListePatcheursRuzBaseMorvex::AvecSemainesVerrouilleesLevees(
    const std::function<void()>& AOperation) {
  const TRef<IServiceParametresConfiguration> configuration =
      ServiceDeBase<IServiceParametresConfiguration>(FBaseMrv);
  const auto* parametres = ParametresDeBaseSiPresent<TParametresConfiguration>(*FBaseMrv);
  if (!configuration || !parametres) return;
  const TypeDomaine verrou = parametres->GetDomaineVerrouSemaines();
  try {
    configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine::Vide());
    AOperation();
  } catch (const std::exception& e) {
    AjouterErreurPatch(calvane::Creer<TErreur>(e.what()));
  }
  try {
    configuration->ModifierDomaineVerrouillageSemaines(verrou);
  } catch (const std::exception& e) {
    AjouterErreurPatch(calvane::Creer<TErreur>(e.what()));
  }
}

void TListePatcheursRuzBaseMorvex::FairePlaceTousSubstitutsSemainesLevees() {
  const TRef<IServiceSubstitut> service = ServiceDeBase<IServiceSubstitut>(FBaseMrv);
  if (!service) return;
  AvecSemainesVerrouilleesLevees(
      [&service] { service->FairePlaceTousSubstituts(TypeDomaine::Plein()); });
}

void TListePatcheursRuzBaseMorvex::FairePlaceTousSubstituts() {
  const TRef<IServiceSubstitut> service = ServiceDeBase<IServiceSubstitut>(FBaseMrv);
  if (!service) return;
  try {
    service->FairePlaceTousSubstituts(TypeDomaine::Plein());
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::CreerAnnulationsDuesAuxAbsences() {
  const TRef<IServiceAbsenceRessource> service = ServiceDeBase<IServiceAbsenceRessource>(FBaseMrv);
  if (!service) return;
  AvecSemainesVerrouilleesLevees([&service] { service->CreerLesAnnulationsCoursManquantesDues(); });
}

void TListePatcheursRuzBaseMorvex::MettreAJourAnnulationsPourFairePlace() {
  const TRef<IServiceSubstitut> service = ServiceDeBase<IServiceSubstitut>(FBaseMrv);
  if (!service) return;
  try {
    service->MettreAJourAnnulationsPourFairePlace(TypeDomaine::Plein());
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::LimiterRelationsSubstitutionAuxSemainesDuCours() {
  const TRef<IServiceRelationCoursSubstitut> service =
      ServiceDeBase<IServiceRelationCoursSubstitut>(FBaseMrv);
  auto* cours = TableDeBaseSiPresente<TXiCours>(*FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(*FBaseMrv);
  if (!service || !cours || !relations) return;
  for (uint32_t relation : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(relation)) continue;
    const TypeRelationCoursSubstitut& lien = relations->Donnees(relation);
    if (!cours->ArticleExiste(lien.NumeroCoursSubstitut)) continue;
    const TypeDomaine horsCours =
        lien.Domaine - cours->Donnees(lien.NumeroCoursSubstitut).DomaineCours;
    if (horsCours.EstVide()) continue;
    try {
      service->ModifierDomaine(relation, horsCours, TypeDomaine::Vide());
    } catch (const std::exception&) {
    }
  }
}

}  // namespace calvane
