#include "storage/tables/ressources/TablesStockeesRessources.h"

#include "schooldata/ressources/TablesMrvRessources.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/ressources/RuzTableMrv_ModificationRessource.h"
#include "storage/tables/ressources/RuzTableMrv_PrefsOptim.h"
#include "storage/tables/ressources/RuzTableMrv_Publication.h"

namespace calvane {

void AjouterInstanciateursRessources(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvRessources(instanciateurs);
}

}  // namespace calvane
