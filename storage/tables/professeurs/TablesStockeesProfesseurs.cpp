/*
 * Instantiates, for the domain of the teachers, the template that adds the instantiators of its
 * stored tables to a list. The includes bring in the row tables and the stored forms, with their
 * RuzDeTable and InstancierTableStockee overloads.
 */
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TablesMrvProfesseurs.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/professeurs/RuzTableMrv_BasesProfesseurs.h"
#include "storage/tables/professeurs/RuzTableMrv_IManuel.h"
#include "storage/tables/professeurs/RuzTableMrv_InspecteurPedagogique.h"
#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationProgressionProfesseur.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsIManuel.h"
#include "storage/tables/professeurs/RuzTableMrv_RelationsSimplesProfesseur.h"
#include "storage/tables/professeurs/RuzTableMrv_Statut.h"

namespace calvane {

// A table added to the domain needs the header of its stored form included above, so that its
// overloads are visible to this instantiation.
template void AjouterInstanciateursDomaine<TTablesMrvProfesseurs>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
