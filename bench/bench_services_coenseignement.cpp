// A teacher's services with the co-taught ones they belong to, read through
// the service table's indexes, beside the same set found by scanning a plain
// vector of the rows: 3,000 services, a thousand co-taught subject services
// of 20 subjects in 50 classes, each with two co-teachers' sub-subject
// services, spread over 100 teachers.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/MesureLimite.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace {

using calvane::TXiService;
using calvane::TypeService;

// Builds co-taught services in a test base, then times the table's own query for a teacher's
// services against ServicesParParcours, which finds the same set by scanning a flat copy. The copy
// is made once, after the base is complete, and is valid only while the table stays unchanged.
// Both methods are compared for each teacher queried before the timing starts, and a difference
// stops the benchmark.
constexpr uint32_t kMatieresBanc = 20;
constexpr uint32_t kClassesBanc = 50;
constexpr uint32_t kProfesseursBanc = 100;
// Each iteration asks for the services of this many teachers.
constexpr uint32_t kProfesseursInterroges = 20;

struct TBaseServicesBanc : calvane::essai::TBaseXiMrvEssai {
  TBaseServicesBanc() {
    auto& professeurs = Table<calvane::TXiProfesseur>();
    for (uint32_t rang = 0; rang < kProfesseursBanc; ++rang) {
      calvane::TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Ident = professeurs.NouvelIdent();
      professeur.Nom = "P" + std::to_string(rang);
      Professeurs.push_back(professeurs.TCustomXi::Creer(&professeur));
    }
    std::vector<uint32_t> classes;
    for (uint32_t rang = 0; rang < kClassesBanc; ++rang)
      classes.push_back(NouvelleClasse("C" + std::to_string(rang)));
    auto& services = Table<TXiService>();
    for (uint32_t rangMatiere = 0; rangMatiere < kMatieresBanc; ++rangMatiere) {
      const uint32_t matiere = NouvelleMatiere("M" + std::to_string(rangMatiere));
      uint32_t sousMatieres[2] = {};
      // Iterating by reference stores each new number in the array; comparing the address with the
      // array's start tells the first sub-subject, "a", from the second, "b".
      for (uint32_t& sousMatiere : sousMatieres) {
        calvane::TypeSousMatiere ligne;
        ligne.NumeroMatiereMere = matiere;
        ligne.Libelle =
            "S" + std::to_string(rangMatiere) + (&sousMatiere == sousMatieres ? "a" : "b");
        sousMatiere = Table<calvane::TXiSousMatiere>().Creer(ligne);
      }
      for (uint32_t rangClasse = 0; rangClasse < kClassesBanc; ++rangClasse) {
        // Numbers the subject and class pairs from 0 to 999 and wraps at 100: subject 3 in class 7
        // gives 157, so teacher 57. Each teacher holds exactly 10 co-taught services.
        const uint32_t titulaire = (rangMatiere * kClassesBanc + rangClasse) % kProfesseursBanc;
        TypeService service = services.NouvelArticle();
        service.NumeroMatiere = matiere;
        service.NumeroClasse = classes[rangClasse];
        service.NumeroProfesseur = Professeurs[titulaire];
        service.EstEnCoEnseignement = true;
        const uint32_t pere = services.Creer(service);
        // The row is read back to get its stored identifier, which is then written as its own
        // parent. The two sub-services below use the same identifier, so the three rows form one
        // family.
        service = services.Donnees(pere);
        service.IdentServicePere = service.Ident;
        services.Modifier(pere, service);
        for (uint32_t rangSous = 0; rangSous < 2; ++rangSous) {
          TypeService sousService = services.NouvelArticle();
          sousService.GenreService = calvane::GS_SousMatiere;
          // For a service of this kind, the subject field receives the number of a sub-subject.
          sousService.NumeroMatiere = sousMatieres[rangSous];
          sousService.NumeroClasse = classes[rangClasse];
          // The co-teachers are the next two in the list, wrapping at the end: holder 57 gives 58
          // and 59, holder 99 gives 0 and 1. The three teachers of a family always differ, so
          // finding the whole family means going through the parent.
          sousService.NumeroProfesseur = Professeurs[(titulaire + 1 + rangSous) % kProfesseursBanc];
          sousService.IdentServicePere = service.Ident;
          sousService.EstIssuDeCoEnseignement = true;
          services.Creer(sousService);
        }
      }
    }
  }
  std::vector<uint32_t> Professeurs;
};

