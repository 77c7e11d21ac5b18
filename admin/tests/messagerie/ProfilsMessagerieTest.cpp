#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "admin/messagerie/FicheGestionProfilsMessagerie.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

TypeProfilMessagerie Profil(const std::string& AIdentifiant, const std::string& ANom) {
  TypeProfilMessagerie profil;
  profil.Identifiant = AIdentifiant;
  profil.Nom = ANom;
  profil.Parametres = ParametresSmtpDepart();
  profil.Parametres.NomServeur = "smtp." + ANom + ".test";
  return profil;
}

// The server's profiles: what it was asked, the deletions of the identifiers listed refused.
class TServiceProfilsEssai : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)

 public:
  TArrayProfilMessagerie RecupererListe() override { return FProfils; }
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override {
    FAppels.push_back("ajouter " + AProfil.Nom);
  }
  void ModifierProfil(const std::string& AIdentifiant,
                      const TypeProfilMessagerie& AProfil) override {
    FAppels.push_back("modifier " + AIdentifiant + " " + AProfil.Nom + " " +
                      AProfil.Parametres.NomServeur);
  }
  void SupprimerProfil(const std::string& AIdentifiant) override {
    FAppels.push_back("supprimer " + AIdentifiant);
    for (const std::string& refus : FRefus)
      if (refus == AIdentifiant) throw Exception("Suppression refusée : " + AIdentifiant);
  }

  TArrayProfilMessagerie FProfils{Profil("1", "beta"), Profil("2", "alpha")};
  std::vector<std::string> FRefus;
  std::vector<std::string> FAppels;
};

class ProfilsMessagerie : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplicationAdmin();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  // The dialog over the stand-in service, the names typed from FSaisies, AGeste run before it
  // closes with AResultat.
  void Gerer(const std::function<void(TFicheGestionProfilsMessagerie&)>& AGeste, int AResultat,
             bool AEditionPermise = true) {
    GererProfilsMessagerie(AEditionPermise, FService.get(),
                           [&](TFicheGestionProfilsMessagerie& AFiche) {
                             AFiche.SetSaisie([this](QWidget&, std::string& ATexte, int32_t) {
                               if (FSaisies.empty()) return false;
                               ATexte = FSaisies.front();
                               FSaisies.pop_front();
                               return true;
                             });
                             AGeste(AFiche);
                             if (AResultat == 1) AFiche.BtnValiderClick();
                             return AResultat;
                           });
  }

  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TRef<TServiceProfilsEssai> FService = Creer<TServiceProfilsEssai>();
  std::deque<std::string> FSaisies;
};

TEST_F(ProfilsMessagerie, TheProfilesShowInNameOrderAndAProfileMadeAndGoneBeforeOkSendsNothing) {
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        EXPECT_EQ(AFiche.Affichage().Lire(0)->Profil.Nom, "alpha");
        EXPECT_EQ(AFiche.Affichage().Lire(1)->Profil.Nom, "beta");
        // The creation row is the second fixed row.
        FSaisies = {"gamma", "delta"};
        AFiche.EditerLigne(1);
        EXPECT_TRUE(AFiche.Frame().isVisibleTo(&AFiche));
        AFiche.EditerLigne(4);
        ASSERT_EQ(AFiche.Affichage().Lire(2)->Profil.Nom, "delta");
        AFiche.Selectionner(3);
        AFiche.ListeProfilsSurSuppression();
        EXPECT_FALSE(AFiche.Frame().isVisibleTo(&AFiche));
        essai::GarderCaptureAdmin(&AFiche, "FicheGestionProfilsMessagerie");
      },
      1);
  EXPECT_TRUE(FService->FAppels.empty());
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(ProfilsMessagerie, ARenameToItsOwnNameStillSendsTheChange) {
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        FSaisies = {"alpha"};
        AFiche.EditerLigne(2);
      },
      1);
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"modifier 2 alpha smtp.alpha.test"});
}

TEST_F(ProfilsMessagerie, ADuplicateNameIsRefusedAndCreatesNothing) {
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        FSaisies = {"beta", "beta"};
        AFiche.EditerLigne(1);
        AFiche.EditerLigne(2);
        EXPECT_EQ(AFiche.Affichage().Nombre(), 2u);
        EXPECT_EQ(AFiche.Affichage().Lire(0)->Profil.Nom, "alpha");
      },
      1);
  EXPECT_EQ(FMessages->FMessages,
            (std::vector<std::string>{TAffichageProfilMessagerie::KMessageDoublon,
                                      TAffichageProfilMessagerie::KMessageDoublon}));
  EXPECT_TRUE(FService->FAppels.empty());
}

