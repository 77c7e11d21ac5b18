#include "admin/serveurs/EnregistrementCanalAdministration.h"

#include "admin/serveurs/ErreursActivationDesactivationMrv.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "shared/administration/ExceptionPublicationServeurHttp.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceASConfigMaj.h"
#include "shared/administration/I_ServiceASConnexionServeurSecondaire.h"
#include "shared/administration/I_ServiceASPublicationServeurHttp.h"
#include "shared/administration/I_ServiceASSecuriteHttp.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/maj/ErreursSvcMaj.h"
#include "shared/maj/EvenementsSvcMaj.h"

namespace calvane {

void EnregistrerCanalAdministration() {
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerServiceASAuthentification();
  EnregistrerServiceASConnexionServeurSecondaire();
  EnregistrerServiceAdministrationApplicatifServeur();
  EnregistrerNotifieurCSMiseAJour();
  EnregistrerNotificationsProgression();
  EnregistrerNotificationMessagesServeur();
  EnregistrerErreursActivationDesactivationMrv();
  EnregistrerServiceASPublicationServeurHttp();
  EnregistrerServiceASSecuriteHttp();
  EnregistrerExceptionPublicationServeurHttp();
  EnregistrerServiceASConfigMaj();
  // The update service's events and errors, which its journals and answers carry.
  EnregistrerErreursSvcMaj();
  EnregistrerEvenementsSvcMaj();
}

}  // namespace calvane
