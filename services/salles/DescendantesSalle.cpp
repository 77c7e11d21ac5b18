#include "services/salles/DescendantesSalle.h"

#include <algorithm>

#include "schooldata/salles/TableMrv_RelationSalles.h"

namespace calvane {

std::vector<uint32_t> DescendantesSalle(TXiRelationSalles& ALiens, uint32_t ASalle) {
  // The room stays at the head while walking, so that a link back to it is not taken.
  std::vector<uint32_t> salles{ASalle};
  for (size_t suivante = 0; suivante < salles.size(); ++suivante)
    for (const uint32_t membre : ALiens.SallesMembres(salles[suivante]))
      if (std::find(salles.begin(), salles.end(), membre) == salles.end()) salles.push_back(membre);
  salles.erase(salles.begin());
  return salles;
}

}  // namespace calvane
