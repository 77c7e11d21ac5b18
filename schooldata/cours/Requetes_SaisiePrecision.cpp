/*
 * Collects the precisions attached to course links, either as group indices for one link or as
 * precision numbers for a course over some weeks. Both lists come back sorted and without repeats.
 */
#include "schooldata/cours/Requetes_SaisiePrecision.h"

#include <algorithm>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"

namespace calvane {

std::vector<int32_t> TRequetesSaisiePrecision::IndicesDeGroupesDeRelation(
    uint32_t ARelation) const {
  std::vector<int32_t> indices;
  TypeSaisiePrecision precision;
  precision.NumeroRelationCoursRessource = ARelation;
  TXiSaisiePrecision::TParcours parcours = FPrecisions.ParcoursSurCle(precision, 1);
  // Suivant overwrites precision with each row read, so the link is compared again to stop where
  // its rows end.
  while (parcours.Suivant(precision) && precision.NumeroRelationCoursRessource == ARelation)
    indices.push_back(precision.IndiceGroupePrecision);
  // unique drops only adjacent repeats, hence the sort first: 3, 1, 3 becomes 1, 3.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

std::vector<uint32_t> TRequetesSaisiePrecision::PrecisionsDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> precisions;
  for (uint32_t lien : FLiens.NumerosDeCoursDansDomaine(ACours, ADomaine))
    for (uint32_t numero : FPrecisions.PrecisionsDeRelation(lien)) precisions.push_back(numero);
  std::sort(precisions.begin(), precisions.end());
  precisions.erase(std::unique(precisions.begin(), precisions.end()), precisions.end());
  return precisions;
}

}  // namespace calvane