TEST_F(ProfilsMessagerie, EditsInTheFrameStayWithTheProfileLeftAndAreSentOnOk) {
  Gerer(
      [](TFicheGestionProfilsMessagerie& AFiche) {
        AFiche.Selectionner(1);
        AFiche.Frame().EditSmtp().setText("smtp.autre.test");
        AFiche.Selectionner(2);
        EXPECT_EQ(AFiche.Frame().EditSmtp().text(), "smtp.beta.test");
      },
      1);
  EXPECT_EQ(FService->FAppels, std::vector<std::string>{"modifier 2 alpha smtp.autre.test"});
}

TEST_F(ProfilsMessagerie, AFailedFirstDeletionStopsTheDeletionsButNotTheOtherChanges) {
  FService->FProfils.push_back(Profil("3", "gamma"));
  FService->FRefus = {"2"};
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        AFiche.Selectionner(1);
        AFiche.ListeProfilsSurSuppression();  // alpha, 2
        AFiche.Selectionner(1);
        AFiche.ListeProfilsSurSuppression();  // beta, 1
        FSaisies = {"zeta"};
        AFiche.EditerLigne(1);
      },
      1);
  EXPECT_EQ(FService->FAppels, (std::vector<std::string>{"supprimer 2", "ajouter zeta"}));
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"1 échec(s)\r\nSuppression refusée : 2"});
}

TEST_F(ProfilsMessagerie, ACancelledDialogSendsNothingAndWithoutEditingThereIsNoCreationRow) {
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        EXPECT_EQ(AFiche.ListeProfils().ListeInterne()->FixedRows(), 1);
        EXPECT_FALSE(AFiche.PanelParametres().isEnabled());
        FSaisies = {"omega"};
        AFiche.EditerLigne(0);
        EXPECT_EQ(AFiche.Affichage().Nombre(), 2u);
      },
      1, false);
  EXPECT_TRUE(FService->FAppels.empty());
  Gerer(
      [this](TFicheGestionProfilsMessagerie& AFiche) {
        FSaisies = {"omega"};
        AFiche.EditerLigne(1);
      },
      2);
  EXPECT_TRUE(FService->FAppels.empty());
}

// One click on the creation row names one profile, or none when cancelled; a pass beyond the
// third is stopped by making the column read-only, lest the test spin for ever.
TEST_F(ProfilsMessagerie, AClickOnTheCreationRowOpensOneEntryValidatedOrCancelled) {
  TFicheGestionProfilsMessagerie fiche(nullptr, true);
  fiche.Charger({Profil("1", "beta")});
  fiche.show();
  TZavStringList* liste = fiche.ListeProfils().ListeInterne();
  int saisies = 0;
  fiche.SetSaisie([&](QWidget&, std::string& ATexte, int32_t) {
    if (++saisies >= 3) liste->GetColParNum(1)->SetEditable(false);
    if (FSaisies.empty()) return false;
    ATexte = FSaisies.front();
    FSaisies.pop_front();
    return true;
  });
  const QPoint creation = liste->RectCellule(0, liste->FixedRows() - 1).center();
  FSaisies = {"gamma"};
  QTest::mouseClick(liste, Qt::LeftButton, {}, creation);
  EXPECT_EQ(saisies, 1);
  EXPECT_EQ(fiche.Affichage().Nombre(), 2u);
  liste->GetColParNum(1)->SetEditable(true);
  saisies = 0;
  QTest::mouseClick(liste, Qt::LeftButton, {}, creation);
  EXPECT_EQ(saisies, 1);
  EXPECT_EQ(fiche.Affichage().Nombre(), 2u);
}

TEST_F(ProfilsMessagerie, ANameIsTypedOverTheCellOfItsRow) {
  TFicheGestionProfilsMessagerie fiche(nullptr, true);
  fiche.Charger({Profil("1", "beta"), Profil("2", "alpha")});
  fiche.show();
  TZavStringList* liste = fiche.ListeProfils().ListeInterne();
  // the row of "beta", as the list's edit puts it before the column's procedure runs
  liste->MoveCurrent(0, 3, true, false);
  QRect place;
  QTimer::singleShot(0, &fiche, [&] {
    auto* champ = liste->findChild<QLineEdit*>();
    ASSERT_NE(champ, nullptr);
    place = champ->geometry();
    champ->selectAll();
    QTest::keyClicks(champ, "gamma");
    QTest::keyClick(champ, Qt::Key_Return);
  });
  fiche.EditerLigne(3);
  EXPECT_EQ(place, liste->RectCellule(0, 3));
  EXPECT_EQ(fiche.Affichage().Lire(1)->Profil.Nom, "gamma");
}

}  // namespace
}  // namespace calvane
