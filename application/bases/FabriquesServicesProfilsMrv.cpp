/*
 * Makes the authorisation-profile services of staff and of teachers available to a school base,
 * each through its own registration call followed by a factory entry that binds it to its table.
 */
#include "application/bases/FabriquesServicesProfilsMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "services/profils/ImplServiceMrv_AutorisationPersonnel.h"
#include "services/profils/ImplServiceMrv_AutorisationProfesseur.h"

namespace calvane {

void EnregistrerFabriquesServicesProfilsMrv() {
  EnregistrerServiceAutorisationPersonnel();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAutorisationPersonnel",
      &CreerServiceSurTableMrv<TServiceAutorisationPersonnel, TXiAutorisationPersonnel>,
      {InterfaceServiceLocalMrv<IServiceAutorisationPersonnel>("IServiceAutorisationPersonnel")});
  EnregistrerServiceAutorisationProfesseur();
  // Staff and teacher profiles are two parallel entries with separate tables and interfaces;
  // nothing is shared between them here, so a change meant for both must be made twice.
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAutorisationProfesseur",
      &CreerServiceSurTableMrv<TServiceAutorisationProfesseur, TXiAutorisationProfesseur>,
      {InterfaceServiceLocalMrv<IServiceAutorisationProfesseur>("IServiceAutorisationProfesseur")});
}

}  // namespace calvane
