#include "schooldata/tables/TablesPersonnesMrv.h"

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/classes/TablesMrvClasses.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "schooldata/eleves/TablesMrvEleves.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/groupes/TablesMrvGroupes.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/responsables/TablesMrvResponsables.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesPersonnesMrv(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiLiveEdu>();
  EnregistrerTablesMrvEleves(ACatalogue);
  EnregistrerTableMrv_FonctionProf(ACatalogue);
  EnregistrerTableMrv_Grade(ACatalogue);
  EnregistrerTableMrv_ProfesseurGEP(ACatalogue);
  EnregistrerTableMrv_DivisionGEP(ACatalogue);
  EnregistrerTableMrv_MEFGEP(ACatalogue);
  EnregistrerTableMrv_EleveGEP(ACatalogue);
  EnregistrerTableMrv_ExamenScolaire(ACatalogue);
  EnregistrerTableMrv_Filiere(ACatalogue);
  EnregistrerTableMrv_Niveau(ACatalogue);
  EnregistrerTableMrv_MEF(ACatalogue);
  EnregistrerTableMrv_Eleve(ACatalogue);
  EnregistrerTablesMrvClasses(ACatalogue);
  EnregistrerTableMrv_GroupeGEP(ACatalogue);
  EnregistrerTableMrv_Groupe(ACatalogue);
  EnregistrerTablesMrvGroupes(ACatalogue);
  EnregistrerTablesMrvResponsables(ACatalogue);
  EnregistrerTableMrv_Responsable(ACatalogue);
}

}  // namespace calvane
