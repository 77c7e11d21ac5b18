#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "http/tests/JournalLignesEssai.h"
#include "platform/essai/EnfantContraint.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The publishers' service acting on their table, recording each creation.
class TServicesQCMEditeurEssai : public TServicesQCMEditeurLocaux {
  CALVANE_CLASSE(TServicesQCMEditeurEssai, TServicesQCMEditeurLocaux)

 public:
  TServicesQCMEditeurEssai(TXiQCMEditeur& AEditeurs, std::vector<std::string>& AJournal)
      : TServicesQCMEditeurLocaux(AEditeurs), FJournal(AJournal) {}
  void Creer(const std::string& ANomEditeur, uint32_t& ANumeroCree) override {
    TServicesQCMEditeurLocaux::Creer(ANomEditeur, ANumeroCree);
    FJournal.push_back("CreerEditeur " + ANomEditeur + " " + std::to_string(ANumeroCree));
  }

 private:
  std::vector<std::string>& FJournal;
};

// The quiz services acting on the tables, recording each call.
class TServicesQCMEssai : public TServicesQCMLocaux {
  CALVANE_CLASSE(TServicesQCMEssai, TServicesQCMLocaux)

 public:
  TServicesQCMEssai(TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs, std::vector<std::string>& AJournal)
      : TServicesQCMLocaux(AQCMs, AEditeurs),
        FQCMsEssai(AQCMs),
        FJournal(AJournal),
        FEditeursEssai(calvane::Creer<TServicesQCMEditeurEssai>(AEditeurs, AJournal)) {}

  TRef<IServiceQCMEditeur> ServiceEditeurs() const override { return FEditeursEssai; }

  void Supprimer(uint32_t ANumeroQCM) override {
    FJournal.push_back("Supprimer " + std::to_string(ANumeroQCM));
    TServicesQCMLocaux::Supprimer(ANumeroQCM);
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs,
                                   TypeOptionOperationTableau AOption) override {
    std::string ligne = "SupprimerTableau";
    for (const uint32_t numero : ATableauQCMs) ligne += " " + std::to_string(numero);
    FJournal.push_back(ligne);
    return TServicesQCMLocaux::SupprimerTableau(ATableauQCMs, AOption);
  }
  // The data server's creation: the content becomes the installed copy (kind 3).
  void CreerDepuisInstallation(const std::string& ALibelle, const std::string& ANomOriginal,
                               TypeGenreProprietaireQuestionnaire AGenreAuteur,
                               uint32_t ANumeroAuteur,
                               TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                               uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream,
                               uint32_t ANumeroMatiere, uint32_t ANumeroNiveau, bool AStatutPrive,
                               bool AAutoriserLaNavigation,
                               TypeModeDiffusionCorrige AModeDiffusionCorrige,
                               const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions,
                               bool AMelangerLesReponses, bool ARessentiRepondant,
                               int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal,
                               uint32_t& ANumeroCree) override {
    FJournal.push_back("CreerQCM " + ALibelle + " " + ANomOriginal);
    const std::string relatif = "i" + std::to_string(FJournal.size()) + "/" + ANomOriginal;
    const fs::path chemin = fs::path(FQCMsEssai.Fichiers().GetRepertoireRacine(3)) / relatif;
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(AStream.data()),
               static_cast<std::streamsize>(AStream.size()));
    TypeQCM qcm = ArticleDeCreationQCM(
        ALibelle, AGenreAuteur, ANumeroAuteur, AGenreProprietaire, ANumeroProprietaire,
        ANumeroMatiere, ANumeroNiveau, AStatutPrive, AAutoriserLaNavigation, AModeDiffusionCorrige,
        ADureeMaxQCM, AMelangerLesQuestions, AMelangerLesReponses, ARessentiRepondant,
        ANombreQuestionsSoumises, ANombreQuestionsTotal);
    qcm.NumeroFichierExterne = FQCMsEssai.Fichiers().Creer(
        TypeFichierExterne{0, 3, relatif, static_cast<int64_t>(AStream.size()), ""});
    ANumeroCree = FQCMsEssai.Creer(qcm);
  }
  void Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) override {
    FJournal.push_back("Modifier " + AQCM.Libelle);
    TServicesQCMLocaux::Modifier(ANumeroQCM, AQCM);
  }

 private:
  TXiQCM& FQCMsEssai;
  std::vector<std::string>& FJournal;
  TRef<TServicesQCMEditeurEssai> FEditeursEssai;
};

// The quiz model's import, recording the file (relative to the publishers'
// root), owner, publisher and installation name; it fails for the names in
// FEchecs.
class TImportQuestionnaireEssai : public TObjetInterfacable, public virtual IImportQuestionnaire {
  CALVANE_CLASSE(TImportQuestionnaireEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IImportQuestionnaire)

 public:
  TImportQuestionnaireEssai(std::string ARacine, std::vector<std::string>& AJournal)
      : FRacine(std::move(ARacine)), FJournal(AJournal) {}

  bool Importer(const std::string& AFichier, TypeGenreProprietaireQuestionnaire AGenre,
                uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                const std::string& ANomFichierInstall) override {
    std::string relatif =
        AFichier.starts_with(FRacine) ? AFichier.substr(FRacine.size()) : AFichier;
    FJournal.push_back("Importer " + relatif + " " + std::to_string(AGenre) + " " +
                       std::to_string(ANumeroProprietaire) + " " + std::to_string(ANumeroEditeur) +
                       " " + ANomFichierInstall);
    return true;
  }

