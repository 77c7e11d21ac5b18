#include "storage/tables/publication/TablesStockeesPublication.h"

#include "schooldata/publication/TablesMrvPublication.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/publication/RuzTableMrv_PublicationSurInternet.h"

namespace calvane {

void AjouterInstanciateursPublication(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvPublication(instanciateurs);
}

}  // namespace calvane
