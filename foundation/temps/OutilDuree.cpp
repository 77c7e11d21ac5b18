/*
 * Picks the formatter for each text call and holds the rounding, summing and sorting that take
 * more than a line. Text calls go through ParMode or straight to an accessor, which builds its
 * formatter on the first call and keeps it for later ones. The display mode is read at call time,
 * so a change shows from the next call on. Counting rests on NombreDe, which also decides the
 * rounding seen by NombreDeDemiPas.
 */
#include "foundation/temps/OutilDuree.h"

#include <algorithm>
#include <cmath>

#include "foundation/calcul/Mathematique.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Format.h"

namespace calvane {

std::string TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNAN() || ADuree.EstInfinie()) return {};
  // The text is built from the count of hundredths, not from the raw duration, and %g then drops
  // the trailing zeros: 150 hundredths give 1.5 and 200 give 2.
  return Formater("%g", {ADuree.NombreCentiemesDHeure() / 100.0});
}

TOutilDuree::TOutilDuree() = default;
TOutilDuree::~TOutilDuree() = default;

TFormateurDureeEnHeuresEtMinutes& TOutilDuree::HeuresMinutes() {
  // The minutes unit is empty, so nothing follows the minute digits: 90 minutes read 1h30.
  if (!FHeuresMinutes)
    FHeuresMinutes = std::make_unique<TFormateurDureeEnHeuresEtMinutes>(
        std::string(kSymboleHeures), "", std::string(KParametresFormatFrancais.SeparateurMilliers));
  return *FHeuresMinutes;
}

TFormateurDureeEnHeuresEtMinutesEtSecondes& TOutilDuree::HeuresMinutesSecondes() {
  if (!FHeuresMinutesSecondes)
    FHeuresMinutesSecondes = std::make_unique<TFormateurDureeEnHeuresEtMinutesEtSecondes>(
        std::string(kSymboleHeures), std::string(kSymboleMinutes), std::string(kSymboleSecondes),
        std::string(KParametresFormatFrancais.SeparateurMilliers));
  return *FHeuresMinutesSecondes;
}

TFormateurDureeEnHeuresEtCentiemes& TOutilDuree::Centiemes() {
  if (!FCentiemes) FCentiemes = std::make_unique<TFormateurDureeEnHeuresEtCentiemes>();
  return *FCentiemes;
}

TFormateurDureePourDebogage& TOutilDuree::Debogage() {
  if (!FDebogage) FDebogage = std::make_unique<TFormateurDureePourDebogage>();
  return *FDebogage;
}

TFormateurDureeEnHeuresEtCentiemesMinimise& TOutilDuree::CentiemesMinimise() {
  if (!FCentiemesMinimise)
    FCentiemesMinimise = std::make_unique<TFormateurDureeEnHeuresEtCentiemesMinimise>();
  return *FCentiemesMinimise;
}

TFormateurDureeEnSequences& TOutilDuree::Sequences() {
  if (!FSequences) FSequences = std::make_unique<TFormateurDureeEnSequences>();
  return *FSequences;
}

// Not const, since the chosen formatter may still have to be built; the tool keeps ownership of
// what is returned.
const TCustomFormateurDuree* TOutilDuree::ParMode() {
  switch (FModeAffichage) {
    case 0:
      return &HeuresMinutes();
    case 1:
      return &Centiemes();
    case 2:
      return &Sequences();
    default:
      return nullptr;
  }
}

std::string TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
  const TCustomFormateurDuree* formateur = ParMode();
  return formateur ? formateur->DureeEnChaine(ADuree) : std::string();
}

TRef<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDuree(std::string_view AChaine,
                                                         TypeDuree& ADuree) {
  const TCustomFormateurDuree* formateur = ParMode();
  return formateur ? formateur->TryChaineEnDuree(AChaine, ADuree) : nullptr;
}

int32_t TOutilDuree::ChaineEnMinutes(std::string_view AChaine) {
  TypeDuree duree;
  // The NaN test stands apart from the error test: a NaN duration has no minute count, even when
  // no error came with it.
  if (TryChaineEnDuree(AChaine, duree) || duree.EstNAN()) return 0;
  // A day has 1440 minutes, so 1h30, stored as 0.0625 day, gives 90.
  return duree.EnNombreDUnites(1440);
}

std::string TOutilDuree::DureeEnChaineSansSequences(TypeDuree ADuree) {
  if (FModeAffichage == 1) return Centiemes().DureeEnChaine(ADuree);
  // Sequence mode falls back to hours and minutes here, so the text never depends on the sequence
  // length.
  if (FModeAffichage == 0 || FModeAffichage == 2) return HeuresMinutes().DureeEnChaine(ADuree);
  return {};
}

TRef<TErreurChaineEnDuree> TOutilDuree::TryChaineEnDureeSansSequences(std::string_view AChaine,
                                                                      TypeDuree& ADuree) {
  if (FModeAffichage == 1) return Centiemes().TryChaineEnDuree(AChaine, ADuree);
  if (FModeAffichage == 0 || FModeAffichage == 2)
    return HeuresMinutes().TryChaineEnDuree(AChaine, ADuree);
  return nullptr;
}

int32_t TOutilDuree::NombreDe(TypeDuree ADuree, TypeDuree AReference, uint32_t) {
  double rapport = ADuree / AReference;
  // Durations are binary fractions of a day: a ratio that is a half up to
  // rounding noise is taken as that half before rounding halves to even.
  const double demis = std::round(rapport * 2) / 2;
  // A ratio of 3.4999999999 becomes 3.5 and then rounds to 4; left alone it would round to 3.
  // Likewise 2.4999999999 becomes 2.5 and goes to the even 2.
  if (ComparerReelsTolerant(rapport, demis) == 0) rapport = demis;
  const double n = std::nearbyint(rapport);
  // NaN needs its own test because every ordered comparison with it is false. Both bounds are
  // checked before the cast, as converting a double outside the int32_t range is undefined.
  if (std::isnan(n) || n >= kPlusInfini) return kPlusInfini;
  if (n <= kMoinsInfini) return kMoinsInfini;
  return static_cast<int32_t>(n);
}

int32_t TOutilDuree::NombreDeDemiPas(TypeDuree APas, double AHeures) {
  TypeDuree arrondi;
  ArrondirA(TypeDuree::Heures(AHeures), APas, arrondi, 9);
  // The count of whole steps is doubled, so the result is always even: 1.6 h with a 30-minute step
  // is 3.2 steps, rounded to 3, hence 6.
  return 2 * TypeDuree::Div(arrondi, APas);
}

void TOutilDuree::Somme(const std::vector<TypeDuree>& AValeurs, TypeDuree& ASomme) {
  // Cleared first, so an empty list gives zero and an earlier total is not carried over. ASomme
  // must not refer to an element of AValeurs, which would be zeroed before being read.
  ASomme = TypeDuree(0.0);
  for (TypeDuree d : AValeurs) ASomme.Inc(d);
}

void TOutilDuree::TrierDurees(const std::vector<TypeDuree>& AValeurs,
                              std::vector<TypeDuree>& ATriees, bool ACroissant) {
  ATriees = AValeurs;
  std::sort(ATriees.begin(), ATriees.end(), [&](const TypeDuree& a, const TypeDuree& b) {
    const int32_t c = TComparerDuree::ComparerDurees(a, b);
    // Both directions use a strict comparison, as std::sort requires: equal durations must answer
    // false either way round. Their relative order is not kept.
    return ACroissant ? c < 0 : c > 0;
  });
}

}  // namespace calvane
