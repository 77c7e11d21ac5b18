#include "storage/tables/equipes/TablesStockeesEquipes.h"

#include "schooldata/equipes/TablesMrvEquipes.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"

namespace calvane {

void AjouterInstanciateursEquipes(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvEquipes(instanciateurs);
}

}  // namespace calvane
