/*
 * Checks file dialogs by driving the real modal windows, together with the strings built for their
 * filters and archive names. A save call creates the wanted folder if it is missing, falls back to
 * the program's data folder if it cannot, blocks in the dialog, then rewrites its in-out path and
 * name arguments; a gesture armed beforehand accepts or cancels from inside that blocking call.
 * The fixtures give a test its own temporary folder, and the derived one adds environment
 * variables and a registered program description from which the fallback path is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/InformationApplication.h"
#include "ui/fichiers/DialoguesFichiersEtendus.h"
#include "ui/fichiers/QSDialogueSystemeFichiers.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Runs the gesture on the modal file dialog once it is on screen.
void QuandDialogueFichierAffiche(std::function<void(QFileDialog&)> AGeste) {
  // Must be called before the blocking dialog call, whose event loop makes the timer fire. The
  // timer has no parent and frees itself once it has found the dialog.
  auto* minuterie = new QTimer;
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, AGeste] {
    auto* fenetre = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!fenetre || !fenetre->isVisible()) return;
    // Stopped first so that the gesture runs once, even if it enters an event loop.
    minuterie->stop();
    // Deferred deletion, because the lambda being run belongs to this timer's connection and
    // AGeste is still needed after this call.
    minuterie->deleteLater();
    AGeste(*fenetre);
  });
  minuterie->start(0);
}

class DialoguesFichiers : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // A random suffix keeps two runs at the same time out of one another's folder.
    FDossier = fs::temp_directory_path() /
               ("dialogues_fichiers_" + std::to_string(std::random_device{}()));
    fs::create_directories(FDossier);
  }
  void TearDown() override {
    // With an error code, remove_all reports a failure here instead of throwing out of TearDown.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }

  fs::path FDossier;
};

TEST(ChaineFiltre, EachKindGivesItsTitleAndPatternJoinedByBars) {
  // An extension becomes a pattern by a star in front: ".pdf" gives "*.pdf", written once in
  // brackets after the title and once after the bar.
  EXPECT_EQ(
      TQSDialogueFichiers::ConstruireChaineFiltre({{"Documents PDF", ".pdf"}, {"Textes", ".txt"}}),
      "Documents PDF (*.pdf)|*.pdf|Textes (*.txt)|*.txt");
  EXPECT_EQ(TQSDialogueFichiers::ConstruireChaineFiltre({}), "");
  // The Qt form drops the bars: a title that already shows its pattern is kept, "Textes" gets "
  // (*.txt)", and ";;" separates the kinds.
  EXPECT_EQ(FiltreQt("Documents PDF (*.pdf)|*.pdf|Textes|*.txt"),
            "Documents PDF (*.pdf);;Textes (*.txt)");
}

TEST(NomZip, TheBasesExtensionGoesBetweenBracketsBeforeZip) {
  EXPECT_EQ(NomZipPourBase("/data/base.mdb"), "/data/base(mdb).zip");
  // Both results fit taking four characters off the end: "x.accdb" leaves "x.a", and the whole
  // extension then goes in the brackets.
  EXPECT_EQ(NomZipPourBase("x.accdb"), "x.a(accdb).zip");
}

TEST_F(DialoguesFichiers, DeletingAMissingFileAnswersFalseAnExistingOneGoes) {
  const fs::path fichier = FDossier / "a.pdf";
  EXPECT_FALSE(TQSDialogueFichiers::SupprimerFichierExistant(fichier.string()));
  std::ofstream(fichier) << "x";
  EXPECT_TRUE(TQSDialogueFichiers::SupprimerFichierExistant(fichier.string()));
  EXPECT_FALSE(fs::exists(fichier));
}

TEST_F(DialoguesFichiers, TheSaveAsOffersASafeNameAndGivesThePathWithoutItsExtension) {
  std::string repertoire = FDossier.string();
  std::string nom = "Bilan 3: final";
  QuandDialogueFichierAffiche([this](QFileDialog& ADialogue) {
    EXPECT_EQ(ADialogue.windowTitle(), "Enregistrer les fichiers *pdf sous :");
    EXPECT_EQ(ADialogue.nameFilters(), QStringList{"Fichiers PDF (*pdf)"});
    ADialogue.selectFile(QString::fromStdString((FDossier / "Bilan_3_final.pdf").string()));
    // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog&>(ADialogue).accept();
  });
  EXPECT_TRUE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  // nom went in as a bare title and comes out as a full path with ".pdf" taken off.
  EXPECT_EQ(nom, (FDossier / "Bilan_3_final").string());
  EXPECT_EQ(repertoire, FDossier.string());
}

TEST_F(DialoguesFichiers, AFolderMadeForTheSaveGoesOnCancelOneThatExistedStays) {
  const fs::path nouveau = FDossier / "sorties" / "pdf";
  std::string repertoire = nouveau.string();
  std::string nom = "bilan";
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) {
    // The folder exists already while the dialog is open, both missing levels included.
    EXPECT_TRUE(fs::is_directory(nouveau));
    ADialogue.reject();
  });
  EXPECT_FALSE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  EXPECT_FALSE(fs::exists(nouveau));
  EXPECT_EQ(repertoire, "");

  // Given again, since the cancelled call emptied it.
  repertoire = FDossier.string();
  QuandDialogueFichierAffiche([](QFileDialog& ADialogue) { ADialogue.reject(); });
  EXPECT_FALSE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  EXPECT_TRUE(fs::is_directory(FDossier));
}

// The program as the data folders see it.
class TInformationApplicationDossiers : public TObjetInterfacable,
                                        public virtual IInformationApplication {
  CALVANE_INTERFACES(TObjetInterfacable, IInformationApplication)

 public:
  std::string MotProduit() override { return "CALVANE"; }
  std::string NomComplet() override { return "CALVANE.ruz"; }
  // The first two numbers and the year give the folder "VERSION 3-14 (2027)"; the third number is
  // not part of it.
  TypeVersion Version() override { return TypeVersion{3, 14, 0}; }
  std::string LibelleAnnee() override { return "2027"; }
  uint8_t Genre() override { return 0; }
  std::string CodeGenre() override { return "ServeurHttp"; }
  std::string Titre() override { return "CALVANE.ruz"; }
  TypeProduitQuelmSorbalint ProduitQuelm() override { return {}; }
  std::string TexteEdition() override { return {}; }
};

// A folder that cannot be made: the data folder of the program for that kind of file.
class DossierDeRepli : public DialoguesFichiers {
 protected:
  void SetUp() override {
    DialoguesFichiers::SetUp();
    // A plain file, under which no folder can be created whatever the user's rights.
    std::ofstream(FDossier / "fichier") << "x";
    ::setenv("CALVANE_DOSSIER_CONFIG", (FDossier / "config").c_str(), 1);
    ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "donnees").c_str(), 1);
    TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(
        Creer<TInformationApplicationDossiers>());
  }
  // Undoes SetUp in the process-wide dictionary and environment, so that later tests do not
  // resolve their fallback to this removed folder.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    ::unsetenv("CALVANE_DOSSIER_CONFIG");
    ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    DialoguesFichiers::TearDown();
  }
  // Under a plain file: no folder can be made there.
  std::string Impossible() const { return (FDossier / "fichier" / "sorties").string(); }
  // Product word, kind code, version and year come from TInformationApplicationDossiers; the last
  // level is the "pdf" the tests pass to the save calls.
  fs::path Repli() const {
    return FDossier / "donnees" / "QuelmSorbalint" / "CALVANE" / "ServeurHttp" /
           "VERSION 3-14 (2027)" / "pdf";
  }
};

TEST_F(DossierDeRepli, AnEmptyDataFolderIsMadeAnewAndGoesAgainOnCancel) {
  std::string repertoire = Impossible();
  std::string nom = "bilan";
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) {
    EXPECT_EQ(fs::path(ADialogue.directory().absolutePath().toStdString()), Repli());
    EXPECT_TRUE(fs::is_directory(Repli()));
    ADialogue.reject();
  });
  EXPECT_FALSE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  EXPECT_FALSE(fs::exists(Repli()));
  EXPECT_EQ(repertoire, "");
}

TEST_F(DossierDeRepli, TheFileIsSavedInTheDataFolder) {
  std::string repertoire = Impossible();
  std::string nom = "bilan";
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) {
    ADialogue.selectFile(QString::fromStdString((Repli() / "bilan.pdf").string()));
    static_cast<QDialog&>(ADialogue).accept();
  });
  EXPECT_TRUE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  EXPECT_EQ(fs::path(repertoire), Repli());
  EXPECT_EQ(fs::path(nom), Repli() / "bilan");
  EXPECT_TRUE(fs::is_directory(Repli()));
}

TEST_F(DossierDeRepli, ADataFolderThatHoldsFilesStaysAfterACancel) {
  fs::create_directories(Repli());
  std::ofstream(Repli() / "ancien.pdf") << "x";
  std::string repertoire = Impossible();
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) {
    EXPECT_EQ(fs::path(ADialogue.directory().absolutePath().toStdString()), Repli());
    ADialogue.reject();
  });
  EXPECT_FALSE(TQSDialogueFichiers::EnregistrerLesFichiersDans(repertoire, "pdf", false));
  // A cancel removes an empty folder made for the save, but this one was there before the call and
  // holds a file.
  EXPECT_TRUE(fs::exists(Repli() / "ancien.pdf"));
}

TEST_F(DossierDeRepli, WithoutTheProgramsInformationThePathIsEmptied) {
  // Without the description there is no path for the fallback, so no folder is made and the
  // argument is emptied.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::string repertoire = Impossible();
  std::string nom = "bilan";
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) { ADialogue.reject(); });
  EXPECT_FALSE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  EXPECT_EQ(repertoire, "");
  EXPECT_FALSE(fs::exists(FDossier / "donnees"));
}

TEST_F(DialoguesFichiers, AFolderMadeForTheSaveGoesWhenTheFileIsSavedElsewhere) {
  const fs::path nouveau = FDossier / "neuf";
  const fs::path ailleurs = FDossier / "ailleurs";
  fs::create_directories(ailleurs);
  std::string repertoire = nouveau.string();
  std::string nom = "bilan";
  QuandDialogueFichierAffiche([&](QFileDialog& ADialogue) {
    ADialogue.setDirectory(QString::fromStdString(ailleurs.string()));
    ADialogue.selectFile(QString::fromStdString((ailleurs / "bilan.pdf").string()));
    static_cast<QDialog&>(ADialogue).accept();
  });
  EXPECT_TRUE(TQSDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, "pdf", "pdf"));
  // Accepting elsewhere has the same effect on the new folder as a cancel: it was made for this
  // save, stayed unused and goes.
  EXPECT_FALSE(fs::exists(nouveau));
  EXPECT_EQ(repertoire, ailleurs.string());
}

TEST_F(DialoguesFichiers, TheCheckBoxDialogShowsAtMostTenBoxes) {
  TParametreZipSaveDialog dialogue;
  EXPECT_EQ(dialogue.NombreDeParametre(), 4u);
  EXPECT_EQ(dialogue.Parametre(0).text(), "Avec les photos");
  // Twelve are asked and ten kept, the capacity of the dialog.
  dialogue.SetNombreDeParametre(12);
  EXPECT_EQ(dialogue.NombreDeParametre(), 10u);
  dialogue.SetNombreDeParametre(0);
  // The window has to be shown, as isVisible is false for the children of a hidden one.
  dialogue.show();
  EXPECT_TRUE(dialogue.GroupBoxParametre().isVisible());
  EXPECT_EQ(dialogue.ConteneurMilieu().height(), 30);
  // The boxes exist whatever the count, so the indices up to the maximum can be read even at 0.
  for (size_t indice = 0; indice < TCustomCheckBoxSaveDialog::KNombreMaxParametres; ++indice)
    EXPECT_FALSE(dialogue.Parametre(indice).isVisible());
  dialogue.SetNombreDeParametre(4);
  dialogue.hide();
  dialogue.show();
  dialogue.BaseChoisie((FDossier / "base.mdb").string());
  EXPECT_EQ(dialogue.ChampBase().text().toStdString(), " " + (FDossier / "base.mdb").string());
  EXPECT_EQ(dialogue.GroupBoxParametre().title(), "Options de compactage");
  essai::GarderCapture(&dialogue, "DialogueSauvegardeZip");
}

TEST_F(DialoguesFichiers, TheCheckedBoxesComeBackOnAcceptance) {
  std::string nom = (FDossier / "archive.zip").string();
  // Goes in as the ticks to show and comes back as the ticks at acceptance: {true, false} becomes
  // {false, true}.
  std::vector<bool> coches{true, false};
  QuandDialogueFichierAffiche([](QFileDialog& ADialogue) {
    auto& zip = dynamic_cast<TParametreZipSaveDialog&>(ADialogue);
    EXPECT_TRUE(zip.Parametre(0).isChecked());
    EXPECT_EQ(zip.Parametre(1).text(), "Avec les lettres");
    zip.Parametre(0).setChecked(false);
    zip.Parametre(1).setChecked(true);
    static_cast<QDialog&>(zip).accept();
  });
  EXPECT_TRUE(TQSDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      nom, "Archives|*.zip", "zip", "Options", {"Avec les photos", "Avec les lettres"}, coches,
      FDossier.string(), "Compacter", nullptr));
  EXPECT_EQ(coches, (std::vector<bool>{false, true}));
  // This call keeps the extension in the name, unlike EnregistrerLeFichierSous.
  EXPECT_EQ(nom, (FDossier / "archive.zip").string());
}

TEST_F(DialoguesFichiers, AFileSelectedInTheFolderChooserDisablesItsAction) {
  fs::create_directories(FDossier / "sous");
  std::ofstream(FDossier / "fichier.txt") << "x";
  TChoixRepertoireDialog dialogue;
  dialogue.ChangementRepertoire(FDossier.string());
  EXPECT_TRUE(dialogue.ButtonAction().isEnabled());
  // The name is taken relative to the folder given just before; a file disables the action, while
  // a folder or no selection leaves it enabled.
  dialogue.ChangementSelection("fichier.txt");
  EXPECT_FALSE(dialogue.ButtonAction().isEnabled());
  dialogue.ChangementSelection("sous");
  EXPECT_TRUE(dialogue.ButtonAction().isEnabled());
  dialogue.ActualiseCurrentDir = false;
  dialogue.show();
  essai::GarderCapture(&dialogue, "DialogueChoixRepertoire");
  dialogue.ChangementRepertoire(FDossier.string());
  dialogue.ChangementSelection("sous");
  dialogue.ButtonActionClick();
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
  EXPECT_EQ(dialogue.FullPath, (FDossier / "sous").string());
}

TEST_F(DialoguesFichiers, TheChosenFolderEndsWithADelimiter) {
  fs::create_directories(FDossier / "choisi");
  std::string chemin = (FDossier / "choisi").string();
  QuandDialogueFichierAffiche([](QFileDialog& ADialogue) {
    // Nothing is selected, so the folder the dialog opened on is the one chosen.
    dynamic_cast<TChoixRepertoireDialog&>(ADialogue).ButtonActionClick();
  });
  EXPECT_TRUE(TQSDialogueFichiers::ChoisirRepertoire(chemin, "Choisir", "Valider", nullptr, false));
  EXPECT_EQ(chemin, (FDossier / "choisi").string() + "/");
}

}  // namespace
}  // namespace calvane