 private:
  std::string FRacine;
  std::vector<std::string>& FJournal;
};

void EcrireFichierQCMEssai(const fs::path& AChemin) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin) << "<QCM/>";
}

// A base whose publishers' quizzes live in a fresh folder "<racine>/QCM"
// (external-file kind 16), and whose installed quiz files live in
// "<racine>/Installes" (kind 3).
class InstallationQCMEditeurs : public testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::path(testing::TempDir()) / "qcm_editeurs_XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    FRacine = modele;
    Fichiers().DeclarerGenre({kGenreFichierQCMEditeurs, FRacine.string(), "QCM"});
    Fichiers().DeclarerGenre({3, FRacine.string(), "Installes"});
  }
  void TearDown() override { fs::remove_all(FRacine); }

  TXiFichierExterne& Fichiers() { return FBase->Table<TXiFichierExterne>(); }
  TXiQCM& QCMs() { return FBase->Table<TXiQCM>(); }
  TXiQCMEditeur& Editeurs() { return FBase->Table<TXiQCMEditeur>(); }

  void FichierEditeur(const std::string& AEditeur, const std::string& ANom) {
    EcrireFichierQCMEssai(FRacine / "QCM" / AEditeur / ANom);
  }
  uint32_t Editeur(const std::string& ANom) {
    TypeQCMEditeur editeur = Editeurs().NouvelArticle();
    editeur.NomEditeur = ANom;
    return Editeurs().Creer(editeur);
  }
  // A quiz of the publisher installed from ANom; its installed copy is on
  // disk when ACopiePresente.
  uint32_t QCMEditeur(uint32_t AEditeur, const std::string& ANom, bool ACopiePresente = true) {
    const std::string relatif = std::to_string(++FCopies) + "\\" + ANom;
    if (ACopiePresente)
      EcrireFichierQCMEssai(FRacine / "Installes" / std::to_string(FCopies) / ANom);
    TypeFichierExterne fichier{0, 3, relatif, 0, ""};
    TypeQCM qcm = QCMs().NouvelArticle();
    qcm.Libelle = ANom;
    qcm.GenreProprietaire = GPQ_Editeur;
    qcm.NumeroProprietaire = AEditeur;
    qcm.GenreAuteur = GPQ_Editeur;
    qcm.NumeroAuteur = AEditeur;
    qcm.NumeroFichierExterne = Fichiers().Creer(fichier);
    return QCMs().Creer(qcm);
  }

  void Installer(bool AInterdireCreation = false) {
    const auto services = Creer<TServicesQCMEssai>(QCMs(), Editeurs(), FJournal);
    const std::string racine = (FRacine / "QCM").string() + "/";
    auto gestionnaire = Creer<TGestionnaireArticlesInitiauxQCM>(
        QCMs(), Editeurs(), services, services->ServiceEditeurs(),
        [this, racine]() -> TRef<IImportQuestionnaire> {
          ++FQuestionnairesCrees;
          return Creer<TImportQuestionnaireEssai>(racine, FJournal);
        });
    gestionnaire->InitialiserArticlesObligatoires(AInterdireCreation);
  }

  fs::path FRacine;
  std::unique_ptr<essai::TBaseMrvEssai> FBase = CreerBaseXi<essai::TBaseMrvEssai>();
  std::vector<std::string> FJournal;
  int32_t FQuestionnairesCrees = 0;
  int32_t FCopies = 0;
};

TEST_F(InstallationQCMEditeurs, AQuizAlreadyInstalledIsKeptAndANewFileImported) {
  const uint32_t editeur = Editeur("EdA");
  FichierEditeur("EdA", "a.xml");
  FichierEditeur("EdA", "b.xml");
  const uint32_t qcm = QCMEditeur(editeur, "a.xml");
  Installer();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Importer EdA/b.xml 2 1 1 b.xml"}));
  EXPECT_TRUE(QCMs().ArticleExiste(qcm));
  EXPECT_EQ(FQuestionnairesCrees, 1);
}

// The import gives the quiz back its content: nothing is deleted first, so that a file that
// can no longer be imported still leaves the quiz and its runs.
TEST_F(InstallationQCMEditeurs, AQuizWhoseInstalledFileIsGoneIsImportedAgainWithoutDeletion) {
  const uint32_t editeur = Editeur("EdA");
  FichierEditeur("EdA", "a.xml");
  const uint32_t qcm = QCMEditeur(editeur, "a.xml", false);
  Installer();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"Importer EdA/a.xml 2 1 1 a.xml"}));
  EXPECT_TRUE(QCMs().ArticleExiste(qcm));
}

// File names match whatever their case; a quiz whose file left the folder
// goes.
TEST_F(InstallationQCMEditeurs, AQuizWhoseFileLeftTheFolderIsDeleted) {
  const uint32_t editeur = Editeur("EdA");
  FichierEditeur("EdA", "A.XML");
  const uint32_t garde = QCMEditeur(editeur, "a.xml");
  const uint32_t retire = QCMEditeur(editeur, "c.xml");
  Installer();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"SupprimerTableau " + std::to_string(retire)}));
  EXPECT_TRUE(QCMs().ArticleExiste(garde));
  EXPECT_FALSE(QCMs().ArticleExiste(retire));
}

