// After any sequence of creations, teacher changes and deletions, every teaching service keeps
// one of the four shapes and nothing names a service that is gone. The seeds are printed.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Runs random operations on a school and checks the whole base after each step, whether the
// operation succeeded, was refused or was skipped. The test draws an operation and its arguments
// from a seeded generator, applies it through the service object, then calls Defaut, which scans
// the tables and describes the first broken rule. The school is built once for the test and is not
// reset between seeds, so each seed starts from the services that the earlier ones left. To replay
// a failure under a later seed, run the earlier seeds too.
class InvariantsService : public testing::Test {
 protected:
  // The first fault found, empty when none.
  std::string Defaut() {
    TTermesService termes(*FEcole.FEssai.FBase);
    // Live service numbers, gathered once per call so that the searches below do not go back to
    // the service table for each row.
    std::set<uint32_t> vivants;
    for (const uint32_t service : FEcole.Vivants<TXiService>()) vivants.insert(service);
    for (const uint32_t service : vivants) {
      if (termes.Forme(service) == TypeFormeService::Incoherente)
        return "service " + std::to_string(service) +
               " of no shape: " + essai::TexteArticle(FEcole.Ligne(service));
      // The attachment is stored as an Ident and 0 means none. It has to be turned into a row
      // number before asking whether the row still exists.
      const uint32_t rattachement = FEcole.Ligne(service).IdentServiceRattachement;
      if (rattachement != 0 && !FEcole.Table<TXiService>().ArticleExiste(
                                   FEcole.Table<TXiService>().NumeroDIdent(rattachement)))
        return "service " + std::to_string(service) + " attached to a deleted service";
    }
    // True when the number belongs to a live service. Assessments, their links, period links and
    // appraisals all go through this one test.
    auto nomme = [&](uint32_t AService) { return vivants.count(AService) != 0; };
    for (const uint32_t devoir : FEcole.Vivants<TXiDevoir>())
      if (!nomme(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService))
        return "assessment " + std::to_string(devoir) + " of a deleted service";
    for (const uint32_t lien : FEcole.Vivants<TXiRelationDevoirService>())
      if (!nomme(FEcole.Table<TXiRelationDevoirService>().Donnees(lien).NumeroService))
        return "assessment link " + std::to_string(lien) + " of a deleted service";
    for (const uint32_t lien : FEcole.Vivants<TXiRelationPeriodeNotationService>())
      if (!nomme(FEcole.Table<TXiRelationPeriodeNotationService>().Donnees(lien).NumeroService))
        return "period link " + std::to_string(lien) + " of a deleted service";
    for (const uint32_t appreciation : FEcole.Vivants<TXiAppreciation>())
      if (!nomme(FEcole.Table<TXiAppreciation>().Donnees(appreciation).NumeroService))
        return "appraisal " + std::to_string(appreciation) + " of a deleted service";
    return {};
  }

  essai::TServicesEnseignementEssai FEcole;
};

TEST_F(InvariantsService, AnySequenceOfOperationsKeepsTheShapesAndReferences) {
  const uint32_t professeurs[] = {FEcole.FEssai.FTitulaire, FEcole.FEssai.FCoA, FEcole.FEssai.FCoB,
                                  FEcole.FEssai.FAutre};
  const uint32_t matieres[] = {FEcole.FEssai.FMaths, FEcole.FEssai.FFrancais};
  const uint32_t classes[] = {FEcole.F4A, FEcole.F4B, FEcole.F4C};
  const uint32_t sousMatieres[] = {FEcole.FEssai.FAlgebre, FEcole.FEssai.FGeometrie,
                                   FEcole.FEssai.FLecture};
  for (const uint32_t graine : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(graine));
    // The standard fixes the numbers this generator yields, but not how the distributions turn
    // them into a range. The same seed can therefore give another sequence with another standard
    // library.
    std::mt19937 hasard(graine);
    // Both bounds of the distribution are included, hence the last index and not the size.
    auto un = [&](const auto& ATableau) {
      return ATableau[std::uniform_int_distribution<size_t>(0, std::size(ATableau) - 1)(hasard)];
    };
    auto unService = [&]() -> uint32_t {
      // Read again at each draw, because the previous step may have added or removed services.
      const std::vector<uint32_t> vivants = FEcole.Vivants<TXiService>();
      // Returns before the subtraction below, where a size of 0 would wrap round to a huge upper
      // bound.
      if (vivants.empty()) return 0;
      return vivants[std::uniform_int_distribution<size_t>(0, vivants.size() - 1)(hasard)];
    };
    for (int etape = 0; etape < 40; ++etape) {
      // Seven equally likely values: two create, one adds a sub-service, one changes the teachers,
      // one adds an assessment, and 5 and 6 both reach the deletion.
      const int operation = std::uniform_int_distribution<int>(0, 6)(hasard);
      // Declared outside the try block and filled before each call, so the failure message can
      // still name an operation that threw.
      std::string decrite;
      try {
        switch (operation) {
          case 0:
          case 1: {
            const bool deGroupe = operation == 1;
            // The two draws in this argument list may run in either order, which is another reason
            // why a seed need not give the same models with every compiler.
            TypeService modele =
                FEcole.Modele(GS_Matiere, un(matieres), un(professeurs), deGroupe ? 0 : un(classes),
                              deGroupe ? FEcole.FG4 : 0);
            modele.EstEnCoEnseignement = hasard() % 2 == 0;
            std::vector<uint32_t> coEnseignants;
            // The draws are independent, so the same teacher can come up twice or be the
            // responsible one. Such lists are part of what is tested.
            if (modele.EstEnCoEnseignement) coEnseignants = {un(professeurs), un(professeurs)};
            decrite = "creation";
            FEcole.Creer(modele, coEnseignants);
            break;
          }
          case 2: {
            const uint32_t service = unService();
            // Leaves the switch, not the loop, so a step that finds no service to work on is still
            // followed by the check.
            if (service == 0) break;
            decrite = "sub-service of " + std::to_string(service);
            uint32_t cree = 0;
            FEcole.FService->CreerSousService(service, un(sousMatieres), 256, true, false,
                                              un(professeurs), cree);
            break;
          }
          case 3: {
            const uint32_t service = unService();
            if (service == 0) break;
            decrite = "team of " + std::to_string(service);
            FEcole.FService->ModifierLesProfesseurs(service, un(professeurs), {un(professeurs)});
            break;
          }
          case 4: {
            const uint32_t service = unService();
            if (service == 0) break;
            decrite = "assessment of " + std::to_string(service);
            FEcole.Devoir(service, EncoderDate(2025, 10, 1), FEcole.T1());
            break;
          }
          default: {
            const uint32_t service = unService();
            if (service == 0) break;
            decrite = "deletion of " + std::to_string(service);
            FEcole.FService->Supprimer(service, false);
            break;
          }
        }
      } catch (const std::exception&) {
        // A refused operation is rolled back; the invariants must hold all the same.
      }
      const std::string defaut = Defaut();
      // A fatal check: the test stops at the first fault, while the message still describes the
      // step that caused it.
      ASSERT_TRUE(defaut.empty()) << "after " << decrite << ": " << defaut;
    }
  }
}

}  // namespace
}  // namespace calvane