// The rows copied into a vector indexed by row number, parents as numbers.
struct TLigneBanc {
  uint32_t Professeur = 0;
  // Row number of the parent, 0 when there is none.
  uint32_t Pere = 0;
  bool SousMatiere = false;
  bool CoEnseigne = false;
};

std::vector<TLigneBanc> CopieEnVecteur(TXiService& AServices) {
  // Element 0 stays at its defaults, because rows are looked up by number and 0 means no row.
  std::vector<TLigneBanc> lignes(AServices.NombreArticles() + 1);
  for (uint32_t numero : AServices.ListeNumeros()) {
    const TypeService& service = AServices.Donnees(numero);
    // The row count is only a first estimate; a number beyond it enlarges the vector instead of
    // writing past its end.
    if (numero >= lignes.size()) lignes.resize(numero + 1);
    lignes[numero] = {service.NumeroProfesseur, AServices.GetServicePere(numero),
                      service.GenreService == calvane::GS_SousMatiere, service.EstEnCoEnseignement};
  }
  return lignes;
}

// The same set by scans: the teacher's rows; for a sub-subject row, its
// co-taught parent and every other row under that parent.
std::vector<uint32_t> ServicesParParcours(const std::vector<TLigneBanc>& ALignes,
                                          uint32_t AProfesseur) {
  std::vector<uint32_t> services;
  for (uint32_t numero = 1; numero < ALignes.size(); ++numero) {
    const TLigneBanc& ligne = ALignes[numero];
    if (ligne.Professeur != AProfesseur) continue;
    services.push_back(numero);
    // Only a sub-subject row under a co-taught parent brings in its family; any other row of the
    // teacher counts for itself alone.
    if (!ligne.SousMatiere || ligne.Pere == 0 || !ALignes[ligne.Pere].CoEnseigne) continue;
    services.push_back(ligne.Pere);
    // A second complete scan for each such row, 20 per teacher here. The parent is skipped because
    // it was added just above and may be recorded as its own parent.
    for (uint32_t autre = 1; autre < ALignes.size(); ++autre)
      if (autre != ligne.Pere && ALignes[autre].Pere == ligne.Pere) services.push_back(autre);
  }
  // The teacher's own rows may be met again as siblings, and the comparison with the table's list
  // depends on order, so the result is sorted and stripped of duplicates.
  std::sort(services.begin(), services.end());
  services.erase(std::unique(services.begin(), services.end()), services.end());
  return services;
}

void BM_ServicesAvecCoEnseignementContreParcours(benchmark::State& AEtat) {
  TBaseServicesBanc base;
  auto& services = base.Table<TXiService>();
  const std::vector<TLigneBanc> lignes = CopieEnVecteur(services);
  // Checks exactly the teachers that the timed loops query.
  for (uint32_t rang = 0; rang < kProfesseursInterroges; ++rang) {
    const uint32_t professeur = base.Professeurs[rang];
    if (services.ListerServicesDuProfesseurAvecCoEnseignement(professeur) !=
        ServicesParParcours(lignes, professeur)) {
      AEtat.SkipWithError("the scan and the table disagree");
      return;
    }
  }
  AEtat.counters["services"] = static_cast<double>(services.NombreArticles());
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (uint32_t rang = 0; rang < kProfesseursInterroges; ++rang)
          benchmark::DoNotOptimize(
              services.ListerServicesDuProfesseurAvecCoEnseignement(base.Professeurs[rang]));
      },
      [&] {
        // The same teachers in the same order as the indexed side, so the ratio compares equal
        // work.
        for (uint32_t rang = 0; rang < kProfesseursInterroges; ++rang)
          benchmark::DoNotOptimize(ServicesParParcours(lignes, base.Professeurs[rang]));
      });
}
BENCHMARK(BM_ServicesAvecCoEnseignementContreParcours)->UseManualTime();

}  // namespace