// Cleaning one publisher's folder compares only that publisher's quizzes:
// the quizzes of another publisher, installed from its own folder, stay.
TEST_F(InstallationQCMEditeurs, CleaningAPublisherLeavesTheOtherPublishersQuizzes) {
  const uint32_t editeurA = Editeur("EdA");
  const uint32_t editeurB = Editeur("EdB");
  FichierEditeur("EdA", "a.xml");
  FichierEditeur("EdB", "x.xml");
  const uint32_t qcmA = QCMEditeur(editeurA, "a.xml");
  const uint32_t qcmB = QCMEditeur(editeurB, "x.xml");
  const uint32_t retireB = QCMEditeur(editeurB, "a.xml");
  Installer();
  EXPECT_TRUE(QCMs().ArticleExiste(qcmA));
  EXPECT_TRUE(QCMs().ArticleExiste(qcmB));
  EXPECT_FALSE(QCMs().ArticleExiste(retireB));
  EXPECT_EQ(FJournal, (std::vector<std::string>{"SupprimerTableau " + std::to_string(retireB)}));
}

// A publisher without a row gets one through the service, and its files are
// imported under the new number; entries of its sub-folders and other files
// are not quizzes.
TEST_F(InstallationQCMEditeurs, AMissingPublisherIsCreatedAndItsFilesImported) {
  Editeur("EdA");
  FichierEditeur("EdNouveau", "q.xml");
  FichierEditeur("EdNouveau", "notes.txt");
  FichierEditeur("EdNouveau/sous", "cache.xml");
  Installer();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"CreerEditeur EdNouveau 2",
                                                "Importer EdNouveau/q.xml 2 2 2 q.xml"}));
  EXPECT_EQ(Editeurs().EditeurDeNom("EdNouveau"), 2u);
}

TEST_F(InstallationQCMEditeurs, NothingIsDoneWhenCreationIsForbiddenOrNoPublisherExists) {
  const uint32_t editeur = Editeur("EdA");
  QCMEditeur(editeur, "c.xml");
  Installer();
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FQuestionnairesCrees, 0);

  FichierEditeur("EdA", "a.xml");
  Installer(true);
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FQuestionnairesCrees, 0);
}

// The base's installer, importing through its quiz model with these services.
TRef<TGestionnaireArticlesInitiauxQCM> GestionnaireParLImport(
    TBaseXiMrv& ABase, const TRef<TServicesQCMLocaux>& AServices) {
  return Creer<TGestionnaireArticlesInitiauxQCM>(
      TableDeBase<TXiQCM>(ABase), TableDeBase<TXiQCMEditeur>(ABase), AServices,
      AServices->ServiceEditeurs(), [base = &ABase, AServices]() -> TRef<IImportQuestionnaire> {
        return Creer<TImportQuestionnaireQCM>(base, AServices);
      });
}

// A publisher's new quiz file becomes a quiz that remembers its file; a file
// that cannot be read creates nothing and is tried again at the next load.
TEST(InstallationQCMEditeursParLImport, APublishersQuizFileIsInstalled) {
  std::string modele = (fs::path(testing::TempDir()) / "qcm_import_XXXXXX").string();
  ASSERT_NE(mkdtemp(modele.data()), nullptr);
  const fs::path racine = modele;
  const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto& qcms = TableDeBase<TXiQCM>(*base);
  auto& editeurs = TableDeBase<TXiQCMEditeur>(*base);
  qcms.Fichiers().DeclarerGenre({kGenreFichierQCMEditeurs, racine.string(), "QCM"});
  qcms.Fichiers().DeclarerGenre({3, racine.string(), "Installes"});
  std::vector<std::string> journal;
  const auto services = Creer<TServicesQCMEssai>(qcms, editeurs, journal);
  const auto gestionnaire = GestionnaireParLImport(*base, services);
  const fs::path dossier = racine / "QCM" / "EdA";
  fs::create_directories(dossier);
  std::ofstream(dossier / "volcans.xml")
      << "<quiz><question type=\"category\"><category><text>Volcans</text></category></question>"
         "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Lave "
         "?</text></questiontext><defaultgrade>2</defaultgrade><answer fraction=\"100\"><text>"
         "basalte</text></answer></question></quiz>";
  std::ofstream(dossier / "casse.xml") << "<quiz><question";
  gestionnaire->InitialiserArticlesObligatoires(false);
  const uint32_t editeur = editeurs.EditeurDeNom("EdA");
  ASSERT_NE(editeur, 0u);
  EXPECT_EQ(journal, (std::vector<std::string>{"CreerEditeur EdA 1", "CreerQCM Volcans volcans.xml",
                                               "Modifier Volcans"}));
  const uint32_t qcm = qcms.QCMDeFichier(GPQ_Editeur, editeur, "volcans.xml");
  ASSERT_NE(qcm, 0u);
  EXPECT_EQ(qcms.Donnees(qcm).NombreQuestionsTotal, 1);
  EXPECT_EQ(qcms.QCMDeFichier(GPQ_Editeur, editeur, "casse.xml"), 0u);

  // Mended, the refused file is imported at the next load; the installed one stays.
  journal.clear();
  std::ofstream(dossier / "casse.xml")
      << "<quiz><question type=\"category\"><category><text>Laves</text></category></question>"
         "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Roche "
         "?</text></questiontext><answer fraction=\"100\"><text>granite</text></answer>"
         "</question></quiz>";
  gestionnaire->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"CreerQCM Laves casse.xml", "Modifier Laves"}));
  EXPECT_TRUE(qcms.ArticleExiste(qcm));
  fs::remove_all(racine);
}

