#include "application/bases/FabriquesServicesProfesseursMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"

namespace calvane {

void EnregistrerFabriquesServicesProfesseursMrv() {
  EnregistrerServiceProfesseur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseur", &CreerServiceSurTableMrv<TServiceProfesseur, TXiProfesseur>,
      {InterfaceServiceLocalMrv<IServiceProfesseur>("IServiceProfesseur"),
       InterfaceServiceLocalMrv<IServicePhotoProfesseur>("IServicePhotoProfesseur")});
  // The history teachers.
  EnregistrerServiceProfesseurHistorique();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceProfesseurHistorique",
      &CreerServiceSurTableMrv<TServiceProfesseurHistorique, TXiProfesseurHistorique>,
      {InterfaceServiceLocalMrv<IServiceProfesseurHistorique>("IServiceProfesseurHistorique")});
}

}  // namespace calvane
