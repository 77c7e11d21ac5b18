/*
 * Explicitly instantiates AjouterInstanciateursDomaine for the course domain, TTablesMrvCours.
 * Nothing below names the stored-table headers; they make the stored classes and their overloads
 * on the table's pointer type, such as RuzDeTable or InstancierTableStockee, visible to the
 * instantiation.
 */
#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/cours/TablesMrvCours.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cours/RuzTableMrv_AnnulationCours.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"
#include "storage/tables/cours/RuzTableMrv_DetachementCDT.h"
#include "storage/tables/cours/RuzTableMrv_Disponibilite.h"
#include "storage/tables/cours/RuzTableMrv_EtiquetteCours.h"
#include "storage/tables/cours/RuzTableMrv_InfosDemandeRemplacement.h"
#include "storage/tables/cours/RuzTableMrv_LibelleCours.h"
#include "storage/tables/cours/RuzTableMrv_MemoCours.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/cours/RuzTableMrv_RelationCours.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursEtiquette.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursRessource.h"
#include "storage/tables/cours/RuzTableMrv_RelationCoursSubstitut.h"
#include "storage/tables/cours/RuzTableMrv_RelationDetachementCDTRessource.h"
#include "storage/tables/cours/RuzTableMrv_SaisiePrecision.h"
#include "storage/tables/modalites/RuzTableMrv_Modalite.h"

namespace calvane {

// This is an instantiation definition, so the template's body must be visible here, and the
// program may hold only one such definition for TTablesMrvCours.
template void AjouterInstanciateursDomaine<TTablesMrvCours>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