// The subject service, recording each subject asked for; it makes its row.
class TServiceMatiereQCMEssai : public TObjetInterfacable, public TServiceMatiereNonApplicable {
  CALVANE_CLASSE(TServiceMatiereQCMEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMatiere)

 public:
  explicit TServiceMatiereQCMEssai(TXiMatiere& AMatieres) : FMatieres(AMatieres) {}
  void AffecterMetaMatiereParDefaut(uint32_t) override {}
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t, TColor ACouleur,
             bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
             uint32_t& ANumeroCree) override {
    Appels.push_back(ALibelle + "|" + ACode + " " + std::to_string(ACouleur) + " " +
                     std::to_string(AAvecSousMatieresParDefaut) +
                     std::to_string(AAvecInitContraintes));
    TypeMatiere matiere = FMatieres.NouvelArticle();
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    ANumeroCree = FMatieres.Creer(matiere);
  }
  std::vector<std::string> Appels;

 private:
  TXiMatiere& FMatieres;
};

// A known subject that the base lacks is created for the imported quiz, in
// light grey; a label that is not exactly a known one leaves the quiz without.
TEST(InstallationQCMEditeursParLImport, AKnownSubjectIsCreatedForTheQuiz) {
  std::string modele = (fs::path(testing::TempDir()) / "qcm_matiere_XXXXXX").string();
  ASSERT_NE(mkdtemp(modele.data()), nullptr);
  const fs::path racine = modele;
  const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto& qcms = TableDeBase<TXiQCM>(*base);
  auto& matieres = TableDeBase<TXiMatiere>(*base);
  qcms.Fichiers().DeclarerGenre({3, racine.string(), "Installes"});
  essai::TServicesBaseEssai services(*base);
  const auto serviceMatiere = Creer<TServiceMatiereQCMEssai>(matieres);
  services.Ajouter<IServiceMatiere>(serviceMatiere);
  std::vector<std::string> journal;
  const auto serviceQCM =
      Creer<TServicesQCMEssai>(qcms, TableDeBase<TXiQCMEditeur>(*base), journal);
  uint32_t editeur = 0;
  serviceQCM->ServiceEditeurs()->Creer("EdA", editeur);
  struct TCas {
    std::string FMatiere;
    bool FCreee;
  };
  for (const TCas& cas : {TCas{"MATHEMATIQUES", true}, TCas{"mathématiques", false}}) {
    const fs::path fichier = racine / "quiz.xml";
    std::ofstream(fichier)
        << "<quiz><question type=\"category\"><category><text><![CDATA[<infos><name>"
        << cas.FMatiere << "</name><matiere>" << cas.FMatiere
        << "</matiere></infos>]]></text></category></question><question type=\"shortanswer\">"
           "<name><text>Q</text></name><questiontext><text>1+1 ?</text></questiontext>"
           "<answer fraction=\"100\"><text>2</text></answer></question></quiz>";
    serviceMatiere->Appels.clear();
    TQuestionnaire questionnaire(*base);
    questionnaire.SetServiceQCM(serviceQCM);
    TypeCompteursImportQCM compteurs;
    ASSERT_EQ(questionnaire.Importer(fichier.string(), GPQ_Editeur, editeur, editeur, compteurs,
                                     "quiz" + cas.FMatiere + ".xml"),
              1);
    const uint32_t qcm = static_cast<uint32_t>(qcms.NombreArticles());
    if (cas.FCreee) {
      EXPECT_EQ(
          serviceMatiere->Appels,
          (std::vector<std::string>{"MATHEMATIQUES|MATHS " + std::to_string(0xC0C0C0) + " 00"}));
      EXPECT_EQ(qcms.Donnees(qcm).NumeroMatiere, matieres.MatiereDeLibelle("MATHEMATIQUES"));
      EXPECT_NE(qcms.Donnees(qcm).NumeroMatiere, 0u);
    } else {
      EXPECT_TRUE(serviceMatiere->Appels.empty());
      EXPECT_EQ(qcms.Donnees(qcm).NumeroMatiere, 0u);
    }
  }
  fs::remove_all(racine);
}

// The server's quiz services over a base of their own, their quiz files in a new folder (an
// empty path when it cannot be made), and a clock fixed at one moment.
struct TServicesQCMLocauxEssai {
  explicit TServicesQCMLocauxEssai(const std::string& AModele)
      : Base(CreerBaseXi<TBaseXiMrv>()),
        QCMs(TableDeBase<TXiQCM>(*Base)),
        Services(Creer<TServicesQCMLocaux>(QCMs, TableDeBase<TXiQCMEditeur>(*Base))) {
    std::string modele = (fs::path(testing::TempDir()) / AModele).string();
    if (mkdtemp(modele.data())) Racine = modele;
    QCMs.Fichiers().DeclarerGenre({kGenreFichierQCM, Racine.string(), "QCM"});
    Services->FixerMaintenant([] { return 45730.8; });
  }

