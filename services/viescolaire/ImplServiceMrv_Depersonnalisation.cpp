/*
 * Runs the year-old purge of each school-life service in turn, then deletes the medical files by
 * number. No age is computed here: each service called decides which of its rows are old enough,
 * so a change to that limit belongs in the service concerned.
 */
#include "services/viescolaire/ImplServiceMrv_Depersonnalisation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"

namespace calvane {

// No transaction of its own: what a step did stays when a later one fails.
void TServiceDepersonnalisation::SupprimerDonneesEleveDePlusDUnAn() {
  // The list is written out by hand; a new kind of dated pupil data is purged only once its own
  // call is added here.
  ServiceDe<IServiceAbsenceEleve>(*this)->SupprimerToutesLesAbsencesEleveDePlusDUnAn();
  ServiceDe<IServiceAbsenceInternat>(*this)->SupprimerToutesLesAbsencesInternatDePlusDUnAn();
  ServiceDe<IServiceAbsenceRepas>(*this)->SupprimerToutesLesAbsencesRepasDePlusDUnAn();
  ServiceDe<IServiceRetard>(*this)->SupprimerTousLesRetardsEleveDePlusDUnAn();
  ServiceDe<IServiceDispense>(*this)->SupprimerToutesLesDispensesDePlusDUnAn();
  ServiceDe<IServicePunition>(*this)->SupprimerToutesLesPunitionsDePlusDUnAn();
  ServiceDe<IServiceSanction>(*this)->SupprimerToutesLesSanctionsDePlusDUnAn();
  ServiceDe<IServiceDossier>(*this)->SupprimerTousLesDossiersDePlusDUnAn();
  ServiceDe<IServiceObservationIndividuEleve>(*this)->SupprimerToutesLesObservationsDePlusDUnAn();
  ServiceDe<IServiceMemoEleve>(*this)->SupprimerTousLesMemosEleveDePlusDUnAn();
  ServiceDe<IServicePassageInfirmerie>(*this)->SupprimerTousLesPassagesInfirmerieDePlusDUnAn();
  // Every medical file, whatever its age.
  const TypeListeCardinal dossiers = TableDeBase<TXiDossierMedical>(Base()).ListeNumeros();
  // The numbers are copied into a vector before the deletion starts, so the table is not being
  // walked while its rows go. With OOT_ContinuerSiErreur, a file that cannot be deleted does not
  // hold back the ones after it.
  ServiceDe<IServiceDossierMedical>(*this)->SupprimerTableau(
      std::vector<uint32_t>(dossiers.begin(), dossiers.end()), OOT_ContinuerSiErreur);
}

// Registration is enough: the operation takes no parameter, so there are no row numbers to
// declare.
void TServiceDepersonnalisation::DeclarerProxies() {
  RecenserInterface<IServiceDepersonnalisation>(false, 10);
}

}  // namespace calvane
