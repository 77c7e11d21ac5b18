#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/essai/EnfantContraint.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

// Records what a base tells its debug object and its progress display.
class TSuiviEssai : public TObjetInterfacable,
                    public virtual IDebugRuzBase,
                    public virtual IProgressionRuzBase {
  CALVANE_CLASSE(TSuiviEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDebugRuzBase, IProgressionRuzBase)

 public:
  void EnregistrerErreur(const TRef<IErreur>& AErreur) override {
    Trace += "debug:" + (AErreur ? AErreur->GetMessage() : std::string("aucune")) + ";";
  }
  std::string ExtraireDerniereErreur() override { return ""; }
  void SetTexte(const std::string& ATexte) override { Trace += "texte:" + ATexte + ";"; }
  void Initialiser(uint32_t AMaximum) override { Trace += "max:" + std::to_string(AMaximum) + ";"; }
  void Avancer(uint32_t APas) override { Trace += "+" + std::to_string(APas) + ";"; }
  void Terminer() override { Trace += "fin;"; }
  std::string Trace;
};

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t,
              const std::string& ADetail, const std::string& AInfos) override {
    Evenements.push_back(ACategorie + "|" + APriorite + "|" + ADetail + "|" + AInfos);
  }
  std::vector<std::string> Evenements;
};

std::string Nom(TypeEvenementRuzBase AEvenement) {
  switch (AEvenement) {
    case TypeEvenementRuzBase::evt_DebutEnregistrer:
      return "debut";
    case TypeEvenementRuzBase::evt_FinEnregistrer:
      return "fin";
    case TypeEvenementRuzBase::evt_ReussiteEcritureBase:
      return "ecrite";
    case TypeEvenementRuzBase::evt_EchecEcritureBase:
      return "echec";
    case TypeEvenementRuzBase::evt_FinLectureParametresUtilisateurs:
      return "parametres lus";
    default:
      return std::to_string(static_cast<int>(AEvenement));
  }
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(fichier)), {});
}

class RuzBaseEcriture : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("ruz_ecriture_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier / "Bases");
    FEleves->DeclarerReferencements();
    FBase->InstancierPourVersion({24, 1}, false);
    const uint32_t classe = FClasses->Creer(TypeClasseStockee{0, "6e"});
    FEleves->Creer(TypeEleveStocke{0, "Zoé", classe});
    FBase->SetNomBase((FDossier / "Bases" / "Ecole.xyz").string());
  }
  void TearDown() override {
    FBase.reset();
    fs::remove_all(FDossier);
  }
  static void Toucher(const fs::path& AChemin) {
    fs::create_directories(AChemin.parent_path());
    std::ofstream(AChemin) << "x";
  }

  fs::path FDossier;
  std::unique_ptr<essai::TXiClasseStockee> FClasses = CreerPossede<essai::TXiClasseStockee>();
  std::unique_ptr<essai::TXiEleveStocke> FEleves = CreerPossede<essai::TXiEleveStocke>(*FClasses);
  std::unique_ptr<essai::TRuzBaseEssai> FBase =
      CreerPossede<essai::TRuzBaseEssai>(*FClasses, *FEleves, TypeVersion{24, 1});
};

TEST_F(RuzBaseEcriture, UserParameterFilesLieInTheBasesUsersFolder) {
  const fs::path base = FDossier / "Bases" / "Ecole.xyz";
  const fs::path utilisateurs = FDossier / "Bases" / "Ecole" / "UTILISATEURS";
  Toucher(utilisateurs / "01_0000002A.util");
  EXPECT_EQ(FichierParametresUtilisateur(base.string(), 1, 42, 0),
            (utilisateurs / "01_0000002A_00.util").string());
  EXPECT_TRUE(fs::exists(utilisateurs / "01_0000002A_00.util"));
  EXPECT_FALSE(fs::exists(utilisateurs / "01_0000002A.util"));
  EXPECT_EQ(FichierParametresUtilisateur(base.string(), 0xAB, -1, 0x0C, "imp"),
            (utilisateurs / "AB_FFFFFFFF_0C.imp").string());
}

