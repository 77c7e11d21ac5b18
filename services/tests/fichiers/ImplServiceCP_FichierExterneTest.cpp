#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

const TypeVersion kVersionService{24, 0, 0, 0};
constexpr uint32_t kDocuments = 1;
constexpr uint32_t kPhotosService = 10;

// A base of the server with its stored tables, one temporary root per kind, and the service
// with its rollback folder.
class ServiceFichierExterne : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    FBase = CreerBaseXi<TBaseXiMrv>();
    FDossier = fs::temp_directory_path() / ("service_fichiers_" + TQSFactoryGUID::CreateGUIDHexa());
    FImage = CreerPossede<TCvlRuzBaseServeurHttp>(
        *FBase, kVersionService, InstanciateursTablesMrv(), TContexteAcceptationFichierMrv{});
    FImage->InstancierPourVersion(kVersionService, false);
    TypeOptionsGenreFichierExterne synchronise{OGFEX_ASynchroniser};
    synchronise.Inclure(OGFEX_SuppressionFichiersObsoletes);
    Table().DeclarerGenre({kDocuments, FDossier.string(), "DocJoint", {}});
    Table().DeclarerGenre({kPhotosService, FDossier.string(), "PHOTO", synchronise});
    FService = calvane::Creer<TServiceFichierExterne>(FListe, *FBase, Table(),
                                                      (FDossier / "_SysTransaction").string());
  }
  void TearDown() override {
    FService = nullptr;
    FImage.reset();
    fs::remove_all(FDossier);
  }
  TXiFichierExterne& Table() { return TableDeBase<TXiFichierExterne>(*FBase); }
  fs::path Racine(uint32_t AGenre) { return Table().GetRepertoireRacine(AGenre); }
  std::string Lire(const fs::path& AChemin) {
    std::ifstream flux(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
  }
  uint32_t Creer(uint32_t AGenre, const std::string& ANom, const std::string& AContenu) {
    uint32_t numero = 0;
    FService->CreerFichier(ANom, AGenre, AContenu, numero);
    return numero;
  }
  // How the two levels of EnDeuxNiveaux end.
  enum class TFin { ValiderTout, AnnulerInterieur, AnnulerExterieur };
  // Runs AAction inside a level opened inside another, then ends both as AFin says.
  template <class F>
  void EnDeuxNiveaux(TFin AFin, F&& AAction) {
    TRef<ITransactionBase> exterieure;
    FBase->CreerTransaction(false, exterieure);
    ASSERT_TRUE(exterieure);
    TRef<ITransactionBase> interieure;
    FBase->CreerTransaction(false, interieure);
    AAction();
    if (AFin == TFin::AnnulerInterieur)
      interieure->Rollback();
    else
      interieure->Commit();
    // Until the outermost level ends, a rolled-back level has already put the old file back.
    if (AFin == TFin::AnnulerExterieur)
      exterieure->Rollback();
    else
      exterieure->Commit();
  }
  // The names of the files in AFolder.
  static std::vector<std::string> Fichiers(const fs::path& ADossier) {
    std::vector<std::string> noms;
    for (const fs::directory_entry& entree : fs::directory_iterator(ADossier))
      noms.push_back(entree.path().filename().string());
    return noms;
  }

  // The code of the external-file result that AOperation raises; CRFEX_OK when it raises none.
  template <class F>
  static TypeCompteRenduActionFichierExterne CodeLeve(F&& AOperation) {
    try {
      AOperation();
    } catch (const EResultat& e) {
      const TRef<TResultatFichierExterne> resultat = ResultatFichierExterneDe(e);
      return resultat ? resultat->Code() : CRFEX_ErreurIndetermine;
    }
    return CRFEX_OK;
  }

  fs::path FDossier;
  std::unique_ptr<TBaseXiMrv> FBase;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FImage;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceFichierExterne> FService;
};

// The whole path, root included, counts: 259 characters pass, 260 are refused before any row.
TEST_F(ServiceFichierExterne, APathOf260CharactersIsRefusedWithoutRow) {
  const std::string racine = Racine(kDocuments).string() + "/";
  const std::string sousDossier = "a/";
  for (const int32_t longueur : {259, 260}) {
    SCOPED_TRACE(longueur);
    const std::string nom =
        sousDossier +
        std::string(static_cast<size_t>(longueur) - racine.size() - sousDossier.size() - 4,
                    longueur == 259 ? 'x' : 'y') +
        ".txt";
    ASSERT_EQ(racine.size() + nom.size(), static_cast<size_t>(longueur));
    const uint32_t avant = Table().NombreArticles();
    if (longueur == 259) {
      const uint32_t numero = Creer(kDocuments, nom, "contenu");
      EXPECT_EQ(Lire(Racine(kDocuments) / nom), "contenu");
      EXPECT_EQ(Table().Donnees(numero).Taille, 7);
      EXPECT_EQ(Table().Donnees(numero).Checksum, TXiFichierExterne::ChecksumOctets("contenu"));
    } else {
      try {
        Creer(kDocuments, nom, "contenu");
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Le nom de fichier est trop long. Veuillez le renommer.");
      }
      EXPECT_EQ(Table().NombreArticles(), avant);
      EXPECT_FALSE(fs::exists(Racine(kDocuments) / nom));
    }
  }
}

