// Linked class parts in one group on a server-made base: unless the product allows them, the
// group verifier takes the lower-numbered of two linked parts out of the group through the
// base's group-composition service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Groupe.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Puts three linked parts into one group with a course, runs the group verifier, and reads which
// parts the group still has. Each test sets the product option first, then builds the group, then
// verifies. Verifying also corrects, so a second run sees the mended base.
class LiensPartiesGroupeBase : public essai::TSuppressionRessourcesBase {
 protected:
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
  void PermettreLiens(bool APermis) {
    TypeOptionsRequetesMrv options = Base().OptionsRequetes();
    options.LiensPossiblesDansCoursEtGroupe = APermis;
    Base().AppliquerOptionsRequetes(options);
  }
  // A group of three parts of three partitions, each pair linked both ways, with one course.
  void GroupeDeTroisPartiesLiees() {
    // The parts are kept in creation order, and the first test relies on the last one having the
    // highest number.
    for (const char* nom : {"A", "B", "C"}) FParties3.push_back(Partie(nom, Partition(nom)));
    auto& liens = Table<TXiRelationPartiesDeClasse>();
    // Three parts give six ordered pairs. Pairs that already have a row are skipped, so no
    // direction is linked twice.
    for (uint32_t premiere : FParties3)
      for (uint32_t seconde : FParties3)
        if (premiere != seconde && !liens.LienDeParties(premiere, seconde))
          liens.Creer(TypeRelationPartiesDeClasse{++FIdent, premiere, seconde, true});
    // Creer returns the group's number through FGroupe, which the composition rows and the course
    // below need.
    FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("LV", false, false, FGroupe);
    for (uint32_t partie : FParties3)
      Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, FGroupe, partie, PartieDivision});
    FCours = Cours({{TypeGenreRessource::Groupe, FGroupe}});
  }
  std::vector<uint32_t> PartiesDuGroupe() {
    return Table<TXiRelationGroupeComposante>().PartiesDeGroupe(FGroupe);
  }
  std::string Verifier() {
    TRef<IErreur> mere;
    // The errors found are collected under mere, then turned into one text.
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurGroupe>(
        Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }

  std::vector<uint32_t> FParties3;
  uint32_t FGroupe = 0;
  uint32_t FCours = 0;
};

TEST_F(LiensPartiesGroupeBase, OfThreePairwiseLinkedPartsTheTwoLowestLeaveTheGroup) {
  PermettreLiens(false);
  GroupeDeTroisPartiesLiees();
  const std::string numero = std::to_string(FGroupe);
  const std::string nom = Table<TXiGroupe>().Donnees(FGroupe).NomZAV;

  const std::string rapport = Verifier();

  // The two lines must follow each other directly, the finding before its correction.
  EXPECT_THAT(rapport, HasSubstr("Présence de partie liées pour le groupe " + numero +
                                 " (nom=" + nom + ")\r\nCorrection parties liées pour le groupe " +
                                 numero + " (nom=" + nom + ")"));
  // The pairs A-B and A-C each cost the group A, and B-C costs it B, so only C stays.
  EXPECT_THAT(PartiesDuGroupe(), ElementsAre(FParties3[2]));
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(FCours));
  EXPECT_THAT(Verifier(), Not(HasSubstr("partie liées")));
}

TEST_F(LiensPartiesGroupeBase, WhenTheProductAllowsLinkedPartsTheGroupKeepsThem) {
  PermettreLiens(true);
  GroupeDeTroisPartiesLiees();

  EXPECT_THAT(Verifier(), Not(HasSubstr("partie liées")));
  // With the option on, the same links are neither reported nor corrected.
  EXPECT_EQ(PartiesDuGroupe().size(), 3u);
}

}  // namespace
}  // namespace calvane
