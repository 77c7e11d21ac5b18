#include "application/bases/FabriquesServicesInternetMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/internet/ImplServiceMrv_IManuel.h"
#include "services/internet/ImplServiceMrv_IManuelSSO.h"
#include "services/internet/ImplServiceMrv_InternetCategorie.h"
#include "services/internet/ImplServiceMrv_InternetEvenement.h"
#include "services/internet/ImplServiceMrv_InternetInfosDiverses.h"
#include "services/internet/ImplServiceMrv_InternetMenus.h"
#include "services/internet/ImplServiceMrv_InternetQuestionnaires.h"
#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"
#include "services/internet/ImplServiceMrv_LiveEduUtilisateur.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/internet/ServicesInternet.h"

namespace calvane {

void EnregistrerFabriquesServicesInternetMrv() {
  EnregistrerServicesInternetAgenda();
  EnregistrerServiceInternetCategorie();
  EnregistrerServiceInternetRelationActualitePublic();
  EnregistrerServiceInternetInfosDiverses();
  EnregistrerServicesInternetMenus();
  EnregistrerServicesInternetQuestionnaires();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetEnumere",
      &CreerServiceSurTableMrv<TServiceInternetEnumere, TXiInternetEnumere>,
      {InterfaceServiceLocalMrv<IServiceInternetEnumere>("IServiceInternetEnumere")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetListeReponse",
      &CreerServiceSurTableMrv<TServiceInternetListeReponse, TXiInternetListeReponse>,
      {InterfaceServiceLocalMrv<IServiceInternetListeReponse>("IServiceInternetListeReponse")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetReponseQuest",
      &CreerServiceSurTableMrv<TServiceInternetReponseQuest, TXiInternetReponseQuest>,
      {InterfaceServiceLocalMrv<IServiceInternetReponseQuest>("IServiceInternetReponseQuest")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRepas", &CreerServiceSurTableMrv<TServiceInternetRepas, TXiInternetRepas>,
      {InterfaceServiceLocalMrv<IServiceInternetRepas>("IServiceInternetRepas")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetAliment",
      &CreerServiceSurTableMrv<TServiceInternetAliment, TXiInternetAliment>,
      {InterfaceServiceLocalMrv<IServiceInternetAliment>("IServiceInternetAliment")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationRepasAliment",
      &CreerServiceSurTableMrv<TServiceInternetRelationRepasAliment,
                               TXiInternetRelationRepasAliment>,
      {InterfaceServiceLocalMrv<IServiceInternetRelationRepasAliment>(
          "IServiceInternetRelationRepasAliment")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetInfosDiverses",
      &CreerServiceSurTableMrv<TServiceInternetInfosDiverses, TXiInternetInfosDiverses>,
      {InterfaceServiceLocalMrv<IServiceInternetInfosDiverses>("IServiceInternetInfosDiverses")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationActualitePublic",
      &CreerServiceSurTableMrv<TServiceInternetRelationActualitePublic,
                               TXiInternetRelationActualitePublic>,
      {InterfaceServiceLocalMrv<IServiceInternetRelationActualitePublic>(
          "IServiceInternetRelationActualitePublic")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetCategorie",
      &CreerServiceSurTableMrv<TServiceInternetCategorie, TXiInternetCategorie>,
      {InterfaceServiceLocalMrv<IServiceInternetCategorie>("IServiceInternetCategorie"),
       InterfaceServiceLocalMrv<IServiceInternetCategorieServeur>(
           "IServiceInternetCategorieServeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetEvenement",
      &CreerServiceSurTableMrv<TServiceInternetEvenement, TXiInternetEvenement>,
      {InterfaceServiceLocalMrv<IServiceInternetEvenement>("IServiceInternetEvenement")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationEvenementPublic",
      &CreerServiceSurTableMrv<TServiceInternetRelationEvenementPublic,
                               TXiInternetRelationEvenementPublic>,
      {InterfaceServiceLocalMrv<IServiceInternetRelationEvenementPublic>(
          "IServiceInternetRelationEvenementPublic")});
  // Textbooks, identity-service accounts and right precisions.
  EnregistrerServicesInternet();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceIManuel", &CreerServiceSurTableMrv<TServiceIManuel, TXiIManuel>,
      {InterfaceServiceLocalMrv<IServiceIManuel>("IServiceIManuel")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceIManuelSSO", &CreerServiceSurTableMrv<TServiceIManuelSSO, TXiIManuel>,
      {InterfaceServiceLocalMrv<IServiceIManuelSSO>("IServiceIManuelSSO")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLiveEduUtilisateur",
      &CreerServiceSurTableMrv<TServiceLiveEduUtilisateur, TXiProfesseur>,
      {InterfaceServiceLocalMrv<IServiceLiveEduUtilisateur>("IServiceLiveEduUtilisateur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePrecisionDroit", &CreerServiceSurTableMrv<TServicePrecisionDroit, TXiPrecisionDroit>,
      {InterfaceServiceLocalMrv<IServicePrecisionDroit>("IServicePrecisionDroit")});
}

}  // namespace calvane