// A second document of one name, whatever its case, would take the first one's file.
TEST_F(ServiceFichierExterne, ANameTheKindAlreadyHoldsIsRefusedBeforeWriting) {
  Creer(kDocuments, "Bulletin.pdf", "premier");
  EXPECT_THROW(Creer(kDocuments, "BULLETIN.PDF", "second"), Exception);
  EXPECT_EQ(Lire(Racine(kDocuments) / "Bulletin.pdf"), "premier");
  EXPECT_EQ(Table().NombreArticles(), 1u);
  // Another kind has its own names.
  EXPECT_NE(Creer(kPhotosService, "Bulletin.pdf", "photo"), 0u);
}

// A kind the configuration does not know has no folder: no row and no file anywhere.
TEST_F(ServiceFichierExterne, AKindWithoutRootCreatesNothing) {
  for (const uint32_t genre : {4u, 5u, 9u, 15u}) {
    EXPECT_EQ(CodeLeve([&] { Creer(genre, "a.txt", "x"); }), CRFEX_ErreurCreationRepertoire)
        << genre;
  }
  EXPECT_TRUE(Table().NombreArticles() == 0);
  EXPECT_FALSE(fs::exists("a.txt"));
}

TEST_F(ServiceFichierExterne, ARenameThatFailsKeepsTheRow) {
  const uint32_t numero = Creer(kDocuments, "a.txt", "contenu");
  // Only the row.
  FService->ModifierNomFichier(numero, "b.txt", false);
  EXPECT_EQ(Table().Donnees(numero).CheminRelatif, "b.txt");
  EXPECT_TRUE(fs::exists(Racine(kDocuments) / "a.txt"));
  // The file is not under the row's path: the move fails and the row stays.
  EXPECT_EQ(CodeLeve([&] { FService->ModifierNomFichier(numero, "c.txt", true); }),
            CRFEX_ErreurRenommageFichierPhysique);
  EXPECT_EQ(Table().Donnees(numero).CheminRelatif, "b.txt");
  fs::rename(Racine(kDocuments) / "a.txt", Racine(kDocuments) / "b.txt");
  FService->ModifierNomFichier(numero, "d/c.txt", true);
  EXPECT_EQ(Table().Donnees(numero).CheminRelatif, "d/c.txt");
  EXPECT_EQ(Lire(Racine(kDocuments) / "d/c.txt"), "contenu");
}

