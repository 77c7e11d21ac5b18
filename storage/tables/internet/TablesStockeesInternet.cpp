#include "storage/tables/internet/TablesStockeesInternet.h"

#include "schooldata/internet/TablesMrvInternet.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"

namespace calvane {

void AjouterInstanciateursInternet(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvInternet(instanciateurs);
}

}  // namespace calvane
