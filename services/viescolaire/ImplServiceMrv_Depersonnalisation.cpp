#include "services/viescolaire/ImplServiceMrv_Depersonnalisation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceInternat.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/eleves/ServicePassageInfirmerie.h"
#include "storage/tables/viescolaire/ServiceDispense.h"
#include "storage/tables/viescolaire/ServiceDossier.h"
#include "storage/tables/viescolaire/ServiceDossierMedical.h"
#include "storage/tables/viescolaire/ServiceMemoEleve.h"
#include "storage/tables/viescolaire/ServiceObservationIndividuEleve.h"
#include "storage/tables/viescolaire/ServicePunition.h"
#include "storage/tables/viescolaire/ServiceSanction.h"

namespace calvane {

// No transaction of its own: what a step did stays when a later one fails.
void TServiceDepersonnalisation::SupprimerDonneesEleveDePlusDUnAn() {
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
  ServiceDe<IServiceDossierMedical>(*this)->SupprimerTableau(
      std::vector<uint32_t>(dossiers.begin(), dossiers.end()), OOT_ContinuerSiErreur);
}

void TServiceDepersonnalisation::DeclarerProxies() {
  RecenserInterface<IServiceDepersonnalisation>(false, 10);
}

}  // namespace calvane
