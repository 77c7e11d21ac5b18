#include "application/bases/FabriquesServicesConseilsMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "services/conseils/ImplServiceMrv_ConseilDeClasse.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/conseils/ImplServiceMrv_Observation.h"

namespace calvane {

void EnregistrerFabriquesServicesConseilsMrv() {
  EnregistrerServiceConseilDeClasse();
  EnregistrerServiceConvocationConseil();
  EnregistrerServiceObservation();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceConseilDeClasse",
      &CreerServiceSurTableMrv<TServiceConseilDeClasse, TXiConseilDeClasse>,
      {InterfaceServiceLocalMrv<IServiceConseilDeClasse>("IServiceConseilDeClasse")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceConvocationConseil",
      &CreerServiceSurTableMrv<TServiceConvocationConseil, TXiConvocationConseil>,
      {InterfaceServiceLocalMrv<IServiceConvocationConseil>("IServiceConvocationConseil")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceObservation", &CreerServiceSurTableMrv<TServiceObservation, TXiObservation>,
      {InterfaceServiceLocalMrv<IServiceObservation>("IServiceObservation")});
}

}  // namespace calvane
