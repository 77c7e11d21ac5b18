#include "application/connexion/EtatsClientPourMaJ.h"

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

bool TEtatClientPourMaJRechercheDeServeursSuspendue::SurIdle() {
  IInformationsMachineAEtats& informations = FMachine.InformationsPourMaj();
  FMachine.Tracer("Tentative de connexion au Serveur : " + informations.GetAdresse() + ":" +
                  informations.GetPort());
  FMachine.SeConnecter();
  return true;
}

bool TEtatClientPourMaJConnecte::SurIdle() {
  FMachine.SeDeconnecter();
  return true;
}

bool TEtatClientPourMaJDeconnecte::SurIdle() {
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle()) boucle->Quitter();
  return true;
}

}  // namespace calvane
