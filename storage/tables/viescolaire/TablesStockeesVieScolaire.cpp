/*
 * Contributes the school-life tables to a list of instantiators that the caller owns. A collector
 * is built over that list, then handed to the domain's visiting function, which decides which
 * tables it is shown. The list of tables is therefore kept in that visit and not repeated here.
 * Nothing is returned, so the caller's vector is the sole result.
 */
#include "storage/tables/viescolaire/TablesStockeesVieScolaire.h"

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "schooldata/viescolaire/TablesMrvVieScolaire.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"
#include "storage/tables/viescolaire/RuzTableMrv_ActeurDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Communication.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConseilDeClasse.h"
#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"
#include "storage/tables/viescolaire/RuzTableMrv_ConvocationVieScolaire.h"
#include "storage/tables/viescolaire/RuzTableMrv_CoursGenantSession.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dispense.h"
#include "storage/tables/viescolaire/RuzTableMrv_Dossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_HoraireSession.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_LieuDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Media.h"
#include "storage/tables/viescolaire/RuzTableMrv_MemoEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_NaturePunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_NatureSanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"
#include "storage/tables/viescolaire/RuzTableMrv_Observation.h"
#include "storage/tables/viescolaire/RuzTableMrv_ObservationIndividuEleve.h"
#include "storage/tables/viescolaire/RuzTableMrv_ProgrammationPunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_Punition.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationConseilCoursMaintenu.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationObservationIndividu.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "storage/tables/viescolaire/RuzTableMrv_ReportPunition.h"
#include "storage/tables/viescolaire/RuzTableMrv_Sanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_SessionConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"

namespace calvane {

void AjouterInstanciateursVieScolaire(std::vector<TInstanciateurRange>& AListe) {
  // The collector takes the list at construction, so it has to exist before the visit starts. It
  // is a local, and its life ends with this call, while the vector stays with the caller. Entries
  // added to a vector can make it reallocate, so iterators or references into AListe taken before
  // the call must not be used after it.
  TInstanciateursDomaine instanciateurs(AListe);
  // This body neither empties AListe nor compares its entries.
  VisiterTablesMrvVieScolaire(instanciateurs);
}

}  // namespace calvane
