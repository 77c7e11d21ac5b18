/*
 * Compiles, in one place, the code that adds the instantiators of the homework-book domain's
 * stored tables to a list. The work is done by a template driven by the domain's table list, so
 * the includes matter more than the single statement below.
 */
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TablesMrvCahierDeTexte.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_CategorieCahierDeTexte.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ContenuDeCours.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_DocumentJoint.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_ModeleTravailAFaire.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_Progression.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationCahierDeTexteElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDocumentJointTAF.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgression.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationDossierProgressionElement.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationTravailAFaireEleve.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_TravailAFaire.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_VisaCahierDeTexte.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

namespace calvane {

// An explicit instantiation needs the template's definition and the declarations it relies on
// visible at this point. The stored-table headers declare functions overloaded on a pointer to the
// table class, such as RuzDeTable or InstancierTableStockee, so an include that looks unused may
// still be needed.
template void AjouterInstanciateursDomaine<TTablesMrvCahierDeTexte>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
