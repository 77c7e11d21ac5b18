#include "storage/tables/annee/TablesStockeesAnnee.h"

#include "schooldata/annee/TablesMrvAnnee.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/annee/RuzTableMrv_AnneePrecedente.h"

namespace calvane {

void AjouterInstanciateursAnnee(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvAnnee(instanciateurs);
}

}  // namespace calvane
