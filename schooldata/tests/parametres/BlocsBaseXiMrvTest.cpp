/*
 * Checks the two lists of parameter block names, one for creation and one for resetting to
 * defaults, and the record name given to each block. A small base whose only content is its blocks
 * shows that creation really follows the first list, and that a reset lets later blocks build on
 * the values of earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/tests/base/BaseEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"

namespace calvane {
namespace {

class TBaseBlocs : public TBaseXi {
 public:
  TBaseBlocs() : TBaseXi(0) {}
  TBlocsParametresMrv FBlocs;

 protected:
  // FBlocs is constructed after the TBaseXi part, so this must run once the object is whole; a
  // call from the base constructor would not reach this override.
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override {}
};

size_t Position(std::span<const std::string_view> AListe, std::string_view ANom) {
  // A name that is not found yields AListe.size(), past any real position, so an absent name on
  // the left of EXPECT_LT makes the check fail.
  return static_cast<size_t>(std::find(AListe.begin(), AListe.end(), ANom) - AListe.begin());
}

TEST(BlocsBaseXiMrv, BothOrdersNameEachBlockOnceAndDependentBlocksComeLater) {
  const std::set<std::string_view> creation(kBlocsBaseXiMrv.begin(), kBlocsBaseXiMrv.end());
  const std::set<std::string_view> defauts(kReinitialisationBlocsBaseXiMrv.begin(),
                                           kReinitialisationBlocsBaseXiMrv.end());
  EXPECT_EQ(creation.size(), 27u);
  // Sets ignore order, so this compares the names alone; the positions are checked separately
  // below.
  EXPECT_EQ(creation, defauts);
  EXPECT_LT(Position(kBlocsBaseXiMrv, "TParametresGrille"),
            Position(kBlocsBaseXiMrv, "TParametresAnnee"));
  EXPECT_LT(Position(kBlocsBaseXiMrv, "TParametresGrille"),
            Position(kBlocsBaseXiMrv, "TParametresCalculateur"));
  EXPECT_LT(Position(kBlocsBaseXiMrv, "TParametresAnnee"),
            Position(kBlocsBaseXiMrv, "TParametresConfiguration"));
  EXPECT_EQ(kReinitialisationBlocsBaseXiMrv[0], "TParametresAbsenceEleve");
  EXPECT_EQ(kReinitialisationBlocsBaseXiMrv[1], "TParametresGrille");
  EXPECT_EQ(kReinitialisationBlocsBaseXiMrv[2], "TParametresAnnee");
}

TEST(BlocsBaseXiMrv, TheBaseCreatesItsBlocksInOrderAndResetsThem) {
  std::unique_ptr<TBaseBlocs> base = CreerBaseXi<TBaseBlocs>();
  // Stops the test on a size mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(base->Parametres().size(), kBlocsBaseXiMrv.size());
  for (size_t i = 0; i < kBlocsBaseXiMrv.size(); ++i)
    EXPECT_EQ(base->Parametres()[i]->Classe().Nom, kBlocsBaseXiMrv[i]);
  EXPECT_EQ(base->FBlocs.Annee->Publisher(), &base->Publisher());

  TBlocsParametresMrv::Reinitialiser(*base);
  // The year took its defaults after the grid: its weeks start on the grid's Monday.
  EXPECT_EQ(JourDeSemaine(base->FBlocs.Annee->GetDateDebutPremiereSemaine()), 2);
  EXPECT_EQ(base->FBlocs.Grille->GetPlacesParJour(), 20u);
  EXPECT_EQ(base->FBlocs.Calculateur->GetChoixOptim(ttoProfs, 2), tcoTrous);
  EXPECT_EQ(base->FBlocs.Dep->GetSeuilDEP(), TParametresDEP::kSeuilDEPParDefaut);
}

TEST(BlocsBaseXiMrv, EveryBlockButTheGradeBookOriginHasItsOwnRecordName) {
  std::set<std::string_view> noms;
  for (std::string_view bloc : kBlocsBaseXiMrv) {
    const std::string_view nom = NomEnregistrementBloc(bloc);
    EXPECT_EQ(nom.empty(), bloc == "TParametresDalvarin") << bloc;
    if (!nom.empty()) {
      // insert reports false in second when the name is already there, which is how two blocks
      // sharing a record name would show up.
      EXPECT_TRUE(noms.insert(nom).second) << nom;
    }
  }
  EXPECT_EQ(NomEnregistrementBloc("TParametresTachesAuto"), "PTA");
  // The grading block is stored under the name that base files hold.
  EXPECT_EQ(NomEnregistrementBloc("TParametresNotation"), "CVL");
}

}  // namespace
}  // namespace calvane
