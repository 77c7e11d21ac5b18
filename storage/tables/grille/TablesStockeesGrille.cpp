#include "storage/tables/grille/TablesStockeesGrille.h"

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"

namespace calvane {

void AjouterInstanciateursGrille(std::vector<TInstanciateurRange>& AListe) {
  TInstanciateursDomaine instanciateurs(AListe);
  VisiterTablesMrvGrille(instanciateurs);
  // The sequences of the older grids, after every table of the base.
  instanciateurs.TableSansLigne(3740, TInstanciateurSequenceGrille::kNomTable,
                                &TInstanciateurSequenceGrille::Instancier);
}

}  // namespace calvane
