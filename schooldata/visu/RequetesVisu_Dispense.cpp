/*
 * Reads the stored comment of an exemption through LigneVisu; a null row gives an empty text.
 */
#include "schooldata/visu/RequetesVisu_Dispense.h"

#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuDispense::CommentaireDispense(uint32_t ANumero) const {
  const TypeDispense* dispense = LigneVisu(FSources.Dispenses, ANumero);
  return dispense ? dispense->Commentaire : std::string();
}

}  // namespace calvane