  fs::path Racine;
  std::unique_ptr<TBaseXiMrv> Base;
  TXiQCM& QCMs;
  TRef<TServicesQCMLocaux> Services;
};

// The server's own quiz service creates the quizzes with their content
// files: labels unique per owner, a publisher's quiz never private, the file
// named after the installed one or by a new GUID, never over another's.
TEST(ServicesQCMLocaux, AQuizIsCreatedWithItsContentFile) {
  const TServicesQCMLocauxEssai essai("qcm_locaux_XXXXXX");
  ASSERT_FALSE(essai.Racine.empty());
  const fs::path& racine = essai.Racine;
  auto& qcms = essai.QCMs;
  const auto& services = essai.Services;
  uint32_t editeurA = 0;
  services->ServiceEditeurs()->Creer("EdA", editeurA);
  uint32_t editeurB = 0;
  services->ServiceEditeurs()->Creer("EdB", editeurB);
  const auto qcmDe = [&](uint32_t AEditeur) {
    TypeQCM qcm = qcms.NouvelArticle();
    qcm.Libelle = "Fractions";
    qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
    qcm.NumeroAuteur = qcm.NumeroProprietaire = AEditeur;
    qcm.StatutPrive = true;
    qcm.StatutPayant = true;
    qcm.Solutions.FBuffer = {1};
    qcm.NombreQuestionsTotal = 3;
    return qcm;
  };
  const std::vector<uint8_t> contenu{'<', 'q', '/', '>'};
  const uint32_t premier = services->CreerDepuisArticle(qcmDe(editeurA), contenu, "frac.XML");
  const uint32_t second = services->CreerDepuisArticle(qcmDe(editeurA), contenu);
  const uint32_t troisieme = services->CreerDepuisArticle(qcmDe(editeurA), contenu);
  const uint32_t autre = services->CreerDepuisArticle(qcmDe(editeurB), contenu);
  EXPECT_EQ(qcms.Donnees(premier).Libelle, "Fractions");
  EXPECT_EQ(qcms.Donnees(second).Libelle, "Fractions 1");
  EXPECT_EQ(qcms.Donnees(troisieme).Libelle, "Fractions 2");
  EXPECT_EQ(qcms.Donnees(autre).Libelle, "Fractions");
  EXPECT_FALSE(qcms.Donnees(premier).StatutPrive);
  EXPECT_FALSE(qcms.Donnees(premier).StatutPayant);
  EXPECT_TRUE(qcms.Donnees(premier).Solutions.FBuffer.empty());
  // The day of the clock, without its time.
  EXPECT_EQ(qcms.Donnees(premier).DateDeCreation, 45730.0);
  EXPECT_EQ(qcms.Donnees(premier).NombreQuestionsTotal, 3);
  EXPECT_EQ(qcms.NomFichierContenu(premier), "frac.xml");
  EXPECT_EQ(qcms.QCMDeFichier(GPQ_Editeur, editeurA, "frac.xml"), premier);
  const uint32_t fichier = qcms.Donnees(premier).NumeroFichierExterne;
  EXPECT_EQ(qcms.Fichiers().Donnees(fichier).CheminRelatif,
            qcms.RepertoireProprietaire(GPQ_Editeur, editeurA) + "frac.xml");
  ASSERT_TRUE(qcms.Fichiers().FichierPhysiqueExiste(fichier));
  EXPECT_EQ(qcms.Fichiers().LireFluxFichier(fichier)->Octets(), "<q/>");
  EXPECT_TRUE(qcms.NomFichierContenu(second).starts_with("{"));
  // More quizzes installed from the same file keep its name, each with its
  // own content, and leave the first one's file whole.
  const uint32_t partie2 = services->CreerDepuisArticle(qcmDe(editeurA), {'x'}, "frac.xml");
  const uint32_t partie3 = services->CreerDepuisArticle(qcmDe(editeurA), {'y'}, "frac.xml");
  EXPECT_EQ(qcms.Fichiers().LireFluxFichier(fichier)->Octets(), "<q/>");
  const std::string repertoire = qcms.RepertoireProprietaire(GPQ_Editeur, editeurA);
  const std::pair<uint32_t, std::string> parties[] = {{partie2, "2\\frac.xml"},
                                                      {partie3, "3\\frac.xml"}};
  for (const auto& [qcm, relatif] : parties) {
    EXPECT_EQ(qcms.NomFichierContenu(qcm), "frac.xml");
    const uint32_t sien = qcms.Donnees(qcm).NumeroFichierExterne;
    EXPECT_EQ(qcms.Fichiers().Donnees(sien).CheminRelatif, repertoire + relatif);
  }
  EXPECT_EQ(qcms.Fichiers().LireFluxFichier(qcms.Donnees(partie3).NumeroFichierExterne)->Octets(),
            "y");
  // An installed name that would leave the owner's folder is refused before anything is
  // written: no file on disk, no file row, no quiz.
  const size_t quiz = qcms.NombreArticles(), fichiers = qcms.Fichiers().NombreArticles();
  for (const char* nom : {"..\\..\\..\\evade.xml", "../../evade.xml", "/tmp/evade.xml",
                          "\\evade.xml", "C:\\evade.xml", "a\\..\\..\\evade.xml"}) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(services->CreerDepuisArticle(qcmDe(editeurA), {'x'}, nom), Exception);
  }
  EXPECT_EQ(qcms.NombreArticles(), quiz);
  EXPECT_EQ(qcms.Fichiers().NombreArticles(), fichiers);
  for (const auto& entree : fs::recursive_directory_iterator(racine))
    EXPECT_NE(entree.path().filename(), "evade.xml") << entree.path();
  fs::remove_all(racine);
}

