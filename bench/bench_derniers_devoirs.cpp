// The ten latest published assessments of each of 1,500 pupils among 100,500
// numeric grades (67 a pupil over 2,000 assessments of one service), read
// through the grade and assessment tables, beside the same lists found by
// sorting a plain vector of each pupil's (publication date, assessment)
// pairs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench/MesureLimite.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace {

using calvane::TDateTime;

constexpr uint32_t kElevesBanc = 1500;
constexpr uint32_t kDevoirsBanc = 2000;
constexpr uint32_t kNotesParEleve = 67;
constexpr int32_t kNombreMax = 10;
constexpr TDateTime kSansLimite = 1e9;

using TCouples = std::vector<std::pair<TDateTime, uint32_t>>;

// Builds one service for one class, its assessments, then the pupils with their grades. Each row
// stores the numbers of rows created before it, so the order of creation matters. Every grade is
// written to the table and also to Couples, so that the sort works on the same data.
struct TBaseNotesBanc : calvane::essai::TBaseXiMrvEssai {
  TBaseNotesBanc() {
    const uint32_t classe = NouvelleClasse("3A");
    auto& professeurs = Table<calvane::TXiProfesseur>();
    calvane::TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = professeurs.NouvelIdent();
    professeur.Nom = "P";
    const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
    auto& services = Table<calvane::TXiService>();
    calvane::TypeService service = services.NouvelArticle();
    service.NumeroMatiere = NouvelleMatiere("Maths");
    service.NumeroClasse = classe;
    service.NumeroProfesseur = numeroProfesseur;
    const uint32_t numeroService = services.Creer(service);
    auto& devoirs = Table<calvane::TXiDevoir>();
    std::vector<uint32_t> numerosDevoirs;
    std::vector<TDateTime> publications;
    // 7919 shares no factor with 2,000, so the remainders below take each value from 0 to 1,999
    // once, and dividing by 8 gives steps of an eighth of a day. Rank 1 falls 1,919 / 8 = 239.875
    // days after 1 September, rank 2 falls 1,838 / 8 = 229.75 days after it.
    for (uint32_t rang = 0; rang < kDevoirsBanc; ++rang) {
      calvane::TypeDevoir devoir = devoirs.NouvelArticle();
      devoir.NumeroService = numeroService;
      // Distinct dates, not in creation order.
      devoir.DatePublication =
          calvane::EncoderDate(2025, 9, 1) + static_cast<double>((rang * 7919) % kDevoirsBanc) / 8;
      devoir.DateDevoir = devoir.DatePublication;
      numerosDevoirs.push_back(devoirs.Creer(devoir));
      publications.push_back(devoir.DatePublication);
    }
    auto& notes = Table<calvane::TXiNoteDEleve>();
    for (uint32_t rang = 0; rang < kElevesBanc; ++rang) {
      const uint32_t eleve = NouvelEleve("E" + std::to_string(rang));
      Eleves.push_back(eleve);
      // This reference is used only until the next pupil's emplace_back, which may move the
      // elements of Couples.
      TCouples& couples = Couples.emplace_back();
      for (uint32_t rangNote = 0; rangNote < kNotesParEleve; ++rangNote) {
        // The steps of 29 reach at most 66 * 29 = 1,914, below 2,000, so a pupil never gets the
        // same assessment twice. For pupil 1,499 the index wraps at the 19th grade: 1,499 + 18 *
        // 29 = 2,021 becomes 21.
        const uint32_t indice = (rang + rangNote * 29) % kDevoirsBanc;
        notes.Creer(calvane::TypeNoteDEleve{0, calvane::ComposerNote(12, 50), eleve,
                                            numerosDevoirs[indice]});
        couples.emplace_back(publications[indice], numerosDevoirs[indice]);
      }
    }
  }
  // Shares its index with Couples: the pupil at a rank owns the pairs at that rank.
  std::vector<uint32_t> Eleves;
  // Each pupil's (publication date, assessment) pairs, in the order written.
  std::vector<TCouples> Couples;
};

// The latest first, at most kNombreMax, by a sort of a copy.
std::vector<uint32_t> DerniersParTri(const TCouples& ACouples) {
  // The copy leaves the fixture in the order written, so each timed pass sorts the same unsorted
  // input.
  TCouples copie = ACouples;
  // Only dates are compared, and std::sort does not keep ties in order; the distinct dates make
  // the result unique, which the equality check relies on.
  std::sort(copie.begin(), copie.end(),
            [](const auto& AGauche, const auto& ADroite) { return AGauche.first > ADroite.first; });
  std::vector<uint32_t> devoirs;
  for (size_t rang = 0; rang < copie.size() && rang < static_cast<size_t>(kNombreMax); ++rang)
    devoirs.push_back(copie[rang].second);
  return devoirs;
}

void BM_DerniersDevoirsContreTri(benchmark::State& AEtat) {
  TBaseNotesBanc base;
  auto& notes = base.Table<calvane::TXiNoteDEleve>();
  // Both lists must match in content and order for each pupil before anything is timed.
  // SkipWithError does not leave the function, hence the return after it.
  for (uint32_t rang = 0; rang < kElevesBanc; ++rang)
    if (notes.ListerDerniersDevoirsDeLEleve(base.Eleves[rang], 0, true, false, kNombreMax,
                                            kSansLimite) != DerniersParTri(base.Couples[rang])) {
      AEtat.SkipWithError("the sort and the table disagree");
      return;
    }
  AEtat.counters["notes"] = static_cast<double>(notes.NombreArticles());
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        // One pass covers all 1,500 pupils, as the sort's pass does, so the two times compare like
        // with like.
        for (uint32_t eleve : base.Eleves)
          benchmark::DoNotOptimize(
              notes.ListerDerniersDevoirsDeLEleve(eleve, 0, true, false, kNombreMax, kSansLimite));
      },
      [&] {
        for (const TCouples& couples : base.Couples)
          benchmark::DoNotOptimize(DerniersParTri(couples));
      });
}
BENCHMARK(BM_DerniersDevoirsContreTri)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
