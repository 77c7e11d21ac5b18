#include "storage/tables/dep/TablesStockeesDep.h"

#include "schooldata/dep/TablesMrvDep.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"

namespace calvane {

void AjouterInstanciateursDep(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvDep(instanciateurs);
}

}  // namespace calvane
