/*
 * Turns what a course's own records say into refused or weighted starts of the week, for the weeks
 * passed in. Each Appliquer calls the inherited one, reads the evaluated course from the shared
 * context and writes its verdicts into the place values, under a diagnosis where it refuses.
 * Nothing is kept from one call to the next in the classes' own code. Within the wishes constraint
 * order matters: the weeks left out by the fortnight choice are refused first, and the
 * availability rows and sister sessions then act on the remaining weeks only.
 */
#include "timetable/contraintes/MrvContraintesNiveauCours.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

// Adds up the evaluated weeks of each fortnight the choice lacks. With weeks 1 to 4 evaluated and
// a choice holding S1 alone, the result is those of the four that belong to frequency 2. A choice
// holding both gives an empty domain, and one holding neither gives the weeks of both frequencies.
TypeDomaine SemainesHorsChoixSemaine(TBaseXiMrv& ABase, const TypeChoixSemaine& AChoix,
                                     const TypeDomaine& ADomaine) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  TypeDomaine exclues;
  if (!AChoix.Contient(S1)) exclues.AjouterDomaine(annee.GetDomaineFrequence(1) * ADomaine);
  if (!AChoix.Contient(S2)) exclues.AjouterDomaine(annee.GetDomaineFrequence(2) * ADomaine);
  return exclues;
}

TContraintePeriodesClotureesCours::TContraintePeriodesClotureesCours(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagPeriodeCloturee, DiagChoixSemaineCours}, DiagAucun) {}

// Two separate refusals of entire weeks: the closed periods of the course's calendar, then, for a
// parent course, the weeks its fortnight children make impossible. They carry different diagnoses,
// and the second is still examined when the calendar is unknown.
void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto& cours = contexte.TableCours();
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  if (!cours.ArticleExiste(numero)) return;
  const TypeCours& ligne = cours.Donnees(numero);
  const uint32_t dernierePlace = contexte.InfoBase.PlacesParSemaineMoins1;
  auto& calendriers = TableDeBase<TXiCalendrier>(base);
  auto* domaines = base.Requetes<TRequetesDomaines>();
  if (domaines && calendriers.ArticleExiste(ligne.NumeroCalendrier)) {
    // Closed periods are looked up by the calendar's rank, not by the number the course holds,
    // hence the detour through the calendar row. The product keeps only evaluated weeks.
    const TypeDomaine clotures =
        domaines->SemainesPeriodesCloturees(calendriers.Donnees(ligne.NumeroCalendrier).Rang) *
        ADomaine;
    if (!clotures.EstVide())
      InterdireSemaineEntiere(AValeursPlaces, clotures, dernierePlace, DiagPeriodeCloturee);
  }
  // A father of both fortnights whose child of one fortnight finds none of its
  // weeks among those evaluated cannot be placed there at all.
  auto* requetesCours = base.Requetes<TRequetesCours>();
  if (ligne.Parente == CoursPere && requetesCours) {
    TypeDomaine impossibles;
    requetesCours->DomaineChoixSemaineImpossible(numero, ADomaine, impossibles);
    // The refusal is all or nothing: with weeks 3 and 4 evaluated, an impossible domain of week 3
    // alone refuses nothing, while one holding both refuses them. The emptiness test comes first
    // because an empty evaluated domain is contained in any other.
    if (!impossibles.EstVide() && ADomaine <= impossibles)
      InterdireSemaineEntiere(AValeursPlaces, impossibles, dernierePlace, DiagChoixSemaineCours);
  }
}

TContrainteIndisponibilitesEtVoeuxCours::TContrainteIndisponibilitesEtVoeuxCours(TBaseXiMrv* ABase)
    : TContrainteCours(ABase,
                       {DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours,
                        DiagChoixSemaineCours},
                       DiagAucun) {}

bool TContrainteIndisponibilitesEtVoeuxCours::Applicable(const TypeDomaine& ADomaine) const {
  return TContrainteCours::Applicable(ADomaine) &&
         !ContexteCours().CoursAEvaluerPlus.FilsDePereNonPlace;
}

