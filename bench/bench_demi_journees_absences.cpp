// The trimester half-days of every class of a school of 3,000 pupils, as the
// report cards ask for them, beside a plain loop that counts the half-days
// the same absences touch with grid arithmetic alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace {

using calvane::TDateTime;
using calvane::TypeAbsenceEleve;

constexpr uint32_t kClassesBench = 100;
constexpr uint32_t kElevesParClasseBench = 30;
constexpr uint32_t kPlacesParJourBench = 10;
// Places 0 to 4 of a day are its morning, 5 to 9 its afternoon. The constructor gives this
// boundary to the base, so the query and the plain loop split days at the same place.
constexpr uint32_t kPlaceApresMidiBench = 5;

struct TEcoleBench : calvane::essai::TBaseXiMrvEssai {
  TEcoleBench() {
    calvane::ParametresDeBase<calvane::TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(
        kPlaceApresMidiBench);
    auto& motifs = Table<calvane::TXiMotifAbsenceEleve>();
    calvane::TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    const uint32_t maladie = motifs.Creer(motif);
    auto& absences = Table<calvane::TXiAbsenceEleve>();
    // A fixed seed gives the same school at each run. The product wraps modulo 2^32, and the upper
    // 16 bits are used because the low bits of such a generator repeat quickly. AMax must not be
    // zero.
    uint32_t graine = 12345;
    const auto hasard = [&graine](uint32_t AMax) {
      graine = graine * 1103515245u + 12345u;
      return (graine >> 16) % AMax;
    };
    for (uint32_t c = 0; c < kClassesBench; ++c) {
      const uint32_t classe = NouvelleClasse("C" + std::to_string(c));
      FClasses.push_back(classe);
      for (uint32_t e = 0; e < kElevesParClasseBench; ++e) {
        const uint32_t eleve = NouvelEleve("E" + std::to_string(c) + "_" + std::to_string(e));
        Membre(eleve, calvane::TypeGenreRessource::Classe, classe);
        // About six absences a pupil over the autumn, from one place to three days.
        uint32_t jour = hasard(10);
        // An absence never overlaps the pupil's previous one, which matters because the plain loop
        // counts each absence by itself and would count a shared half-day twice. With jour at 5, a
        // draw of 4 gives day 12. Place 3 then makes the start 123, a length of 15 makes the end
        // 138, on day 13, and the next absence starts on day 17 at the earliest.
        for (int32_t a = 0; a < 6; ++a) {
          jour += 3 + hasard(14);
          const uint32_t debut = jour * kPlacesParJourBench + hasard(kPlacesParJourBench);
          const uint32_t fin = debut + hasard(3 * kPlacesParJourBench);
          TypeAbsenceEleve absence = absences.NouvelArticle();
          absence.NumeroEleve = eleve;
          absence.NumeroMotif = maladie;
          absence.NumeroMotifParent = maladie;
          absence.PlaceDebut = debut;
          absence.PlaceFin = fin;
          absences.Creer(absence);
          jour = fin / kPlacesParJourBench + 1;
        }
      }
    }
    // What the report card stores for each absence.
    auto& requetes = Requetes<calvane::TRequetesAbsenceEleve>();
    // A second pass, since the query takes the number of an absence already stored. It also sets
    // calcule, so it has to run before the mode is chosen from that flag.
    for (uint32_t numero : absences.ListeNumeros()) {
      bool calcule = false;
      TypeAbsenceEleve absence = absences.Donnees(numero);
      absence.DemiJourneesBulletin = requetes.DemiJourneesBulletin(numero, calcule);
      absence.ModeCalculDJBulletin = calcule ? calvane::TypeModeCalculDJBulletin::DJCalculee
                                             : calvane::TypeModeCalculDJBulletin::DJBrute;
      absences.Modifier(numero, absence);
    }
  }
  std::vector<uint32_t> FClasses;
};

