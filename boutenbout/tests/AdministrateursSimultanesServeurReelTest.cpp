// A real web server administered at once by two administration programs (the program itself,
// run as a person runs it, and a window of it in this process) and by its console: each sees
// what another changed, and none of them drops another's connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "admin/pages/FrameParametresSecuriteAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class AdministrateursSimultanesServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  // The administration program's own pipes to the server are open.
  bool ProgrammeRelie() const {
    std::error_code erreur;
    for (const fs::directory_entry& entree : fs::directory_iterator(FDossierExecution, erreur))
      if (entree.is_socket() && entree.path().filename().string().rfind("QuelmSorbalint_", 0) == 0)
        return true;
    return false;
  }
  // The inactivity delay as the console's service reads it.
  std::string DelaiConsole() {
    std::smatch lu;
    const std::string reponse = AppelSoap("GestionSecurite", "GetInfosSecurite");
    return std::regex_search(reponse, lu, std::regex("<DureeExpirationSession[^>]*>([0-9]+)<"))
               ? std::string(lu[1])
               : reponse;
  }
  int32_t DelaiFenetre() {
    FGestion->SecuriteHttp().Actualiser();
    return FGestion->SecuriteHttp().Parametres().DureeExpirationSession;
  }
};

TEST_F(AdministrateursSimultanesServeurReel, EachSeesWhatAnotherChangedAndNoneDropsAnother) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::pair<std::string, std::string>> environnement = FEnvironnement;
  environnement.emplace_back("QT_QPA_PLATFORM", "offscreen");
  environnement.emplace_back("CALVANE_MESSAGES_SANS_FENETRE", "1");
  TProgrammeLance programme({CALVANE_PROGRAMME_ADMIN}, environnement);
  ASSERT_TRUE(Pomper([this] { return ProgrammeRelie(); })) << programme.Sortie();
  OuvrirFenetre();
  ASSERT_FALSE(HasFatalFailure());

  // Changed in the window: the server and the console see it.
  auto* page = OuvrirPage<TFrameParametresSecuriteAS>("PARAMETRESSECURITE");
  ASSERT_NE(page, nullptr);
  page->cbbCBDelaiInactivite().setCurrentIndex(7);
  EXPECT_EQ(DelaiFenetre(), 120);
  EXPECT_EQ(DelaiConsole(), "120");
  // Changed by the console: the window's page shows it once read again.
  ASSERT_EQ(AppelSoap("GestionSecurite", "SetDureeExpirationSession",
                      "<ADureeExpirationSession>45</ADureeExpirationSession>")
                .find("Fault>"),
            std::string::npos);
  EXPECT_EQ(DelaiFenetre(), 45);
  page = OuvrirPage<TFrameParametresSecuriteAS>("PARAMETRESSECURITE");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->cbbCBDelaiInactivite().currentText().toStdString().substr(0, 3), "45 ");
  EXPECT_EQ(MessagesRecus(), "");

  // The other program is still connected, and ends as when its window is closed.
  EXPECT_TRUE(ProgrammeRelie());
  programme.Terminer();
  const std::optional<int> code = programme.AttendreFin(KDelai);
  ASSERT_TRUE(code) << programme.Sortie();
  EXPECT_EQ(*code, 0) << programme.Sortie();
  EXPECT_EQ(DelaiFenetre(), 45);
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
