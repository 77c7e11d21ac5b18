/*
 * Exercises writing a base to disk: full writes, copies under another name, new bases, and the
 * users' parameter files that go with them. Each test gets a fresh folder and a base named in it
 * but not yet written, holding one class and one pupil. Results are checked on the files
 * themselves and, for copies and new bases, by opening them in a second base with its own empty
 * tables. Every base is built on tables it does not own, so it must be destroyed before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/stockage/EnregistrementStockage.h"
#include "foundation/stockage/RuzBaseEcriture.h"
#include "foundation/tests/stockage/BaseStockeeEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

class RuzBaseEcriture : public testing::Test {
 protected:
  // Runs once for the whole suite, ahead of the first SetUp.
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    // The unique part of the name keeps runs apart, so one that was cut short or runs at the same
    // time cannot disturb this one.
    FDossier = fs::temp_directory_path() / ("ruz_ecriture_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier / "Bases");
    FEleves->DeclarerReferencements();
    FBase->InstancierPourVersion({24, 1}, false);
    // Creer returns the number of the new article, which the pupil then uses as its reference. The
    // Ident is passed as 0 and assigned by the table; the copy test finds the pupil under Ident 1.
    const uint32_t classe = FClasses->Creer(TypeClasseStockee{0, "6e"});
    FEleves->Creer(TypeEleveStocke{0, "Zoé", classe});
    // Only names the file. Nothing is created yet, and a later test relies on the Bases folder
    // still being empty.
    FBase->SetNomBase((FDossier / "Bases" / "Ecole.xyz").string());
  }
  void TearDown() override {
    // The base goes first, so it no longer has a hand on the folder when that is removed. A test
    // that has already reset it makes this a no-op.
    FBase.reset();
    fs::remove_all(FDossier);
  }
  // Makes the missing parent folders too, so that a test can place a file anywhere under its own
  // folder.
  static void Toucher(const fs::path& AChemin) {
    fs::create_directories(AChemin.parent_path());
    std::ofstream(AChemin) << "x";
  }

  fs::path FDossier;
  std::unique_ptr<essai::TXiClasse> FClasses = CreerPossede<essai::TXiClasse>();
  std::unique_ptr<essai::TXiEleve> FEleves = CreerPossede<essai::TXiEleve>(*FClasses);
  // Declared last: it is built from the two tables above and, as members are destroyed in reverse,
  // goes before them.
  std::unique_ptr<essai::TRuzBaseEssai> FBase =
      CreerPossede<essai::TRuzBaseEssai>(*FClasses, *FEleves, TypeVersion{24, 1});
};

TEST_F(RuzBaseEcriture, UserParameterFilesLieInTheBasesUsersFolder) {
  const fs::path base = FDossier / "Bases" / "Ecole.xyz";
  const fs::path utilisateurs = FDossier / "Bases" / "Ecole" / "UTILISATEURS";
  Toucher(utilisateurs / "01_0000002A.util");
  // The name is made of hexadecimal fields of 2, 8 and 2 digits: 1, 42 and 0 give 01, 0000002A and
  // 00. Asking for it also renames the older file without the last field, as the next two checks
  // show.
  EXPECT_EQ(FichierParametresUtilisateur(base.string(), 1, 42, 0),
            (utilisateurs / "01_0000002A_00.util").string());
  EXPECT_TRUE(fs::exists(utilisateurs / "01_0000002A_00.util"));
  EXPECT_FALSE(fs::exists(utilisateurs / "01_0000002A.util"));
  // -1 is written as its unsigned 32-bit form, FFFFFFFF, and the last argument replaces the util
  // extension.
  EXPECT_EQ(FichierParametresUtilisateur(base.string(), 0xAB, -1, 0x0C, "imp"),
            (utilisateurs / "AB_FFFFFFFF_0C.imp").string());
}

TEST_F(RuzBaseEcriture, SavingUnderTheBasesOwnNameIsRefusedAndWritesNothing) {
  const std::string nom = (FDossier / "Bases" / "ECOLE.XYZ").string();
  EXPECT_EQ(EnregistrerSous(*FBase, (FDossier / "Bases" / "Ecole.xyz").string(), false),
            "Il est impossible de créer une copie de la base courante sous le nom de la base "
            "d'origine (" +
                (FDossier / "Bases" / "Ecole.xyz").string() + ")");
  // The name differs from the base's own only in case and is still refused.
  EXPECT_NE(EnregistrerSous(*FBase, nom, true), "");
  // Neither attempt may leave a file, not even a partial one.
  EXPECT_TRUE(fs::is_empty(FDossier / "Bases"));
}

TEST_F(RuzBaseEcriture, AFileThatCannotBeCreatedIsNamedAndWhatStandsThereIsKept) {
  // A folder stands where the copy should go: it cannot be opened as a file.
  const fs::path occupe = FDossier / "Occupe.xyz";
  Toucher(occupe / "garde");
  // The answer is a message, empty on success, so the failure is reported without an exception.
  EXPECT_EQ(EnregistrerSous(*FBase, occupe.string(), false),
            "Impossible de créer le fichier " + occupe.string());
  EXPECT_TRUE(fs::exists(occupe / "garde"));
}

TEST_F(RuzBaseEcriture, CopyUnderAnotherNameReadsBackInAnotherBase) {
  const fs::path copie = FDossier / "Copie.xyz";
  // A user file left over from an earlier base of the same name: the copy must not inherit it, so
  // saving has to remove it.
  Toucher(FDossier / "Copie" / "UTILISATEURS" / "01_00000001_00.util");
  EXPECT_EQ(EnregistrerSous(*FBase, copie.string(), true), "");
  EXPECT_FALSE(fs::exists(FDossier / "Copie" / "UTILISATEURS" / "01_00000001_00.util"));
  ASSERT_TRUE(fs::exists(copie));

  // Fresh tables, so the pupil found below can only come from the copied file.
  auto classes = CreerPossede<essai::TXiClasse>();
  auto eleves = CreerPossede<essai::TXiEleve>(*classes);
  eleves->DeclarerReferencements();
  auto autre = CreerPossede<essai::TRuzBaseEssai>(*classes, *eleves, TypeVersion{24, 1});
  TRef<IErreur> erreur;
  autre->Ouvrir(copie.string(), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  ASSERT_EQ(eleves->NombreArticles(), 1u);
  // The article is looked up by its Ident, because its number belongs to the tables in memory and
  // need not be the same in another base.
  EXPECT_EQ(eleves->Donnees(eleves->NumeroDIdent(1)).Nom, "Zoé");
  autre.reset();
}

// A session that may start.
class TSessionOuvrable : public TRuzSessionDeTravail {
  CALVANE_CLASSE(TSessionOuvrable, TRuzSessionDeTravail)

 public:
  using TRuzSessionDeTravail::TRuzSessionDeTravail;

 protected:
  // Lets Commencer go ahead without the conditions a real session would set.
  bool PeutCommencer() override { return true; }
};

// Counts its runs; refuses the write when asked.
class TControleurEssai : public TObjetInterfacable, public virtual IControleurPreEcriture {
  CALVANE_CLASSE(TControleurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleurPreEcriture)

 public:
  void Executer(TRuzBase&) override {
    // Counted before the refusal, so a refused run is counted as well.
    ++Executions;
    if (Refuser) throw EExceptionEcritureFichier(Creer<TErreur>("refusée"));
  }
  int32_t Executions = 0;
  bool Refuser = false;
};

TEST_F(RuzBaseEcriture, FullWriteCreatesTheFileAndRunsItsSteps) {
  auto controleur = Creer<TControleurEssai>();
  FBase->AjouterControleurPreEcriture(controleur);
  FBase->SetSession(Creer<TSessionOuvrable>(FBase->Invocateurs(), FBase.get()));
  std::string evenements;
  FBase->AbonnerEvenements([&](TRuzBase& ABase, TypeEvenementRuzBase AEvenement) {
    // Events are gathered as numbers in one text, which checks both their order and that no other
    // one came.
    evenements += std::to_string(static_cast<int>(AEvenement)) + ";";
    // By the time a subscriber hears of the write, the writing state must already be off.
    EXPECT_FALSE(ABase.Etat(TRuzBase::kEtatEcriture));
  });
  int32_t rappels = 0;
  FBase->SetApresEcritureCommandes([&] { ++rappels; });
  FBase->SetEcritureCommandes(true);
  // Forgets any call made while the options were being set, so that the count covers the write
  // alone.
  rappels = 0;
  FBase->GetSession()->Commencer();
  FBase->ActiverEtat(TRuzBase::kEtatAEcrire);

  TRef<IErreur> erreur;
  FBase->Ecrire(nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(controleur->Executions, 1);
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatAEcrire));
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatEcritureComplete));
  // A full write ends the session, which is why it is started again before the write into a
  // stream.
  EXPECT_FALSE(FBase->SessionDeTravailActive());
  EXPECT_EQ(rappels, 1);
  EXPECT_EQ(FBase->GetVersionSauvee(), (TypeVersion{24, 1}));
  EXPECT_EQ(evenements, std::to_string(int(TypeEvenementRuzBase::evt_ReussiteEcritureBase)) + ";");

  // Into a stream: the same image, and the session stays open in state 18.
  FBase->GetSession()->Commencer();
  FBase->ActiverEtat(TRuzBase::kEtatSessionMaintenue);
  TMemoryStream flux;
  FBase->EcrireDansFlux(flux, erreur);
  EXPECT_TRUE(FBase->SessionDeTravailActive());
  // Still 1: writing into a stream does not make this call.
  EXPECT_EQ(rappels, 1);
  // Opened as binary so that no line-end conversion spoils the byte-for-byte comparison.
  std::ifstream fichier(FDossier / "Bases" / "Ecole.xyz", std::ios::binary);
  const std::string ecrit((std::istreambuf_iterator<char>(fichier)), {});
  EXPECT_EQ(ecrit, std::string(flux.Octets()));

  // A refused write leaves the file as it was.
  controleur->Refuser = true;
  // The added class would make a new image longer, so the unchanged file size below shows that the
  // refused write did not replace the file.
  FClasses->Creer(TypeClasseStockee{0, "5e"});
  evenements.clear();
  // The failure comes back twice: the controller's exception passes through, and erreur receives a
  // general message.
  EXPECT_THROW(FBase->Ecrire(nullptr, erreur), EExceptionEcritureFichier);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur écriture base");
  EXPECT_EQ(evenements, std::to_string(int(TypeEvenementRuzBase::evt_EchecEcritureBase)) + ";");
  EXPECT_EQ(fs::file_size(FDossier / "Bases" / "Ecole.xyz"), ecrit.size());
  FBase.reset();  // its last event goes to this test's trace
}

TEST_F(RuzBaseEcriture, NewBaseIsCreatedInMemoryThenAsAFileThatReadsBack) {
  std::string etapes;
  // Builds the base in memory and runs the given action on it once.
  FBase->NouvelleBase(
      [&](TRuzBase& ABase) {
        etapes += "action;";
        EXPECT_EQ(&ABase, FBase.get());
      },
      true);
  EXPECT_EQ(etapes, "action;");
  EXPECT_TRUE(FBase->EstChargee());
  EXPECT_EQ(FBase->GetProduit(), 7);
  const std::string identifiant = FBase->GetIdentifiant();
  EXPECT_FALSE(identifiant.empty());
  FBase->NouvelleBase(nullptr, false);
  // Each new base draws its own identifier, even when the same object is used again and no action
  // is given.
  EXPECT_NE(FBase->GetIdentifiant(), identifiant);

  const fs::path fichier = FDossier / "Neuve" / "Neuve.xyz";
  TRef<IErreur> erreur;
  try {
    // The folder Neuve does not exist yet, so creating the base has to make it too.
    FBase->CreerBase(fichier.string(), erreur);
  } catch (EResultat& e) {
    // Gathers the main message and those of the nested results, because the exception alone would
    // not say which step failed.
    std::string texte = e.GetResultat() ? e.GetResultat()->GetMessage() : "";
    if (e.GetResultat())
      for (const auto& fille : e.GetResultat()->GetTousLesResultats())
        texte += " | " + fille->GetMessage();
    FAIL() << texte;
  }
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  ASSERT_TRUE(fs::exists(fichier));
  // The base now works on the new file and no longer on the name given in SetUp.
  EXPECT_EQ(FBase->GetNomBase(), fichier.string());
  EXPECT_EQ(FEleves->NombreArticles(), 1u);  // read back from the file
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatCreationFichier));

  auto classes = CreerPossede<essai::TXiClasse>();
  auto eleves = CreerPossede<essai::TXiEleve>(*classes);
  eleves->DeclarerReferencements();
  auto autre = CreerPossede<essai::TRuzBaseEssai>(*classes, *eleves, TypeVersion{24, 1});
  // Opened read-only while FBase still exists and has this file as its own.
  autre->Ouvrir(fichier.string(), erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
  EXPECT_EQ(eleves->NombreArticles(), 1u);
  autre.reset();
}

TEST_F(RuzBaseEcriture, DeletingTheFilesOfABaseTakesItsUsersFilesToo) {
  const fs::path base = FDossier / "Autre.xyz";
  Toucher(base);
  Toucher(FDossier / "Autre" / "UTILISATEURS" / "02_00000003_00.util");
  EXPECT_TRUE(SupprimerFichiersBase(base.string()));
  EXPECT_FALSE(fs::exists(base));
  // The user files are deleted but their folder stays.
  EXPECT_TRUE(fs::is_empty(FDossier / "Autre" / "UTILISATEURS"));
  // A base that does not exist counts as deleted, so the answer is true.
  EXPECT_TRUE(SupprimerFichiersBase((FDossier / "absente.xyz").string()));
}

}  // namespace
}  // namespace calvane
