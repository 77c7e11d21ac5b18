/*
 * Gathers the registration of the console's SOAP services into one call on a shared invoker, and
 * names the message elements that hold secrets. The two go together: a service that brings a new
 * secret element also needs its name in that list. The list is built on the first request for it
 * and then shared by reference.
 */
#include "http/console/ServicesConsole.h"

#include "http/console/SWConfigurationServeur.h"
#include "http/console/SWEtatServeurHttp.h"
#include "http/console/SWGestionSecurite.h"
#include "http/console/SWHttpGestionCAS.h"
#include "http/console/SWParametresConnexionServiceNTClient.h"
#include "http/console/SWParametresMessagerie.h"
#include "http/console/SWParametresMiseAJourAutomatique.h"
#include "http/console/SWPublicationENT.h"
#include "http/console/SWSurveillanceServeurHttp.h"

namespace calvane {

const std::vector<std::string>& ElementsSecretsConsole() {
  // MotDePasse is a field of the mail and service connection structures, AMdp the parameter of
  // SetMotDePasseIdentifiantENT. A renamed field or parameter must be renamed here too.
  static const std::vector<std::string> KElements = {"MotDePasse", "AMdp"};
  return KElements;
}

void EnregistrerServicesConsole(TInvocateurSoap& AInvocateur,
                                void (*AEnregistrerPublication)(TInvocateurSoap&)) {
  EnregistrerSWConfigurationServeur(AInvocateur);
  EnregistrerSWEtatServeurHttp(AInvocateur);
  EnregistrerSWGestionCAS(AInvocateur);
  EnregistrerSWGestionSecurite(AInvocateur);
  EnregistrerSWParametresConnexionServiceNTClient(AInvocateur);
  EnregistrerSWParametresMessagerie(AInvocateur);
  EnregistrerSWParametresMiseAJourAutomatique(AInvocateur);
  EnregistrerSWPublicationENT(AInvocateur);
  // With a null callback this service is skipped and the others are still registered.
  if (AEnregistrerPublication) AEnregistrerPublication(AInvocateur);
  EnregistrerSWSurveillanceServeurHttp(AInvocateur);
}

}  // namespace calvane
