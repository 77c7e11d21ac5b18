/*
 * Pairs two parallel arrays, courses and week sets, and for each course and week clears earlier
 * copies, finds or makes the entry, then calls back the caller to fill it. The entry lookup and
 * creation are done here, while checking a course, deleting a copy and placing the new one are
 * left to the callbacks. No transaction is opened here, so a callback that raises stops the walk
 * and leaves it to the caller to undo the weeks already handled.
 */
#include "services/cahierdetexte/DistributionProgression.h"

#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

void DistribuerAuxCoursEtDomaines(TBaseXi& ABase, const TypeCoursDomaine& ACoursDomaines,
                                  const TDistributionProgression& ADistribution) {
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(ABase);
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(ABase);
  for (size_t k = 0; k < ACoursDomaines.Cours.size(); ++k) {
    const uint32_t cours = ACoursDomaines.Cours[k];
    // This callback may be left empty. The other two are called without a test, so the caller has
    // to set them.
    if (ADistribution.VerifierCours) ADistribution.VerifierCours(cours);
    // A course with no week set at its index gets an empty one: with three courses and two sets,
    // the third is checked but receives nothing.
    const TypeDomaine domaine =
        k < ACoursDomaines.Domaines.size() ? ACoursDomaines.Domaines[k] : TypeDomaine();
    // Every week a set can hold, in ascending order.
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
      if (!domaine.Contient(semaine)) continue;
      uint32_t cahier = cahiers.CahierDeCoursEtSemaine(cours, semaine);
      if (cahier != 0 && ADistribution.Relation != 0)
        for (const uint32_t ancien :
             liens.RelationsDeRelationDossierProgressionElement(ADistribution.Relation))
          if (liens.Donnees(ancien).NumeroCahierDeTexte == cahier &&
              liens.Donnees(ancien).GenreElementCDT == ADistribution.Genre)
            ADistribution.SupprimerCopie(liens.Donnees(ancien).NumeroElementCDT);
      // The entry may have gone with its last element.
      cahier = cahiers.CahierDeCoursEtSemaine(cours, semaine);
      if (cahier == 0) {
        TypeDomaine une;
        une.AjouterSemaine(semaine);
        ServiceListeCliente<IServiceCahierDeTexte>(ABase)->Creer(cours, une, cahier);
      }
      if (cahier != 0) ADistribution.Distribuer(cours, semaine, cahier);
    }
  }
}

}  // namespace calvane
