/*
 * Checks the numbered table of screen cursors and the procedure that installs them. A fake screen
 * stands for the real one: it hands out the images it was given, logs the number of each install
 * in order, and keeps the resulting table for comparison.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shared/ecran/CurseursEcran.h"

namespace calvane {
namespace {

// A screen whose resources hold only some of the images.
class TEcranEssai : public TEcranCurseurs {
 public:
  explicit TEcranEssai(std::vector<std::string> AImages) : FImages(std::move(AImages)) {}
  void* ChargerCurseur(std::string_view ANomRessource) override {
    // The handle returned points into FImages, so that list must not change between loading and
    // installing.
    for (std::string& image : FImages)
      if (image == ANomRessource) return &image;
    return nullptr;
  }
  void InstallerCurseur(int32_t ANumero, void* ACurseur) override {
    FOrdre.push_back(ANumero);
    // A null cursor clears the number, so an image absent from the resources leaves no entry
    // behind.
    if (ACurseur)
      FTable[ANumero] = *static_cast<std::string*>(ACurseur);
    else
      FTable.erase(ANumero);
  }
  std::vector<std::string> FImages;
  std::vector<int32_t> FOrdre;
  std::map<int32_t, std::string> FTable;
};

TEST(CurseursEcran, NumbersAreOneToThirtySevenWithoutGap) {
  for (size_t i = 0; i < KCurseursEcran.size(); ++i)
    EXPECT_EQ(KCurseursEcran[i].first, static_cast<int32_t>(i + 1));
  // Indexes start at 0 and numbers at 1, so index 19 holds cursor 20.
  EXPECT_EQ(KCurseursEcran[19].second, "CurseurPinceauBleuClair");
  EXPECT_EQ(KCurseursEcran[11].second, "CurseurAbsence");
}

TEST(CurseursEcran, InstallsWhatTheResourcesHoldAndRemovesTheRest) {
  TEcranEssai ecran({"CurseurAbsence", "CurseurCtrl+Clic"});
  // The resources have no image for number 5, so this earlier cursor must be gone afterwards.
  ecran.FTable[5] = "ancien";
  EnregistrerCurseursEcran(ecran);
  EXPECT_EQ(ecran.FTable,
            (std::map<int32_t, std::string>{{12, "CurseurAbsence"}, {33, "CurseurCtrl+Clic"}}));
  ASSERT_EQ(ecran.FOrdre.size(), 37u);
  // Installing does not follow the numbers: 2 comes before 1, and 20 between 17 and 18.
  EXPECT_EQ(std::vector<int32_t>(ecran.FOrdre.begin(), ecran.FOrdre.begin() + 3),
            (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(std::vector<int32_t>(ecran.FOrdre.begin() + 16, ecran.FOrdre.begin() + 21),
            (std::vector<int32_t>{17, 20, 18, 19, 21}));
}

TEST(CurseursEcran, TheProcedureBeforeRunsFirst) {
  TEcranEssai ecran({});
  std::vector<std::string> trace;
  auto procedure = ChainerEnregistrementCurseurs(
      [&] { trace.push_back("avant " + std::to_string(ecran.FOrdre.size())); }, ecran);
  // Nothing is installed until the chained procedure is called, and the earlier procedure still
  // sees 0 installs.
  procedure();
  EXPECT_EQ(trace, std::vector<std::string>{"avant 0"});
  EXPECT_EQ(ecran.FOrdre.size(), 37u);
  // A null earlier procedure is skipped; this second run adds 37 installs to the first 37.
  ChainerEnregistrementCurseurs(nullptr, ecran)();
  EXPECT_EQ(ecran.FOrdre.size(), 74u);
}

}  // namespace
}  // namespace calvane
