// The automatic attachment of 20,010 detached homework-book entries of a generated school
// whose timetable was rebuilt: 667 courses of 60 teachers and 60 classes, 30 weekly entries
// each, detached, then the old courses moved one slot and a like course made at each old
// place. Beside it, the same matching by scanning every course for each entry, with the
// courses' resources read once per week. One run each; the ratio of the times is printed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"

namespace {

using namespace calvane;

constexpr uint32_t kCoursBanc = 667;
constexpr uint32_t kProfesseursBanc = 60;
constexpr uint32_t kClassesBanc = 60;
constexpr int32_t kSemainesBanc = 30;
// Far from the fixture's own courses.
constexpr uint32_t kPremierePlaceBanc = 20;

struct TEcoleRattachementBanc : essai::TBaseCahierDeTexteEssai {
  TEcoleRattachementBanc() {
    std::vector<uint32_t> professeurs, classes;
    for (uint32_t i = 0; i < kProfesseursBanc; ++i)
      professeurs.push_back(essai::NouveauProfesseurCours(FEssai, "P" + std::to_string(i)));
    for (uint32_t i = 0; i < kClassesBanc; ++i)
      classes.push_back(FEssai.NouvelleClasse("C" + std::to_string(i)));
    const TypeDomaine annee = essai::SemainesBaseXiMrv(1, kSemainesBanc);
    for (uint32_t i = 0; i < kCoursBanc; ++i) {
      const uint32_t place = kPremierePlaceBanc + 2 * (i / kProfesseursBanc);
      const uint32_t ancien = FEssai.NouveauCours(place, annee, FMaths);
      FEssai.Lien(ancien, Professeur, professeurs[i % kProfesseursBanc]);
      FEssai.Lien(ancien, TypeGenreRessource::Classe, classes[(i * 7) % kClassesBanc]);
      for (int32_t semaine = 1; semaine <= kSemainesBanc; ++semaine) Cahier(ancien, semaine);
      std::vector<uint32_t> detaches;
      FCahiers->DetacherCDTsDuCours(ancien, annee, detaches);
      Detaches.insert(Detaches.end(), detaches.begin(), detaches.end());
      ModifierCours(ancien, [](TypeCours& ACours) { ACours.Place += 1; });
      const uint32_t nouveau = FEssai.NouveauCours(place, annee, FMaths);
      FEssai.Lien(nouveau, Professeur, professeurs[i % kProfesseursBanc]);
      FEssai.Lien(nouveau, TypeGenreRessource::Classe, classes[(i * 7) % kClassesBanc]);
    }
    std::sort(Detaches.begin(), Detaches.end());
  }
  std::vector<uint32_t> Detaches;
};

// What the scan compares of a course or a detachment in a week.
struct TSignature {
  uint32_t Place = 0;
  uint32_t Matiere = 0;
  std::vector<uint32_t> Ressources[kNombreGenresRessource];
};

TSignature SignatureCours(TEcoleRattachementBanc& AEcole, uint32_t ACours, int32_t ASemaine) {
  TSignature signature;
  auto& cours = AEcole.Table<TXiCours>();
  signature.Place = cours.PlaceReelleDeCours(ACours);
  signature.Matiere = cours.NumeroMatiere(ACours);
  const TypeEnsemblesRessources ressources =
      AEcole.Table<TXiRelationCoursRessource>().RessourcesDeCoursParGenre(ACours,
                                                                          essai::Semaine(ASemaine));
  for (size_t genre = 0; genre < kNombreGenresRessource; ++genre)
    signature.Ressources[genre] = ressources[genre].Items();
  return signature;
}

void BM_RattachementCDTsContreParcoursDesCours(benchmark::State& AEtat) {
  TEcoleRattachementBanc ecole;
  const TypeDomaine annee = essai::SemainesBaseXiMrv(1, kSemainesBanc);
  std::vector<uint32_t> echecs;
  size_t trouves = 0;
  // Every course read once per week, then every course tried for every entry; it reads the
  // detachments, so it runs before the attachment takes them away.
  auto parcours = [&] {
    auto& cahiers = ecole.Table<TXiCahierDeTexte>();
    auto& detachements = ecole.Table<TXiDetachementCDT>();
    auto& ressources = ecole.Table<TXiRelationDetachementCDTRessource>();
    const TypeListeCardinal tousCours = ecole.Table<TXiCours>().ListeNumeros();
    std::map<int32_t, std::vector<std::pair<uint32_t, TSignature>>> parSemaine;
    trouves = 0;
    for (const uint32_t cahier : ecole.Detaches) {
      const int32_t semaine = cahiers.Semaine(cahier);
      const uint32_t detachement = cahiers.NumeroDetachementCDT(cahier);
      TSignature ancien;
      ancien.Place = detachements.Place(detachement);
      ancien.Matiere = detachements.NumeroMatiere(detachement);
      const TypeEnsemblesRessources siennes =
          ressources.RessourcesDeDetachementParGenre(detachement, essai::Semaine(semaine));
      for (size_t genre = 0; genre < kNombreGenresRessource; ++genre)
        ancien.Ressources[genre] = siennes[genre].Items();
      auto& signatures = parSemaine[semaine];
      if (signatures.empty())
        for (const uint32_t cours : tousCours)
          signatures.emplace_back(cours, SignatureCours(ecole, cours, semaine));
      for (const auto& [cours, signature] : signatures)
        if (signature.Place == ancien.Place && signature.Matiere == ancien.Matiere &&
            signature.Ressources[Professeur] == ancien.Ressources[Professeur] &&
            signature.Ressources[Groupe] == ancien.Ressources[Groupe] &&
            signature.Ressources[TypeGenreRessource::Classe] ==
                ancien.Ressources[TypeGenreRessource::Classe] &&
            signature.Ressources[PartieDivision] == ancien.Ressources[PartieDivision]) {
          ++trouves;
          break;
        }
    }
    benchmark::DoNotOptimize(trouves);
  };
  auto rattachement = [&] {
    ecole.FCahiers->RattacherAutomatiquementLesCDTs(ecole.Detaches, annee, echecs);
    benchmark::DoNotOptimize(echecs);
  };
  for (auto _ : AEtat) {
    const double limite = calvane::banc::Chronometrer(parcours);
    const double sujet = calvane::banc::Chronometrer(rattachement);
    AEtat.SetIterationTime(sujet);
    AEtat.counters["limite_us"] = limite * 1e6;
    AEtat.counters["ratio"] = limite > 0 ? sujet / limite : 0;
  }
  // Both must find a course for every entry, or the comparison means nothing.
  if (!echecs.empty() || trouves != ecole.Detaches.size())
    AEtat.SkipWithError("the two matchings disagree");
}
BENCHMARK(BM_RattachementCDTsContreParcoursDesCours)->UseManualTime()->Iterations(1);

}  // namespace
