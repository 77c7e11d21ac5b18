/*
 * Runs the registration functions of the modules whose objects cross the data link, one after
 * another and without any condition. It keeps no state of its own and returns nothing, so the
 * effect lies wholly in what those functions register.
 */
#include "tools/serveurdonnees/EnregistrementsServeurDonneesEssai.h"

#include "application/bases/I_ServiceBasePubliee.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "sessions/cryptage/CryptageXml.h"
#include "transport/ordres/OrdreReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"
#include "web/saisie/I_ServiceTrelvix.h"

namespace calvane {

// The order of the calls is part of the contract, since it has to match the clients' order: a new
// registration goes where the clients make it, not simply at the end. No flag here records that it
// has run.
void EnregistrerClassesServeurDonneesEssai() {
  EnregistrerClassesOrdresBaseUtilisateurs();
  EnregistrerCommandesTransfertFlux();
  EnregistrerClassesOrdreReseau();
  EnregistrerServiceTrelvix();
  EnregistrerServicesInvocables();
  EnregistrerServiceBasePubliee();
  EnregistrerServiceParametresTachesAuto();
  EnregistrerServiceQCM();
  EnregistrerClassesExceptionSerialisable();
  EnregistrerCryptageXml();
  EnregistrerCommandeModification();
  // The parameter blocks' changes and the typed values they carry.
  EnregistrerCommandeModificationParametreBase();
  EnregistrerParametres();
  EnregistrerCommandeNotification();
  EnregistrerOrdreTelechargementFichierExterne();
}

}  // namespace calvane