TEST_F(RuzBaseEcriture, SavingUnderTheBasesOwnNameIsRefusedAndWritesNothing) {
  const std::string nom = (FDossier / "Bases" / "ECOLE.XYZ").string();
  EXPECT_EQ(EnregistrerSous(*FBase, (FDossier / "Bases" / "Ecole.xyz").string(), false),
            "Il est impossible de créer une copie de la base courante sous le nom de la base "
            "d'origine (" +
                (FDossier / "Bases" / "Ecole.xyz").string() + ")");
  EXPECT_NE(EnregistrerSous(*FBase, nom, true), "");
  EXPECT_TRUE(fs::is_empty(FDossier / "Bases"));
}

TEST_F(RuzBaseEcriture, AFileThatCannotBeCreatedIsNamedAndWhatStandsThereIsKept) {
  // A folder stands where the copy should go: it cannot be opened as a file.
  const fs::path occupe = FDossier / "Occupe.xyz";
  Toucher(occupe / "garde");
  EXPECT_EQ(EnregistrerSous(*FBase, occupe.string(), false),
            "Impossible de créer le fichier " + occupe.string());
  EXPECT_TRUE(fs::exists(occupe / "garde"));
}

TEST_F(RuzBaseEcriture, CopyUnderAnotherNameReadsBackInAnotherBase) {
  const fs::path copie = FDossier / "Copie.xyz";
  Toucher(FDossier / "Copie" / "UTILISATEURS" / "01_00000001_00.util");
  EXPECT_EQ(EnregistrerSous(*FBase, copie.string(), true), "");
  EXPECT_FALSE(fs::exists(FDossier / "Copie" / "UTILISATEURS" / "01_00000001_00.util"));
  ASSERT_TRUE(fs::exists(copie));

  auto classes = CreerPossede<essai::TXiClasseStockee>();
  auto eleves = CreerPossede<essai::TXiEleveStocke>(*classes);
  eleves->DeclarerReferencements();
  auto autre = CreerPossede<essai::TRuzBaseEssai>(*classes, *eleves, TypeVersion{24, 1});
  TRef<IErreur> erreur;
  autre->Ouvrir(copie.string(), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  ASSERT_EQ(eleves->NombreArticles(), 1u);
  EXPECT_EQ(eleves->Donnees(eleves->NumeroDIdent(1)).Nom, "Zoé");
  autre.reset();
}

// A full disk refuses the copy: the file that stood at its name keeps what it held, and the
// refusal is reported.
TEST_F(RuzBaseEcriture, SavingOverAFileOnAFullDiskKeepsItAndSaysSo) {
  // An image of several pages, more than removing the old file would free.
  const uint32_t classe = FClasses->Creer(TypeClasseStockee{0, "5e"});
  for (int rang = 0; rang < 400; ++rang)
    FEleves->Creer(TypeEleveStocke{0, "Élève numéro " + std::to_string(rang), classe});
  const fs::path disque = FDossier / "Disque";
  fs::create_directories(disque);
  const fs::path cible = disque / "Copie.xyz";
  const std::string etat = ExecuterSurDisquePlein(
      disque.string(), [&] { std::ofstream(cible, std::ios::binary) << "ancien"; },
      [&] {
        const std::string resultat = EnregistrerSous(*FBase, cible.string(), true);
        std::ifstream flux(cible, std::ios::binary);
        return resultat + "|" + std::string(std::istreambuf_iterator<char>(flux), {});
      });
  if (etat.empty()) GTEST_SKIP() << "this system refuses a mount namespace to the tests";
  EXPECT_EQ(etat, "Erreur écriture base|ancien");
}

// A base saved over a file while descriptors run short: whatever step is refused, the file
// keeps what it held until the whole copy replaces it, and nothing is left beside it.
TEST_F(RuzBaseEcriture, SavingOverAFileWithTooFewDescriptorsKeepsItUntilTheCopyIsWhole) {
  // The sanitizers check a type through a pipe the first time they meet it, which a full
  // descriptor table refuses: the paths are met once here, with descriptors to spare.
  EXPECT_EQ(EnregistrerSous(*FBase, (FDossier / "Chaud.xyz").string(), true), "");
  Toucher(FDossier / "Occupe.xyz" / "garde");
  EXPECT_NE(EnregistrerSous(*FBase, (FDossier / "Occupe.xyz").string(), true), "");
  EXPECT_NE(EnregistrerSous(*FBase, (FDossier / "Occupe.xyz").string(), false), "");
  const fs::path cible = FDossier / "Copie.xyz";
  auto contenu = [&] {
    std::ifstream flux(cible, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(flux), {});
  };
  int echecs = 0;
  int succes = 0;
  for (int libres = 0; libres <= 3; ++libres) {
    SCOPED_TRACE("descriptors left: " + std::to_string(libres));
    std::ofstream(cible, std::ios::binary | std::ios::trunc) << "ancien";
    const std::string resultat = ExecuterAvecDescripteursLibres(
        libres, [] {}, [&] { return EnregistrerSous(*FBase, cible.string(), true); });
    if (resultat.empty()) {
      ++succes;
      EXPECT_NE(contenu(), "ancien");
      EXPECT_FALSE(contenu().empty());
    } else {
      ++echecs;
      EXPECT_EQ(contenu(), "ancien") << resultat;
    }
    for (const auto& entree : fs::directory_iterator(FDossier))
      EXPECT_NE(entree.path().extension(), ".tmp") << entree.path();
  }
  EXPECT_GT(echecs, 0);
  EXPECT_GT(succes, 0);
}

// A session that may start.
class TSessionOuvrable : public TRuzSessionDeTravail {
  CALVANE_CLASSE(TSessionOuvrable, TRuzSessionDeTravail)

 public:
  using TRuzSessionDeTravail::TRuzSessionDeTravail;

 protected:
  bool PeutCommencer() override { return true; }
};

// Counts its runs; refuses the write when asked.
class TControleurEssai : public TObjetInterfacable, public virtual IControleurPreEcriture {
  CALVANE_CLASSE(TControleurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleurPreEcriture)

 public:
  void Executer(TRuzBase&) override {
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
    evenements += std::to_string(static_cast<int>(AEvenement)) + ";";
    EXPECT_FALSE(ABase.Etat(TRuzBase::kEtatEcriture));
  });
  int32_t rappels = 0;
  FBase->SetApresEcritureCommandes([&] { ++rappels; });
  FBase->SetEcritureCommandes(true);
  rappels = 0;
  FBase->GetSession()->Commencer();
  FBase->ActiverEtat(TRuzBase::kEtatAEcrire);

  TRef<IErreur> erreur;
  FBase->Ecrire(nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(controleur->Executions, 1);
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatAEcrire));
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatEcritureComplete));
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
  EXPECT_EQ(rappels, 1);
  std::ifstream fichier(FDossier / "Bases" / "Ecole.xyz", std::ios::binary);
  const std::string ecrit((std::istreambuf_iterator<char>(fichier)), {});
  EXPECT_EQ(ecrit, std::string(flux.Octets()));

  // A refused write leaves the file as it was.
  controleur->Refuser = true;
  FClasses->Creer(TypeClasseStockee{0, "5e"});
  evenements.clear();
  EXPECT_THROW(FBase->Ecrire(nullptr, erreur), EExceptionEcritureFichier);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Erreur écriture base");
  EXPECT_EQ(evenements, std::to_string(int(TypeEvenementRuzBase::evt_EchecEcritureBase)) + ";");
  EXPECT_EQ(fs::file_size(FDossier / "Bases" / "Ecole.xyz"), ecrit.size());
  FBase.reset();  // its last event goes to this test's trace
}

