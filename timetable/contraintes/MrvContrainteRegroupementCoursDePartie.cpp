/*
 * Raises the value of places where other parts' courses already sit, so that a best-place run
 * leans towards them for the evaluated part. The work is one pass in Appliquer: from the other
 * parts to their links, then to the linked courses, with the set of weeks narrowed at each step.
 * What survives goes into the shared value grid as increments; no place is forbidden here. The
 * class adds no fields of its own, so nothing has to be reset between two applications.
 */
#include "timetable/contraintes/MrvContrainteRegroupementCoursDePartie.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteRegroupementCoursDePartie::TContrainteRegroupementCoursDePartie(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagAucun}, DiagAucun) {}

bool TContrainteRegroupementCoursDePartie::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  return !contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique) &&
         contexte.OptionsEvaluation.Contient(oeAvecMeilleurePlace) &&
         contexte.RessourceAEvaluer.Genre == PartieDivision;
}

void TContrainteRegroupementCoursDePartie::Appliquer(TValeursPlaces& AValeursPlaces,
                                                     const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto* ressources = base.Requetes<TRequetesRessource>();
  if (!ressources) return;
  const uint32_t partie = contexte.RessourceAEvaluer.Numero;
  // Integer halving: a setting of 5 gives 2, while a setting of 1 gives 0 and ends the method
  // below without touching the grid.
  const int32_t valeur =
      ParametresDeBase<TParametresCalculateur>(base).GetOptionsCalcul(Regroupement) / 2;
  if (valeur == 0) return;
  // Sorted: the parts that share pupils with this one.
  const std::vector<uint32_t> liees = ressources->PartiesLiees(contexte.DateEffet(), partie);
  auto& cours = contexte.TableCours();
  auto& relations = contexte.TableRelations();
  auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(Jeu());
  const uint32_t evalue = contexte.CoursAEvaluer.Numero;
  for (uint32_t autre : TableDeBase<TXiPartieDeClasse>(base).AutresPartiesDeClasse(partie)) {
    // Parts with pupils in common are passed over. The binary search relies on the list being
    // sorted.
    if (std::binary_search(liees.begin(), liees.end(), autre)) continue;
    for (uint32_t numero : relations.NumerosDeRessource(PartieDivision, autre)) {
      const TypeRelationCoursRessource lien = relations.Donnees(numero);
      // Weeks count when both the link and the evaluated domain hold them; the evaluated course
      // itself must not attract its own placement.
      const TypeDomaine semainesLien = lien.DomaineRelation * ADomaine;
      if (semainesLien.EstVide() || lien.NumeroCours == evalue ||
          !cours.ArticleExiste(lien.NumeroCours))
        continue;
      const TypeCours& voisin = cours.Donnees(lien.NumeroCours);
      if (voisin.Etat == EnEchec || voisin.Etat == APoser) continue;
      // Without a constraint set of the expected type, the test falls back to skipping every
      // parent course instead of just the heterogeneous ones.
      if (jeu ? jeu->EstCoursPereHeterogene(lien.NumeroCours) : voisin.Parente == CoursPere)
        continue;
      const TypeDomaine semaines = voisin.DomaineCours * semainesLien;
      if (semaines.EstVide()) continue;
      const uint32_t debut = cours.PlaceReelle(voisin);
      // A neighbour at place 10 lasting 3 raises places 10, 11 and 12. The second bound stops at
      // the end of the week, so a start beyond it raises nothing. Increments add up when several
      // neighbours cover the same place.
      for (uint32_t place = debut;
           place < debut + voisin.Duree && place < contexte.InfoBase.PlacesParSemaine; ++place)
        AValeursPlaces.IncrementerPlace(semaines, place, valeur, DiagAucun, DiagnoPourRessource);
    }
  }
}

}  // namespace calvane
