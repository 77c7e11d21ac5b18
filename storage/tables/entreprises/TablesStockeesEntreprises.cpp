#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TablesMrvEntreprises.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/entreprises/RuzTableMrv_Entreprise.h"
#include "storage/tables/entreprises/RuzTableMrv_MaitreDeStage.h"
#include "storage/tables/entreprises/RuzTableMrv_RelationEntrepriseMetier.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvEntreprises>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
