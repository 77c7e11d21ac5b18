#include "storage/tables/notation/TablesStockeesNotation.h"

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TablesMrvNotation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"
#include "storage/tables/notation/RuzTableMrv_Appreciation.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationAnnuelle.h"
#include "storage/tables/notation/RuzTableMrv_AppreciationGenerique.h"
#include "storage/tables/notation/RuzTableMrv_AvisChefDEtablissement.h"
#include "storage/tables/notation/RuzTableMrv_CoefficientGeneral.h"
#include "storage/tables/notation/RuzTableMrv_CorrespondanceLivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_Devoir.h"
#include "storage/tables/notation/RuzTableMrv_ExecutionQCM.h"
#include "storage/tables/notation/RuzTableMrv_InfosLivretScolaireEleve.h"
#include "storage/tables/notation/RuzTableMrv_ItemLivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"
#include "storage/tables/notation/RuzTableMrv_Mention.h"
#include "storage/tables/notation/RuzTableMrv_NoteDEleve.h"
#include "storage/tables/notation/RuzTableMrv_PeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_QCM.h"
#include "storage/tables/notation/RuzTableMrv_RelationDevoirService.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveJeuCoefficient.h"
#include "storage/tables/notation/RuzTableMrv_RelationEleveService.h"
#include "storage/tables/notation/RuzTableMrv_RelationExecutionQCMRepondant.h"
#include "storage/tables/notation/RuzTableMrv_RelationNiveauPeriodeNotation.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationClasse.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationEleve.h"
#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationService.h"
#include "storage/tables/notation/RuzTableMrv_Service.h"
#include "storage/tables/notation/RuzTableMrv_Simulation.h"

namespace calvane {

void AjouterInstanciateursNotation(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvNotation(instanciateurs);
}

}  // namespace calvane
