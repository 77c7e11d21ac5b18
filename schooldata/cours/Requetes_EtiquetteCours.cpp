/*
 * Finds the label linked to a course on a week, then asks the label table for that label's origin.
 */
#include "schooldata/cours/Requetes_EtiquetteCours.h"

#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"

namespace calvane {

TypeOrigineCreationEtiquetteCours TRequetesEtiquetteCours::OrigineEtiquetteDeCours(
    uint32_t ACours, uint32_t ASemaine) {
  return FEtiquettes.OrigineDEtiquette(FRelations.EtiquetteDeCoursEtSemaine(ACours, ASemaine));
}

}  // namespace calvane
