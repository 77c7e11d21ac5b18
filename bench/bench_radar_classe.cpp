// The radar picture of every pupil of a class of 30 (six subjects, each its own meta-subject,
// four first-term assessments a subject), through the graph request's data and picture, beside
// the limit: the same pupil's and class's service averages computed by the averages' procedures
// alone. One run; the counters give the ratio.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "foundation/texte/Ressources.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/notation/RequeteHttpGraphique.h"

// Pango sorts the fonts of a family on a thread of its own; a sort still under way when the
// program ends leaves its fontconfig patterns behind.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace calvane {
namespace {

constexpr uint32_t kEleves = 30;
constexpr uint32_t kMatieres = 6;
constexpr uint32_t kDevoirs = 4;

struct TClasseRadarBanc : essai::TBaseMoyennesEssai {
  TClasseRadarBanc() {
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(ParPeriode, T(0));
    ReglagesClasse(F3A, T(0), N(1));
    for (uint32_t rang = 0; rang < kEleves; ++rang) {
      Eleves.push_back(NouvelEleve("RADAR" + std::to_string(rang)));
      Membre(Eleves.back(), TypeGenreRessource::Classe, F3A);
    }
    uint32_t graine = 4321;
    for (uint32_t rangMatiere = 0; rangMatiere < kMatieres; ++rangMatiere) {
      const uint32_t matiere = NouvelleMatiere("Radar" + std::to_string(rangMatiere));
      auto& metaMatieres = Table<TXiMetaMatiere>();
      TypeMetaMatiere meta = metaMatieres.NouvelArticle();
      meta.Libelle = "META" + std::to_string(rangMatiere);
      meta.CouleurMeta = static_cast<TColor>(0x203040 * (rangMatiere + 1));
      TypeMatiere article = Table<TXiMatiere>().Donnees(matiere);
      article.NumeroMetaMatiere = metaMatieres.Creer(meta);
      Table<TXiMatiere>().Modifier(matiere, article);
      const uint32_t service = Service(GS_Matiere, matiere, FTitulaire, F3A, 0, 0);
      Reglages(service, T(0), true);
      Services.push_back(service);
      for (uint32_t rangDevoir = 0; rangDevoir < kDevoirs; ++rangDevoir) {
        const uint32_t devoir =
            Devoir(service, {.Date = EncoderDate(2025, 10, 6 + rangDevoir), .Principale = T(0)});
        for (const uint32_t eleve : Eleves) {
          graine = graine * 1103515245 + 12345;
          const uint32_t centiemes = (graine >> 8) % 2001;
          Note(devoir, eleve, ComposerNote(centiemes / 100, centiemes % 100));
        }
      }
    }
  }
  std::vector<uint32_t> Eleves;
  std::vector<uint32_t> Services;
};

void BM_RadarsDUneClasseContreMoyennesSeules(benchmark::State& AEtat) {
  EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
  SetImpressionSansImprimante(true);
  TClasseRadarBanc classe;
  TBaseXiMrv& base = *classe.FBase;
  size_t octets = 0;
  double somme = 0;
  const auto radars = [&] {
    octets = 0;
    for (const uint32_t eleve : classe.Eleves) {
      std::vector<uint8_t> image;
      TRequeteHttpGraphique::GenererImage(
          base, GrapheAraigneeEleve(base, eleve, classe.T(0), EncoderDate(2026, 1, 5), true), 600,
          400, true, false, image);
      octets += image.size();
    }
    benchmark::DoNotOptimize(octets);
  };
  const auto moyennes = [&] {
    somme = 0;
    for (const uint32_t eleve : classe.Eleves) {
      for (const uint32_t service : classe.Services) {
        TypeNote hyper = KNoteSansValeur, moyenne = KNoteSansValeur, brute = KNoteSansValeur;
        TypeNote nette = KNoteSansValeur;
        TypeTableauDeNotes table;
        int32_t rang = 0;
        CalculerMoyennesEleveServiceDePeriode(base, eleve, service, 0, classe.F3A, 0, hyper,
                                              moyenne, brute, ParPeriode, classe.T(0));
        CalculerMoyennesClasseServicePourClasse(base, classe.F3A, service, classe.T(0), 0, &table,
                                                rang, eleve, hyper, nette, brute, ParPeriode);
        somme += moyenne + nette;
      }
      TypeNote hyper = KNoteSansValeur, generale = KNoteSansValeur, brute = KNoteSansValeur;
      CalculerMoyennesGeneralesEleveDePeriode(base, eleve, 0, classe.F3A, classe.T(0), hyper,
                                              generale, brute);
      somme += generale;
    }
    benchmark::DoNotOptimize(somme);
  };
  banc::MesurerContreLimite(AEtat, radars, moyennes);
  AEtat.counters["octets_png"] = static_cast<double>(octets);
  AEtat.counters["eleves"] = static_cast<double>(classe.Eleves.size());
}
BENCHMARK(BM_RadarsDUneClasseContreMoyennesSeules)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace calvane
