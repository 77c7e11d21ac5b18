// A generated school of 3,000 pupils for the averages' benchmarks: 100 classes of 30, six
// subjects each held by one teacher, four first-term assessments a subject, every pupil graded
// in each; the same grades kept in plain vectors for the straightforward recomputations.
#pragma once

#include <string>
#include <vector>

#include "bench/TailleBanc.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane::banc {

// Two classes in the smoke run.
inline uint32_t ClassesBanc() {
  return TailleBanc<uint32_t>(100, 2);
}
constexpr uint32_t kElevesParClasse = 30;
constexpr uint32_t kMatieresBanc = 6;
constexpr uint32_t kDevoirsParService = 4;

// The same grades in plain vectors: per class, per subject, per pupil, in hundredths.
struct TClasseBanc {
  uint32_t Classe = 0;
  std::vector<uint32_t> Eleves;
  std::vector<uint32_t> Services;
  std::vector<std::vector<std::vector<uint32_t>>> Notes;
};

struct TEcoleBanc : essai::TBaseMoyennesEssai {
  TEcoleBanc() {
    Contexte(NotationParDefaut, T(0));
    std::vector<uint32_t> matieres;
    for (uint32_t rang = 0; rang < kMatieresBanc; ++rang)
      matieres.push_back(NouvelleMatiere("Banc" + std::to_string(rang)));
    uint32_t graine = 12345;
    for (uint32_t rangClasse = 0; rangClasse < ClassesBanc(); ++rangClasse) {
      TClasseBanc classe;
      classe.Classe = ClasseNotee("C" + std::to_string(rangClasse), Trimestrielle);
      for (uint32_t rang = 0; rang < kElevesParClasse; ++rang) {
        // Appended, not "E" + ...: g++ 12 at -O3 takes that sum for an overlapping copy.
        std::string nom = "E";
        nom += std::to_string(rangClasse) + "_" + std::to_string(rang);
        classe.Eleves.push_back(NouvelEleve(nom));
        Membre(classe.Eleves.back(), TypeGenreRessource::Classe, classe.Classe);
      }
      classe.Notes.assign(kMatieresBanc, std::vector<std::vector<uint32_t>>(kElevesParClasse));
      for (uint32_t rangMatiere = 0; rangMatiere < kMatieresBanc; ++rangMatiere) {
        const uint32_t service =
            Service(GS_Matiere, matieres[rangMatiere], FTitulaire, classe.Classe, 0, 0);
        classe.Services.push_back(service);
        for (uint32_t rangDevoir = 0; rangDevoir < kDevoirsParService; ++rangDevoir) {
          const uint32_t devoir =
              Devoir(service, {.Date = EncoderDate(2025, 10, 6 + rangDevoir), .Principale = T(0)});
          for (uint32_t rang = 0; rang < kElevesParClasse; ++rang) {
            graine = graine * 1103515245 + 12345;
            const uint32_t centiemes = (graine >> 8) % 2001;
            Note(devoir, classe.Eleves[rang], ComposerNote(centiemes / 100, centiemes % 100));
            classe.Notes[rangMatiere][rang].push_back(centiemes);
          }
        }
      }
      Classes.push_back(std::move(classe));
    }
  }
  std::vector<TClasseBanc> Classes;
};

}  // namespace calvane::banc
