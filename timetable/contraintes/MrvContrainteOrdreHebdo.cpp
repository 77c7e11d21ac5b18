/*
 * Keeps the weekly order of a subject couple by collecting first and concluding last. Initialiser
 * empties the per-week arrays, Appliquer runs once per cousin and notes the earliest place and
 * course number of each subject, and Finaliser compares the evaluated course with these records
 * week by week. The subject tests come from the FCouple object, which must outlive this one and
 * already describe the current cousin when Appliquer runs. Appliquer itself leaves the places grid
 * untouched.
 */
#include "timetable/contraintes/MrvContrainteOrdreHebdo.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// The highest unsigned value, so a real place compares lower and replaces it, and a week without a
// cousin still compares as later than one that has one.
constexpr uint32_t kAucunePlace = 0xFFFFFFFF;

}  // namespace

TContrainteOrdreHebdo::TContrainteOrdreHebdo(TBaseXiMrv* ABase, TContrainteCoupleMatieres& ACouple)
    : TContrainteTransitoireGlobale(ABase, {DiagOrdreHebdo}, DiagOrdreHebdo, &ACouple),
      FCouple(ACouple) {}

void TContrainteOrdreHebdo::Initialiser(TValeursPlaces& AValeursPlaces,
                                        const TypeDomaine& ADomaine) {
  TContrainteTransitoireGlobale::Initialiser(AValeursPlaces, ADomaine);
  FPlaceAvecBloqueur.fill(kAucunePlace);
  FPlaceAvecBloquable.fill(kAucunePlace);
  FPremierBloqueur.fill(0);
  FPremierBloquable.fill(0);
  FNbBloqueurs.fill(0);
}

void TContrainteOrdreHebdo::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                      const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  auto& cours = contexte.TableCours().Courant();
  const uint32_t c = contexte.PlaceVraieCousin(cours.Fenetre());
  const uint32_t numero = cours.NumeroArticleCourant();
  const TypeDomaine semaines = ADomaine * FCouple.DomainePresence();
  const bool matiere1 = FCouple.CousinAMatiere1();
  if (!matiere1 && !FCouple.CousinAMatiere2()) return;
  // A cousin that holds both subjects is recorded as subject 1 alone.
  TypeCardinalParSemaine& places = matiere1 ? FPlaceAvecBloqueur : FPlaceAvecBloquable;
  TypeCardinalParSemaine& premiers = matiere1 ? FPremierBloqueur : FPremierBloquable;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    // Weeks count from 1 and the arrays from 0: week 1 goes to index 0.
    const auto w = static_cast<size_t>(semaine - 1);
    if (matiere1) ++FNbBloqueurs[w];
    // Cousins may arrive in any order: the lowest place wins, and the strict test keeps the first
    // one read on a tie.
    if (c < places[w]) {
      places[w] = c;
      premiers[w] = numero;
    }
  }
}

