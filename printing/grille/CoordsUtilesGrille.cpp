/*
 * Works out which tranches and places a grid shows and cuts its hours into labelled segments.
 * Courses are first recorded with AjouterPlaces and AjouterTrancheRemplie; ConfigurerUtiles then
 * derives the shown sets, which the lookups and AjouterSegmentsHoraires read. In a grid with days,
 * a place is the day times the places per day plus the position in the day, while an horaire is
 * the rank of a shown place. Reinitialiser has to come before a new set of courses, since recorded
 * places and cuts accumulate.
 */
#include "printing/grille/CoordsUtilesGrille.h"

#include <algorithm>

namespace calvane {

namespace {

constexpr TypeSegmentsCoordsUtiles Bit(TypeSegmentCoordsUtiles AType) {
  return static_cast<TypeSegmentsCoordsUtiles>(1u << AType);
}

}  // namespace

int32_t TypeSegmentsHoraires::AjouterSegment(int32_t AHoraireDebut, int32_t AHoraireFin,
                                             std::string ATexteHoraireDebut,
                                             std::string ATexteHoraireFin,
                                             TypeSegmentsCoordsUtiles ATypeSegments) {
  FListe.push_back({AHoraireDebut, AHoraireFin, std::move(ATexteHoraireDebut),
                    std::move(ATexteHoraireFin), ATypeSegments});
  return Count() - 1;
}

bool TypeSegmentsHoraires::DeuxHorairesDansSegment(int32_t AIndex) const {
  const TypeSegmentHoraire& segment = Segment(AIndex);
  return !segment.TexteHoraireDebut.empty() && !segment.TexteHoraireFin.empty();
}

TCoordsUtilesGrille::TCoordsUtilesGrille(int32_t APlacesParJour) : FPlacesParJour(APlacesParJour) {}

void TCoordsUtilesGrille::Reinitialiser() {
  for (TypeEnsembleCardinal* ensemble : {&FTranchesRemplies, &FPlacesRemplies, &FCoupuresDebut,
                                         &FCoupuresFin, &FTranchesUtiles, &FPlacesUtiles})
    *ensemble = TypeEnsembleCardinal();
  FTranchesUtilesBis.clear();
}

// Place 10 with a duration of 3 records a start at 10, an end at 12 and fills 10, 11 and 12. The
// end is the last occupied place, so the duration has to be at least 1.
void TCoordsUtilesGrille::AjouterPlaces(uint32_t APlace, uint32_t ADuree) {
  FCoupuresDebut.Add(APlace);
  FCoupuresFin.Add(APlace + ADuree - 1);
  for (uint32_t place = APlace; place < APlace + ADuree; ++place) FPlacesRemplies.Add(place);
}

void TCoordsUtilesGrille::AjouterTrancheRemplie(TypeTrancheImp ATranche) {
  FTranchesRemplies.Add(static_cast<uint32_t>(ATranche));
}

void TCoordsUtilesGrille::ConfigurerUtiles(const TOptionsImprimableGrille& AOptions) {
  const TRenduGrille& rendu = *AOptions.FRenduGrille;
  FTranchesUtiles = TypeEnsembleCardinal();
  // When no tranche is filled the filter is dropped, so an empty grid still shows its candidates.
  for (int32_t tranche : GetTranchesPossibles(AOptions)) {
    if (rendu.FSeulementTranchesUtiles && FTranchesRemplies.Count() > 0 &&
        !FTranchesRemplies.Contains(static_cast<uint32_t>(tranche)))
      continue;
    FTranchesUtiles.Add(static_cast<uint32_t>(tranche));
  }
  // TrancheUtile reads this list by rank while IndiceTranche searches the set, so the list has to
  // follow the set's own order.
  FTranchesUtilesBis.clear();
  for (uint32_t tranche : FTranchesUtiles)
    FTranchesUtilesBis.push_back(static_cast<TypeTrancheImp>(tranche));

  FPlacesUtiles = TypeEnsembleCardinal();
  const bool remplies = FPlacesRemplies.Count() > 0;
  if (!remplies && rendu.FSeulementHorairesUtiles && rendu.FIgnorerLegendesHorairesSiGrilleVide)
    return;
  const auto heureDebut = static_cast<uint32_t>(std::max(0, rendu.FHeureDebut));
  const auto heureFin = static_cast<uint32_t>(std::max(0, rendu.FHeureFin));
  if (rendu.FSeulementHorairesUtiles && remplies) {
    if (FPlacesParJour != 0) {
      std::vector<uint32_t> candidats;
      // Taking the cuts instead of the filled places leaves the middle of a long course without a
      // row, unless another course starts or ends there.
      if (rendu.FNonProportionnel) {
        candidats = FCoupuresDebut.Items();
        const std::vector<uint32_t> fins = FCoupuresFin.Items();
        candidats.insert(candidats.end(), fins.begin(), fins.end() - 1);
      } else {
        candidats = FPlacesRemplies.Items();
      }
      const auto parJour = static_cast<uint32_t>(FPlacesParJour);
      for (uint32_t place : candidats) {
        // With 20 places a day, place 45 is position 5 of day 2. Both hour bounds are included.
        const uint32_t dansJour = place % parJour;
        const auto jour = static_cast<int32_t>(place / parJour);
        if (dansJour >= heureDebut && dansJour <= heureFin &&
            std::find(rendu.FJoursUtiles.begin(), rendu.FJoursUtiles.end(), jour) !=
                rendu.FJoursUtiles.end())
          FPlacesUtiles.Add(place);
      }
      return;
    }
    // Without days, the rows run without a gap from the first to the last filled place within the
    // hour bounds, empty places between courses included.
    const uint32_t premiere = std::max(FPlacesRemplies.GetVal(0), heureDebut);
    const uint32_t derniere =
        std::min(FPlacesRemplies.GetVal(FPlacesRemplies.Count() - 1), heureFin);
    for (uint32_t place = premiere; place <= derniere; ++place) FPlacesUtiles.Add(place);
    return;
  }
  for (int32_t jour : rendu.FJoursUtiles) {
    // A negative day would wrap to a huge place once unsigned.
    if (jour < 0) continue;
    const uint32_t base = static_cast<uint32_t>(jour) * static_cast<uint32_t>(FPlacesParJour);
    for (uint32_t place = base + heureDebut; place <= base + heureFin; ++place)
      FPlacesUtiles.Add(place);
    // The bounds of the day become cuts so that AjouterSegmentsHoraires writes their hours even
    // where no course starts or ends.
    if (FPlacesParJour != 0 && !rendu.FSeulementHorairesUtiles) {
      FCoupuresDebut.Add(base + heureDebut);
      FCoupuresFin.Add(base + heureFin);
    }
  }
}

int32_t TCoordsUtilesGrille::PlaceDansJour(int32_t AHoraire) const {
  const auto place = static_cast<int32_t>(PlaceHoraire(AHoraire));
  return FPlacesParJour > 0 ? place % FPlacesParJour : place;
}

int32_t TCoordsUtilesGrille::Jour(TypeTrancheImp ATranche, int32_t AHoraire) const {
  if (FPlacesParJour <= 0) return std::max(0, ATranche);
  return static_cast<int32_t>(PlaceHoraire(AHoraire)) / FPlacesParJour;
}

int32_t TCoordsUtilesGrille::HorairePlace(uint32_t APlace) const {
  int32_t position = 0;
  return FPlacesUtiles.FindPos(APlace, position) ? position : -1;
}

int32_t TCoordsUtilesGrille::IndiceTranche(TypeTrancheImp ATranche) const {
  int32_t position = 0;
  return ATranche >= 0 && FTranchesUtiles.FindPos(static_cast<uint32_t>(ATranche), position)
             ? position
             : -1;
}

uint32_t TCoordsUtilesGrille::PlaceHoraireDebut() const {
  return NbHoraires() > 0 ? FPlacesUtiles.GetVal(0) : 0;
}

uint32_t TCoordsUtilesGrille::PlaceHoraireFin() const {
  return NbHoraires() > 0 ? FPlacesUtiles.GetVal(NbHoraires() - 1) : 0;
}

bool TCoordsUtilesGrille::DiscontinuiteHeures(uint32_t APlace) {
  const int32_t horaire = HorairePlace(APlace);
  // A place that is not shown, or is the first one, has no row before it to continue from.
  if (horaire <= 0) return true;
  const auto precedente = static_cast<uint32_t>(PlaceDansJour(horaire - 1));
  return GetLibelleHoraire(false, APlace, true) != GetLibelleHoraire(true, precedente, true);
}

// The limits are boundaries: a limit of 8 falls after place 7, so callers pass the place in the
// day plus one. An unset limit of -1 then never matches.
bool TCoordsUtilesGrille::EstLimiteDemiPension(uint32_t APlaceDansJourPlusUn) const {
  const auto place = static_cast<int32_t>(APlaceDansJourPlusUn);
  return place == FPlaceDemiPensionDebut || place == FPlaceDemiPensionFin;
}

// Each pass extends fin from debut to the next place where an hour must be written, then resumes
// after it. With days, rows 0 to 5, courses on 0-1 and 2-3 and no half-board limit, the segments
// are 0-1, 2-3 and 4-5. The first loses its end text if place 2 starts at the same hour, and the
// last has no text because no cut touches it.
void TCoordsUtilesGrille::AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegmentsHoraires) {
  const int32_t nombre = NbHoraires();
  const bool sansJours = FPlacesParJour == 0 || FAfficheTousHoraires;
  for (FHoraireParcours = 0; FHoraireParcours < nombre;) {
    const int32_t debut = FHoraireParcours;
    TypeSegmentsCoordsUtiles genres = debut == 0 ? Bit(tscuPremier) : Bit(tscuIntermediaire);
    int32_t fin = debut;
    std::string texteDebut, texteFin;
    if (sansJours) {
      // The first start and the last end are asked for by force, as an implementation may leave
      // other labels empty.
      texteDebut = GetLibelleHoraire(false, PlaceHoraire(debut), debut == 0);
      while (fin < nombre - 1 && GetLibelleHoraire(true, PlaceHoraire(fin), false).empty() &&
             GetLibelleHoraire(false, PlaceHoraire(fin + 1), false).empty())
        ++fin;
      texteFin = GetLibelleHoraire(true, PlaceHoraire(fin), fin == nombre - 1);
    } else {
      if (FCoupuresDebut.Contains(PlaceHoraire(debut)))
        texteDebut = GetLibelleHoraire(false, PlaceHoraire(debut), true);
      while (fin < nombre - 1 && !FCoupuresFin.Contains(PlaceHoraire(fin)) &&
             !FCoupuresDebut.Contains(PlaceHoraire(fin + 1)) &&
             !EstLimiteDemiPension(static_cast<uint32_t>(PlaceDansJour(fin)) + 1))
        ++fin;
      const uint32_t place = PlaceHoraire(fin);
      const bool coupure = FCoupuresFin.Contains(place);
      if (coupure || EstLimiteDemiPension(static_cast<uint32_t>(PlaceDansJour(fin)) + 1)) {
        texteFin = coupure
                       ? GetLibelleHoraire(true, place, true)
                       : GetLibelleHoraire(true, static_cast<uint32_t>(PlaceDansJour(fin)), true);
        // A time shared by this end and the next start is written once.
        if (fin < nombre - 1 && FCoupuresDebut.Contains(PlaceHoraire(fin + 1)) &&
            GetLibelleHoraire(false, PlaceHoraire(fin + 1), true) == texteFin)
          texteFin.clear();
      }
    }
    FHoraireParcours = fin + 1;
    // A lone segment that covers all rows keeps both the first and the last bit.
    if (fin == nombre - 1) {
      genres |= Bit(tscuDernier);
      genres &= static_cast<TypeSegmentsCoordsUtiles>(~Bit(tscuIntermediaire));
    }
    ASegmentsHoraires.AjouterSegment(debut, fin, std::move(texteDebut), std::move(texteFin),
                                     genres);
  }
}

}  // namespace calvane
