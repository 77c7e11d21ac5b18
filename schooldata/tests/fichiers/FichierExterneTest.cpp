/*
 * Checks the table of external files: which relative paths it accepts, how a row is compared with
 * the file on disk, and where its configuration and error results come from. Rows hold a kind, a
 * relative path, a size and a checksum; a kind must be declared with its root and folder before a
 * full path can be formed. Tests that need real bytes write them under the temporary directory and
 * remove them at the end. The last tests follow a configuration created on first use and a result
 * object written to a stream and read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

struct TCasCheminFichierExterne {
  const char* Chemin;
  bool Accepte;
};

class CheminsFichiersExternes : public testing::TestWithParam<TCasCheminFichierExterne> {};

// Paths come from base rows: nothing may leave the kind's folder.
TEST_P(CheminsFichiersExternes, SeulsLesCheminsInterieursSontAcceptes) {
  const auto& cas = GetParam();
  // The predicate and the joining function are tested together because they must agree: a path
  // refused by the first must make the second throw.
  EXPECT_EQ(TXiFichierExterne::CheminRelatifAccepte(cas.Chemin), cas.Accepte) << cas.Chemin;
  if (cas.Accepte)
    EXPECT_NO_THROW(TXiFichierExterne::JoindreChemin("/racine", cas.Chemin));
  else
    EXPECT_THROW(TXiFichierExterne::JoindreChemin("/racine", cas.Chemin), Exception);
}

// Both separators count. Two dots inside a name, as in a..b.COU, are accepted, while a component
// made of .. is not. The last case goes down one folder and up two, so it would end outside.
INSTANTIATE_TEST_SUITE_P(Cas, CheminsFichiersExternes,
                         testing::Values(TCasCheminFichierExterne{"ABS_ENV.COU", true},
                                         TCasCheminFichierExterne{"sous/dossier/a.COU", true},
                                         TCasCheminFichierExterne{"sous\\a..b.COU", true},
                                         TCasCheminFichierExterne{"", false},
                                         TCasCheminFichierExterne{"/etc/passwd", false},
                                         TCasCheminFichierExterne{"\\\\serveur\\partage", false},
                                         TCasCheminFichierExterne{"C:\\modeles\\a.COU", false},
                                         TCasCheminFichierExterne{"..", false},
                                         TCasCheminFichierExterne{"../Originaux/a.COU", false},
                                         TCasCheminFichierExterne{"sous\\..\\..\\a.COU", false}));

// Turns the outcome of a read into one byte that the tests can compare: the code carried by the
// exception's TResultatFichierExterne.
uint8_t CodeDeLecture(TXiFichierExterne& ATable, uint32_t ANumero) {
  try {
    ATable.LireFluxFichier(ANumero);
  } catch (const EResultat& AException) {
    if (TRef<TResultatFichierExterne> resultat = ResultatFichierExterneDe(AException))
      return resultat->Code();
  } catch (...) {
  }
  // Reached when the read succeeds, when another type is thrown, or when the EResultat carries no
  // external file result.
  return 0xFF;
}

TEST(FichiersExternes, JointureLitLesBarresInversees) {
  // Rows may store backslashes; the joined path uses forward slashes throughout.
  EXPECT_EQ(TXiFichierExterne::JoindreChemin("/racine/Courrier", "sous\\a.COU"),
            "/racine/Courrier/sous/a.COU");
  // The digest is produced in upper case hexadecimal, which matters to code comparing it with
  // recorded text.
  EXPECT_EQ(TXiFichierExterne::ChecksumOctets("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(FichiersExternes, FichierPhysiqueSelonTailleEtSomme) {
  const fs::path racine = fs::path(testing::TempDir()) / "fichiers_externes_essai";
  // The folder name is fixed, so files left by an interrupted run must go first.
  fs::remove_all(racine);
  fs::create_directories(racine / "Courrier");
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the table looks for them.
  std::ofstream(racine / "Courrier" / "a.COU", std::ios::binary) << "abc";
  auto base = essai::BaseAvecLignesSpeciales();
  auto& fichiers = base->Table<TXiFichierExterne>();
  fichiers.DeclarerGenre({2, racine.string(), "Courrier"});
  const uint32_t juste = fichiers.Creer(
      TypeFichierExterne{0, 2, "a.COU", 3, TXiFichierExterne::ChecksumOctets("abc")});
  // The size is right but the path holds a .. component and the checksum differs. Its read gives
  // the same code as the refused paths below, not the CRFEX_FichierDesynchroniseBase that a
  // checksum mismatch alone gives in the next test.
  const uint32_t autreSomme = fichiers.Creer(TypeFichierExterne{0, 2, "sous/../a.COU", 3, "00"});
  const uint32_t absent = fichiers.Creer(TypeFichierExterne{0, 2, "b.COU", 0, ""});
  // Leads back to the existing a.COU, yet is refused: the path is judged by its text, not by where
  // it ends up.
  const uint32_t sortant = fichiers.Creer(TypeFichierExterne{0, 2, "../Courrier/a.COU", 3, ""});
  const uint32_t genreInconnu = fichiers.Creer(TypeFichierExterne{0, 5, "a.COU", 3, ""});

  EXPECT_EQ(fichiers.ChercherParNom(2, "a.COU"), juste);
  // The name is searched within one kind, and 0 means not found.
  EXPECT_EQ(fichiers.ChercherParNom(11, "a.COU"), 0u);
  EXPECT_TRUE(fichiers.NomFichierEgal(juste, "a.COU"));
  // This comparison is case sensitive, unlike CheminModifie further down.
  EXPECT_FALSE(fichiers.NomFichierEgal(juste, "A.COU"));

  // Starts as true so that the EXPECT_FALSE below proves the call has written to it.
  bool identique = true;
  EXPECT_TRUE(fichiers.FichierPhysiquePresent(juste));
  EXPECT_EQ(fichiers.LireFluxFichier(juste)->Octets(), "abc");
  EXPECT_FALSE(fichiers.FichierPhysiquePresent(autreSomme));
  EXPECT_EQ(CodeDeLecture(fichiers, autreSomme), CRFEX_ErreurIndetermine);
  // With size 0 and no checksum recorded, a missing file counts as up to date, but identique comes
  // back false because no content was matched.
  EXPECT_TRUE(fichiers.FichierPhysiqueAJour(absent, identique));
  EXPECT_FALSE(identique);
  EXPECT_FALSE(fichiers.FichierPhysiqueExiste(absent));
  // A path leaving the folder and a kind never declared end alike: no file, not up to date, and
  // the same read code.
  for (uint32_t refuse : {sortant, genreInconnu}) {
    EXPECT_FALSE(fichiers.FichierPhysiqueExiste(refuse));
    EXPECT_FALSE(fichiers.FichierPhysiqueAJour(refuse, identique));
    EXPECT_EQ(CodeDeLecture(fichiers, refuse), CRFEX_ErreurIndetermine);
  }
  // Here the path is valid and only the file is missing, hence a different code from the refused
  // rows.
  EXPECT_EQ(CodeDeLecture(fichiers, absent), CRFEX_ErreurCopieFlux);
  EXPECT_EQ(CodeDeLecture(fichiers, 9999), CRFEX_ArticleInexistant);
  fs::remove_all(racine);
}

TEST(FichiersExternes, MemeTailleAutresOctetsDesynchronise) {
  // The GUID gives each run its own folder, so runs at the same time do not delete each other's
  // files.
  const fs::path racine = fs::path(testing::TempDir()) /
                          ("fichiers_externes_desynchronises_" + TQSFactoryGUID::CreateGUIDHexa());
  fs::remove_all(racine);
  fs::create_directories(racine / "Photo");
  // Three bytes, like the abc that the row will record, so the size agrees and only the checksum
  // can reveal the difference.
  std::ofstream(racine / "Photo" / "a.jpg", std::ios::binary) << "abd";
  auto base = essai::BaseAvecLignesSpeciales();
  auto& fichiers = base->Table<TXiFichierExterne>();
  fichiers.DeclarerGenre({10, racine.string(), "Photo"});
  // The checksum recorded in lower case still names the same content.
  const uint32_t minuscules =
      fichiers.Creer(TypeFichierExterne{0, 10, "b.jpg", 3, "900150983cd24fb0d6963f7d28e17f72"});
  std::ofstream(racine / "Photo" / "b.jpg", std::ios::binary) << "abc";
  const uint32_t numero = fichiers.Creer(
      TypeFichierExterne{0, 10, "a.jpg", 3, TXiFichierExterne::ChecksumOctets("abc")});
  EXPECT_TRUE(fichiers.FichierPhysiquePresent(minuscules));
  EXPECT_EQ(fichiers.LireFluxFichier(minuscules)->Octets(), "abc");
  // Existence ignores content, while FichierPhysiquePresent also requires the size and checksum to
  // match.
  EXPECT_TRUE(fichiers.FichierPhysiqueExiste(numero));
  EXPECT_FALSE(fichiers.FichierPhysiquePresent(numero));
  try {
    fichiers.LireFluxFichier(numero);
    // Reached only if the read returns; without it the test would pass without checking the code
    // or the message.
    ADD_FAILURE() << "no exception";
  } catch (const EResultat& AException) {
    TRef<TResultatFichierExterne> resultat = ResultatFichierExterneDe(AException);
    // Stops the test before the next line would dereference an empty reference.
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->Code(), CRFEX_FichierDesynchroniseBase);
    EXPECT_EQ(std::string(AException.what()),
              "Le fichier physique est desynchronisé des informations de la base (" +
                  (racine / "Photo" / "a.jpg").string() + ")");
  }
  fs::remove_all(racine);
}

// Needs no file on disk: it checks only what is computed from the rows and the declared kinds.
TEST(FichiersExternes, CheminsGenresEtTransferts) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& fichiers = base->Table<TXiFichierExterne>();
  fichiers.DeclarerGenre({10, "/donnees/Cache", "PHOTO", {OGFEX_APublier, OGFEX_ASynchroniser}});
  fichiers.DeclarerGenre({2, "/donnees", "Courrier"});
  const uint32_t photoB = fichiers.Creer(TypeFichierExterne{0, 10, "sous\\b.jpg", 4, "AA"});
  const uint32_t photoA = fichiers.Creer(TypeFichierExterne{0, 10, "a.jpg", 0, ""});
  const uint32_t lettre = fichiers.Creer(TypeFichierExterne{0, 2, "l.cou", 1, "BB"});
  const uint32_t inconnu = fichiers.Creer(TypeFichierExterne{0, 5, "x", 1, "CC"});
  EXPECT_EQ(fichiers.GetGenre(photoB), 10u);
  EXPECT_EQ(fichiers.GetGenre(9999), 0u);
  EXPECT_EQ(fichiers.GetNomFichier(photoB), "b.jpg");
  EXPECT_EQ(fichiers.GetNomFichier(9999), "");
  EXPECT_EQ(fichiers.GetRepertoireRacinePrincipal(10), "/donnees/Cache");
  EXPECT_EQ(fichiers.GetRepertoireRacinePrincipal(5), "");
  EXPECT_EQ(fichiers.GetCheminComplet(photoB), "/donnees/Cache/PHOTO/sous/b.jpg");
  // Kind 5 is not declared, so there is no root to join and the full path is empty.
  EXPECT_EQ(fichiers.GetCheminComplet(inconnu), "");
  // Relative paths keep the stored backslashes; the flag puts the kind's folder in front.
  EXPECT_EQ(fichiers.GetCheminRelatif(photoB, false), "sous\\b.jpg");
  EXPECT_EQ(fichiers.GetCheminRelatif(photoB, true), "PHOTO\\sous\\b.jpg");
  // Ordered by path, not by creation: a.jpg comes before sous\b.jpg although its row was added
  // second.
  EXPECT_EQ(fichiers.GetArticlesDuGenre(10), (std::vector<uint32_t>{photoA, photoB}));
  EXPECT_EQ(fichiers.GetArticlesDuGenre(2), std::vector<uint32_t>{lettre});
  EXPECT_TRUE(fichiers.EstASynchroniser(photoA));
  // Synchronising is an option of the kind, and kind 2 was declared without options.
  EXPECT_FALSE(fichiers.EstASynchroniser(lettre));
  EXPECT_TRUE(fichiers.ExisteGenreASynchroniser());

  // Each case compares a stored row with its proposed new version. Number 9999 has no row, so it
  // is transferred even with size 0. For photoB, stored as 4 and AA, changing only the case of the
  // path counts as nothing; a new size of 0 or an empty checksum prevents the transfer even though
  // the other value changed.
  struct Cas {
    uint32_t Numero;
    TypeFichierExterne Nouveau;
    bool Transfert;
    bool Deplace;
  } const cas[] = {
      {9999, {0, 10, "n.jpg", 0, ""}, true, false},
      {photoB, {0, 10, "SOUS\\B.JPG", 4, "AA"}, false, false},
      {photoB, {0, 10, "sous\\c.jpg", 5, "DD"}, true, true},
      {photoB, {0, 10, "sous\\b.jpg", 0, "DD"}, false, false},
      {photoB, {0, 10, "sous\\b.jpg", 5, ""}, false, false},
      {photoA, {0, 10, "a.jpg", 0, ""}, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(fichiers.DoitEtreTransfere(c.Numero, c.Nouveau), c.Transfert)
        << c.Numero << " " << c.Nouveau.CheminRelatif;
    EXPECT_EQ(fichiers.CheminModifie(c.Numero, c.Nouveau), c.Deplace)
        << c.Numero << " " << c.Nouveau.CheminRelatif;
  }
}

// A configuration that rebuilds its kinds from the base's path, as the server's does.
class TConfigurationEssai : public TConfigurationFichierExterne {
 public:
  using TConfigurationFichierExterne::TConfigurationFichierExterne;
  // Clearing first makes each call start from no kinds, so nothing from an earlier base path
  // remains. With /base2, kind 10 gets the root /base2/Cache.
  void Initialiser(const std::string& ATexte) override {
    FGenres.clear();
    DeclarerGenre({10, ATexte + "/Cache", "PHOTO", {OGFEX_APublier}});
    SetRepertoireTransaction(ATexte + "/_SysTransaction");
    ++Initialisations;
  }
  // Counted apart from Creations below, to tell a second initialisation from a second object.
  int Initialisations = 0;
};

class TInstanciateurEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  using TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne;
  TRef<IConfigurationFichierExterne> CreerConfiguration() override {
    ++Creations;
    // Keeps its own typed reference, since the table receives only the interface and the test
    // needs the counter. It stays empty until the first creation.
    Configuration = Creer<TConfigurationEssai>(FBase);
    return TRef<IConfigurationFichierExterne>(Configuration);
  }
  TRef<TConfigurationEssai> Configuration;
  int Creations = 0;
};

TEST(FichiersExternes, LaConfigurationVientDeLInstanciateurAuPremierUsage) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& fichiers = base->Table<TXiFichierExterne>();
  auto instanciateur = Creer<TInstanciateurEssai>(base.get());
  fichiers.SetInstanciateurConfiguration(instanciateur);
  EXPECT_EQ(instanciateur->Creations, 0);
  // The first question creates the configuration, but the root is empty because Initialiser has
  // not run yet.
  EXPECT_EQ(fichiers.GetRepertoireRacine(10), "");
  EXPECT_EQ(instanciateur->Creations, 1);
  fichiers.InitialiserConfiguration("/base1");
  // The same object is initialised again and the last path wins, as the /base2 results below show.
  fichiers.InitialiserConfiguration("/base2");
  EXPECT_EQ(instanciateur->Creations, 1);
  EXPECT_EQ(instanciateur->Configuration->Initialisations, 2);
  EXPECT_EQ(fichiers.GetRepertoireRacine(10), "/base2/Cache/PHOTO");
  EXPECT_EQ(fichiers.GetRepertoireTransaction(), "/base2/_SysTransaction");
  EXPECT_EQ(fichiers.GenresAvecOption(OGFEX_APublier), std::vector<uint32_t>{10});
  // An undeclared kind gives a null pointer, which callers must test.
  EXPECT_EQ(instanciateur->Configuration->GetInfosGenre(2), nullptr);
}

struct TCasMessageResultat {
  uint8_t Code;
  const char* Detail;
  const char* Message;
  bool Erreur;
};

TEST(ResultatFichierExterne, MessageDuCodeEtDuDetailQuiTraverseLeLien) {
  // Done before any reading, because the objects below are rebuilt from the stream by their class.
  EnregistrerResultatFichierExterne();
  // The detail is added in parentheses only when it is not empty. Codes 10 and 255 both give the
  // undetermined error text, and among these cases only CRFEX_OK is not an error.
  const TCasMessageResultat cas[] = {
      {CRFEX_OK, "", "Succès", false},
      {CRFEX_FichierVerrouille, "", "Le fichier externe est utilisé par un autre processus", true},
      {CRFEX_ErreurCopieFlux, "a.jpg", "Erreur de copie de flux (a.jpg)", true},
      {CRFEX_ErreurSuppressionFichierPhysique, "",
       "Erreur lors de la suppression du fichier physique", true},
      {10, "x", "Erreur indéterminée (x)", true},
      {255, "", "Erreur indéterminée", true},
  };
  for (const TCasMessageResultat& c : cas) {
    auto resultat = Creer<TResultatFichierExterne>(
        static_cast<TypeCompteRenduActionFichierExterne>(c.Code), c.Detail);
    EXPECT_EQ(resultat->GetMessage(), c.Message);
    EXPECT_EQ(resultat->EstErreur(), c.Erreur);
    // Written as an object, read back on the other side of the link.
    TMemoryStream flux;
    TBinaryFormatter ecriture(flux);
    ecriture.EcrireObjet(resultat.get(), TFSTout::Format());
    // Writing leaves the position at the end, so reading must start again from 0.
    flux.SetPosition(0);
    TBinaryFormatter lecture(flux);
    TRef<IResultat> lu = Interroger<IResultat>(LireObjetCompte(lecture, TFSTout::Format()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetMessage(), c.Message);
    EXPECT_EQ(lu->EstErreur(), c.Erreur);
  }
  // The detail follows the base result's sub-results: a count of 0, the code, the text.
  auto resultat = Creer<TResultatFichierExterne>(CRFEX_ErreurCopieFlux, "ab");
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  resultat->Serialiser(ecriture, TFSTout::Format());
  const std::string_view octets = flux.Octets();
  ASSERT_GE(octets.size(), 5u);
  // The length is given because the literal begins with zero bytes and would otherwise be read as
  // empty. The four zeros are the count and 5 is CRFEX_ErreurCopieFlux.
  EXPECT_EQ(octets.substr(0, 5), std::string_view("\0\0\0\0\x05", 5));
  // Only the end is checked, so the way the text's length is written is not fixed by this test.
  EXPECT_TRUE(octets.ends_with("ab"));
}

}  // namespace
}  // namespace calvane
