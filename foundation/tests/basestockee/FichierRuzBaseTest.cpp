/*
 * Checks how a base's file object opens, reads, appends to, flushes, reopens and copies its file,
 * mostly on real files in a temporary directory. A source base supplies the rows for the starting
 * image and the serialized commands; a second base, over its own empty tables, opens that image
 * and commits the commands. Results are judged by the file's bytes, the pupils a fresh base reads
 * back, the lines in a recording journal and the exact error messages. Failures are provoked by
 * closing the file, by swapping the stream under the file object or by locking or filling the
 * target. The image must be written before a command is created, since creating a command also
 * adds its pupil to the source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FournisseurFluxLecture.h"
#include "foundation/basestockee/RuzBaseTrans.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/essai/EnfantContraint.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::TFormatEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;
using M = TypeModeOuvertureFichier;

// Used both as the version of the base under test and as the version written into the test images,
// so the two agree.
const TypeVersion kProgrammeFichier{24, 1, 2};

// A transactional base of classes and pupils over tables it does not own.
class TRuzBaseFichierEssai : public TRuzBaseTrans {
  CALVANE_CLASSE(TRuzBaseFichierEssai, TRuzBaseTrans)

 public:
  TRuzBaseFichierEssai(essai::TXiClasseStockee& AClasses, essai::TXiEleveStocke& AEleves)
      : TRuzBaseTrans(0, Creer<essai::TListeFormatsEssai>(), kProgrammeFichier),
        FClasses(AClasses),
        FEleves(AEleves) {}

 protected:
  // Classes are declared before pupils, and that order is the order of the blocks in the image:
  // the test on double registration expects CLASSE, then ELEVE. The pupil table also receives the
  // class table, because a pupil refers to its class by number.
  void InstancierParametres() override {
    DeclarerRuzTable<essai::TRuzClasse>({1, 0}, &FClasses, &FClasses);
    DeclarerRuzTable<essai::TRuzEleve>({24, 1}, &FEleves, &FEleves, &FClasses);
  }

 private:
  // References only: whoever builds the base must keep both tables alive longer than it.
  essai::TXiClasseStockee& FClasses;
  essai::TXiEleveStocke& FEleves;
};

// The tables of one base and the base over them.
struct TBaseFichier {
  // The body runs once all three members exist, so the references are declared on a pupil table
  // that already knows its classes.
  TBaseFichier() { Eleves->DeclarerReferencements(); }
  // The base refers to both tables and so has to go first. Reverse destruction of the members
  // would give the same order; the reset keeps it even if they are rearranged.
  ~TBaseFichier() { Ruz.reset(); }
  // The declaration order is also the construction order: the pupils are built from *Classes and
  // the base from both, so these three members cannot be swapped.
  std::unique_ptr<essai::TXiClasseStockee> Classes = CreerPossede<essai::TXiClasseStockee>();
  std::unique_ptr<essai::TXiEleveStocke> Eleves = CreerPossede<essai::TXiEleveStocke>(*Classes);
  std::unique_ptr<TRuzBaseFichierEssai> Ruz = CreerPossede<TRuzBaseFichierEssai>(*Classes, *Eleves);
};

// Keeps in memory what the base reports, so that a test can compare whole lines or require that
// there are none.
class TJournauxFichierEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxFichierEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t,
              const std::string& ADetail, const std::string& AInfos) override {
    // The line is category, priority, infos, detail: the last two are swapped compared with the
    // parameters, and the number is dropped. Expected strings in the tests must follow this order.
    Lignes.push_back(ACategorie + "|" + APriorite + "|" + AInfos + "|" + ADetail);
  }
  std::vector<std::string> Lignes;
};

// A memory stream whose writes stop after a few bytes, and whose size, when
// asked, cannot be changed either.
class TFluxPleinEssai : public TMemoryStream {
 public:
  explicit TFluxPleinEssai(std::string_view AOctets, int64_t APlace, bool ATailleFigee)
      : TMemoryStream(AOctets), FPlace(APlace), FTailleFigee(ATailleFigee) {}
  // The room is a total over all writes, not a limit for each. With a room of 3, a write of 50
  // bytes stores 3 and returns 3, and the next one stores nothing and returns 0. The caller learns
  // of the full device from the short count, not from an exception.
  int64_t Write(const void* ATampon, int64_t ANombre) override {
    const int64_t ecrits = std::min(ANombre, FPlace);
    FPlace -= ecrits;
    return TMemoryStream::Write(ATampon, ecrits);
  }
  // With a fixed size this throws, which takes away the caller's means of removing a partly
  // written block.
  void SetSize(int64_t ATaille) override {
    if (FTailleFigee) throw EWriteError("taille figée");
    TMemoryStream::SetSize(ATaille);
  }

 private:
  int64_t FPlace;
  bool FTailleFigee;
};

// Each test gets its own directory, source base, journal and base under test.
class FichierRuzBase : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    // The generated identifier keeps tests that run at the same time out of each other's
    // directory.
    FDossier = fs::temp_directory_path() / ("fichier_ruz_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier);
    // The number returned here is what every pupil of the source uses to name its class.
    F6e = FSource->FClasses->Creer(TypeClasseStockee{0, "6e"});
    FSource->FEleves->Creer(TypeEleveStocke{0, "Zoé", F6e});
    // The journal is registered through a static dictionary and not handed to the base, so
    // TearDown has to withdraw it or it would still be registered for the next test.
    TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(FJournaux);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    // The base goes before the directory, so that it no longer holds a file there. A test may
    // already have reset it; a second reset does nothing.
    FBase.reset();
    fs::remove_all(FDossier);
  }

  // The image holds the source's rows as they are at the time of the call. A pupil created
  // afterwards is absent from it and can reach the file only through a command.
  std::string Fichier() {
    TMemoryStream flux;
    TFormatEssai::Ecrire(flux, kProgrammeFichier, 0,
                         {FSource->FRuzClasses.get(), FSource->FRuzEleves.get()}, {});
    const fs::path chemin = FDossier / "base.ruz";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(chemin, std::ios::binary) << flux.Octets();
    return chemin.string();
  }
  // Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
  // empty string.
  static std::string Contenu(const std::string& ANom) {
    std::ifstream fichier(ANom, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(fichier)), {});
  }
  // The command that creates a pupil of the source, as the file format holds it.
  TypeCommandeSerialisee CommandeCreation(const std::string& ANom, bool APourFichier) {
    // The pupil really is added to the source, so two calls give two different numbers and their
    // commands can be replayed side by side.
    const uint32_t numero = FSource->FEleves->Creer(TypeEleveStocke{0, ANom, F6e});
    auto commande = FSource->FRuzEleves->CommandeArticle(0, numero);
    TMemoryStream flux;
    TBinaryFormatter(flux).EcrireByte('C');
    TFormateurCommandes(flux).EcrireInstance(commande.get(), TFSTout::Format());
    const std::string_view octets = flux.Octets();
    // The bytes are copied because the view points into a stream that ends with this function.
    TypeCommandeSerialisee serialisee{{octets.begin(), octets.end()}, {}};
    // The mark asks for the command to be written to the file; it has effect only if the base
    // itself is set to write its commands.
    if (APourFichier)
      serialisee.Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
    return serialisee;
  }
  std::vector<std::string> NomsEleves(essai::TXiEleveStocke& AEleves) {
    std::vector<std::string> noms;
    // Article numbers start at 1, hence the inclusive upper bound.
    for (uint32_t i = 1; i <= AEleves.NombreArticles(); ++i) noms.push_back(AEleves.Donnees(i).Nom);
    return noms;
  }
  void Ouvrir(TBaseFichier& ABase, const std::string& ANom) {
    TRef<IErreur> erreur;
    ABase.Ruz->Ouvrir(ANom, erreur);
    // A failed assertion here leaves this helper, not the test that called it.
    ASSERT_FALSE(erreur) << erreur->GetMessage();
  }

  fs::path FDossier;
  TRef<essai::TBaseStockeeEssai> FSource = Creer<essai::TBaseStockeeEssai>();
  uint32_t F6e = 0;
  TRef<TJournauxFichierEssai> FJournaux = Creer<TJournauxFichierEssai>();
  // Held by pointer so that a test can destroy the base midway and read the file again with a new
  // one.
  std::unique_ptr<TBaseFichier> FBase = std::make_unique<TBaseFichier>();
};

TEST_F(FichierRuzBase, CommittedCommandsMarkedForTheFileAreAppendedAndReplayedAtTheNextOpening) {
  const std::string nom = Fichier();
  Ouvrir(*FBase, nom);
  // Saved: the file holds exactly the new image, and the commands follow it.
  TRef<IErreur> erreur;
  FBase->Ruz->Ecrire(nullptr, erreur);
  const std::string avant = Contenu(nom);
  const TypeCommandeSerialisee lea = CommandeCreation("Léa", true);
  const TypeCommandeSerialisee theo = CommandeCreation("Théo", false);
  FBase->Ruz->SetEcritureCommandes(true);
  // Both commands go in one commit, but only the first is marked for the file. The file must
  // therefore grow by exactly the bytes of Léa, and Théo must be missing after the reopening.
  FBase->Ruz->CommitCommandes({lea, theo}, false, false);

  EXPECT_TRUE(FBase->Ruz->FichierRuzBase().CommandesEcrites());
  EXPECT_EQ(Contenu(nom), avant + std::string(lea.Flux.begin(), lea.Flux.end()));
  // CommandesEcrites tells that commands were appended since the last flush; the flush clears it.
  FBase->Ruz->FichierRuzBase().Flush();
  EXPECT_FALSE(FBase->Ruz->FichierRuzBase().CommandesEcrites());
  // The first base lets go of the file before a second one opens it.
  FBase.reset();

  TBaseFichier relue;
  Ouvrir(relue, nom);
  EXPECT_EQ(NomsEleves(*relue.Eleves), (std::vector<std::string>{"Zoé", "Léa"}));
  EXPECT_TRUE(FJournaux->Lignes.empty());
}

TEST_F(FichierRuzBase, TheEndOfATreatmentFlushesTheCommandsWrittenAndARefusedFlushStopsTheServer) {
  const std::string nom = Fichier();
  Ouvrir(*FBase, nom);
  TRuzBaseFichierEssai& base = *FBase->Ruz;
  TRef<IErreur> erreur;
  base.Ecrire(nullptr, erreur);  // commands follow the image the base writes
  base.SetEcritureCommandes(true);
  base.CommitCommandes({CommandeCreation("Léa", true)}, false, false);
  ASSERT_TRUE(base.FichierRuzBase().CommandesEcrites());
  ASSERT_TRUE(base.DebuterTraitement());
  base.TerminerTraitement();
  EXPECT_FALSE(base.FichierRuzBase().CommandesEcrites());
  EXPECT_TRUE(FJournaux->Lignes.empty());
  EXPECT_EQ(base.GetNomBase(), nom);

  // A device that takes no flush stands for a disk that refuses it.
  base.CommitCommandes({CommandeCreation("Théo", true)}, false, false);
  // The swap comes after the commit, so Théo is already in the real file and only the flush meets
  // the device.
  base.FichierRuzBase().EchangerFichierReseau(
      std::make_unique<TFichierReseau>("/dev/full", false, false, false, M::GOF_LectureEcriture));
  ASSERT_TRUE(base.DebuterTraitement());
  try {
    base.TerminerTraitement();
    ADD_FAILURE() << "no stop";
  } catch (const std::exception& e) {
    // The exception that leaves TerminerTraitement has to be recognisable as one that stops the
    // server, beyond carrying the right message.
    EXPECT_TRUE(EstArretServeurNecessaire(e));
    EXPECT_STREQ(e.what(), "Erreur écriture fichier : Flush");
  }
  EXPECT_EQ(FJournaux->Lignes,
            (std::vector<std::string>{
                "Base|Anomalie|Erreur écriture fichier : fermeture base|Flush en erreur"}));
  // After the refused flush the base is closed and unloaded, so nothing more can be committed on
  // top of a file in doubt.
  EXPECT_TRUE(base.GetNomBase().empty());
  EXPECT_FALSE(base.EstChargee());
  // Both commands were appended before the refused flush.
  FBase.reset();
  TBaseFichier relue;
  Ouvrir(relue, nom);
  EXPECT_EQ(NomsEleves(*relue.Eleves), (std::vector<std::string>{"Zoé", "Léa", "Théo"}));
}

TEST_F(FichierRuzBase, ABaseThatDoesNotWriteItsCommandsLeavesTheFileAsItIs) {
  const std::string nom = Fichier();
  Ouvrir(*FBase, nom);
  const std::string avant = Contenu(nom);
  // The command is marked for the file, but SetEcritureCommandes was not called: the mark alone
  // writes nothing.
  FBase->Ruz->CommitCommandes({CommandeCreation("Léa", true)}, false, false);
  EXPECT_EQ(Contenu(nom), avant);
  EXPECT_FALSE(FBase->Ruz->FichierRuzBase().CommandesEcrites());
}

TEST_F(FichierRuzBase, AFailedWriteIsJournalledAndWithARetryTheFileIsReopenedAndWritten) {
  const std::string nom = Fichier();
  Ouvrir(*FBase, nom);
  const std::string avant = Contenu(nom);
  FBase->Ruz->SetEcritureCommandes(true);
  const TypeCommandeSerialisee lea = CommandeCreation("Léa", true);
  const std::string titre = "Erreur écriture article mode client/serveur";
  const std::string sansFichier =
      "TRuzFichier.EcrireCommandes : Erreur sur écriture commandes " + nom;

  // The file is lost: without a retry the failure is journalled and passes.
  FBase->Ruz->FichierRuzBase().Fermer();
  // The failure reaches the caller as well as the journal when the retry argument is false.
  EXPECT_THROW(FBase->Ruz->CommitCommandes({lea}, false, false), EExceptionEcritureFichier);
  ASSERT_EQ(FJournaux->Lignes.size(), 1u);
  EXPECT_EQ(FJournaux->Lignes[0], "Base|Anomalie|" + titre + "|" + sansFichier);
  EXPECT_EQ(Contenu(nom), avant);

  // With a retry the file is opened again in its mode and the commands reach it.
  EXPECT_NO_THROW(FBase->Ruz->CommitCommandes({lea}, true, false));
  // The file was still closed, so the first attempt of this commit failed too and added a second
  // line. The retry then succeeded, which is why nothing is thrown.
  EXPECT_EQ(FJournaux->Lignes.size(), 2u);
  EXPECT_TRUE(FBase->Ruz->FichierRuzBase().EstValide());
  EXPECT_EQ(FBase->Ruz->FichierRuzBase().GetMode(), M::GOF_LectureEcriture);
  // The image is followed by the command once only: neither failed attempt left bytes behind.
  EXPECT_EQ(Contenu(nom), avant + std::string(lea.Flux.begin(), lea.Flux.end()));
}

TEST_F(FichierRuzBase, WritingCommandsWithoutAnOpenFileNamesTheFile) {
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  // Only the name is set and the file is never opened, so the message must take the name from the
  // file object and not from an open file.
  fichier.SetNomFichier((FDossier / "absente.ruz").string(), true);
  TRef<IErreur> erreur;
  try {
    fichier.EcrireCommandes({CommandeCreation("Léa", true)}, erreur);
    FAIL();
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_STREQ(e.what(), ("TRuzFichier.EcrireCommandes : Erreur sur écriture commandes " +
                            (FDossier / "absente.ruz").string())
                               .c_str());
  }
}

TEST_F(FichierRuzBase, AShortAppendIsCutBackSoThatNoPartialBlockIsLeft) {
  struct TCas {
    bool TailleFigee;
    bool CommandeEnErreur;  // EExceptionEcritureCommande, which stops the server
  };
  // The stream starts with the 5 bytes of IMAGE and has room for 3 more. In the first case the
  // append stops after 3 bytes and the size is brought back to 5: an ordinary write failure. In
  // the second the size cannot be changed, the partial block cannot be removed, and the graver
  // exception is expected.
  const TCas cas[] = {{false, false}, {true, true}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.TailleFigee);
    TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
    auto flux = std::make_unique<TFluxPleinEssai>("IMAGE", 3, c.TailleFigee);
    // Taken before the move: the stream then belongs to the file object, and this reference serves
    // to inspect it while it stays there.
    TFluxPleinEssai& plein = *flux;
    fichier.EchangerFichierReseau(std::make_unique<TFichierReseau>(std::move(flux)));
    TRef<IErreur> erreur;
    bool commande = false;
    try {
      fichier.EcrireCommandes({CommandeCreation("Léa", true)}, erreur);
      ADD_FAILURE();
    } catch (const EExceptionEcritureCommande&) {
      commande = true;
    } catch (const EExceptionEcritureFichier&) {
    }
    EXPECT_EQ(commande, c.CommandeEnErreur);
    // With a fixed size the cut is impossible, so the content is checked only in the other case.
    if (!c.TailleFigee) {
      EXPECT_EQ(plein.Octets(), "IMAGE");
    }
    EXPECT_FALSE(fichier.CommandesEcrites());
  }
}

TEST_F(FichierRuzBase, AFileNoLongerValidIsReopenedOnlyWhenAllowed) {
  const std::string nom = Fichier();
  Ouvrir(*FBase, nom);
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  ASSERT_TRUE(fichier.EstValide());
  TFichierReseau* ouvert = fichier.GetFichierReseau();
  fichier.Reouvrir(false);  // a valid file is kept as it is
  EXPECT_EQ(fichier.GetFichierReseau(), ouvert);
  fichier.Fermer();
  try {
    fichier.Reouvrir(false);
    FAIL();
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_STREQ(e.what(), "Fichier ouvert invalide");
  }
  // The name and mode survive Fermer, so allowing the reopening is enough to get a valid file
  // again.
  fichier.Reouvrir(true);
  EXPECT_TRUE(fichier.EstValide());
}

TEST_F(FichierRuzBase, AFileOfNoKnownFormatIsRefusedBeforeAnythingIsRead) {
  const fs::path nom = FDossier / "autre.ruz";
  std::ofstream(nom, std::ios::binary) << "XXXXXXXXXXXX";
  FBase->Ruz->InstancierPourVersion(kProgrammeFichier, true);
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  fichier.SetNomFichier(nom.string(), true);
  TRef<IErreur> erreur;
  // Opening succeeds even on this content: the format is looked at only by Lire.
  fichier.Ouvrir(M::GOF_LectureSeule, false, erreur);
  ASSERT_FALSE(erreur);
  std::vector<std::string> noms;
  try {
    fichier.Lire(noms, erreur);
    FAIL();
  } catch (EExceptionFormatFichierInconnu& e) {
    // The result has two levels: the outer message names the file, and its single inner result
    // gives the cause.
    const TRef<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), "TRuzFichier.Lire : Erreur de lecture " + nom.string());
    ASSERT_EQ(resultat->GetTousLesResultats().size(), 1u);
    EXPECT_EQ(resultat->GetTousLesResultats()[0]->GetMessage(),
              "TRuzFichier.Lire : Format de fichier inconnu");
  }
  EXPECT_TRUE(noms.empty());
  EXPECT_EQ(FBase->Eleves->NombreArticles(), 0u);
}

TEST_F(FichierRuzBase, OpeningTheFileTellsWhyItFailed) {
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  const std::string absente = (FDossier / "absente.ruz").string();
  fichier.SetNomFichier(absente, true);
  TRef<IErreur> erreur;
  fichier.Ouvrir(M::GOF_LectureEcriture, false, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), "Le fichier " + absente + " n'existe pas");
  const std::string nom = Fichier();
  // This exclusive opening lasts until the end of the test and makes the read-only opening below
  // fail although the file exists.
  TFichierReseau autre(nom, false, false, false, M::GOF_LectureEcritureExclusive);
  fichier.SetNomFichier(nom, true);
  fichier.Ouvrir(M::GOF_LectureSeule, false, erreur);
  ASSERT_TRUE(erreur);
  // erreur was already set by the missing file, so it is the message that proves this second
  // failure.
  EXPECT_EQ(erreur->GetMessage(), "Impossible d'ouvrir le fichier " + nom);
  EXPECT_EQ(fichier.GetFichierReseau(), nullptr);
}

TEST_F(FichierRuzBase, ADatumAddedTwiceIsWrittenOnce) {
  FBase->Ruz->InstancierPourVersion(kProgrammeFichier, false);
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  TCustomRuzDonnee& classes = *FBase->Ruz->GetRuzDonneeParNom("CLASSE");
  // InstancierPourVersion has already registered this datum; adding it again must change neither
  // the count nor the order of the blocks.
  fichier.AjouterDonnee(classes);
  TMemoryStream image;
  TRef<IErreur> erreur;
  fichier.EcrireImage(image, {}, erreur);
  ASSERT_FALSE(erreur);
  // Read back block by block: each datum once, in the order of registration.
  image.SetPosition(0);
  TBinaryFormatter binaire(image);
  TFormatEssai formateur(binaire);
  std::vector<std::string> noms;
  fichier.LireBlocs(formateur, noms, erreur);
  EXPECT_EQ(noms, (std::vector<std::string>{"CLASSE", "ELEVE"}));
}

TEST_F(FichierRuzBase, AWriteIntoAFormatterIsOneLengthThenAWholeImage) {
  FBase->Ruz->InstancierPourVersion(kProgrammeFichier, false);
  FBase->Classes->Creer(TypeClasseStockee{0, "4e"});
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  TMemoryStream brut, agglomere;
  TBinaryFormatter formateurBrut(brut), formateurAgglomere(agglomere);
  TRef<IErreur> erreur;
  // With true the image is written bare; with false it is preceded by its length on 4 bytes.
  fichier.Ecrire(&formateurBrut, true, erreur);
  fichier.Ecrire(&formateurAgglomere, false, erreur);
  const std::string image(brut.Octets());
  // Guards the comparisons below, which two nearly empty outputs could also satisfy.
  ASSERT_GT(image.size(), 10u);
  ASSERT_EQ(agglomere.Size(), static_cast<int64_t>(image.size() + 4));
  const std::string_view octets = agglomere.Octets();
  // The length is little-endian: bytes 44, 1, 0, 0 give 44 + 1 * 256 = 300. Each char passes
  // through uint8_t first, or a byte above 127 would be sign-extended and spoil the higher bits;
  // the last one is widened to uint32_t so that the shift by 24 stays unsigned.
  const uint32_t longueur = static_cast<uint8_t>(octets[0]) | static_cast<uint8_t>(octets[1]) << 8 |
                            static_cast<uint8_t>(octets[2]) << 16 |
                            static_cast<uint32_t>(static_cast<uint8_t>(octets[3])) << 24;
  EXPECT_EQ(longueur, image.size());
  EXPECT_EQ(octets.substr(4), image);

  // That block is what a base reads from a stream.
  TBaseFichier autre;
  // The stream stands at its end after the write, so it is rewound before being read.
  agglomere.SetPosition(0);
  TBinaryFormatter lecture(agglomere);
  autre.Ruz->LireBaseDepuisFlux(lecture, nullptr, erreur);
  EXPECT_EQ(autre.Classes->NombreArticles(), 1u);
}

TEST_F(FichierRuzBase, AProviderLendsTheFileObjectAnImageInMemoryAndGivesTheFileBack) {
  const std::string nom = Fichier();
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  fichier.SetNomFichier(nom, true);
  TRef<IErreur> erreur;
  fichier.Ouvrir(M::GOF_LectureSeule, false, erreur);
  TFichierReseau* ouvert = fichier.GetFichierReseau();
  ASSERT_NE(ouvert, nullptr);
  auto fournisseur = Creer<TFournisseurFluxLectureFichiersVerrouilles>();
  fournisseur->Preparer(fichier);
  ASSERT_NE(fichier.GetFichierReseau(), ouvert);
  // An empty name tells the image in memory from the file on disk.
  EXPECT_EQ(fichier.GetFichierReseau()->GetNomFichier(), "");
  TStream& memoire = *fichier.GetFichierReseau()->Formateur().GetFlux();
  EXPECT_EQ(memoire.Position(), 0);
  EXPECT_EQ(memoire.Size(), static_cast<int64_t>(Contenu(nom).size()));
  fournisseur->Terminer(fichier);
  // The very object that was open before comes back, so pointers to it taken earlier still hold.
  EXPECT_EQ(fichier.GetFichierReseau(), ouvert);
}

// A copy over an existing file that the disk cannot take leaves that file as it was: it is
// not emptied first.
TEST_F(FichierRuzBase, ACopyThatTheDiskCannotTakeLeavesTheTargetAsItWas) {
  // An image of several pages, more than the target's old content frees.
  for (int rang = 0; rang < 400; ++rang)
    FSource->FEleves->Creer(TypeEleveStocke{0, "Élève numéro " + std::to_string(rang), F6e});
  // Called after the loop, since the image takes only the pupils that exist by then.
  const std::string nom = Fichier();
  TFichierRuzBase& fichier = FBase->Ruz->FichierRuzBase();
  fichier.SetNomFichier(nom, true);
  TRef<IErreur> erreur;
  fichier.Ouvrir(M::GOF_LectureSeule, false, erreur);
  ASSERT_FALSE(erreur);
  const fs::path disque = FDossier / "disque";
  fs::create_directories(disque);
  const std::string cible = (disque / "copie.ruz").string();
  // The first function puts the old content in place and the second attempts the copy. The refusal
  // and the content found afterwards are joined in one string, so a single comparison covers both.
  const std::string etat = ExecuterSurDisquePlein(
      disque.string(), [&] { std::ofstream(cible, std::ios::binary) << "ancien"; },
      [&] {
        // CopierVers returns an empty string on success and otherwise the reason.
        const std::string refus = fichier.CopierVers(cible, false);
        return (refus.empty() ? "copiée" : "refusée") + std::string("|") + Contenu(cible);
      },
      TypeDisquePlein::Octets);
  // The function above always returns text containing a bar, so an empty result can only mean that
  // it did not run to its end.
  if (etat.empty()) GTEST_SKIP() << "this system refuses a mount namespace to the tests";
  EXPECT_EQ(etat, "refusée|ancien");
}

}  // namespace
}  // namespace calvane
