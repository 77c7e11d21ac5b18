#include "schooldata/cours/Requetes_SaisiePrecision.h"

#include <algorithm>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"

namespace calvane {

std::vector<int32_t> TRequetesSaisiePrecision::IndicesDeGroupesDeRelation(
    uint32_t ARelation) const {
  std::vector<int32_t> indices;
  for (uint32_t numero : FPrecisions.ListeNumeros())
    if (FPrecisions.ArticleExiste(numero) &&
        FPrecisions.Donnees(numero).NumeroRelationCoursRessource == ARelation)
      indices.push_back(FPrecisions.Donnees(numero).IndiceGroupePrecision);
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

std::vector<uint32_t> TRequetesSaisiePrecision::PrecisionsDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine) const {
  const std::vector<uint32_t> liens = FLiens.NumerosDeCoursDansDomaine(ACours, ADomaine);
  std::vector<uint32_t> precisions;
  for (uint32_t numero : FPrecisions.ListeNumeros())
    if (FPrecisions.ArticleExiste(numero) &&
        std::find(liens.begin(), liens.end(),
                  FPrecisions.Donnees(numero).NumeroRelationCoursRessource) != liens.end())
      precisions.push_back(numero);
  return precisions;
}

}  // namespace calvane