// What a failed write left in the quiz files' folder, written in the child that met the full
// disk: the error raised, the content at the quiz's name, every file of the folder and the
// number of quizzes.
std::string EtatApresEchec(const std::string& AErreur, const fs::path& ARacine,
                           const fs::path& ANom, size_t ANombreQCM) {
  std::ifstream flux(ANom, std::ios::binary);
  std::stringstream contenu;
  contenu << flux.rdbuf();
  std::vector<std::string> fichiers;
  for (const auto& entree : fs::recursive_directory_iterator(ARacine))
    if (entree.is_regular_file()) fichiers.push_back(entree.path().filename().string());
  std::ranges::sort(fichiers);
  std::string liste;
  for (const std::string& fichier : fichiers) liste += fichier + " ";
  return "erreur=" + AErreur + " contenu=" + (flux ? contenu.str() : "<absent>") +
         " fichiers=" + liste + "qcm=" + std::to_string(ANombreQCM);
}

struct CasContenuQCMDisquePlein {
  const char* Nom;
  // Writes the new content; APremier is the quiz created with the old one, named "v.xml".
  void (*Ecrire)(TServicesQCMLocaux& AServices, const TypeQCM& AQCM, uint32_t APremier,
                 const std::vector<uint8_t>& AContenu);
  // The file written, in the owner's folder, and what stands at its name after the failure.
  const char* NomFichier;
  const char* ContenuAttendu;
};

class ContenuQCMDisquePlein : public testing::TestWithParam<CasContenuQCMDisquePlein> {};

// A disk too full for the new content: the quiz's file keeps what it held (or stays absent),
// nothing is left beside it, no quiz is added, and the failure is raised with the file's name.
TEST_P(ContenuQCMDisquePlein, LeavesTheOldContentAtItsNameAndRaisesTheError) {
  const TServicesQCMLocauxEssai essai("qcm_plein_XXXXXX");
  ASSERT_FALSE(essai.Racine.empty());
  const fs::path& racine = essai.Racine;
  auto& qcms = essai.QCMs;
  const auto& services = essai.Services;
  uint32_t editeur = 0;
  services->ServiceEditeurs()->Creer("EdA", editeur);
  TypeQCM qcm = qcms.NouvelArticle();
  qcm.Libelle = "Volcans";
  qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
  qcm.NumeroAuteur = qcm.NumeroProprietaire = editeur;
  const std::string relatif =
      qcms.RepertoireProprietaire(GPQ_Editeur, editeur) + GetParam().NomFichier;
  const fs::path nom = TXiFichierExterne::JoindreChemin(
      qcms.Fichiers().GetRepertoireRacine(kGenreFichierQCM), relatif);
  uint32_t premier = 0;
  // Two pages: more than a full memory file system can take.
  const std::vector<uint8_t> nouveau(8 * 1024, 'n');
  const std::string etat = ExecuterSurDisquePlein(
      racine.string(),
      [&] {
        premier = services->CreerDepuisArticle(qcm, {'a', 'n', 'c', 'i', 'e', 'n'}, "v.xml");
      },
      [&] {
        std::string erreur;
        try {
          GetParam().Ecrire(*services, qcm, premier, nouveau);
        } catch (const std::exception& e) {
          erreur = e.what();
        }
        return EtatApresEchec(erreur, racine / "QCM", nom, qcms.NombreArticles());
      },
      TypeDisquePlein::Octets);
  fs::remove_all(racine);
  if (etat.empty()) GTEST_SKIP() << "this system refuses a mount namespace to the tests";
  EXPECT_EQ(etat, "erreur=Fichier du questionnaire impossible à écrire : " + relatif +
                      " contenu=" + GetParam().ContenuAttendu + " fichiers=v.xml qcm=1");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ContenuQCMDisquePlein,
    testing::Values(
        CasContenuQCMDisquePlein{"ContentReplaced",
                                 [](TServicesQCMLocaux& AServices, const TypeQCM&,
                                    uint32_t APremier, const std::vector<uint8_t>& AContenu) {
                                   AServices.ModifierContenuSurLeServeur(APremier, AContenu);
                                 },
                                 "v.xml", "ancien"},
        CasContenuQCMDisquePlein{"QuizCreated",
                                 [](TServicesQCMLocaux& AServices, const TypeQCM& AQCM, uint32_t,
                                    const std::vector<uint8_t>& AContenu) {
                                   AServices.CreerDepuisArticle(AQCM, AContenu, "w.xml");
                                 },
                                 "w.xml", "<absent>"}),
    [](const testing::TestParamInfo<CasContenuQCMDisquePlein>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

// A quiz file of six questions of 20 points: parts "T" and "T - 2".
std::string QuizEnDeuxParties() {
  std::string quiz =
      "<quiz><question type=\"category\"><category><text>T</text></category></question>";
  for (int i = 0; i < 6; ++i)
    quiz +=
        "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Lave "
        "?</text></questiontext><defaultgrade>20</defaultgrade><answer fraction=\"100\"><text>"
        "basalte</text></answer></question>";
  return quiz + "</quiz>";
}

// A publisher's base of two notions.
std::string BaseDeuxNotions() {
  const std::string exercice =
      "<exo:consigne><p>Une roche ?</p></exo:consigne><exo:listItemQCMU><exo:itemQCMU "
      "valCorrige=\"1\">granite</exo:itemQCMU><exo:itemQCMU valCorrige=\"0\">bois</exo:itemQCMU>"
      "</exo:listItemQCMU>";
  return "<bdExoInteract xmlns:exo=\"http://editeur.example/dtd/exo\" "
         "xmlns:voc=\"http://editeur.example/dtd/voc\"><voc:matieres><voc:matiere id=\"m\">"
         "SVT</voc:matiere></voc:matieres><voc:domaines><voc:domaine id=\"d\" matieres=\"m\">"
         "Terre</voc:domaine></voc:domaines><voc:notions><voc:notion id=\"n\" domaines=\"d\">"
         "<voc:notionTitre>Roches</voc:notionTitre></voc:notion><voc:notion id=\"o\" "
         "domaines=\"d\"><voc:notionTitre>Sols</voc:notionTitre></voc:notion></voc:notions>"
         "<exo:QCMU notions=\"n\" type=\"qcu\">" +
         exercice + "</exo:QCMU><exo:QCMU notions=\"o\" type=\"qcu\">" + exercice +
         "</exo:QCMU></bdExoInteract>";
}

// A base whose publishers' folder "<racine>/Editeurs" holds the publisher
// "Nathan", installed through the server's own quiz services.
class InstallationParLeServiceLocal : public testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (fs::path(testing::TempDir()) / "qcm_local_XXXXXX").string();
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    FRacine = modele;
    FQCMs.Fichiers().DeclarerGenre({kGenreFichierQCMEditeurs, FRacine.string(), "Editeurs"});
    FQCMs.Fichiers().DeclarerGenre({kGenreFichierQCM, FRacine.string(), "QCM"});
    FDossier = FRacine / "Editeurs" / "Nathan";
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FRacine); }

  fs::path FRacine;
  fs::path FDossier;
  const std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiQCM& FQCMs = TableDeBase<TXiQCM>(*FBase);
  TXiQCMEditeur& FEditeurs = TableDeBase<TXiQCMEditeur>(*FBase);
  const TRef<TServicesQCMLocaux> FServices = Creer<TServicesQCMLocaux>(FQCMs, FEditeurs);
  const TRef<TGestionnaireArticlesInitiauxQCM> FGestionnaire =
      GestionnaireParLImport(*FBase, FServices);
};

