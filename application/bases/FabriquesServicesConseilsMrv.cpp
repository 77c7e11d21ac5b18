#include "application/bases/FabriquesServicesConseilsMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conseils/ImplServiceMrv_AvisChefDEtablissement.h"
#include "services/conseils/ImplServiceMrv_AvisOrientation.h"
#include "services/conseils/ImplServiceMrv_CommentaireOrientation.h"
#include "services/conseils/ImplServiceMrv_ConseilDeClasse.h"
#include "services/conseils/ImplServiceMrv_ConvocationConseil.h"
#include "services/conseils/ImplServiceMrv_Observation.h"
#include "services/conseils/ImplServiceMrv_SessionConseil.h"

namespace calvane {

void EnregistrerFabriquesServicesConseilsMrv() {
  EnregistrerServiceConseilDeClasse();
  EnregistrerServiceConvocationConseil();
  EnregistrerServiceObservation();
  EnregistrerServiceAvisChefDEtablissement();
  EnregistrerServiceAvisOrientation();
  EnregistrerServiceCommentaireOrientation();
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
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAvisChefDEtablissement",
      &CreerServiceSurTableMrv<TServiceAvisChefDEtablissement, TXiAvisChefDEtablissement>,
      {InterfaceServiceLocalMrv<IServiceAvisChefDEtablissement>("IServiceAvisChefDEtablissement")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAvisOrientation",
      &CreerServiceSurTableMrv<TServiceAvisOrientation, TXiAvisOrientation>,
      {InterfaceServiceLocalMrv<IServiceAvisOrientation>("IServiceAvisOrientation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCommentaireOrientation",
      &CreerServiceSurTableMrv<TServiceCommentaireOrientation, TXiCommentaireOrientation>,
      {InterfaceServiceLocalMrv<IServiceCommentaireOrientation>("IServiceCommentaireOrientation")});
  EnregistrerServiceSessionConseil();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSessionConseil", &CreerServiceSurTableMrv<TServiceSessionConseil, TXiSessionConseil>,
      {InterfaceServiceLocalMrv<IServiceSessionConseil>("IServiceSessionConseil")});
}

}  // namespace calvane
