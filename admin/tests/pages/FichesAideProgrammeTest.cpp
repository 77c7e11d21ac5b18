#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/pages/FicheConfigClientCasAS.h"
#include "ui/aide/ImplMonsieurFiche.h"
#include "ui/aide/LectureFicheAide.h"

namespace calvane {
namespace {

struct TCasFicheAide {
  const char* Nom;
  const char* Titre;
  std::vector<const char*> Extraits;
};

// Each help sheet the program names is one of its own, beside the program as in its resources:
// its title for the hint of the button that opens it, its text for the help assistant.
TEST(FichesAideProgramme, TheProgramShipsEverySheetItNames) {
  const TCasFicheAide cas[] = {
      {"MFichePortPris", "Port d\xC3\xA9j\xC3\xA0 utilis\xC3\xA9", {"65535"}},
      {TFicheConfigClientCasAS::KFicheAide,
       "Identification des utilisateurs CAS",
       {"(Subject)", "Première connexion"}},
  };
  for (const TCasFicheAide& un : cas)
    for (const std::string dossier :
         {std::string(CALVANE_RESSOURCES_ADMIN),
          std::filesystem::path(CALVANE_PROGRAMME_ADMIN).parent_path().string()}) {
      SCOPED_TRACE(std::string(un.Nom) + " in " + dossier);
      const TRef<TMonsieurFiche> fiches = Creer<TMonsieurFiche>(TModuleRessources(dossier));
      std::string titre;
      fiches->GetTitreFiche(un.Nom, titre);
      EXPECT_EQ(titre, un.Titre);
      std::string texte;
      ASSERT_TRUE(TModuleRessources(dossier).Lire(un.Nom, ".dfm", texte));
      const TDefinitionFiche fiche = LireDefinitionFiche(texte);
      EXPECT_EQ(fiche.Titre, titre);
      for (const char* extrait : un.Extraits)
        EXPECT_NE(fiche.TexteRiche.find(extrait), std::string::npos) << extrait;
      EXPECT_EQ(fiche.TypeCourant, TQSTypeEditeur::QSAide);
    }
}

}  // namespace
}  // namespace calvane
