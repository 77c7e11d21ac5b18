/*
 * Turns dates into inclusive place ranges, fetches the lateness rows of those places from the
 * table, then drops the rows that the caller's filters refuse. The period queries share one date
 * conversion, and the pupil queries with filters build on one fetch that can leave out exempted
 * rows. Class totals come from repeating the pupil count for each pupil found.
 */
#include "schooldata/absences/Requetes_Retard.h"

#include <algorithm>

namespace calvane {

TRequetesRetard::TRequetesRetard(TXiRetard& ARetards, TXiMotifRetard& AMotifs,
                                 TRequetesPlaces& APlaces, TRequetesEleve& AEleves,
                                 const TParametresGrille& AGrille, const TParametresAnnee& AAnnee)
    : FRetards(ARetards),
      FMotifs(AMotifs),
      FPlaces(APlaces),
      FEleves(AEleves),
      FGrille(AGrille),
      FAnnee(AAnnee) {}

// The last place is the first place of AFin plus a day's places less one: with 10 places a day and
// a first place of 40, it is 49. The sum is made in 64 signed bits so that a negative result is
// clamped to 0 instead of wrapping to a huge place.
void TRequetesRetard::BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere,
                                    uint32_t& ADerniere) {
  APremiere = static_cast<uint32_t>(std::max(FPlaces.PremierePlaceDeDate(ADebut), 0));
  ADerniere = static_cast<uint32_t>(std::max<int64_t>(
      int64_t{FPlaces.PremierePlaceDeDate(AFin)} + FGrille.GetPlacesParJourMoins1(), 0));
}

// A row whose reason no longer exists counts as not exempted, so it stays in the filtered lists.
bool TRequetesRetard::EstMotifDispense(uint32_t ARetard) {
  if (!FRetards.ArticleExiste(ARetard)) return false;
  const uint32_t motif = FRetards.Donnees(ARetard).NumeroMotif;
  return FMotifs.ArticleExiste(motif) && FMotifs.Donnees(motif).Dispense;
}

std::vector<uint32_t> TRequetesRetard::RetardsDEleveEntrePlaces(uint32_t AEleve,
                                                                uint32_t APremiere,
                                                                bool AExclureDispenses,
                                                                uint32_t ADerniere) {
  std::vector<uint32_t> retards = FRetards.RetardsDEleveEntrePlaces(AEleve, APremiere, ADerniere);
  if (AExclureDispenses)
    std::erase_if(retards, [this](uint32_t ARetard) { return EstMotifDispense(ARetard); });
  return retards;
}

std::vector<uint32_t> TRequetesRetard::RetardsDEleveDuJour(uint32_t AEleve, TDateTime ADate) {
  if (ADate < FAnnee.GetPremiereDate() || ADate >= FAnnee.GetDerniereDate()) return {};
  const int32_t premiere = FPlaces.PremierePlaceDeDate(ADate);
  // A negative place must be caught before the cast, which would turn it into a huge unsigned one.
  if (premiere < 0) return {};
  const auto debut = static_cast<uint32_t>(premiere);
  // Asks the table directly, so exempted rows are included here.
  return FRetards.RetardsDEleveEntrePlaces(AEleve, debut,
                                           debut + FGrille.GetPlacesParJourMoins1());
}

std::vector<uint32_t> TRequetesRetard::ListerRetardsSurPeriode(uint32_t AEleve,
                                                               bool AExclureDispenses,
                                                               TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  return RetardsDEleveEntrePlaces(AEleve, premiere, AExclureDispenses, derniere);
}

std::vector<uint32_t> TRequetesRetard::RetardsDEleveFiltres(
    uint32_t AEleve, uint32_t APremiere, const std::vector<uint32_t>& AMotifs,
    TypeFiltreBooleen AFiltreRegle, TypeFiltreBooleen AFiltreMotifConnu, bool AExclureDispenses,
    uint32_t ADerniere) {
  std::vector<uint32_t> retards;
  if (AEleve == 0 || ADerniere < APremiere) return retards;
  const uint32_t nonEncoreConnu = FMotifs.GetMotifNonEncoreConnu();
  // Filter 2 with a true flag gives 2 & 2 and passes; with a false flag it gives 2 & 1, which is
  // 0, and fails. A filter of 0 refuses every row.
  const auto passe = [](TypeFiltreBooleen AFiltre, bool AValeur) {
    return (AFiltre & (AValeur ? 2 : 1)) != 0;
  };
  for (uint32_t numero : RetardsDEleveEntrePlaces(AEleve, APremiere, AExclureDispenses, ADerniere)) {
    if (!FRetards.ArticleExiste(numero)) continue;
    const TypeRetard& retard = FRetards.Donnees(numero);
    // No reason at all (0) and the not-yet-known reason both count as unknown.
    const bool motifConnu = retard.NumeroMotif != 0 && retard.NumeroMotif != nonEncoreConnu;
    if (!passe(AFiltreMotifConnu, motifConnu) || !passe(AFiltreRegle, retard.Regle)) continue;
    // The list is compared with the raw number, so a listed 0 selects rows without a reason,
    // provided the known-reason filter admits them.
    if (!AMotifs.empty() &&
        std::find(AMotifs.begin(), AMotifs.end(), retard.NumeroMotif) == AMotifs.end())
      continue;
    retards.push_back(numero);
  }
  return retards;
}

int32_t TRequetesRetard::NombreRetardsDeRessource(uint32_t AClasse, bool AExclureDispenses,
                                                  TDateTime ADebut, TDateTime AFin) {
  int32_t nombre = 0;
  // Each pupil returned is counted over the whole span, whatever part of it was spent in the
  // class.
  for (uint32_t eleve :
       FEleves.ElevesDeRessource(TypeGenreRessource::Classe, AClasse, ADebut, AFin, 0))
    nombre += NombreRetardsSurPeriode(eleve, AExclureDispenses, ADebut, AFin);
  return nombre;
}

std::vector<uint32_t> TRequetesRetard::RetardsSurPeriode(TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  BornesDeDates(ADebut, AFin, premiere, derniere);
  // Reversed dates also end here, as do two dates whose places were both clamped to 0.
  if (premiere >= derniere) return {};
  // The last place is one of the span's.
  return FRetards.RetardsEntrePlaces(premiere, derniere + 1);
}

}  // namespace calvane
