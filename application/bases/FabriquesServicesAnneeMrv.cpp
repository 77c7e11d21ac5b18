#include "application/bases/FabriquesServicesAnneeMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/ImplServiceMrv_Alternance.h"
#include "services/annee/ImplServiceMrv_AnneePrecedente.h"
#include "services/annee/ImplServiceMrv_Calendrier.h"
#include "services/annee/ImplServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/annee/ImplServiceMrv_GestionFrequences.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/annee/ImplServiceMrv_ParametresAbsenceEleve.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/annee/ImplServiceMrv_ParametresGrille.h"
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"

namespace calvane {

namespace {

// Made on a base that holds a year block; the service finds the block when called.
template <class S>
TRef<IInterface> CreerServiceSurAnnee(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !image->GetBaseXi() ||
      !ParametresDeBaseSiPresent<TParametresAnnee>(*image->GetBaseXi()))
    return nullptr;
  return TServiceInvocable::CreerService<S>(AContexte.Liste, *image, *image->GetBaseXi());
}

}  // namespace

void EnregistrerFabriquesServicesAnneeMrv() {
  EnregistrerServiceParametresAnnee();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresAnnee", &CreerServiceSurAnnee<TServiceParametresAnnee>,
      {InterfaceServiceLocalMrv<IServiceParametresAnnee>("IServiceParametresAnnee")});
  EnregistrerServiceGestionChangementAnneeScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionChangementAnneeScolaire",
      &CreerServiceSurAnnee<TServiceGestionChangementAnneeScolaire>,
      {InterfaceServiceLocalMrv<IServiceGestionChangementAnneeScolaire>(
          "IServiceGestionChangementAnneeScolaire")});
  EnregistrerServiceGestionFrequences();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionFrequences", &CreerServiceSurAnnee<TServiceGestionFrequences>,
      {InterfaceServiceLocalMrv<IServiceGestionFrequences>("IServiceGestionFrequences")});
  EnregistrerServiceParametresGrille();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresGrille", &CreerServiceSurAnnee<TServiceParametresGrille>,
      {InterfaceServiceLocalMrv<IServiceParametresGrille>("IServiceParametresGrille")});
  EnregistrerServiceParametresAbsence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresAbsenceEleve", &CreerServiceSurAnnee<TServiceParametresAbsenceEleve>,
      {InterfaceServiceLocalMrv<IServiceParametresAbsence>("IServiceParametresAbsence")});
  EnregistrerServiceAlternance();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAlternance", &CreerServiceSurTableMrv<TServiceAlternance, TXiAlternance>,
      {InterfaceServiceLocalMrv<IServiceAlternance>("IServiceAlternance")});
  EnregistrerServiceAnneePrecedente();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAnneePrecedente",
      &CreerServiceSurTableMrv<TServiceAnneePrecedente, TXiAnneePrecedente>,
      {InterfaceServiceLocalMrv<IServiceAnneePrecedente>("IServiceAnneePrecedente")});
  EnregistrerServiceGestionConversionBase();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionConversionBase", &CreerServiceSurAnnee<TServiceGestionConversionBase>,
      {InterfaceServiceLocalMrv<IServiceGestionConversionBase>("IServiceGestionConversionBase")});
  // The history rows of past years.
  EnregistrerServiceHistorique();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceHistorique", &CreerServiceSurTableMrv<TServiceHistorique, TXiHistorique>,
      {InterfaceServiceLocalMrv<IServiceHistorique>("IServiceHistorique")});
  // The calendars and the periods of their models.
  EnregistrerServiceCalendrier();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCalendrier", &CreerServiceSurTableMrv<TServiceCalendrier, TXiCalendrier>,
      {InterfaceServiceLocalMrv<IServiceCalendrier>("IServiceCalendrier")});
}

}  // namespace calvane
