// A real web server administered at once by two administration programs (the program itself,
// run as a person runs it, and a window of it in this process) and by its console: each sees
// what another changed, and none of them drops another's connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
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
  // The server's own pipe, once it listens: the one socket of the run folder before any
  // administration program starts.
  void RelevePipeServeur() {
    std::error_code erreur;
    for (const fs::directory_entry& entree : fs::directory_iterator(FDossierExecution, erreur))
      if (entree.is_socket() && entree.path().filename().string().rfind("QuelmSorbalint_", 0) == 0)
        FPipeServeur = entree.path();
  }
  // The administration programs connected to the server now, as the system counts them: the
  // connections that the server accepted on its pipe and still holds. A socket in the run folder
  // would not tell: the server's own pipe is there before any program runs, and a program's
  // listeners are there before it connects.
  size_t ProgrammesRelies() const {
    std::ifstream table("/proc/net/unix");
    std::string ligne;
    std::getline(table, ligne);
    size_t nombre = 0;
    while (std::getline(table, ligne)) {
      std::istringstream champs(ligne);
      std::string numero, references, protocole, options, type, etat, inode, chemin;
      champs >> numero >> references >> protocole >> options >> type >> etat >> inode >> chemin;
      if (etat == KConnecte && !FPipeServeur.empty() && chemin == FPipeServeur.string()) ++nombre;
    }
    return nombre;
  }
  // The state of a connected socket in the system's table.
  static constexpr const char* KConnecte = "03";
  fs::path FPipeServeur;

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
  RelevePipeServeur();
  ASSERT_FALSE(FPipeServeur.empty()) << FServeur->Sortie();
  ASSERT_EQ(ProgrammesRelies(), 0u);
  std::vector<std::pair<std::string, std::string>> environnement = FEnvironnement;
  environnement.emplace_back("QT_QPA_PLATFORM", "offscreen");
  environnement.emplace_back("CALVANE_MESSAGES_SANS_FENETRE", "1");
  TProgrammeLance programme({CALVANE_PROGRAMME_ADMIN}, environnement);
  // The program has connected before the window does: the termination signal then reaches a
  // program that runs, not one still starting.
  ASSERT_TRUE(Pomper([this] { return ProgrammesRelies() == 1; })) << programme.Sortie();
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
  EXPECT_EQ(ProgrammesRelies(), 2u);
  programme.Terminer();
  const std::optional<int> code = programme.AttendreFin(KDelai);
  ASSERT_TRUE(code) << programme.Sortie();
  EXPECT_EQ(*code, 0) << programme.Sortie();
  EXPECT_EQ(DelaiFenetre(), 45);
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
