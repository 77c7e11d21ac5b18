/*
 * Supplies the generic client machine with four states, from the suspended search it starts in to
 * the disconnected one; the inherited guarded operations move between them.
 */
#include "application/connexion/MachineAEtatsClientPourMaj.h"

#include "application/connexion/EtatsClientPourMaJ.h"

namespace calvane {

// The base class is built first and receives a copy of the reference, so moving the parameter into
// FInformationsPourMaj afterwards is sound.
TMachineAEtatsClientPourMaj::TMachineAEtatsClientPourMaj(
    TRef<IInformationsMachineAEtats> AInformations,
    TRef<IStockageConnexionServeurPourMaj> AStockage, TTraceSimple* ATrace)
    : TMachineAEtatsClientQuelm(AInformations),
      FInformationsPourMaj(std::move(AInformations)),
      FStockage(std::move(AStockage)),
      FTrace(ATrace) {}

void TMachineAEtatsClientPourMaj::CreerEtats() {
  AjouterEtat(std::make_unique<TEtatClientPourMaJRechercheDeServeursSuspendue>(*this));
  AjouterEtat(std::make_unique<TEtatClientPourMaJEnCoursDeConnexion>());
  AjouterEtat(std::make_unique<TEtatClientPourMaJConnecte>(*this));
  AjouterEtat(std::make_unique<TEtatClientPourMaJDeconnecte>());
}

}  // namespace calvane
