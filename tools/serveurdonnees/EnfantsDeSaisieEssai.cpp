/*
 * Finds the connected parent from the entry, then looks for the given pupil among the children the
 * relation table links to that parent.
 */
#include "tools/serveurdonnees/EnfantsDeSaisieEssai.h"

#include <algorithm>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

bool EnfantDuParentDeSaisieEssai(const boost::json::object& ARacine, TBaseXiMrv& ABase,
                                 TCryptageXml* ACryptage, uint32_t AEleve) {
  const uint32_t parent = UtilisateurDeSaisieEssai(ARacine, KGenreParentSaisie,
                                                   TableDeBase<TXiResponsable>(ABase), ACryptage);
  // 0 stands for no row on either side, so an unknown user or an unread pupil gives false before
  // the relation table is queried.
  if (parent == 0 || AEleve == 0) return false;
  const std::vector<uint32_t> enfants =
      TableDeBase<TXiRelationEleveResponsable>(ABase).ElevesDeResponsable(parent);
  return std::find(enfants.begin(), enfants.end(), AEleve) != enfants.end();
}

}  // namespace calvane