TEST_F(RuzBaseEcriture, NewBaseIsCreatedInMemoryThenAsAFileThatReadsBack) {
  std::string etapes;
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
  EXPECT_NE(FBase->GetIdentifiant(), identifiant);

  const fs::path fichier = FDossier / "Neuve" / "Neuve.xyz";
  TRef<IErreur> erreur;
  try {
    FBase->CreerBase(fichier.string(), erreur);
  } catch (EResultat& e) {
    std::string texte = e.GetResultat() ? e.GetResultat()->GetMessage() : "";
    if (e.GetResultat())
      for (const auto& fille : e.GetResultat()->GetTousLesResultats())
        texte += " | " + fille->GetMessage();
    FAIL() << texte;
  }
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  ASSERT_TRUE(fs::exists(fichier));
  EXPECT_EQ(FBase->GetNomBase(), fichier.string());
  EXPECT_EQ(FEleves->NombreArticles(), 1u);  // read back from the file
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatCreationFichier));

  auto classes = CreerPossede<essai::TXiClasseStockee>();
  auto eleves = CreerPossede<essai::TXiEleveStocke>(*classes);
  eleves->DeclarerReferencements();
  auto autre = CreerPossede<essai::TRuzBaseEssai>(*classes, *eleves, TypeVersion{24, 1});
  autre->Ouvrir(fichier.string(), erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
  EXPECT_EQ(eleves->NombreArticles(), 1u);
  autre.reset();
}