// Works on the row of NumeroPere for the fortnight choice, the availabilities and the session
// identity, but with the duration of the course under evaluation. A missing row ends the method
// before anything is written.
void TContrainteIndisponibilitesEtVoeuxCours::Appliquer(TValeursPlaces& AValeursPlaces,
                                                        const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  auto& cours = contexte.TableCours();
  const uint32_t pere = contexte.CoursAEvaluerPlus.NumeroPere;
  if (!cours.ArticleExiste(pere)) return;
  const TypeCours ligne = cours.Donnees(pere);
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TypeDiagnostics& inactifs = contexte.DiagnosticsInactifs();
  const bool placeUnique = contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique);

  const TypeDomaine exclues = SemainesHorsChoixSemaine(base, ligne.ChoixSemaine, ADomaine);
  // These weeks are refused at each evaluated place and leave the domain below, so no wish or
  // regularity bonus can reach them. If weeks 2 and 4 of 1 to 4 are excluded, the rows that follow
  // act on 1 and 3.
  if (!exclues.EstVide())
    for (uint32_t place = 0; place < contexte.InfoBase.PlacesParSemaine; ++place)
      if (contexte.PlaceEstAEvaluer(place))
        AValeursPlaces.InterdirePlace(exclues, place, DiagChoixSemaineCours, DiagnoPourCours,
                                      false);
  const TypeDomaine domaine = ADomaine - exclues;
  if (domaine.EstVide()) return;

  const TParametresCalculateur& calculateur = ParametresDeBase<TParametresCalculateur>(base);
  auto& disponibilites = TableDeBase<TXiDisponibilite>(base);
  for (uint32_t numero : disponibilites.DisponibilitesDArticle(GA_Cours, pere)) {
    const TypeDisponibilite dispo = disponibilites.Donnees(numero);
    const TypeDomaine semaines = dispo.DomaineDisponibilite * domaine;
    if (semaines.EstVide()) continue;
    // Both bounds are included: a row from place 4 to place 6 makes three separate calls, one per
    // place, each given the course's duration.
    for (uint32_t place = dispo.PlaceDebut; place <= dispo.PlaceFin; ++place) {
      switch (dispo.GenreDisponibilite) {
        case GD_Voeu:
          // A wish only adds weight and never refuses, and a run at one place does without that
          // weight.
          if (!placeUnique)
            AValeursPlaces.IncrementerSurPlace(semaines, place, duree, nullptr,
                                               calculateur.GetOptionsCalcul(VoeuCours),
                                               DiagVoeuCours, DiagnoPourCours);
          break;
        case GD_IndisponibiliteSouple:
          // Four cases come out of these tests. Over the week, the cost is added in any event and
          // the refusal follows unless its diagnosis is switched off. At one place, an active
          // diagnosis gives cost and refusal, and a switched-off one gives neither. The cost
          // itself is recorded under no diagnosis.
          if (placeUnique && inactifs.Contient(DiagIndisponibiliteSoupleCours)) break;
          if (!contexte.JourDeLaPlaceEstAEvaluer(place)) break;
          AValeursPlaces.IncrementerSurPlace(semaines, place, duree, nullptr,
                                             kCoutIndisponibiliteSouple, DiagAucun,
                                             DiagnoPourCours);
          if (!inactifs.Contient(DiagIndisponibiliteSoupleCours))
            AValeursPlaces.InterdireSurPlace(semaines, place, duree, nullptr,
                                             DiagIndisponibiliteSoupleCours, DiagnoPourCours);
          break;
        case GD_IndisponibiliteDure:
          // Unlike the soft kind, a hard unavailability does not consult the switched-off
          // diagnoses here and adds no cost.
          if (contexte.JourDeLaPlaceEstAEvaluer(place))
            AValeursPlaces.InterdireSurPlace(semaines, place, duree, nullptr,
                                             DiagIndisponibiliteCours, DiagnoPourCours);
          break;
        default:
          break;
      }
    }
  }

  // Regularity: the other sessions of the course already placed draw it to
  // their own place.
  const int32_t regroupement = calculateur.GetOptionsCalcul(Regroupement) / 2;
  // The bonus is half the option in whole numbers, so an option of 5 pulls with 2 and an option of
  // 1 with nothing. It is added once per placed session, hence two sessions at the same place pull
  // twice as hard.
  for (uint32_t autre :
       cours.NumerosCoursDIdentifiant(ligne.IdentifiantCours, ligne.NumeroCalendrier)) {
    // The course must not be drawn to the place it holds itself, which would favour leaving it
    // where it is.
    if (autre == contexte.CoursAEvaluer.Numero || !cours.ArticleExiste(autre)) continue;
    const TypeCours& session = cours.Donnees(autre);
    // A session draws the course to starts of its own day alone: in a run at one place, only
    // the evaluated day's are read.
    if ((session.Etat == Impose || session.Etat == Pose) &&
        contexte.JourDeLaPlaceEstAEvaluer(session.Place))
      AValeursPlaces.IncrementerSurPlace(domaine, session.Place, duree, nullptr, regroupement,
                                         DiagAucun, DiagnoPourCours);
  }
}