// Whole half-days touched by [ADebut, AFin] inside [APremiere, ADerniere],
// Monday to Friday (the grid's first day is a Monday).
int64_t DemiJourneesTouchees(uint32_t ADebut, uint32_t AFin, uint32_t APremiere,
                             uint32_t ADerniere) {
  // The absence is first cut to the period, as a pupil's last absences can run past its end. One
  // wholly outside leaves fin below debut and counts for nothing.
  const uint32_t debut = std::max(ADebut, APremiere);
  const uint32_t fin = std::min(AFin, ADerniere);
  if (fin < debut) return 0;
  int64_t nombre = 0;
  for (uint32_t jour = debut / kPlacesParJourBench; jour <= fin / kPlacesParJourBench; ++jour) {
    // Place numbers also cover weekends, so days 5 and 6 of each seven are passed over.
    if (jour % 7 >= 5) continue;
    const uint32_t premiere = std::max(debut, jour * kPlacesParJourBench);
    const uint32_t derniere = std::min(fin, jour * kPlacesParJourBench + kPlacesParJourBench - 1);
    const uint32_t apresMidi = jour * kPlacesParJourBench + kPlaceApresMidiBench;
    // For places 23 to 31, day 2 holds 23 to 29 around its boundary 25 and gives two half-days.
    // Day 3 holds 30 and 31, before 35, and gives one: three in all.
    nombre += (premiere < apresMidi ? 1 : 0) + (derniere >= apresMidi ? 1 : 0);
  }
  return nombre;
}

void BM_DemiJourneesDuTrimestreContreBoucle(benchmark::State& AEtat) {
  static TEcoleBench* ecole = new TEcoleBench();
  auto& requetes = ecole->Requetes<calvane::TRequetesAbsenceEleve>();
  auto& absences = ecole->Table<calvane::TXiAbsenceEleve>();
  auto& eleves = ecole->Requetes<calvane::TRequetesEleve>();
  const TDateTime debut = calvane::EncoderDate(2025, 9, 1);
  const TDateTime fin = calvane::EncoderDate(2025, 11, 28);
  // The limit's spans: each class's pupils and their absences, read once.
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> spans;
  // Done before the timing, so that the plain loop is left with arithmetic on places and no table
  // reads.
  for (uint32_t classe : ecole->FClasses) {
    spans.emplace_back();
    for (uint32_t eleve :
         eleves.ElevesDeRessource(calvane::TypeGenreRessource::Classe, classe, debut, fin, 0)
             .Items())
      for (uint32_t numero : absences.AbsencesDEleve(eleve))
        spans.back().emplace_back(absences.Donnees(numero).PlaceDebut,
                                  absences.Donnees(numero).PlaceFin);
  }
  const uint32_t premiere = 0;
  // Day 88 counted from 1 September is 28 November, so the last place is 889. This bound restates
  // fin by hand: changing the dates above means changing it too.
  const uint32_t derniere = 88 * kPlacesParJourBench + kPlacesParJourBench - 1;
  int64_t sujetTotal = 0;
  int64_t limiteTotal = 0;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        // Each pass starts again from zero, so the counter shows one pass's total however many
        // passes are run. The other side does the same.
        sujetTotal = 0;
        for (uint32_t classe : ecole->FClasses)
          sujetTotal += requetes.NombreDemiJourneesDeRessource(calvane::TypeGenreRessource::Classe,
                                                               classe, false, debut, fin, 3, 3);
        benchmark::DoNotOptimize(sujetTotal);
      },
      [&] {
        limiteTotal = 0;
        for (const auto& classe : spans)
          for (const auto& [debutAbsence, finAbsence] : classe)
            limiteTotal += DemiJourneesTouchees(debutAbsence, finAbsence, premiere, derniere);
        benchmark::DoNotOptimize(limiteTotal);
      });
  AEtat.counters["demi_journees"] = static_cast<double>(sujetTotal);
  AEtat.counters["demi_journees_limite"] = static_cast<double>(limiteTotal);
}
// Manual time makes the library report the time handed to the state, not that of the whole loop
// with both sides in it.
BENCHMARK(BM_DemiJourneesDuTrimestreContreBoucle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