// A move never puts one file over another: a name already on disk, whether another row's file
// or a stray one, fails the rename and leaves both files and the row as they were.
TEST_F(ServiceFichierExterne, ARenameOntoAnExistingFileLosesNeither) {
  struct TCas {
    const char* Nom;
    bool CibleDUneLigne;
  };
  const TCas cas[] = {{"the file of another row", true}, {"a file no row describes", false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t source = Creer(kDocuments, "source.txt", "source");
    uint32_t cible = 0;
    if (c.CibleDUneLigne)
      cible = Creer(kDocuments, "cible.txt", "cible");
    else
      std::ofstream(Racine(kDocuments) / "cible.txt") << "cible";
    // Another row's name is refused by the row itself; a stray file by the move.
    if (c.CibleDUneLigne)
      EXPECT_ANY_THROW(FService->ModifierNomFichier(source, "cible.txt", true));
    else
      EXPECT_EQ(CodeLeve([&] { FService->ModifierNomFichier(source, "cible.txt", true); }),
                CRFEX_ErreurRenommageFichierPhysique);
    EXPECT_EQ(Table().Donnees(source).CheminRelatif, "source.txt");
    EXPECT_EQ(Lire(Racine(kDocuments) / "source.txt"), "source");
    EXPECT_EQ(Lire(Racine(kDocuments) / "cible.txt"), "cible");
    EXPECT_FALSE(FService->RenommerFichierPhysique("source.txt", "cible.txt", kDocuments));
    EXPECT_EQ(Lire(Racine(kDocuments) / "cible.txt"), "cible");
    FService->SupprimerFichier(source, false);
    if (cible != 0) FService->SupprimerFichier(cible, false);
    fs::remove(Racine(kDocuments) / "cible.txt");
  }
}

TEST_F(ServiceFichierExterne, AFileAlreadyGoneIsDeletedOnlyWhenAccepted) {
  const uint32_t numero = Creer(kDocuments, "a.txt", "contenu");
  fs::remove(Racine(kDocuments) / "a.txt");
  EXPECT_EQ(CodeLeve([&] { FService->SupprimerFichier(numero, false); }),
            CRFEX_ErreurSuppressionFichierPhysique);
  EXPECT_TRUE(Table().ArticleExiste(numero));
  FService->SupprimerFichier(numero, true);
  EXPECT_FALSE(Table().ArticleExiste(numero));

  const uint32_t present = Creer(kDocuments, "b.txt", "contenu");
  FService->SupprimerFichier(present, false);
  EXPECT_FALSE(Table().ArticleExiste(present));
  EXPECT_FALSE(fs::exists(Racine(kDocuments) / "b.txt"));
}

// A file replaced inside a transaction by one of the same name, as a new photo replaces the old:
// the old file goes only when the outermost level commits, and a rollback of either level, the
// replacement's or the one around it, leaves the old file readable under its row.
TEST_F(ServiceFichierExterne, AReplacedFileGoesOnlyWhenTheOutermostLevelCommits) {
  struct TCas {
    const char* Nom;
    TFin Fin;
  };
  const TCas cas[] = {{"commit", TFin::ValiderTout},
                      {"rollback du remplacement", TFin::AnnulerInterieur},
                      {"rollback de la transaction englobante", TFin::AnnulerExterieur}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t ancien = Creer(kPhotosService, "ELEVES/2.jpg", "ancienne");
    const uint32_t identAncien = Table().Donnees(ancien).Ident;
    uint32_t nouveau = 0;
    EnDeuxNiveaux(c.Fin, [&] {
      FService->SupprimerFichier(ancien, false);
      EXPECT_FALSE(fs::exists(Racine(kPhotosService) / "ELEVES/2.jpg"));
      nouveau = Creer(kPhotosService, "ELEVES/2.jpg", "nouvelle");
      EXPECT_EQ(Lire(Racine(kPhotosService) / "ELEVES/2.jpg"), "nouvelle");
    });
    const bool remplace = c.Fin == TFin::ValiderTout;
    EXPECT_EQ(Lire(Racine(kPhotosService) / "ELEVES/2.jpg"), remplace ? "nouvelle" : "ancienne");
    EXPECT_EQ(Table().NumeroDIdent(identAncien) != 0, !remplace);
    EXPECT_EQ(Table().ArticleExiste(nouveau) && Table().Donnees(nouveau).Checksum ==
                                                    TXiFichierExterne::ChecksumOctets("nouvelle"),
              remplace);
    EXPECT_EQ(Fichiers(Racine(kPhotosService) / "ELEVES"), std::vector<std::string>{"2.jpg"})
        << "nothing left beside the photo";
    // The next case starts from no photo.
    FService->SupprimerFichier(remplace ? nouveau : Table().NumeroDIdent(identAncien), false);
  }
}

// A content rewritten inside a transaction, as an attached document or a quiz is: the old content
// stays on disk until the outermost level commits, and a rollback of either level gives back the
// old content under its row; a file that was missing before is missing again.
TEST_F(ServiceFichierExterne, ARewrittenContentIsTheOldOneAgainWhenItsTransactionRollsBack) {
  struct TCas {
    const char* Nom;
    TFin Fin;
    bool FichierPresent;
  };
  const TCas cas[] = {{"commit", TFin::ValiderTout, true},
                      {"rollback de la modification", TFin::AnnulerInterieur, true},
                      {"rollback de la transaction englobante", TFin::AnnulerExterieur, true},
                      {"fichier absent, commit", TFin::ValiderTout, false},
                      {"fichier absent, rollback", TFin::AnnulerExterieur, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const fs::path chemin = Racine(kDocuments) / "cours" / "document.txt";
    const uint32_t numero = Creer(kDocuments, "cours/document.txt", "ancien");
    if (!c.FichierPresent) fs::remove(chemin);
    EnDeuxNiveaux(c.Fin, [&] {
      FService->ModifierFichier(numero, "nouveau contenu", false);
      FService->ModifierFichier(numero, "dernier contenu", false);
      EXPECT_EQ(Lire(chemin), "dernier contenu");
    });
    const bool remplace = c.Fin == TFin::ValiderTout;
    if (remplace)
      EXPECT_EQ(Lire(chemin), "dernier contenu");
    else if (c.FichierPresent)
      EXPECT_EQ(Lire(chemin), "ancien");
    else
      EXPECT_FALSE(fs::exists(chemin));
    EXPECT_EQ(Table().Donnees(numero).Checksum,
              TXiFichierExterne::ChecksumOctets(remplace ? "dernier contenu" : "ancien"));
    EXPECT_EQ(Fichiers(chemin.parent_path()),
              std::vector<std::string>(c.FichierPresent || remplace ? 1 : 0, "document.txt"))
        << "nothing left beside the document";
    FService->SupprimerFichier(numero, true);
  }
}

// The first saved content of a row stands until the copies are dropped; the row keeps the last
// size and checksum.
TEST_F(ServiceFichierExterne, RollBackRestoresTheContentFromBeforeTheFirstChange) {
  const uint32_t numero = Creer(kDocuments, "a.txt", "origine");
  FService->ModifierFichier(numero, "deuxieme", false);
  FService->ModifierFichier(numero, "troisieme", false);
  const fs::path copie =
      FDossier / "_SysTransaction" / std::to_string(Table().Donnees(numero).Ident);
  EXPECT_EQ(Lire(copie), "origine");
  FService->RollBack();
  EXPECT_EQ(Lire(Racine(kDocuments) / "a.txt"), "origine");
  EXPECT_EQ(Table().Donnees(numero).Taille, 9);
  EXPECT_FALSE(fs::exists(copie));
}

TEST_F(ServiceFichierExterne, TheRowsContentFollowsWithoutWritingAFile) {
  const uint32_t numero = Creer(kDocuments, "a.txt", "contenu");
  EXPECT_TRUE(FService->ModifierEnregistrement(numero, "autre"));
  EXPECT_EQ(Table().Donnees(numero).Taille, 5);
  EXPECT_EQ(Lire(Racine(kDocuments) / "a.txt"), "contenu");
  std::unique_ptr<TMemoryStream> flux;
  EXPECT_EQ(CodeLeve([&] { FService->GetStreamFichier(numero, flux); }),
            CRFEX_FichierDesynchroniseBase);
  EXPECT_EQ(flux, nullptr);
  FService->GestionFichierPhysiqueAbsent(numero);
  EXPECT_EQ(Table().Donnees(numero).Taille, 0);
  EXPECT_EQ(Table().Donnees(numero).Checksum, "");

  const uint32_t autre = Creer(kDocuments, "b.txt", "lisible");
  FService->GetStreamFichier(autre, flux);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->Octets(), "lisible");
  EXPECT_EQ(CodeLeve([&] { FService->GetStreamFichier(999, flux); }), CRFEX_ArticleInexistant);
}

TEST_F(ServiceFichierExterne, ARowForAFileOnDiskOnlyWhenTheFileIsThere) {
  uint32_t numero = 77;
  FService->CreerEnregistrementFichier("absent.txt", kDocuments, "x", numero);
  EXPECT_EQ(numero, 77u);
  EXPECT_TRUE(Table().NombreArticles() == 0);
  fs::create_directories(Racine(kDocuments));
  std::ofstream(Racine(kDocuments) / "present.txt") << "sur disque";
  FService->CreerEnregistrementFichier("present.txt", kDocuments, "sur disque", numero);
  ASSERT_TRUE(Table().ArticleExiste(numero));
  EXPECT_EQ(Table().Donnees(numero).Taille, 10);
  FService->SupprimerArticle(numero);
  EXPECT_FALSE(Table().ArticleExiste(numero));
  EXPECT_TRUE(fs::exists(Racine(kDocuments) / "present.txt"));
}

// The purge knows a row's file whatever the case of its name, and leaves kinds not kept in step.
TEST_F(ServiceFichierExterne, ThePurgeSparesNamesDifferingInCase) {
  Creer(kPhotosService, "Eleves/Dupont.JPG", "photo");
  fs::rename(Racine(kPhotosService) / "Eleves/Dupont.JPG",
             Racine(kPhotosService) / "Eleves/dupont.jpg");
  fs::create_directories(Racine(kPhotosService) / "vide/sous");
  std::ofstream(Racine(kPhotosService) / "vide/sous/orpheline.jpg") << "x";
  fs::create_directories(Racine(kDocuments));
  std::ofstream(Racine(kDocuments) / "orphelin.txt") << "x";
  FService->SupprimerFichiersObsoletes();
  EXPECT_TRUE(fs::exists(Racine(kPhotosService) / "Eleves/dupont.jpg"));
  EXPECT_FALSE(fs::exists(Racine(kPhotosService) / "vide"));
  EXPECT_TRUE(fs::exists(Racine(kDocuments) / "orphelin.txt"));
}

}  // namespace
}  // namespace calvane
