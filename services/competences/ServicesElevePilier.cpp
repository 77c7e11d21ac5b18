/*
 * Finds the services of a pupil that count for a given pillar, by filtering the pupil's services
 * over the whole year down to language subjects.
 */
#include "services/competences/ServicesElevePilier.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<uint32_t> ServicesDeLElevePourPilier(TBaseXi& ABase, uint32_t AEleve,
                                                 uint32_t APilier) {
  // Any other pillar yields one entry, 0, not an empty list, so a loop over the result still runs
  // once.
  if (!TableDeBase<TXiPilierDeCompetence>(ABase).EstPilierLVEA2(APilier)) return {0};
  auto* requetes = dynamic_cast<TBaseXiMrv&>(ABase).Requetes<TRequetesServiceNotation>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesServiceNotation");
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  std::vector<uint32_t> resultat;
  for (uint32_t service :
       requetes->ListerServicesDeLEleve(AEleve, annee.GetPremiereDate(), annee.GetDerniereDate())
           .Items()) {
    // Donnees is read only for a number the table still holds.
    if (!services.ArticleExiste(service)) continue;
    const TypeService& article = services.Donnees(service);
    // The subject is tested only for GS_Matiere services. Repeats are dropped in order of first
    // sight: 7, 4, 7 gives 7, 4.
    if (article.GenreService == GS_Matiere && matieres.EstLVE(article.NumeroMatiere) &&
        std::find(resultat.begin(), resultat.end(), service) == resultat.end())
      resultat.push_back(service);
  }
  // Empty when no service qualifies, unlike the single 0 above.
  return resultat;
}

}  // namespace calvane