// A load of a base where creation is allowed installs a publisher's quiz file
// and its exercise base through the server's own services, once.
TEST_F(InstallationParLeServiceLocal, ThePublishersFilesAreInstalledByTheServersOwnService) {
  std::ofstream(FDossier / "volcans.xml")
      << "<quiz><question type=\"category\"><category><text>Volcans</text></category></question>"
         "<question type=\"shortanswer\"><name><text>Q</text></name><questiontext><text>Lave "
         "?</text></questiontext><answer fraction=\"100\"><text>basalte</text></answer>"
         "</question></quiz>";
  std::ofstream(FDossier / "base.xml") << BaseDeuxNotions();
  FGestionnaire->InitialiserArticlesObligatoires(false);
  const uint32_t editeur = FEditeurs.EditeurDeNom("Nathan");
  ASSERT_NE(editeur, 0u);
  const uint32_t volcans = FQCMs.QCMDeFichier(GPQ_Editeur, editeur, "volcans.xml");
  ASSERT_NE(volcans, 0u);
  const uint32_t roches = FQCMs.QCMDeLibelle(GPQ_Editeur, editeur, "Terre - Roches");
  ASSERT_NE(roches, 0u);
  for (const uint32_t qcm : {volcans, roches}) {
    EXPECT_TRUE(FQCMs.Fichiers().FichierPhysiqueExiste(FQCMs.Donnees(qcm).NumeroFichierExterne));
    EXPECT_EQ(FQCMs.Donnees(qcm).NombreQuestionsTotal, 1);
    // The summary of right answers was written once the row was there.
    EXPECT_FALSE(FQCMs.Donnees(qcm).Solutions.FBuffer.empty());
  }
  // The installed quiz file is not imported again.
  FGestionnaire->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(FQCMs.QCMsDeProprietaire(GPQ_Editeur, editeur).size(), 3u);
  EXPECT_EQ(FQCMs.QCMDeFichier(GPQ_Editeur, editeur, "volcans.xml"), volcans);
  EXPECT_EQ(FQCMs.QCMDeLibelle(GPQ_Editeur, editeur, "Terre - Roches"), roches);
}

