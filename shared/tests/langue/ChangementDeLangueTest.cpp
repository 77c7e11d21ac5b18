#include <gtest/gtest.h>

#include <fstream>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/langue/ChangementDeLangue.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

constexpr uint32_t KFrancais = 0x040C;

class ChangementDeLangue : public ::testing::Test {
 protected:
  void Ecrire(const std::string& ANom, const std::string& ATexte) {
    std::ofstream(FDossier.Chemin() / ANom, std::ios::binary) << ATexte;
  }
  TChangementDeLangue Changement() {
    return TChangementDeLangue((FDossier.Chemin() / "Prog.lng").string(),
                               FDossier.Chemin().string());
  }
  std::string Chemin(const char* ANom) { return (FDossier.Chemin() / ANom).string(); }
  TDossierEssai FDossier;
};

TEST_F(ChangementDeLangue, TheFirstQualifyingLineWinsWhateverItsKey) {
  Ecrire("Prog.lng", "[Langues]\r\nDefaut=Anglais.dll\r\nfr-FR=Francais.dll\r\n");
  EXPECT_EQ(Changement().NomModulePourLaLocale(KFrancais, false), Chemin("Anglais.dll"));
}

TEST_F(ChangementDeLangue, AbsentModulesAreSkippedWhenPresenceIsChecked) {
  Ecrire("Prog.lng", "fr-FR=Francais.dll\r\nfr=Fr.dll\r\nDefaut=Anglais.dll");
  Ecrire("Fr.dll", "x");
  EXPECT_EQ(Changement().NomModulePourLaLocale(KFrancais, true), Chemin("Fr.dll"));
  EXPECT_EQ(Changement().NomModulePourLaLocale(KFrancais, false), Chemin("Francais.dll"));
  Ecrire("Prog.lng", "fr-FR=Francais.dll\r\n");
  try {
    Changement().NomModulePourLaLocale(KFrancais, true);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Fichier .lng incorrect");
  }
}

TEST_F(ChangementDeLangue, ModulesOutsideTheApplicationFolderAreNeverTaken) {
  Ecrire("Prog.lng",
         "CheminMiseAJour=http://exemple.invalid/modules/\r\nDefaut=../ailleurs/M.dll\r\n"
         "Defaut=/etc/M.dll\r\nDefaut=M.dll\r\n");
  EXPECT_EQ(Changement().NomModulePourLaLocale(0, false), Chemin("M.dll"));
  // Without the file nothing is downloaded: the line does not qualify.
  EXPECT_THROW(Changement().NomModulePourLaLocale(0, true), Exception);
}

TEST_F(ChangementDeLangue, WithoutLanguageFileNothingIsChosen) {
  auto changement = Changement();
  EXPECT_EQ(changement.NomModulePourLaLocale(KFrancais, true), "");
  EXPECT_FALSE(changement.MenuChangementDeLangueAutorise());
}

TEST_F(ChangementDeLangue, LanguageMenuIsAllowedOnlyAfterALineBreak) {
  Ecrire("Prog.lng", "MenuChangementDeLangue=Visible\r\n");
  EXPECT_FALSE(Changement().MenuChangementDeLangueAutorise());
  Ecrire("Prog.lng", "Defaut=M.dll\r\nMenuChangementDeLangue=Visible\r\n");
  EXPECT_TRUE(Changement().MenuChangementDeLangueAutorise());
}

struct TNotifiable : TObjetInterfacable, virtual INotifiableChangementDeLangue {
  CALVANE_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  explicit TNotifiable(bool AAccepte) : Accepte(AAccepte) {}
  bool PreparerChangementDeLangue(TypeModule AModule) override {
    Prepare = AModule;
    Chaines = std::string(TRessources::DonneesBrutes(AModule, "CHAINES").value_or(""));
    return Accepte;
  }
  void ValiderChangementDeLangue(TypeModule AModule) override { Valide = AModule; }
  bool Accepte;
  TypeModule Prepare = 0, Valide = 0;
  std::string Chaines;
};

TEST_F(ChangementDeLangue, AModuleIsAttachedOnlyWhenEveryListenerAccepts) {
  Ecrire("M.dll", "textes traduits");
  auto changement = Changement();
  const auto accepte = Creer<TNotifiable>(true);
  const auto refuse = Creer<TNotifiable>(false);
  changement.ListeNotifiables() = {accepte, refuse};
  EXPECT_FALSE(changement.ChargerModuleDeRessources(Chemin("M.dll"), nullptr));
  EXPECT_EQ(accepte->Chaines, "textes traduits");
  EXPECT_EQ(accepte->Valide, 0u);
  EXPECT_EQ(TRessources::ModuleDeRessources(TRessources::ModulePrincipal()),
            TRessources::ModulePrincipal());

  changement.ListeNotifiables() = {accepte};
  ASSERT_TRUE(changement.ChargerModuleDeRessources(Chemin("M.dll"), nullptr));
  EXPECT_EQ(accepte->Valide, accepte->Prepare);
  const TypeModule attache = TRessources::ModuleDeRessources(TRessources::ModulePrincipal());
  EXPECT_NE(attache, TRessources::ModulePrincipal());
  EXPECT_EQ(TRessources::DonneesBrutes(attache, "CHAINES").value_or(""), "textes traduits");
  TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), 0);
  TRessources::RetirerModule(attache);

  EXPECT_FALSE(changement.ChargerModuleDeRessources(Chemin("Absent.dll"), nullptr));
}

}  // namespace
}  // namespace calvane