void TContrainteOrdreHebdo::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const auto& cours = contexte.TableCours();
  const TypeInfoGrilleCalcul& info = contexte.InfoBase;
  const auto duree = static_cast<int64_t>(std::max<uint32_t>(contexte.CoursAEvaluer.Duree, 1));
  // The first offset of the week that holds the subject, -1 for none: only a parent mixing
  // subjects has others than 0.
  auto premierDecalage = [&](int32_t ASemaine, bool AMatiere1) -> int64_t {
    if (!FCouple.EstPereHeterogene()) {
      const TypePresenceMatieres& presence = FCouple.PresenceDansCoursAEvaluer();
      return (AMatiere1 ? presence.Matiere1 : presence.Matiere2) ? 0 : -1;
    }
    for (uint32_t i = 0; i < contexte.CoursAEvaluer.Duree; ++i) {
      const TypePresenceMatieres& presence = FCouple.PresenceALaPosition(ASemaine, i);
      if (AMatiere1 ? presence.Matiere1 : presence.Matiere2) return i;
    }
    return -1;
  };
  auto dureeDe = [&](uint32_t ACours) {
    return static_cast<int64_t>(
        cours.ArticleExiste(ACours) ? std::max<uint32_t>(cours.Donnees(ACours).Duree, 1) : 1);
  };
  // Tested first because 0 - 1 would wrap to a huge unsigned place.
  const uint32_t derniere = info.PlacesParSemaine > 0 ? info.PlacesParSemaine - 1 : 0;
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere = FCouple.NumeroContrainte(OrdreHebdo);
  for (int32_t semaine = 1; semaine <= 52 && info.PlacesParSemaine > 0; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const auto w = static_cast<size_t>(semaine - 1);
    const TypeDomaine domaine = DomaineDUneSemaine(semaine);
    // Subject 2 waits for the week's first subject-1 cousin.
    const int64_t decalage2 = premierDecalage(semaine, false);
    if (decalage2 >= 0 && FNbBloqueurs[w] > 0) {
      // With a single subject-1 cousin at place 10 and a course of 2 places, a is 2 and the starts
      // 0 to 8 are refused, those that end before the cousin begins. With several, the first at 10
      // lasting 2 places, a is -1 and the starts 0 to 11 are refused, up to that cousin's last
      // place. The offset then shifts the limit to where subject 2 really sits in the course.
      const int64_t a = FNbBloqueurs[w] == 1 ? duree : 1 - dureeDe(FPremierBloqueur[w]);
      const int64_t limite = static_cast<int64_t>(FPlaceAvecBloqueur[w]) - a - decalage2;
      if (limite >= 0) {
        Violable().PlagerViolationSemaine();
        Violable().PreViolation.FCoursEsclave = 1;
        const auto fin = static_cast<uint32_t>(std::min<int64_t>(limite, derniere));
        for (uint32_t place = 0; place <= fin; ++place)
          AValeursPlaces.InterdirePlace(domaine, place, DiagOrdreHebdo, DiagnoPourRessource, false,
                                        TGenants::CreateSolo(FPremierBloqueur[w]),
                                        FCouple.Matiere1(), FCouple.Matiere2());
      }
    }
    // Subject 1 comes before the week's first subject-2 cousin.
    const int64_t decalage1 = premierDecalage(semaine, true);
    if (decalage1 >= 0 && FPlaceAvecBloquable[w] != kAucunePlace) {
      const int64_t q = FPlaceAvecBloquable[w];
      // Also true when the week has no subject-1 cousin, whose place is then kAucunePlace.
      if (FPlaceAvecBloquable[w] < FPlaceAvecBloqueur[w]) {
        // Keeps the first refused place from going negative before its conversion to unsigned.
        if (q < decalage1) continue;
        Violable().PlagerViolationSemaine();
        Violable().PreViolation.FCoursEsclave = 0;
        // A subject-2 cousin at 10 lasting 2 places refuses the starts from 12 to the end of the
        // week, for an offset of 0.
        for (int64_t place = q + dureeDe(FPremierBloquable[w]) - decalage1; place <= derniere;
             ++place)
          AValeursPlaces.InterdirePlace(
              domaine, static_cast<uint32_t>(place), DiagOrdreHebdo, DiagnoPourRessource, false,
              TGenants::CreateSolo(FPremierBloquable[w]), FCouple.Matiere1(), FCouple.Matiere2());
      } else if (q >= duree) {
        // Another subject-1 cousin already opens the week, so nothing is refused: the starts that
        // put subject 1 before the subject-2 cousin gain 20 instead. With q at 10 and an offset of
        // 0, these are places 0 to 9.
        for (uint32_t place = 0; place + 1 <= static_cast<uint32_t>(q - decalage1); ++place)
          AValeursPlaces.IncrementerPlace(domaine, place, 20, DiagAucun, DiagnoPourRessource);
      }
    }
  }
  TContrainteTransitoireGlobale::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
