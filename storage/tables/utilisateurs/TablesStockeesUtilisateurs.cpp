#include "storage/tables/utilisateurs/TablesStockeesUtilisateurs.h"

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/utilisateurs/RuzTableMrv_CopieUtilisateur.h"

namespace calvane {

void AjouterInstanciateursUtilisateurs(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvUtilisateurs(instanciateurs);
}

}  // namespace calvane
