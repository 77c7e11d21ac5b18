#include "storage/tables/groupes/TablesStockeesGroupes.h"

#include "schooldata/groupes/TablesMrvGroupes.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/groupes/RuzTableMrv_RelationGroupeComposante.h"

namespace calvane {

void AjouterInstanciateursGroupes(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvGroupes(instanciateurs);
}

}  // namespace calvane
