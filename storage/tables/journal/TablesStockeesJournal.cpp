#include "storage/tables/journal/TablesStockeesJournal.h"

#include "schooldata/journal/TablesMrvJournal.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/journal/RuzTableMrv_InformationBase.h"

namespace calvane {

void AjouterInstanciateursJournal(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvJournal(instanciateurs);
}

}  // namespace calvane
