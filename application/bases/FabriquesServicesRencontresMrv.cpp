/*
 * Makes the meeting, availability, forecast-course and class-council services available to a
 * school base. Most are bound straight to a table by CreerServiceSurTableMrv. The exception is the
 * meeting facade TAPIRencontre, which has a creation function of its own because it depends on
 * another service, TServiceRencontreDirect, and must not be made when that service cannot be
 * reached. The link between the two is the text of the class name, used both for the registration
 * and for the lookup.
 */
#include "application/bases/FabriquesServicesRencontresMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "services/rencontres/ImplServiceMrv_ContrainteMatiereClasse.h"
#include "services/rencontres/ImplServiceMrv_CoursConseilDeClasse.h"
#include "services/rencontres/ImplServiceMrv_CoursGenantSession.h"
#include "services/rencontres/ImplServiceMrv_CoursPrevisionnel.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/rencontres/ImplServiceMrv_DisponibiliteRencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "services/rencontres/ImplServiceMrv_SessionRencontre.h"

namespace calvane {

namespace {

// The facade, once the base can reach the meeting service it stands for.
TRef<IInterface> CreerAPIRencontre(const TContexteServiceLocalMrv& AContexte) {
  // The image comes from the calling context and may be null. The test below checks it first, and
  // the short-circuit keeps GetBaseXi from being called on a null pointer.
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  // Three conditions must hold: an image, a meeting table in this base, and a way to the direct
  // service. Either a proxy already known to the list or a registered factory is enough for the
  // last. For example, with the table present and no proxy listed, the facade is still made if the
  // factory name is found; if neither is there, the result is nullptr.
  if (!image || !TableDeBaseSiPresente<TXiRencontre>(*image->GetBaseXi()) ||
      (!AContexte.Liste.ProxyRecense(IServiceRencontreDirect::IID) &&
       !TFabriquesServicesLocauxMrv::Trouver("TServiceRencontreDirect")))
    return nullptr;
  // The facade is created within the caller's own service list and on the same base that was just
  // tested for the table.
  return TServiceInvocable::CreerService<TAPIRencontre>(AContexte.Liste, *image,
                                                        *image->GetBaseXi());
}

}  // namespace

// All the services' own registrations run first, then the factory entries follow in the same
// order, with the facade last.
void EnregistrerFabriquesServicesRencontresMrv() {
  EnregistrerServiceRencontreDirect();
  EnregistrerServiceSessionRencontre();
  EnregistrerServiceDisponibiliteRencontre();
  EnregistrerServiceDisponibilite();
  EnregistrerServiceCoursPrevisionnel();
  EnregistrerServiceContrainteMatiereClasse();
  EnregistrerServiceCoursGenantSession();
  EnregistrerServiceCoursConseilDeClasse();
  // The class name here is the key that CreerAPIRencontre looks up. Changing it in one place only
  // would make that lookup fail, and the facade would then depend on a proxy being listed.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRencontreDirect", &CreerServiceSurTableMrv<TServiceRencontreDirect, TXiRencontre>,
      {InterfaceServiceLocalMrv<IServiceRencontreDirect>("IServiceRencontreDirect")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSessionRencontre",
      &CreerServiceSurTableMrv<TServiceSessionRencontre, TXiSessionRencontre>,
      {InterfaceServiceLocalMrv<IServiceSessionRencontre>("IServiceSessionRencontre")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDisponibiliteRencontre",
      &CreerServiceSurTableMrv<TServiceDisponibiliteRencontre, TXiDisponibiliteRencontre>,
      {InterfaceServiceLocalMrv<IServiceDisponibiliteRencontre>("IServiceDisponibiliteRencontre")});
  // Not to be confused with the entry above: this one works over the general availabilities kept
  // with the courses, the other over those of the meetings.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDisponibilite", &CreerServiceSurTableMrv<TServiceDisponibilite, TXiDisponibilite>,
      {InterfaceServiceLocalMrv<IServiceDisponibilite>("IServiceDisponibilite")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursPrevisionnel",
      &CreerServiceSurTableMrv<TServiceCoursPrevisionnel, TXiCoursPrevisionnel>,
      {InterfaceServiceLocalMrv<IServiceCoursPrevisionnel>("IServiceCoursPrevisionnel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceContrainteMatiereClasse",
      &CreerServiceSurTableMrv<TServiceContrainteMatiereClasse, TXiContrainteMatiereClasse>,
      {InterfaceServiceLocalMrv<IServiceContrainteMatiereClasse>(
          "IServiceContrainteMatiereClasse")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursGenantSession",
      &CreerServiceSurTableMrv<TServiceCoursGenantSession, TXiCoursGenantSession>,
      {InterfaceServiceLocalMrv<IServiceCoursGenantSession>("IServiceCoursGenantSession")});
  // The council courses have no table class of their own: the service works over TXiCours, the
  // table of ordinary courses.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoursConseilDeClasse",
      &CreerServiceSurTableMrv<TServiceCoursConseilDeClasse, TXiCours>,
      {InterfaceServiceLocalMrv<IServiceCoursConseilDeClasse>("IServiceCoursConseilDeClasse")});
  // Only the address of CreerAPIRencontre is passed, so its checks run at creation time and not
  // now. The interface is a bare name and identifier with no proxy function, unlike the entries
  // above.
  TFabriquesServicesLocauxMrv::Enregistrer("TAPIRencontre", &CreerAPIRencontre,
                                           {{"IServiceRencontre", IServiceRencontre::IID}});
}

}  // namespace calvane