// Every quiz made from one installed file (the parts of a quiz file, the
// notions of a publisher's base) is recognised at the next load and kept
// with its number, hence its runs; when one of them lost its content on
// disk, it alone is given its content again, and the file's other parts are
// neither deleted nor made twice.
TEST_F(InstallationParLeServiceLocal, EveryQuizOfAnInstalledFileIsKeptAcrossLoads) {
  std::ofstream(FDossier / "six.xml") << QuizEnDeuxParties();
  std::ofstream(FDossier / "base.xml") << BaseDeuxNotions();
  FGestionnaire->InitialiserArticlesObligatoires(false);
  const uint32_t editeur = FEditeurs.EditeurDeNom("Nathan");
  ASSERT_NE(editeur, 0u);
  const auto installes = [&] {
    // The row and its ident, which a quiz made again does not keep.
    std::map<std::string, std::tuple<uint32_t, uint32_t, std::string>> parLibelle;
    for (const uint32_t qcm : FQCMs.QCMsDeProprietaire(GPQ_Editeur, editeur))
      parLibelle[FQCMs.Donnees(qcm).Libelle] = {qcm, FQCMs.Donnees(qcm).Ident,
                                                FQCMs.NomFichierContenu(qcm)};
    return parLibelle;
  };
  const auto premiers = installes();
  ASSERT_EQ(premiers.size(), 4u);
  const std::pair<std::string, std::string> attendus[] = {{"T", "six.xml"},
                                                          {"T - 2", "six.xml"},
                                                          {"Terre - Roches", "base.xml"},
                                                          {"Terre - Sols", "base.xml"}};
  for (const auto& [libelle, fichier] : attendus) {
    ASSERT_TRUE(premiers.contains(libelle)) << libelle;
    EXPECT_EQ(std::get<2>(premiers.at(libelle)), fichier) << libelle;
    EXPECT_TRUE(FQCMs.Fichiers().FichierPhysiqueExiste(
        FQCMs.Donnees(std::get<0>(premiers.at(libelle))).NumeroFichierExterne))
        << libelle;
  }

  FGestionnaire->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(installes(), premiers);

  // One part of each file lost its content; each is given it back in its own row, and its
  // file's other part stays untouched.
  const auto contenuDe = [&](const std::string& ALibelle) -> std::string {
    const uint32_t fichier = FQCMs.Donnees(std::get<0>(premiers.at(ALibelle))).NumeroFichierExterne;
    const std::unique_ptr<TMemoryStream> flux = FQCMs.Fichiers().LireFluxFichier(fichier);
    return std::string(flux->Octets());
  };
  const std::string partie2 = contenuDe("T - 2");
  const std::string sols = contenuDe("Terre - Sols");
  for (const std::string perdu : {"T - 2", "Terre - Sols"}) {
    const uint32_t fichier = FQCMs.Donnees(std::get<0>(premiers.at(perdu))).NumeroFichierExterne;
    fs::remove(
        TXiFichierExterne::JoindreChemin(FQCMs.Fichiers().GetRepertoireRacine(kGenreFichierQCM),
                                         FQCMs.Fichiers().Donnees(fichier).CheminRelatif));
  }
  const size_t fichiers = FQCMs.Fichiers().NombreArticles();
  FGestionnaire->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(installes(), premiers);
  EXPECT_EQ(FQCMs.Fichiers().NombreArticles(), fichiers);
  EXPECT_EQ(contenuDe("T - 2"), partie2);
  EXPECT_EQ(contenuDe("Terre - Sols"), sols);
  EXPECT_FALSE(FQCMs.Donnees(std::get<0>(premiers.at("T - 2"))).Solutions.FBuffer.empty());
}

// A publisher's base with one picture that cannot be decoded is installed
// whole: that picture alone is left out, and the application journal says
// which and why.
TEST_F(InstallationParLeServiceLocal, AnUndecodablePictureIsLeftOutAloneAndJournalled) {
  const TRef<essai::TJournalLignesEssai> journal = Creer<essai::TJournalLignesEssai>("Application");
  fs::create_directories(FDossier / "img");
  std::ofstream(FDossier / "img" / "casse.png", std::ios::binary) << "\x89PNG\r\n rien";
  std::string base = BaseDeuxNotions();
  const std::string consigne = "<exo:consigne><p>Une roche ?</p></exo:consigne>";
  const size_t position = base.find(consigne);
  ASSERT_NE(position, std::string::npos);
  base.insert(position + consigne.size(), "<imgBloc src=\"img/casse.png\"/>");
  std::ofstream(FDossier / "base.xml") << base;
  FGestionnaire->InitialiserArticlesObligatoires(false);
  const uint32_t editeur = FEditeurs.EditeurDeNom("Nathan");
  EXPECT_NE(FQCMs.QCMDeLibelle(GPQ_Editeur, editeur, "Terre - Roches"), 0u);
  EXPECT_NE(FQCMs.QCMDeLibelle(GPQ_Editeur, editeur, "Terre - Sols"), 0u);
  ASSERT_EQ(journal->Lignes.size(), 1u);
  EXPECT_TRUE(journal->Lignes[0].starts_with("Installation du questionnaire " +
                                             (FDossier / "base.xml").string() +
                                             " : Image refusée : img/casse.png ("))
      << journal->Lignes[0];
}

}  // namespace
}  // namespace calvane
