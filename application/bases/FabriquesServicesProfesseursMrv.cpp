#include "application/bases/FabriquesServicesProfesseursMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"

namespace calvane {

void EnregistrerFabriquesServicesProfesseursMrv() {
  EnregistrerServiceProfesseur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseur", &CreerServiceSurTableMrv<TServiceProfesseur, TXiProfesseur>,
      {InterfaceServiceLocalMrv<IServiceProfesseur>("IServiceProfesseur"),
       InterfaceServiceLocalMrv<IServicePhotoProfesseur>("IServicePhotoProfesseur")});
}

}  // namespace calvane
