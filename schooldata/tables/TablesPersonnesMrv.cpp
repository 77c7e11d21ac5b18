#include "schooldata/tables/TablesPersonnesMrv.h"

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/eleves/TablesMrvEleves.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/groupes/TablesMrvGroupes.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TablesMrvResponsables.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesPersonnesMrv(TCatalogueTablesMrv& ACatalogue) {
  EnregistrerTableCP_FichierExterne(ACatalogue);
  EnregistrerTableMrv_MaquetteReleve(ACatalogue);
  EnregistrerTablesMrvEleves(ACatalogue);
  EnregistrerTableMrv_Statut(ACatalogue);
  EnregistrerTableMrv_InspecteurPedagogique(ACatalogue);
  EnregistrerTableMrv_Professeur(ACatalogue);
  EnregistrerTableMrv_Classe(ACatalogue);
  EnregistrerTableMrv_Partition(ACatalogue);
  EnregistrerTableMrv_PartieDeClasse(ACatalogue);
  EnregistrerTableMrv_RelationPartiesDeClasse(ACatalogue);
  EnregistrerTablesMrvClasses(ACatalogue);
  EnregistrerTableMrv_GroupeGEP(ACatalogue);
  EnregistrerTableMrv_Groupe(ACatalogue);
  EnregistrerTablesMrvGroupes(ACatalogue);
  EnregistrerTablesMrvResponsables(ACatalogue);
}

}  // namespace calvane
