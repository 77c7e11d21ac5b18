#include "storage/tables/eleves/TablesStockeesEleves.h"

#include "schooldata/eleves/TablesMrvEleves.h"
#include "storage/tables/InstanciateursDomaine.h"

namespace calvane {

void AjouterInstanciateursEleves(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvEleves(instanciateurs);
}

}  // namespace calvane