TEST_F(RuzBaseEcriture, ACreationPreparesTheOpeningBeforeTheNewFileIsReadBack) {
  const fs::path fichier = FDossier / "Neuve" / "Neuve.xyz";
  TRef<IErreur> erreur;
  FBase->CreerBase(fichier.string(), erreur,
                   {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive});
  EXPECT_TRUE(FBase->EstChargee());
  EXPECT_EQ(FBase->Preparations, "3:0;");
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
}

TEST_F(RuzBaseEcriture, ACreationThatFailsClosesTheBaseWithoutSavingIt) {
  auto controleur = Creer<TControleurEssai>();
  FBase->AjouterControleurPreEcriture(controleur);
  controleur->Refuser = true;
  std::string evenements;
  FBase->AbonnerEvenements(
      [&](TRuzBase&, TypeEvenementRuzBase AEvenement) { evenements += Nom(AEvenement) + ";"; });
  const fs::path fichier = FDossier / "Neuve" / "Neuve.xyz";
  TRef<IErreur> erreur;
  EXPECT_THROW(FBase->CreerBase(fichier.string(), erreur, {}, {1, 42, 0}),
               EExceptionEcritureFichier);
  EXPECT_FALSE(FBase->EstChargee());
  EXPECT_EQ(FBase->GetNomBase(), "");
  EXPECT_EQ(FBase->GetFichierReseau(), nullptr);
  EXPECT_NE(evenements.find(Nom(TypeEvenementRuzBase::evt_AvantFermetureBase) + ";"),
            std::string::npos)
      << evenements;
  EXPECT_NE(FBase->Etapes.find("echec;"), std::string::npos) << FBase->Etapes;
  FBase.reset();  // its last event goes to this test's trace
}

TEST_F(RuzBaseEcriture, ClosingWithParametersSavesALoadedBaseFirstWhenAsked) {
  struct TCas {
    const char* Nom;
    bool Enregistrer;
    bool Chargee;
    bool EcritureRefusee;
    bool Ecrite;  // the base and the user's parameters are in their files
    bool Fermee;
  };
  const TCas cas[] = {
      {"saved then closed", true, true, false, true, true},
      {"closed unsaved", false, true, false, false, true},
      {"nothing loaded to save", true, false, false, false, true},
      {"a refused save leaves it open", true, true, true, false, false},
  };
  const fs::path base = FDossier / "Bases" / "Ecole.xyz";
  const TypeIdentParametresUtilisateur ident{1, 42, 0};
  auto controleur = Creer<TControleurEssai>();
  FBase->AjouterControleurPreEcriture(controleur);
  FBase->GererParametres = true;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FBase->SetNomBase(base.string());
    controleur->Refuser = false;
    TRef<IErreur> erreur;
    FBase->Ecrire(nullptr, erreur);
    fs::remove(FBase->NomFichierParametresUtilisateur(ident));
    const std::string avant = Lire(base);
    FClasses->Creer(TypeClasseStockee{0, c.Nom});
    if (c.Chargee)
      FBase->ActiverEtat(TRuzBase::kEtatChargee);
    else
      FBase->DesactiverEtat(TRuzBase::kEtatChargee);
    controleur->Refuser = c.EcritureRefusee;
    const std::string parametres = FBase->NomFichierParametresUtilisateur(ident);
    if (c.EcritureRefusee) {
      EXPECT_THROW(FBase->FermerAvecParametres(c.Enregistrer, ident, erreur),
                   EExceptionEcritureFichier);
    } else {
      EXPECT_NO_THROW(FBase->FermerAvecParametres(c.Enregistrer, ident, erreur));
    }
    EXPECT_EQ(Lire(base) != avant, c.Ecrite);
    EXPECT_EQ(fs::exists(parametres), c.Ecrite);
    EXPECT_EQ(FBase->GetNomBase().empty(), c.Fermee);
    EXPECT_EQ(FBase->EstChargee(), c.Chargee && !c.Fermee);
  }
}

