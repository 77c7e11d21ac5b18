#include "storage/tables/calculateur/TablesStockeesCalculateur.h"

#include "schooldata/calculateur/TablesMrvCalculateur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"

namespace calvane {

void AjouterInstanciateursCalculateur(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvCalculateur(instanciateurs);
}

}  // namespace calvane
