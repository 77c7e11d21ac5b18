#include "storage/tables/personnels/RuzTableMrv_PersonnelHistorique.h"

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"

namespace calvane {

TRuzXi* TInstanciateurPersonnelHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzPersonnelHistorique, TXiPersonnelHistorique>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