TContrainteJoursFeries::TContrainteJoursFeries(TBaseXiMrv* ABase)
    : TContrainteCours(ABase, {DiagJourFerie}, DiagAucun) {}

// Fully closed weeks and dated holidays are two sources for the same diagnosis. The weeks need
// only the domain queries, so they are refused even when the place queries needed for the dates
// are unavailable.
void TContrainteJoursFeries::Appliquer(TValeursPlaces& AValeursPlaces,
                                       const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const uint32_t dernierePlace = contexte.InfoBase.PlacesParSemaineMoins1;
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  if (auto* domaines = base.Requetes<TRequetesDomaines>()) {
    TypeDomaine fermees;
    domaines->DomaineSemainesFermees(fermees);
    fermees.Intersecter(ADomaine);
    if (!fermees.EstVide())
      InterdireSemaineEntiere(AValeursPlaces, fermees, dernierePlace, DiagJourFerie);
  }
  auto* places = base.Requetes<TRequetesPlaces>();
  // The number of places per day is a divisor further down, so zero has to stop here.
  if (!places || parJour == 0) return;
  // Filters on the evaluated weeks itself, so the calls below can pass any week a holiday touches.
  // The upper bound is included and is cut at the last place of the week.
  auto interdire = [&](int32_t ASemaine, uint32_t ADebut, uint32_t AFin) {
    if (!ADomaine.Contient(ASemaine)) return;
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    for (uint32_t place = ADebut; place <= AFin && place <= dernierePlace; ++place)
      AValeursPlaces.InterdirePlace(semaine, place, DiagJourFerie, DiagnoPourCours, false);
  };
  auto& feries = TableDeBase<TXiJourFerie>(base);
  for (uint32_t numero : feries.ListeNumeros().Items()) {
    const TypeJourFerie& ferie = feries.Donnees(numero);
    const int32_t premiere = places->PremierePlaceDeDate(ferie.DateDebut);
    const int32_t derniere = places->PremierePlaceDeDate(ferie.DateFin);
    // The second test also catches an end date without a place: a start of 40 with an end of -1 is
    // skipped, as are reversed dates.
    if (premiere < 0 || derniere < premiere) continue;
    uint32_t debut = 0;
    uint32_t fin = 0;
    int32_t semaineDebut = 0;
    int32_t semaineFin = 0;
    if (!places->BornesPlacesValides(static_cast<uint32_t>(premiere),
                                     static_cast<uint32_t>(derniere), debut, fin, semaineDebut,
                                     semaineFin))
      continue;
    // The whole last day.
    fin = fin / parJour * parJour + parJour - 1;
    // With 10 places per day, an end at place 20 has just become 29, so a holiday inside one week
    // runs from its first place to the close of its last day.
    if (semaineDebut == semaineFin) {
      interdire(semaineDebut, debut, fin);
      continue;
    }
    // A holiday over several weeks is cut in three. From week 5 to week 8, week 5 is refused from
    // the first place onward, week 8 up to the last day, and weeks 6 and 7 from end to end.
    interdire(semaineDebut, debut, dernierePlace);
    interdire(semaineFin, 0, fin);
    for (int32_t semaine = semaineDebut + 1; semaine < semaineFin; ++semaine)
      interdire(semaine, 0, dernierePlace);
  }
}

}  // namespace calvane
