#include "storage/tables/competences/TablesStockeesCompetences.h"

#include "schooldata/competences/TablesMrvCompetences.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/RuzTableMrv_RelationEvaluationEleve.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"
#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"

namespace calvane {

void AjouterInstanciateursCompetences(std::vector<TInstanciateurTable>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvCompetences(instanciateurs);
}

}  // namespace calvane
