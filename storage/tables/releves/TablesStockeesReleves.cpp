#include "storage/tables/releves/TablesStockeesReleves.h"

#include "schooldata/releves/TablesMrvReleves.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"

namespace calvane {

void AjouterInstanciateursReleves(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvReleves(instanciateurs);
}

}  // namespace calvane
