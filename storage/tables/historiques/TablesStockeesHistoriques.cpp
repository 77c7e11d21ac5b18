#include "storage/tables/historiques/TablesStockeesHistoriques.h"

#include "schooldata/historiques/TablesMrvHistoriques.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_EleveHistorique.h"
#include "storage/tables/historiques/RuzTableMrv_Historique.h"

namespace calvane {

void AjouterInstanciateursHistoriques(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvHistoriques(instanciateurs);
}

}  // namespace calvane