TEST_F(RuzBaseEcriture, DeletingTheFilesOfABaseTakesItsUsersFilesToo) {
  const fs::path base = FDossier / "Autre.xyz";
  Toucher(base);
  Toucher(FDossier / "Autre" / "UTILISATEURS" / "02_00000003_00.util");
  EXPECT_TRUE(SupprimerFichiersBase(base.string()));
  EXPECT_FALSE(fs::exists(base));
  EXPECT_TRUE(fs::is_empty(FDossier / "Autre" / "UTILISATEURS"));
  EXPECT_TRUE(SupprimerFichiersBase((FDossier / "absente.xyz").string()));
}

TEST_F(RuzBaseEcriture, SavingWithParametersWritesTheBaseThenTheUsersFileAsAsked) {
  std::string evenements;
  FBase->AbonnerEvenements(
      [&](TRuzBase&, TypeEvenementRuzBase AEvenement) { evenements += Nom(AEvenement) + ";"; });
  const TypeIdentParametresUtilisateur ident{1, 42, 0};
  const fs::path parametres = FDossier / "Bases" / "Ecole" / "UTILISATEURS" / "01_0000002A_00.util";
  EXPECT_EQ(FBase->NomFichierParametresUtilisateur(ident), parametres.string());
  EXPECT_EQ(FBase->NomFichierImpressionsUtilisateur(ident),
            (FDossier / "Bases" / "Ecole" / "UTILISATEURS" / "01_0000002A_00.imp").string());

  // Mode 1 saves the users' parameters only for a base that keeps them.
  TRef<IErreur> erreur;
  FBase->EnregistrerAvecParametres(ident, erreur, 1);
  EXPECT_EQ(evenements, "debut;ecrite;fin;");
  EXPECT_TRUE(fs::exists(FDossier / "Bases" / "Ecole.xyz"));
  EXPECT_FALSE(fs::exists(parametres));
  FBase->GererParametres = true;
  FBase->EnregistrerAvecParametres(ident, erreur, 1);
  ASSERT_TRUE(fs::exists(parametres));
  // Mode 2 saves them whatever the base says; what is written replaces the file.
  FBase->GererParametres = false;
  FBase->ParametresAEcrire = "autres";
  FBase->EnregistrerAvecParametres(ident, erreur, 2);
  TMemoryStream attendu;
  {
    TBinaryFormatter formateur(attendu);
    formateur.EcrireString("autres");
  }
  EXPECT_EQ(Lire(parametres), std::string(attendu.Octets()));

  // Read back: the stream goes to the base, then the end of the read is told.
  evenements.clear();
  FBase->Etapes.clear();
  FBase->ChargerParametresUtilisateur(ident, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(FBase->Etapes, "parametres:autres;apres parametres;");
  EXPECT_EQ(evenements, "parametres lus;");
  FBase.reset();  // its last event goes to this test's trace
}

TEST_F(RuzBaseEcriture, UsersParametersThatCannotBeReadGiveTheirDefaults) {
  const TypeIdentParametresUtilisateur ident{2, 7, 1};
  const fs::path fichier = FBase->NomFichierParametresUtilisateur(ident);
  const struct {
    const char* Contenu;  // null: no file
    const char* Etapes;
    const char* Erreur;
  } cas[] = {
      {nullptr, "parametres;apres parametres;", ""},
      {"", "parametres;apres parametres;", ""},
      // A string whose size runs past the stream.
      {"\x10\x00\x00\x00"
       "ab",
       "parametres;apres parametres;", "en lisant le flux des paramètres utilisateurs."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Etapes);
    fs::remove(fichier);
    if (c.Contenu) {
      fs::create_directories(fs::path(fichier).parent_path());
      std::ofstream(fichier, std::ios::binary).write(c.Contenu, c.Contenu[0] ? 6 : 0);
    }
    FBase->Etapes.clear();
    TRef<IErreur> erreur;
    FBase->ChargerParametresUtilisateur(ident, erreur);
    EXPECT_EQ(FBase->Etapes, c.Etapes);
    if (*c.Erreur) {
      ASSERT_TRUE(erreur);
      EXPECT_NE(erreur->GetMessage().find(c.Erreur), std::string::npos) << erreur->GetMessage();
    } else {
      EXPECT_FALSE(erreur);
    }
  }
}

TEST_F(RuzBaseEcriture, AUsersFileThatCannotBeSavedLeavesTheSavedBaseAlone) {
  // The users' folder cannot be made: a file stands where it would be.
  Toucher(FDossier / "Bases" / "Ecole");
  std::string evenements;
  FBase->AbonnerEvenements(
      [&](TRuzBase&, TypeEvenementRuzBase AEvenement) { evenements += Nom(AEvenement) + ";"; });
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(FBase->EnregistrerAvecParametres({1, 1, 1}, erreur, 2));
  EXPECT_EQ(evenements, "debut;ecrite;fin;");
  EXPECT_TRUE(fs::exists(FDossier / "Bases" / "Ecole.xyz"));
  EXPECT_THROW(FBase->EnregistrerParametresUtilisateur({1, 1, 1}), Exception);

  // A write of the base that fails passes, and nothing more is done.
  auto controleur = Creer<TControleurEssai>();
  controleur->Refuser = true;
  FBase->AjouterControleurPreEcriture(controleur);
  fs::remove(FDossier / "Bases" / "Ecole");
  evenements.clear();
  EXPECT_THROW(FBase->EnregistrerAvecParametres({1, 1, 1}, erreur, 2), EExceptionEcritureFichier);
  EXPECT_EQ(evenements, "debut;echec;");
  EXPECT_FALSE(fs::exists(FDossier / "Bases" / "Ecole"));
  FBase.reset();
}

TEST_F(RuzBaseEcriture, DebugObjectAndProgressHearOfWritesAndOpenings) {
  auto suivi = Creer<TSuiviEssai>();
  FBase->SetDebug(suivi);
  FBase->SetProgression(suivi);
  TRef<IErreur> erreur;
  FBase->Ecrire(nullptr, erreur);
  // Two stored tables: a range of 3, one step for the whole image.
  EXPECT_EQ(suivi->Trace, "max:3;+1;debug:aucune;");

  suivi->Trace.clear();
  auto controleur = Creer<TControleurEssai>();
  controleur->Refuser = true;
  FBase->AjouterControleurPreEcriture(controleur);
  EXPECT_THROW(FBase->Ecrire(nullptr, erreur), EExceptionEcritureFichier);
  EXPECT_EQ(suivi->Trace, "debug:Erreur écriture base;");

  // Opened by a program of the same version, then of a later one that
  // converts the file, each over tables of its own.
  const std::string fichier = (FDossier / "Bases" / "Ecole.xyz").string();
  auto ouvrir = [&](const TypeVersion& AVersionProgramme, const std::string& ANom,
                    std::string& AEtapes) {
    auto classes = CreerPossede<essai::TXiClasseStockee>();
    auto eleves = CreerPossede<essai::TXiEleveStocke>(*classes);
    eleves->DeclarerReferencements();
    auto autre = CreerPossede<essai::TRuzBaseEssai>(*classes, *eleves, AVersionProgramme);
    auto suiviAutre = Creer<TSuiviEssai>();
    autre->SetDebug(suiviAutre);
    autre->SetProgression(suiviAutre);
    try {
      autre->Ouvrir(ANom, erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
    } catch (const Exception&) {
      suiviAutre->Trace += "leve;";
    }
    AEtapes = autre->Etapes;
    return suiviAutre->Trace;
  };
  std::string etapes;
  EXPECT_EQ(ouvrir({24, 1}, fichier, etapes),
            "texte:Lecture de la base " + fichier + ";max:3;+1;+1;debug:aucune;fin;");
  EXPECT_NE(etapes.find("version:24.1;ouverte;"), std::string::npos) << etapes;
  EXPECT_EQ(ouvrir({24, 2}, fichier, etapes),
            "texte:Conversion de la base de 24.1 en 24.2;max:3;+1;+1;debug:aucune;fin;");
  // A failed opening tells its end too.
  const std::string trace = ouvrir({24, 1}, (FDossier / "absente.xyz").string(), etapes);
  EXPECT_EQ(trace.substr(trace.size() - 9), "fin;leve;") << trace;
  EXPECT_NE(trace.find("debug:"), std::string::npos) << trace;
  FBase.reset();
}

TEST_F(RuzBaseEcriture, SendingTheFileGivesItsWholeContentAsOneBlock) {
  TRef<IErreur> erreur;
  FBase->Ecrire(nullptr, erreur);
  const std::string contenu = Lire(FDossier / "Bases" / "Ecole.xyz");
  ASSERT_FALSE(contenu.empty());
  for (bool reconnecter : {false, true}) {
    SCOPED_TRACE(reconnecter);
    TMemoryStream envoi;
    TBinaryFormatter formateur(envoi);
    FBase->EnvoyerFichier(formateur, reconnecter);
    envoi.SetPosition(0);
    TMemoryStream recu;
    formateur.LireFlux(recu);
    EXPECT_EQ(std::string(recu.Octets()), contenu);
    EXPECT_EQ(envoi.Position(), envoi.Size());
  }
  // The file opened again still takes the base's writes.
  FClasses->Creer(TypeClasseStockee{0, "3e"});
  FBase->Ecrire(nullptr, erreur);
  EXPECT_NE(Lire(FDossier / "Bases" / "Ecole.xyz"), contenu);

  // The file cannot be opened again: nothing is sent.
  fs::remove(FDossier / "Bases" / "Ecole.xyz");
  TMemoryStream envoi;
  TBinaryFormatter formateur(envoi);
  EXPECT_THROW(FBase->EnvoyerFichier(formateur, true), EExceptionEcritureFichier);
  EXPECT_EQ(envoi.Size(), 0);
  EXPECT_THROW(FBase->EnvoyerFichier(formateur, false), EExceptionEcritureFichier);
}

TEST_F(RuzBaseEcriture, AFlushRefusedAtTheEndOfATreatmentClosesTheBaseAndStopsTheServer) {
  auto journaux = Creer<TJournauxEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(journaux);
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  } retrait;
  TRef<IErreur> erreur;
  FBase->Ecrire(nullptr, erreur);

  // Nothing pending: nothing flushed.
  ASSERT_TRUE(FBase->DebuterTraitement());
  FBase->TerminerTraitement();
  EXPECT_EQ(FBase->Flushs, 0);
  // Pending data are flushed when the treatment ends.
  ASSERT_TRUE(FBase->DebuterTraitement());
  FBase->DonneesEnAttente = true;
  FBase->TerminerTraitement();
  EXPECT_EQ(FBase->Flushs, 1);
  EXPECT_TRUE(journaux->Evenements.empty());
  EXPECT_EQ(FBase->GetNomBase(), (FDossier / "Bases" / "Ecole.xyz").string());

  ASSERT_TRUE(FBase->DebuterTraitement());
  FBase->DonneesEnAttente = true;
  FBase->FlushRefuse = true;
  try {
    FBase->TerminerTraitement();
    ADD_FAILURE() << "no stop";
  } catch (const std::exception& e) {
    EXPECT_TRUE(EstArretServeurNecessaire(e));
    EXPECT_STREQ(e.what(), "Erreur écriture fichier : Flush");
  }
  EXPECT_EQ(journaux->Evenements,
            (std::vector<std::string>{"Base|Anomalie|Flush en erreur|Erreur écriture fichier : "
                                      "fermeture base"}));
  EXPECT_TRUE(FBase->GetNomBase().empty());
  // The treatment mark was cleared first.
  EXPECT_TRUE(FBase->DebuterTraitement());
}

TEST_F(RuzBaseEcriture, ANewBaseFileFromScratchRunsTheActionAndSavesTheUsersParameters) {
  const fs::path fichier = FDossier / "Neuve" / "Neuve.xyz";
  FBase->GererParametres = true;
  auto suivi = Creer<TSuiviEssai>();
  FBase->SetProgression(suivi);
  std::string etapes;
  TRef<IErreur> erreur;
  FBase->CreerNouvelleBase(fichier.string(), {TypeModeOuvertureFichier::GOF_LectureEcriture},
                           erreur,
                           [&](TRuzBase& ABase) {
                             etapes += "action:" + ABase.GetNomBase() + ";";
                             FClasses->Creer(TypeClasseStockee{0, "4e"});
                           },
                           {3, 4, 5});
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_EQ(etapes, "action:" + fichier.string() + ";");
  EXPECT_TRUE(FBase->EstChargee());
  EXPECT_EQ(FClasses->NombreArticles(), 2u);  // the fixture's class and the action's, read back
  EXPECT_NE(FBase->Etapes.find("parametres:reglages;apres parametres;version:24.1;ouverte;"),
            std::string::npos)
      << FBase->Etapes;
  EXPECT_TRUE(fs::exists(FDossier / "Neuve" / "Neuve" / "UTILISATEURS" / "03_00000004_05.util"));
  FBase->SetProgression(nullptr);
  EXPECT_EQ(suivi->Trace.find("texte:Création de la base " + fichier.string() +
                              ";texte:Enregistrement base en cours;"),
            0u)
      << suivi->Trace;
}

}  // namespace
}  // namespace calvane
