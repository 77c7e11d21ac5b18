/*
 * Keeps a course that carries one subject of a couple off the day of a cousin carrying the other
 * subject, and off the days next to it. Initialiser empties the set of forbidden days, Appliquer
 * adds days to it from the couple's current cousin while forbidding their places, and Finaliser
 * adds the closed days and then spreads preferences over what remains. The three share
 * FJoursInterdits, so they must run in that order. Which subjects the cousin and the evaluated
 * course hold is read from FCouple, whose state must therefore be up to date before Appliquer.
 */
#include "timetable/contraintes/MrvContrainteDeuxJoursMatiere.h"

#include <algorithm>
#include <array>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// The reasons that leave no start of a day to the course whatever its cousins.
const TypeDiagnostics kDiagnosticsJourFerme{
    DiagIndisponibiliteSoupleClasse,  DiagIndisponibiliteSoupleProf,
    DiagIndisponibiliteSoupleSalle,   DiagIndisponibiliteSoupleCours,
    DiagIndisponibiliteCours,         DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,
    DiagIndisponibiliteEtablissement};

// What a run of free days prefers from each of its ends inward.
constexpr std::array<int32_t, 4> kPreferencesParRang = {0, -10000, -4000, -6000};

}  // namespace

// ACouple is kept by reference as well as passed on as the mother, so it must outlive this
// constraint.
TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TBaseXiMrv* ABase,
                                                         TContrainteCoupleMatieres& ACouple)
    : TContrainteIndirecteCours(ABase, {DiagMatieresIncompatiblesDeuxJours},
                                DiagMatieresIncompatiblesJournee, &ACouple),
      FCouple(ACouple) {}

void TContrainteDeuxJoursMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  FJoursInterdits.reset();
}

void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  const TypePresenceMatieres& presence = FCouple.PresenceDansCoursAEvaluer();
  // The subjects clash only crosswise: a cousin with subject 1 matters to a course with subject 2,
  // and the reverse. Two courses that share just one same subject leave here without effect.
  if (!((FCouple.CousinAMatiere1() && presence.Matiere2) ||
        (FCouple.CousinAMatiere2() && presence.Matiere1)))
    return;
  TypeDomaine semaines = ADomaine * FCouple.DomainePresence();
  if (FCouple.EstPereHeterogene()) {
    // Only the weeks on which a child of the other subject sits in the parent.
    TypeDomaine concernees;
    for (int32_t semaine = 0; semaine <= 53; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      const TypePresenceMatieres& dansLaSemaine = FCouple.PresenceDansCoursAEvaluer(semaine);
      if ((FCouple.CousinAMatiere1() && dansLaSemaine.Matiere2) ||
          (FCouple.CousinAMatiere2() && dansLaSemaine.Matiere1))
        concernees.AjouterSemaine(semaine);
    }
    // With a cousin of subject 1 and children of subject 2 in weeks 3 and 5 alone, common weeks 1
    // to 10 shrink to 3 and 5. The result may be empty, which the next test catches.
    semaines = concernees;
  }
  TypePlaceCousin cousin;
  if (semaines.EstVide() || !PlaceDuCousin(cousin)) return;
  FCouple.DecompterJourASucrer(AValeursPlaces, semaines);
  TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const uint32_t jours = info.JoursParSemaine;
  const uint32_t c = cousin.Jour;
  // The day is marked even when it is not evaluated, because Finaliser measures its free runs over
  // the whole week.
  FJoursInterdits.set(c);
  uint32_t avant = c;
  uint32_t apres = c;
  if (ParametresDeBase<TParametresCalculateur>(contexte.Base()).GetIncompatibiliteMatiere2jours()) {
    // The week wraps: the last day and the first are neighbours.
    avant = c == 0 ? jours - 1 : c - 1;
    apres = c + 1 >= jours ? 0 : c + 1;
  } else {
    // At either end of the week the missing neighbour stays equal to c, which the loop below
    // skips. In a five-day week, a cousin on day 0 gives avant 0 and apres 1 here, against 4 and 1
    // when the week wraps.
    if (c > 0) avant = c - 1;
    if (c + 1 < jours) apres = c + 1;
  }
  const uint32_t parJour = info.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  const TGenants genant = TGenants::CreateSolo(cousin.Cours->NumeroCoursPere);
  // The range spans the whole day: with 20 places a day and c at 2, places 40 to 59.
  if (contexte.JourEstAEvaluer(c))
    AValeursPlaces.Interdire(contexte.DomaineLienStdRcrMemeJour(semaines), c * parJour,
                             c * parJour + parJour - 1, duree, masque, contexte.Genants(),
                             DiagMatieresIncompatiblesDeuxJours, DiagnoPourRessource, true, genant,
                             FCouple.Matiere1(), FCouple.Matiere2());
  for (uint32_t voisin : {avant, apres}) {
    if (voisin == c || voisin >= jours) continue;
    FJoursInterdits.set(voisin);
    if (contexte.JourEstAEvaluer(voisin))
      // The cousin's blocking starts are positions of its own day.
      AValeursPlaces.Interdire(contexte.DomaineLienStdRcr(static_cast<int32_t>(voisin), semaines),
                               voisin * parJour, voisin * parJour + parJour - 1, 0, nullptr,
                               nullptr, DiagMatieresIncompatiblesDeuxJours, DiagnoPourRessource,
                               true, genant, FCouple.Matiere1(), FCouple.Matiere2());
  }
}

void TContrainteDeuxJoursMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const TypePresenceMatieres& presence = FCouple.PresenceDansCoursAEvaluer();
  // The cap matches the size of FJoursInterdits, whose test and set throw from index 256 on.
  const auto jours = static_cast<int32_t>(std::min<uint32_t>(info.JoursParSemaine, 256));
  const uint32_t parJour = info.PlacesParJour;
  // The preferences spread a course of the couple over the days left free.
  if ((presence.Matiere1 || presence.Matiere2) && jours > 0 && parJour > 0) {
    // A day counts as open as soon as one place carries none of the closing reasons. The two-day
    // reason is not among them, so the days ruled out by Appliquer are known here only through
    // FJoursInterdits.
    for (int32_t jour = 0; jour < jours; ++jour) {
      bool libre = false;
      for (uint32_t place = jour * parJour; place < (jour + 1) * parJour && !libre; ++place)
        libre =
            (AValeursPlaces.DiagnosticsALaPlace(place, ADomaine) * kDiagnosticsJourFerme).Vide();
      if (!libre) FJoursInterdits.set(static_cast<size_t>(jour));
    }
    std::vector<int32_t> totaux(static_cast<size_t>(jours), 0);
    auto interdit = [&](int32_t AJour) { return FJoursInterdits.test(static_cast<size_t>(AJour)); };
    int32_t debut1 = 0;
    while (debut1 < jours && interdit(debut1)) ++debut1;
    int32_t fin1 = debut1;
    while (fin1 < jours && !interdit(fin1)) ++fin1;
    // The last run, counted back from the week's end down to where the first stopped.
    const int32_t borne = std::max(fin1 - 1, 0);
    int32_t fin2 = jours;
    while (fin2 > borne && interdit(fin2 - 1)) --fin2;
    int32_t debut2 = fin2;
    while (debut2 > borne && !interdit(debut2 - 1)) --debut2;
    const int32_t longueur1 = fin1 - debut1;
    const int32_t longueur2 = fin2 - debut2;
    // The shorter run gains what the longer one loses, except that nothing shifts when the first
    // is shorter. In a six-day week with days 2 to 4 forbidden, the runs are 0-1 and 5: the first
    // takes -400 and the second +400.
    const int32_t decalage = longueur1 < longueur2 ? 0 : (longueur1 > longueur2 ? -400 : -200);
    auto repartir = [&](int32_t ADebut, int32_t ALongueur, int32_t ADecalage) {
      // Works on both ends at once and stops at the middle, which an odd run must count only once.
      // A run of five gets 0, -10000, -4000, -10000, 0 before the offset; an empty run gets
      // nothing.
      for (int32_t rang = 0; rang <= ALongueur - 1 - rang; ++rang) {
        const int32_t valeur =
            kPreferencesParRang[static_cast<size_t>(std::min(rang, 3))] + ADecalage;
        totaux[static_cast<size_t>(ADebut + rang)] += valeur;
        if (ALongueur - 1 - rang != rang)
          totaux[static_cast<size_t>(ADebut + ALongueur - 1 - rang)] += valeur;
      }
    };
    repartir(debut1, longueur1, decalage);
    repartir(debut2, longueur2, -decalage);
    // The week's two end days earn a bonus only if open. In the six-day example the totals become
    // 600 for day 0, -400 for day 1 and 1400 for day 5.
    if (!interdit(0)) totaux[0] += 1000;
    if (!interdit(jours - 1)) totaux[static_cast<size_t>(jours - 1)] += 1000;
    for (int32_t jour = 0; jour < jours; ++jour)
      if (totaux[static_cast<size_t>(jour)] != 0)
        for (uint32_t place = jour * parJour; place < (jour + 1) * parJour; ++place)
          AValeursPlaces.IncrementerPlace(ADomaine, place, totaux[static_cast<size_t>(jour)],
                                          DiagAucun, DiagnoPourRessource);
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
