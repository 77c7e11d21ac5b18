/*
 * Gives each week of the domain a bonus that grows as the classes and class parts of the course
 * are less loaded in it. TraiterCours adds, link by link, the gap between a resource's busiest
 * week and each of its weeks; Appliquer then turns the summed gaps into increments on all places
 * of the week. ChargesDeRessource supplies the loads from the occupation cache. FDomaine and the
 * sums are set up at the start of Appliquer, before TraiterCours relies on them.
 */
#include "timetable/contraintes/MrvContrainteRepartitionSemaine.h"

#include <algorithm>
#include <limits>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteRepartitionSemaine::TContrainteRepartitionSemaine(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagAucun}, DiagAucun) {}

bool TContrainteRepartitionSemaine::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteCours::Applicable(ADomaine) &&
         ContexteCours().OptionsEvaluation.Contient(oeAvecMeilleurePlace);
}

void TContrainteRepartitionSemaine::Appliquer(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  if (ADomaine.EstVide()) return;
  // Both fields must be set before TraiterCours runs: it adds to the sums without clearing them
  // and limits its weeks with FDomaine.
  FSommeDeltaDureesPlacees.fill(0);
  FDomaine = ADomaine;
  TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  // For a parent course the links of its sons are read and the parent's own are not, so a class
  // linked to two sons weighs twice.
  if (contexte.CoursAEvaluerPlus.Parente == CoursPere) {
    for (uint32_t fils : contexte.TableCours().NumerosCoursFils(numero)) TraiterCours(fils);
  } else {
    TraiterCours(numero);
  }
  // The smallest sum serves as zero, so the least attractive week gets no bonus and only
  // differences between weeks count. Sums of 3, 5 and 8 become 0, 2 and 5.
  int32_t minimum = std::numeric_limits<int32_t>::max();
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (FDomaine.Contient(semaine))
      minimum = std::min(minimum, FSommeDeltaDureesPlacees[static_cast<size_t>(semaine - 1)]);
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const int32_t parJour = static_cast<int32_t>(info.PlacesParJour);
  const int32_t parSequence = std::max<int32_t>(static_cast<int32_t>(info.PlacesParSequence), 1);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!FDomaine.Contient(semaine)) continue;
    const int32_t ecart = FSommeDeltaDureesPlacees[static_cast<size_t>(semaine - 1)] - minimum;
    // The gap is capped at one day of places, then doubled and divided by the places of a
    // sequence. With 10 places a day and 2 a sequence, a gap of 3 gives 3 and a gap of 14 gives
    // 10. With 4 a sequence, a gap of 1 rounds down to 0 and is skipped.
    const int32_t valeur = std::min(ecart, parJour) * 2 / parSequence;
    if (valeur == 0) continue;
    for (uint32_t place = 0; place <= info.PlacesParSemaineMoins1; ++place)
      AValeursPlaces.IncrementerPlace(semaine, place, valeur, DiagAucun, DiagnoPourRessource);
  }
}

void TContrainteRepartitionSemaine::TraiterCours(uint32_t ANumeroCours) {
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto& cours = contexte.TableCours();
  if (!cours.ArticleExiste(ANumeroCours)) return;
  const TypeCours ligne = cours.Donnees(ANumeroCours);
  // An imposed or placed course is already part of the cached loads, so its duration is taken out
  // below; otherwise its current week would look busier than it is without it.
  const bool dejaCompte = ligne.Etat == Impose || ligne.Etat == Pose;
  auto& relations = contexte.TableRelations();
  for (uint32_t numero : relations.NumerosDeCours(ANumeroCours)) {
    const TypeRelationCoursRessource lien = relations.Donnees(numero);
    if (lien.GenreRessource != Classe && lien.GenreRessource != PartieDivision) continue;
    const TypeDomaine semaines = lien.DomaineRelation * FDomaine;
    if (semaines.EstVide()) continue;
    const TypeIntegerParSemaine charges =
        ChargesDeRessource(base, lien.GenreRessource, lien.NumeroRessource, semaines);
    TypeIntegerParSemaine nettes{};
    int32_t maximum = 0;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      int32_t charge = charges[static_cast<size_t>(semaine - 1)];
      // The course's own places do not load the week it already holds.
      if (dejaCompte && ligne.DomaineCours.Contient(semaine))
        charge = std::max<int32_t>(charge - static_cast<int32_t>(ligne.Duree), 0);
      nettes[static_cast<size_t>(semaine - 1)] = charge;
      maximum = std::max(maximum, charge);
    }
    // The busiest week adds 0 and the others their distance from it: net loads of 20, 18 and 15
    // add 0, 2 and 5. This needs the final maximum, hence a second loop. Weeks outside the link
    // are left as they were.
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (semaines.Contient(semaine))
        FSommeDeltaDureesPlacees[static_cast<size_t>(semaine - 1)] +=
            maximum - nettes[static_cast<size_t>(semaine - 1)];
  }
}

TypeIntegerParSemaine ChargesDeRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                         uint32_t ANumero, const TypeDomaine& ASemaines) {
  TypeIntegerParSemaine charges{};
  auto* occupation = ABase.Requetes<TRequetesCacheRessourceOccupation>();
  // Without the cache all loads are zero, which makes every gap zero and leaves the weeks equal.
  if (!occupation) return charges;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ASemaines.Contient(semaine))
      charges[static_cast<size_t>(semaine - 1)] =
          static_cast<int32_t>(occupation->DureePlaceeSemaine(AGenre, ANumero, semaine));
  return charges;
}

}  // namespace calvane
