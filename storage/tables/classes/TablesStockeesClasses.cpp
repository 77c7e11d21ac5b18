/*
 * Instantiates the template that lists the stored tables of the classes domain, in one place that
 * includes the headers of all their stored forms.
 */
#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_Classe.h"
#include "storage/tables/classes/RuzTableMrv_ContrainteMatiereClasse.h"
#include "storage/tables/classes/RuzTableMrv_PartieDeClasse.h"
#include "storage/tables/classes/RuzTableMrv_Partition.h"
#include "storage/tables/classes/RuzTableMrv_RelationClasseMatiere.h"
#include "storage/tables/classes/RuzTableMrv_RelationClassePP.h"
#include "storage/tables/classes/RuzTableMrv_RelationPartiesDeClasse.h"

namespace calvane {

// The body is compiled here with the declarations visible at this point, so the stored-table
// headers above must stay included.
template void AjouterInstanciateursDomaine<TTablesMrvClasses>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
