/*
 * Turns the author kind stored in a row into a table lookup in the given base, one case per kind,
 * keeping no state. The five table classes must be complete types here, because each typed pointer
 * is converted to the common base pointer on return.
 */
#include "storage/tables/viescolaire/TableIndividuAuteur.h"

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

TXiClientServeur_* TableIndividuAuteur(const TRuzBaseMrv& ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GIA_Inspecteur:
      return ABase.TableDeClasse<TXiInspecteurPedagogique>();
    case GIA_Personnel:
      return ABase.TableDeClasse<TXiPersonnel>();
    case GIA_Professeur:
      return ABase.TableDeClasse<TXiProfesseur>();
    case GIA_ProfesseurHistorique:
      return ABase.TableDeClasse<TXiProfesseurHistorique>();
    case GIA_PersonnelHistorique:
      return ABase.TableDeClasse<TXiPersonnelHistorique>();
    // AGenre is a raw byte, so a value outside the five cases is possible and ends here as null.
    default:
      return nullptr;
  }
}

}  // namespace calvane
