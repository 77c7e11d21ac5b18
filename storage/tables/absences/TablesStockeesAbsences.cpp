#include "storage/tables/absences/TablesStockeesAbsences.h"

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TablesMrvAbsences.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceFormatGEP.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceInternat.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRepas.h"
#include "storage/tables/absences/RuzTableMrv_AbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/absences/RuzTableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/absences/RuzTableMrv_Retard.h"
#include "storage/tables/absences/RuzTableMrv_SuiviAbsenceRetard.h"

namespace calvane {

void AjouterInstanciateursAbsences(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvAbsences(instanciateurs);
  // The national-import absences of older bases, after every table of the base.
  instanciateurs.TableSansLigne(3750, TInstanciateurSequenceAbsence::kNomTable,
                                &TInstanciateurSequenceAbsence::Instancier);
  instanciateurs.TableSansLigne(3760, TInstanciateurAbsenceFormatGEP::kNomTable,
                                &TInstanciateurAbsenceFormatGEP::Instancier);
}

}  // namespace calvane
