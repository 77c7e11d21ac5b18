/*
 * Exercises the opening and reading of a base from files and streams, together with its lock
 * modes, services, work session, publication and progress. The fixture holds a source base whose
 * tables are written out as an image, and a second pair of in-memory tables that the base under
 * test fills when it reads that image. A typical test writes a file, opens it, then compares the
 * tables, the step traces and the error tree with literal values. The in-memory tables outlive the
 * bases laid over them, so tests that open several times destroy or close one base and empty the
 * tables before the next opening. Small doubles (lock handler, debug object, instantiator,
 * controllers, progress) record what the base tells them as text or counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/ServiceVerifiables.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using essai::TFormatEssai;
using essai::TRuzBaseEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;
using M = TypeModeOuvertureFichier;

// Version of the program for most bases here. It lies below 24.1, from which the pupils' table is
// stored, so a 24.1.x file is later than the program and its ELEVE table is no longer declared
// once the read is over.
const TypeVersion kProgramme{24, 0, 9};

// Turns the outcome of each lock attempt into text. Modes are written as their numeric values: 2
// is read-write and 1 is read-only, so "echec:2>1;" means that read-write failed and read-only is
// tried next.
class TGestionTrace : public TObjetInterfacable,
                      public virtual IGestionResultatVerrouillageFichier {
  CALVANE_CLASSE(TGestionTrace, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)

 public:
  void SurSucces(TRuzBase&, M AMode) override {
    Trace += "succes:" + std::to_string(static_cast<int>(AMode)) + ";";
  }
  void SurEchec(TRuzBase&, M AMode, M ASuivant) override {
    Trace += "echec:" + std::to_string(static_cast<int>(AMode)) + ">" +
             std::to_string(static_cast<int>(ASuivant)) + ";";
  }
  std::string Trace;
};

// Members are destroyed in reverse order of declaration: the base goes first, then the pupils,
// then the classes they were built on. Keep that order, because FEleves takes FClasses as a
// constructor argument and FBase takes both.
class RuzBase : public testing::Test {
 protected:
  // Runs once, before the first fixture object is built, so the registration is in place when the
  // member initialisers create tables and bases.
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    // The GUID gives each test its own directory, so tests running at the same time do not
    // overwrite each other's base.ruz.
    FDossier = fs::temp_directory_path() / ("ruz_base_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(FDossier);
    // Both pupils' tables get this call before a pupil is created in them or read into them.
    FSource->FEleves->DeclarerReferencements();
    // Creer returns the number of the new article, and the pupil below stores it as its class. The
    // 0 in the first field is the ident, which the table assigns itself. The source thus holds two
    // classes and one pupil, the counts that the tests expect after a read.
    F6e = FSource->FClasses->Creer(TypeClasseStockee{0, "6e"});
    FSource->FClasses->Creer(TypeClasseStockee{0, "5e"});
    FSource->FEleves->Creer(TypeEleveStocke{0, "Zoé", F6e});
    FEleves->DeclarerReferencements();
  }
  // The base is destroyed before the directory is removed: it may still hold base.ruz open, and
  // some platforms refuse to delete an open file, which would make remove_all throw.
  void TearDown() override {
    FBase.reset();
    fs::remove_all(FDossier);
  }

  // A base file of the source's data at AVersion, with the given commands.
  std::string Fichier(const TypeVersion& AVersion, int32_t ACode,
                      const std::vector<TCommandeModification*>& ACommandes = {}) {
    TMemoryStream flux;
    // ACode goes into the image beside the version and decides, on opening, whether a version
    // mismatch matters; 0 lets the file open. Both source tables are written whatever AVersion is,
    // even below 24.1.
    TFormatEssai::Ecrire(flux, AVersion, ACode,
                         {FSource->FRuzClasses.get(), FSource->FRuzEleves.get()}, ACommandes);
    const fs::path chemin = FDossier / "base.ruz";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned. The path is the same on each call: a second call in a test replaces
    // the first file.
    std::ofstream(chemin, std::ios::binary) << flux.Octets();
    return chemin.string();
  }
  // Gives the message of the refusal, or "accepté" when nothing is thrown. Other exception types
  // pass through and fail the test, and errors merely reported in erreur are not looked at.
  std::string Refus(const std::string& ANom) {
    try {
      TRef<IErreur> erreur;
      FBase->Ouvrir(ANom, erreur);
    } catch (const EExceptionRuz& e) {
      return e.what();
    }
    return "accepté";
  }

  fs::path FDossier;
  // Supplies the data to write. Its tables are separate from FClasses and FEleves, so whatever
  // appears in those two came through the file or stream.
  TRef<essai::TBaseStockeeEssai> FSource = Creer<essai::TBaseStockeeEssai>();
  // Article number of the class "6e" in the source, used to attach pupils to it.
  uint32_t F6e = 0;
  // In-memory tables filled by the base under test. They belong to the fixture and keep their rows
  // when a base is closed or destroyed.
  std::unique_ptr<essai::TXiClasseStockee> FClasses = CreerPossede<essai::TXiClasseStockee>();
  std::unique_ptr<essai::TXiEleveStocke> FEleves = CreerPossede<essai::TXiEleveStocke>(*FClasses);
  std::unique_ptr<TRuzBaseEssai> FBase =
      CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
};

TEST_F(RuzBase, VersionCodeAndVersionDecideWhetherAFileOpens) {
  struct TCas {
    TypeVersion Version;
    int32_t Code;
    const char* Attendu;
  };
  const TCas cas[] = {
      {{24, 1, 0, 5}, 1, "Lecture de base ultérieure impossible"},
      {{24, 0, 9, 7}, 1, "Fichier invalide"},
      {{24, 1, 0, 5}, -1, "Fichier invalide"},
      {{24, 1, 0, 5}, 0, "accepté"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(Refus(Fichier(c.Version, c.Code)), c.Attendu);
  }
  EXPECT_EQ(Refus((FDossier / "absent.ruz").string()), "Le fichier n'existe pas !");
}

TEST_F(RuzBase, FormatterListReadsTheVersionAndPutsTheStreamBack) {
  auto liste = Creer<essai::TListeFormatsEssai>();
  const TClasseRuzFormatter* classe = nullptr;
  uint8_t produit = 0;
  TypeVersion version;
  // The result tells the failures apart: -3 for a file that does not exist, -1 for content that no
  // format recognises, 0 when the version was read.
  EXPECT_EQ(liste->LireVersionFichier((FDossier / "absent").string(), classe, produit, version),
            -3);
  const fs::path autre = FDossier / "autre.ruz";
  std::ofstream(autre, std::ios::binary) << "XXXXXXXX";
  EXPECT_EQ(liste->LireVersionFichier(autre.string(), classe, produit, version), -1);
  // An unrecognised file leaves the class pointer as it was, here null, so the next check proves
  // that the successful read filled it.
  EXPECT_EQ(classe, nullptr);
  EXPECT_EQ(liste->LireVersionFichier(Fichier({24, 0, 9, 2}, 0), classe, produit, version), 0);
  EXPECT_EQ(classe, &TFormatEssai::ClasseFormat());
  EXPECT_EQ(produit, 7);
  EXPECT_EQ(version, (TypeVersion{24, 0, 9, 2}));

  TMemoryStream flux;
  TFormatEssai::Ecrire(flux, {24, 0, 9}, 0, {}, {});
  // Position 5 is neither the start nor the end of the image. The version must be found all the
  // same, and the position must be 5 again afterwards, so that a caller can probe a stream in the
  // middle of its own reading.
  flux.SetPosition(5);
  TBinaryFormatter formateur(flux);
  EXPECT_EQ(liste->LireVersionFormateur(formateur, ".ruz", produit, version, classe), 0);
  EXPECT_EQ(flux.Position(), 5);
}

TEST_F(RuzBase, OpeningReadsTheDataReplaysTheCommandsAndPublishesItsSteps) {
  const uint32_t lea = FSource->FEleves->Creer(TypeEleveStocke{0, "Léa", F6e});
  // Léa is created, her command is taken, and she is deleted again. The table block in the file
  // then holds Zoé alone, so a second pupil after the opening can come only from the replayed
  // command.
  auto creation = FSource->FRuzEleves->CommandeArticle(0, lea);
  FSource->FEleves->Supprimer(lea);
  // Shared with the subscriber: the base also publishes when the fixture frees it.
  auto trace = std::make_shared<std::string>();
  FBase->AbonnerEvenements([trace](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    *trace += std::to_string(static_cast<int>(AEvenement)) + ",";
  });
  TRef<IErreur> erreur;
  FBase->Ouvrir(Fichier({24, 1, 2}, 0, {creation.get()}), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_TRUE(FBase->EstChargee());
  // No mode list was given, and the opening ended in read-write.
  EXPECT_EQ(FBase->GetDernierTypeFichier(), M::GOF_LectureEcriture);
  EXPECT_EQ(FClasses->NombreArticles(), 2u);
  ASSERT_EQ(FEleves->NombreArticles(), 2u);
  // Zoé has ident 1 in the source and Léa got 2, so the replay must bring her back under her own
  // ident.
  EXPECT_EQ(FEleves->Donnees(FEleves->NumeroDIdent(2)).Nom, "Léa");
  EXPECT_EQ(FBase->GetNomAffichage(), "base.ruz");
  // Name, before data, end of data, loaded, end of base.
  EXPECT_EQ(*trace, "0,2,3,1,4,");
  // The patches ran once, without conversion: a 24.1.2 file is later than the 24.0.9 program, not
  // older.
  EXPECT_EQ(FBase->Patchs, 1);
  EXPECT_FALSE(FBase->PatchsConversion);
  EXPECT_TRUE(FBase->TablesNonLues.empty());
  // The stored tables were instantiated again at the program's version.
  EXPECT_EQ(FBase->GetVersionBase(), kProgramme);
  // ELEVE was known while the 24.1.2 file was read, but not at 24.0.9. The declaration is gone
  // although both pupils remain in memory.
  EXPECT_EQ(FBase->GetRuzDonneeParNom("ELEVE"), nullptr);
  std::string nom;
  FEleves->GetDelegueModifications()->GetNom(nom);
  EXPECT_EQ(nom, "TXiEleve_tmp");
}

TEST_F(RuzBase, TableAboveTheVersionReadIsNotDeclaredAndGetsIdentsFromTheDummy) {
  // Instantiates the stored tables directly, without a file. At 24.0.9 only CLASSE is declared,
  // hence the count of 1 below.
  FBase->InstancierPourVersion({24, 0, 9}, true);
  EXPECT_NE(FBase->GetRuzDonneeParNom("CLASSE"), nullptr);
  EXPECT_EQ(FBase->GetRuzDonneeParNom("ELEVE"), nullptr);
  EXPECT_EQ(FBase->GetNombreDonnees(), 1);
  // With no stored table for pupils, the substitute delegate hands out the ident: the 0 passed in
  // becomes 1.
  const uint32_t numero = FEleves->Creer(TypeEleveStocke{0, "Théo", 0});
  EXPECT_EQ(FEleves->Donnees(numero).Ident, 1u);
}

TEST_F(RuzBase, OlderFileRunsTheConversionPatches) {
  TRef<IErreur> erreur;
  FBase->Ouvrir(Fichier({24, 1, 0}, 0), erreur);  // the pupils' table is read too
  FBase->Fermer();
  // The file of 24.1.0 is older than this program of 24.2, which is what calls for conversion. The
  // first base, at 24.0.9, saw the same file as a later one.
  auto ancienne = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, TypeVersion{24, 2});
  // Closing FBase left its rows and delegates in the shared tables. The delegates are removed
  // first, so the emptying has none to go through. Without it, Zoé would still be there from the
  // first read and the final count of 1 would prove nothing.
  FClasses->SetDelegueModifications(nullptr);
  FClasses->Vider();
  FEleves->SetDelegueModifications(nullptr);
  FEleves->Vider();
  ancienne->Ouvrir(Fichier({24, 1, 0}, 0), erreur);
  EXPECT_TRUE(ancienne->PatchsConversion);
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
}

TEST_F(RuzBase, WriteModeFailsOnAHeldFileThenReadOnlySucceeds) {
  const std::string nom = Fichier({24, 0, 9}, 0);
  // Holds the file in read-write for the whole test, so the base cannot get that mode itself.
  TFichierReseau autre(nom, false, false, false, M::GOF_LectureEcriture);
  auto gestion = Creer<TGestionTrace>();
  int32_t conseils = 0;
  // Few attempts and a 1 ms delay keep the expected lock failure short.
  FBase->SetReglagesRetentative({2, std::chrono::milliseconds(1)});
  FBase->SetNomBase(nom);
  FBase->OuvrirFichiers({M::GOF_LectureEcriture, M::GOF_LectureSeule}, gestion.get(),
                        [&](const std::string&, std::string&) {
                          // Counts how often the recovery adviser is consulted. It is expected to
                          // stay at 0 here, since the opening ends in read-only; a write opening
                          // does consult it, as the backup test shows.
                          ++conseils;
                          return false;
                        });
  // Read-write (2) fails and announces read-only (1) as next, then read-only succeeds. The list is
  // tried in the order given.
  EXPECT_EQ(gestion->Trace, "echec:2>1;succes:1;");
  EXPECT_EQ(FBase->GetDernierTypeFichier(), M::GOF_LectureSeule);
  EXPECT_NE(FBase->GetFichierReseau(), nullptr);
  EXPECT_EQ(conseils, 0);
}

TEST_F(RuzBase, AnOpeningIsPreparedInTheModeThatOpenedTheFileBeforeAnythingIsRead) {
  const std::string nom = Fichier({24, 1, 2}, 0);
  TFichierReseau autre(nom, false, false, false, M::GOF_LectureEcriture);
  FBase->SetReglagesRetentative({2, std::chrono::milliseconds(1)});
  TRef<IErreur> erreur;
  FBase->Ouvrir(nom, erreur, {M::GOF_LectureEcriture, M::GOF_LectureSeule});
  // "1:0;" reads as mode 1 with 0 pupils. A preparation made before the lock was settled would
  // show mode 2, one made after the read would show 1 pupil, and a repeated one would add a second
  // entry.
  EXPECT_TRUE(FBase->EstChargee());
  // Once, in read-only mode, while no pupil was read yet.
  EXPECT_EQ(FBase->Preparations, "1:0;");
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
}

TEST_F(RuzBase, ReadFailsOnANetworkFileThatNoModeCouldOpen) {
  const std::string nom = Fichier({24, 0, 9}, 0);
  TFichierReseau autre(nom, false, false, false, M::GOF_LectureEcriture);
  FBase->SetReglagesRetentative({2, std::chrono::milliseconds(1)});
  try {
    TRef<IErreur> erreur;
    // Read-write is the sole mode offered and another handle holds the file, so there is nothing
    // to fall back on and the read must be given up.
    FBase->Ouvrir(nom, erreur, {M::GOF_LectureEcriture});
    // FAIL records the failure and returns from the test; it does not throw, so the handler below
    // is not entered.
    FAIL();
  } catch (EExceptionAbandonLecture& e) {
    const auto tous = e.GetResultat()->GetTousLesResultats();
    // Stops here on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(tous.empty());
    // The lock failure is the last entry of the flattened result tree, after the entries above it.
    EXPECT_EQ(tous.back()->GetMessage(), "Fichier " + nom + " non verrouillé");
  }
  EXPECT_FALSE(FBase->EstChargee());
}

TEST_F(RuzBase, RecoveryAdviserCanStopAWriteOpening) {
  const std::string nom = Fichier({24, 0, 9}, 0);
  FBase->SetNomBase(nom);
  // Returning true from the adviser stops the opening with an exception of its own type, and
  // ATexte is how the adviser passes its reason back. No lock handler is given here: null is
  // accepted.
  EXPECT_THROW(FBase->OuvrirFichiers({M::GOF_LectureEcriture}, nullptr,
                                     [](const std::string&, std::string& ATexte) {
                                       ATexte = "sauvegarde plus récente";
                                       return true;
                                     }),
               EExceptionAbandonPourRecuperationBackup);
}

TEST_F(RuzBase, DamagedImageIsAbandonedWithItsErrors) {
  const std::string nom = Fichier({24, 0, 9}, 0);
  {
    // Opening with both in and out keeps the existing bytes; out alone would truncate the file.
    // The write changes 4 of the last 6 bytes and leaves the length as it was. The block closes
    // the stream, so the change is on disk and the file is free before Ouvrir.
    std::fstream fichier(nom, std::ios::in | std::ios::out | std::ios::binary);
    fichier.seekp(-6, std::ios::end);
    fichier.write("\xFF\xFF\xFF\x7F", 4);
  }
  TRef<IErreur> erreur;
  EXPECT_THROW(FBase->Ouvrir(nom, erreur), EExceptionAbandonLecture);
  EXPECT_FALSE(FBase->EstChargee());
  // A failed read must also let go of the network file, otherwise the next opening would find it
  // held.
  EXPECT_EQ(FBase->GetFichierReseau(), nullptr);
}

TEST_F(RuzBase, StreamImageIsReadWithItsUserParametersAndLeavesTheStreamState) {
  TMemoryStream image;
  TFormatEssai::Ecrire(image, {24, 1, 2}, 0,
                       {FSource->FRuzClasses.get(), FSource->FRuzEleves.get()}, {});
  // Writing left the position at the end of the image, so it goes back to 0 before the image is
  // copied into the sending stream.
  image.SetPosition(0);
  TMemoryStream envoi;
  TBinaryFormatter formateur(envoi);
  formateur.EcrireFlux(image);
  TMemoryStream parametres;
  TBinaryFormatter formateurParametres(parametres);
  formateurParametres.EcrireString("vue");
  envoi.SetPosition(0);
  parametres.SetPosition(0);
  auto trace = std::make_shared<std::string>();
  FBase->AbonnerEvenements([trace](TRuzBase& ABase, TypeEvenementRuzBase AEvenement) {
    // Looks at the state at the moment the end of the read is published: the stream state must
    // still be set then, and cleared once the call has returned. Filtering on this one event also
    // keeps the later events out of the trace.
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase)
      *trace += ABase.Etat(TRuzBase::kEtatLectureFlux) ? "flux;" : "hors flux;";
  });
  TRef<IErreur> erreur;
  FBase->LireBaseDepuisFlux(formateur, &formateurParametres, erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_EQ(*trace, "flux;");
  EXPECT_FALSE(FBase->Etat(TRuzBase::kEtatLectureFlux));
  EXPECT_TRUE(FBase->EstChargee());
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
  // The parameters come from the second formatter, which is why "vue" appears in the step. Unlike
  // the opening of a file, a read from a stream leaves no "version:" step.
  EXPECT_EQ(FBase->Etapes, "parametres:vue;ouverte;verifiee;");
  // The image was consumed to its last byte, so whatever a caller puts after it in the same stream
  // could be read next.
  EXPECT_EQ(envoi.Restant(), 0);
}

TEST_F(RuzBase, StreamOfALaterVersionIsRefused) {
  TMemoryStream image;
  TFormatEssai::Ecrire(image, {24, 1, 0, 5}, 1, {}, {});
  image.SetPosition(0);
  TMemoryStream envoi;
  TBinaryFormatter formateur(envoi);
  formateur.EcrireFlux(image);
  envoi.SetPosition(0);
  TRef<IErreur> erreur;
  try {
    auto ancienne = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, TypeVersion{24, 0, 9});
    ancienne->LireBaseDepuisFlux(formateur, nullptr, erreur);
    ADD_FAILURE() << "a later base was read";
  } catch (const EExceptionRuz& e) {
    EXPECT_STREQ(e.what(), "Lecture de base ultérieure impossible");
  }
}

// Records what the debug object is given.
class TDebugLectureEssai : public TObjetInterfacable, public virtual IDebugRuzBase {
  CALVANE_CLASSE(TDebugLectureEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDebugRuzBase)

 public:
  void EnregistrerErreur(const TRef<IErreur>& AErreur) override {
    // A null error is a successful read and is noted as "aucune", so a load that ends well leaves
    // an entry too.
    Textes.push_back(AErreur ? TexteArbre(TRef<IResultat>(AErreur.get())) : "aucune");
  }
  std::string ExtraireDerniereErreur() override { return ""; }
  // Writes the message, then each child's subtree after a "/". A root "Erreurs
  // LireBaseDepuisStream" with the child "Fichier invalide" gives "Erreurs
  // LireBaseDepuisStream/Fichier invalide". Siblings and descendants look alike in this form.
  static std::string TexteArbre(const TRef<IResultat>& AResultat) {
    std::string texte = AResultat->GetMessage();
    for (const TRef<IResultat>& fils : AResultat->GetResultats()) texte += "/" + TexteArbre(fils);
    return texte;
  }
  std::vector<std::string> Textes;
};

// A load from a stream that is given up is recorded as well as one that
// ends: the debug object's log lists the loads that failed.
TEST_F(RuzBase, AStreamReadThatFailsReachesTheDebugObject) {
  struct TCas {
    TypeVersion Version;
    int32_t Code;
    const char* Attendu;  // what the debug object is given
  };
  const TCas cas[] = {
      {{24, 1, 2}, 0, "aucune"},
      {{24, 0, 9, 1}, 1, "Erreurs LireBaseDepuisStream/Fichier invalide"},
      {{24, 1, 0, 5}, 1, "Erreurs LireBaseDepuisStream/Lecture de base ultérieure impossible"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TMemoryStream image;
    TFormatEssai::Ecrire(image, c.Version, c.Code,
                         {FSource->FRuzClasses.get(), FSource->FRuzEleves.get()}, {});
    image.SetPosition(0);
    TMemoryStream envoi;
    TBinaryFormatter formateur(envoi);
    formateur.EcrireFlux(image);
    envoi.SetPosition(0);
    // One base at a time over the in-memory tables.
    FBase.reset();
    // The old base was reset explicitly first. A plain assignment would build the new base before
    // destroying the old one, leaving two bases on the same tables for a moment.
    FBase = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    TRuzBaseEssai* base = FBase.get();
    const TRef<TDebugLectureEssai> debug = Creer<TDebugLectureEssai>();
    base->SetDebug(debug);
    TRef<IErreur> erreur;
    try {
      base->LireBaseDepuisFlux(formateur, nullptr, erreur);
    } catch (const std::exception&) {
      // Refused: what the debug object was given tells which refusal.
    }
    // Comparing the whole vector also checks the count: one entry per load, neither missing nor
    // doubled.
    EXPECT_EQ(debug->Textes, std::vector<std::string>{c.Attendu});
    EXPECT_EQ(base->EstChargee(), c.Code == 0);
  }
}

// While a file is read, the stored names of an older file find the current
// data: a block written under the older name fills the current table, and
// the older name is unknown again once the read is over.
TEST_F(RuzBase, TheOlderNamesOfAFileFindTheCurrentDataDuringTheRead) {
  TMemoryStream flux;
  TFormatEssai::Ecrire(flux, {24, 1, 2}, 0, {FSource->FRuzClasses.get(), FSource->FRuzEleves.get()},
                       {});
  std::string octets(flux.Octets());
  const size_t position = octets.find("ELEVE");
  ASSERT_NE(position, std::string::npos);
  // The replacement has the same length of 5, so the rest of the image keeps its place and stored
  // lengths stay right. Only the first occurrence changes.
  octets.replace(position, 5, "ELEVX");
  const fs::path chemin = FDossier / "ancienne.ruz";
  std::ofstream(chemin, std::ios::binary) << octets;
  // A program of the file's version: the pupils' table is still there after the read.
  FBase.reset();
  FBase = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, TypeVersion{24, 1, 2});
  TRef<IErreur> erreur;
  FBase->Ouvrir(chemin.string(), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_EQ(FEleves->NombreArticles(), 1u);
  EXPECT_EQ(FBase->GetRuzDonneeParNom("ELEVX"), nullptr);
  EXPECT_NE(FBase->GetRuzDonneeParNom("ELEVE"), nullptr);
}

// The program's instantiator makes the file object of the bases it is given;
// one that makes none leaves the base to make its own.
class TFichierInstanciateurEssai : public TFichierRuzBase {
  CALVANE_CLASSE(TFichierInstanciateurEssai, TFichierRuzBase)

 public:
  // The ".ins" extension serves as a mark that tells this object from the one a base makes for
  // itself.
  explicit TFichierInstanciateurEssai(TRuzBase& ABase) : TFichierRuzBase(ABase, ".ins") {}
};

class TInstanciateurFichierEssai : public TCustomInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurFichierEssai, TCustomInstanciateurBase)

 public:
  explicit TInstanciateurFichierEssai(bool AFichier) : FFichier(AFichier) {}
  TRef<TFichierRuzBase> CreerFichierRuzBase(TRuzBase& ABase) override {
    ++Appels;
    if (!FFichier) return nullptr;
    return Creer<TFichierInstanciateurEssai>(ABase);
  }
  // Counts the requests, including those answered with null.
  int32_t Appels = 0;

 private:
  bool FFichier;
};

TEST_F(RuzBase, TheInstantiatorMakesTheFileObject) {
  for (bool fichier : {true, false}) {
    SCOPED_TRACE(fichier);
    auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    const TRef<TInstanciateurFichierEssai> instanciateur =
        Creer<TInstanciateurFichierEssai>(fichier);
    // Must come before the first call of FichierRuzBase, since that call creates the object and
    // later ones return the same one.
    base->SetInstanciateur(instanciateur);
    TFichierRuzBase& objet = base->FichierRuzBase();
    EXPECT_EQ(dynamic_cast<TFichierInstanciateurEssai*>(&objet) != nullptr, fichier);
    EXPECT_EQ(objet.GetExtension(), fichier ? ".ins" : "");
    // Made once, at the first use.
    EXPECT_EQ(&base->FichierRuzBase(), &objet);
    // One request in both rows: after a null answer the base keeps the object it made and does not
    // ask again.
    EXPECT_EQ(instanciateur->Appels, 1);
  }
}

TEST_F(RuzBase, ConversionFailureIsRetriedWhileTheAdviserSaysSoAndBounded) {
  struct TCas {
    int32_t Echecs;
    bool Reponse;
    int32_t Questions;
    bool Ouverte;
  };
  const TCas cas[] = {
      {1, true, 1, true},    // asked once, opened at the second try
      {1, false, 1, false},  // the adviser declines: the read is abandoned
      {9, true, TRuzBase::kRepriseConversionMax, false},  // no endless retry
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Echecs);
    const std::string nom = Fichier({24, 1, 2}, 0);
    auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    // Number of conversions that the test base makes fail before one succeeds.
    base->EchecsConversion = c.Echecs;
    int32_t questions = 0;
    base->SetRepriseConversion([&](const std::string& ANom, uint8_t AProduit, const TypeVersion&) {
      // The adviser gets the path and the product number found in the file, 7 for the images
      // written here. It is asked after the failed read, which may already have put rows into the
      // shared tables.
      EXPECT_EQ(ANom, nom);
      EXPECT_EQ(AProduit, 7);
      ++questions;
      // The owner empties the in-memory base before the base is opened again.
      FClasses->Vider();
      FEleves->Vider();
      return c.Reponse;
    });
    TRef<IErreur> erreur;
    if (c.Ouverte) {
      EXPECT_NO_THROW(base->Ouvrir(nom, erreur));
      EXPECT_TRUE(base->EstChargee());
      // The failed try leaves only "echec;". The user parameters and the following steps belong to
      // the try that succeeds, so they appear once.
      EXPECT_EQ(base->Etapes, "echec;parametres;version:24.1.2;ouverte;verifiee;");
    } else {
      EXPECT_THROW(base->Ouvrir(nom, erreur), EExceptionAbandonLecture);
      EXPECT_FALSE(base->EstChargee());
    }
    EXPECT_EQ(questions, c.Questions);
    // The base goes before its tables are emptied, and the next row starts from empty ones.
    base.reset();
    FClasses->Vider();
    FEleves->Vider();
  }
}

// Notes, when it runs, whether the base still says its table blocks are being read.
class TConvertisseurEtatEssai : public TObjetInterfacable,
                                public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurEtatEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  // Keeps references to the base and to the trace, so both must outlive the converter.
  TConvertisseurEtatEssai(TRuzBase& ABase, std::string& ATrace) : FBase(ABase), FTrace(ATrace) {}
  void Executer(TRef<IErreur>& AErreur) override {
    // Clears the error to report that the conversion went well.
    AErreur.Reset();
    FTrace += FBase.Etat(TRuzBase::kEtatLectureDonnees) ? "blocs;" : "apres blocs;";
  }

 private:
  TRuzBase& FBase;
  std::string& FTrace;
};

// The post-read converters run inside the reading: the tables are still told
// that their blocks are being read.
TEST_F(RuzBase, ThePostReadConvertersRunBeforeTheReadingStateEnds) {
  std::string trace;
  // The base calls this factory during the read. The converter then appends "blocs;" if the
  // reading state is still set, or "apres blocs;" if it has already ended.
  FBase->FabriqueConvertisseur = [&]() -> std::unique_ptr<TObjetInterfacable> {
    return CreerPossede<TConvertisseurEtatEssai>(*FBase, trace);
  };
  TRef<IErreur> erreur;
  FBase->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  EXPECT_TRUE(FBase->EstChargee());
  EXPECT_EQ(trace, "blocs;");
}

// Counts the runs of the post-read check.
class TControleurPostLectureEssai : public TObjetInterfacable,
                                    public virtual IControleurPostLecture {
  CALVANE_CLASSE(TControleurPostLectureEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleurPostLecture)

 public:
  explicit TControleurPostLectureEssai(bool ARefuser) : FRefuser(ARefuser) {}
  void Executer(TRuzBase& ABase) override {
    ++Executions;
    // Opposite of the post-read converters: by the time a controller runs, the reading state must
    // be over.
    EXPECT_FALSE(ABase.Etat(TRuzBase::kEtatLectureDonnees));
    // Throwing is how a controller refuses the base; the exception reaches the caller of Ouvrir.
    if (FRefuser) throw Exception("base refusée");
  }
  int32_t Executions = 0;

 private:
  bool FRefuser;
};

TEST_F(RuzBase, PostReadControllerRunsAfterTheReadAndMayRefuseTheBase) {
  auto accepte = Creer<TControleurPostLectureEssai>(false);
  FBase->AjouterControleurPostLecture(accepte);
  TRef<IErreur> erreur;
  FBase->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  EXPECT_EQ(accepte->Executions, 1);
  // Fermer does not empty the in-memory tables, so they are emptied here before the same base
  // reads again.
  FBase->Fermer();
  FClasses->Vider();
  FEleves->Vider();
  auto refuse = Creer<TControleurPostLectureEssai>(true);
  FBase->AjouterControleurPostLecture(refuse);
  EXPECT_THROW(FBase->Ouvrir(Fichier({24, 1, 2}, 0), erreur), Exception);
  // A refusal after a complete read still leaves the base unloaded and its file released.
  EXPECT_FALSE(FBase->EstChargee());
  EXPECT_EQ(FBase->GetFichierReseau(), nullptr);
}

// An in-memory base of no table, to bind services.
class TBaseXiVide : public TBaseXi {
 public:
  TBaseXiVide() : TBaseXi(0) {}

 protected:
  // TBaseXi asks for this hook; doing nothing gives a base without tables, which is enough to look
  // at the bound services.
  void CreerTables() override {}
};

TEST_F(RuzBase, LocalModeBindsTheLocalServicesUntilItsLastLevelEnds) {
  auto base = CreerBaseXi<TBaseXiVide>();
  FBase->SetBaseXi(base.get());
  auto locaux = std::make_unique<TListeProxiesServicesInvocables>();
  auto client = std::make_unique<TListeProxiesServicesInvocables>();
  // The raw addresses are taken before the lists are moved into the base, because the moved-from
  // pointers are null and could not be compared later.
  TListeProxiesServicesInvocables* pLocaux = locaux.get();
  TListeProxiesServicesInvocables* pClient = client.get();
  FBase->SetServicesLocaux(std::move(locaux));
  // As long as no client list exists, the local one is bound even outside local mode. Setting the
  // client list takes its place at once.
  EXPECT_EQ(base->Services(), pLocaux);
  FBase->SetServicesClient(std::move(client));
  EXPECT_EQ(base->Services(), pClient);
  // Local mode is a counter. Two entries and one exit leave the level at 1, so the local services
  // stay bound; the second exit brings the client ones back.
  FBase->EntrerModeLocal();
  FBase->EntrerModeLocal();
  FBase->SortirModeLocal();
  EXPECT_EQ(base->Services(), pLocaux);
  FBase->SortirModeLocal();
  EXPECT_EQ(base->Services(), pClient);
  FBase->SortirModeLocal();  // below 0 stays 0
  EXPECT_EQ(FBase->GetNiveauModeLocal(), 0);
  // Destroyed by hand because the in-memory base is local to the test and would otherwise be gone
  // before the fixture's base. The services must be unbound, since their lists go with the base
  // that owns them.
  FBase.reset();
  EXPECT_EQ(base->Services(), nullptr);
}

TEST_F(RuzBase, TreatmentMarkHeaderFlagsAndCommandWriting) {
  // True means that the caller has obtained the mark. A second request is refused until
  // TerminerTraitement gives it back.
  EXPECT_TRUE(FBase->DebuterTraitement());
  EXPECT_FALSE(FBase->DebuterTraitement());
  FBase->TerminerTraitement();
  EXPECT_TRUE(FBase->DebuterTraitement());
  // Flag 1 is set, then flag 0, then flag 1 is cleared; the remaining value of 1 shows that the
  // two flags change independently.
  FBase->SetFlagEntete1(true);
  FBase->SetFlagEntete0(true);
  FBase->SetFlagEntete1(false);
  EXPECT_EQ(FBase->GetFlagsEntete(), 1u);
  int32_t rappels = 0;
  FBase->SetApresEcritureCommandes([&] { ++rappels; });
  FBase->SetEcritureCommandes(true);
  FBase->SetEcritureCommandes(true);
  FBase->SetEcritureCommandes(false);
  FBase->SetEcritureCommandes(true);
  // Four settings, two callbacks: repeating the value already in force does not trigger one.
  EXPECT_EQ(rappels, 2);
  TRef<IInfosRuzBase> infos = Interroger<IInfosRuzBase>(TRef<IContexteSerialisation>(FBase.get()));
  // Stops the test if the base does not give the interface, before the pointer is used.
  ASSERT_TRUE(infos);
  EXPECT_EQ(infos->GetModeBase(), 0);
  EXPECT_FALSE(infos->ChargementFichierComplet());
}

// A session that may start, counting what its subscribers are told.
class TSessionEssai : public TRuzSessionDeTravail {
  CALVANE_CLASSE(TSessionEssai, TRuzSessionDeTravail)

 public:
  using TRuzSessionDeTravail::TRuzSessionDeTravail;
  bool Permise = true;

 protected:
  // The gate that Commencer consults. The session a base creates for itself refuses, which is why
  // the tests need this class.
  bool PeutCommencer() override { return Permise; }
};

TEST_F(RuzBase, WorkSessionNotifiesOnlyRealChanges) {
  EXPECT_FALSE(FBase->SessionDeTravailActive());
  FBase->GetSession()->Commencer();  // the base's own session never starts
  EXPECT_FALSE(FBase->SessionDeTravailActive());

  // Built on the invokers of the base, so subscribers registered there hear this session.
  auto session = Creer<TSessionEssai>(FBase->Invocateurs(), FBase.get());
  FBase->SetSession(session);
  std::string trace;
  struct TAbonne {
    std::string& Trace;
    void Changement(ISessionDeTravail& ASession) { Trace += ASession.EstActive() ? "+" : "-"; }
  } abonne{trace};
  auto invocateur = FBase->Invocateurs().InvocateurDeMethode<TSessionDeTravailChangeEvent>();
  // Kept in a variable because the same method pointer is needed again to unsubscribe.
  const auto methode = TPtrMethode<TSessionDeTravailChangeEvent>::De<&TAbonne::Changement>(&abonne);
  invocateur->Abonner(methode);
  // Ending an inactive session, starting an active one and starting without permission are all
  // silent. Of the five calls up to the check, only the first Commencer and the second Terminer
  // change something, hence "+-".
  session->Terminer();
  session->Commencer();
  session->Commencer();
  session->Terminer();
  session->Permise = false;
  session->Commencer();
  EXPECT_EQ(trace, "+-");
  // A change carried out by a stored table starts the session.
  session->Permise = true;
  // Gives the classes' table its stored counterpart; without it the creation below would not pass
  // through a stored table and could not start the session.
  FBase->InstancierPourVersion(kProgramme, true);
  FClasses->Creer(TypeClasseStockee{0, "4e"});
  EXPECT_TRUE(FBase->SessionDeTravailActive());
  EXPECT_EQ(trace, "+-+");
  // The subscriber is local, while the base and its invokers live until TearDown, so a later
  // notification would reach a destroyed object.
  invocateur->Desabonner(methode);
}

// Publishes by tracing; opens read-only; checks with a verification object.
class TInstanciateurEssai : public TCustomInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurEssai, TCustomInstanciateurBase)

 public:
  // Records the options it is run with and reports a fixed error, so a test can tell both that it
  // ran and that its result reached the caller.
  class TVerifiableEssai : public TObjetInterfacable, public virtual IVerifiable {
    CALVANE_CLASSE(TVerifiableEssai, TObjetInterfacable)
    CALVANE_INTERFACES(TObjetInterfacable, IVerifiable)

   public:
    // Asked at the end of a read; false means that the check is skipped.
    bool Demandee = true;
    // -1 means not run. A run with null options would show the same value.
    int32_t Options = -1;
    bool GetVerificationFinLecture() override { return Demandee; }
    void SetVerificationFinLecture(bool AValeur) override { Demandee = AValeur; }
    void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override {
      Options = AOptions ? AOptions->GetOptions() : -1;
      AErreur = Creer<TErreur>("article 3 sans nom");
    }
  };

  std::string Trace;
  // Public and shared: each base that asks receives this object, so its fields must be set again
  // between openings.
  TRef<TVerifiableEssai> Verifiable = Creer<TVerifiableEssai>();
  std::vector<TypeModeOuvertureFichier> ModesOuverture() const override {
    return {TypeModeOuvertureFichier::GOF_LectureSeule};
  }
  TRef<IVerifiable> CreerVerifiable(TRuzBase&) override { return Verifiable; }

 protected:
  // Called with the base on publication and with null on withdrawal.
  void SurPublication(TRuzBase* ABase) override { Trace += ABase ? "publiee;" : "retiree;"; }
};

TEST_F(RuzBase, InstantiatorPublishesOneBaseOfModeZeroAtATime) {
  auto instanciateur = Creer<TInstanciateurEssai>();
  auto simulation = CreerPossede<TRuzBase>(1, Creer<essai::TListeFormatsEssai>(), kProgramme);
  // A base of mode 1 is passed over silently: no exception and nothing published. The first
  // constructor argument is the mode.
  instanciateur->Publier(*simulation);
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
  // The base must know its instantiator, since that is how its destruction later withdraws the
  // publication.
  FBase->SetInstanciateur(instanciateur);
  instanciateur->Publier(*FBase);
  instanciateur->Publier(*FBase);  // already published: nothing more
  auto autre = CreerPossede<TRuzBase>(0, Creer<essai::TListeFormatsEssai>(), kProgramme);
  try {
    instanciateur->Publier(*autre);
    ADD_FAILURE() << "two bases published";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Impossible de publier deux bases");
  }
  // Withdrawing a base that is not the published one changes nothing, so the trace gets no extra
  // "retiree;".
  instanciateur->RetirerPublication(*autre);
  EXPECT_EQ(instanciateur->GetBasePubliee(), FBase.get());
  FBase.reset();  // a destroyed base withdraws itself
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
  EXPECT_EQ(instanciateur->Trace, "publiee;retiree;");
}

TEST_F(RuzBase, InstantiatorGivesTheModesAndTheEndOfReadCheckThatCorrectsOnlyWhenSet) {
  auto instanciateur = Creer<TInstanciateurEssai>();
  struct TCas {
    bool Demandee;
    bool Corriger;
    int32_t Options;  // -1: not run
  };
  // 0x4D is 0x4C with the lowest bit added: the correction setting changes that bit alone. In the
  // third row correction is set but the check is not wanted, so nothing runs.
  const TCas cas[] = {{true, false, 0x4C}, {true, true, 0x4D}, {false, true, -1}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Options);
    instanciateur->Verifiable->Demandee = c.Demandee;
    // The object is shared by the three rows, so the value of the previous row is wiped before
    // each opening.
    instanciateur->Verifiable->Options = -1;
    auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    base->SetInstanciateur(instanciateur);
    base->SetReglagesVerificationFinLecture({c.Corriger});
    TRef<IErreur> erreur;
    base->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
    EXPECT_EQ(base->GetDernierTypeFichier(), M::GOF_LectureSeule);
    EXPECT_EQ(base->GetVerifiable(), instanciateur->Verifiable.get());
    EXPECT_EQ(instanciateur->Verifiable->Options, c.Options);
    bool trouvee = false;
    // erreur may be null, as when no check ran. The check's message is looked for in the whole
    // tree because the opening puts it below other results; it does not make Ouvrir throw.
    if (erreur)
      for (const auto& resultat : erreur->GetTousLesResultats())
        trouvee = trouvee || resultat->GetMessage() == "article 3 sans nom";
    EXPECT_EQ(trouvee, c.Demandee);
    base.reset();
    FClasses->Vider();
    FEleves->Vider();
  }
}

// Traces what an opening shows of its progress.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgressionRuzBase {
  CALVANE_CLASSE(TProgressionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IProgressionRuzBase)

 public:
  std::string Trace;
  void SetTexte(const std::string& ATexte) override { Trace += ATexte + ";"; }
  void Initialiser(uint32_t AMaximum) override { Trace += "max " + std::to_string(AMaximum) + ";"; }
  void Avancer(uint32_t APas) override { Trace += "+" + std::to_string(APas) + ";"; }
  void Terminer() override { Trace += "fin;"; }
};

TEST_F(RuzBase, AnOpeningShowsTheReadingOrTheConversionAndAStepPerTableRead) {
  struct TCas {
    TypeVersion Version;
    bool Forcee;
    std::string Attendu;  // %s: the file's path
  };
  // Before 24.1 the base has no pupils' table: such a file holds only the classes.
  const TCas cas[] = {
      {{24, 1, 2}, false, "Lecture de la base %s;max 3;+1;+1;fin;"},
      {{24, 0, 9, 4}, false, "Lecture de la base %s;max 2;+1;fin;"},
      {{24, 0, 1}, false, "Conversion de la base de 24.0.1 en 24.0.9;max 2;+1;fin;"},
      {{24, 1, 2}, true, "Conversion de la base de 24.1.2 en 24.0.9;max 3;+1;+1;fin;"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Version.EnChaine());
    auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    // Forcing is permitted in all rows, so the Forcee setting alone separates the first row from
    // the last.
    base->SetAutoriserForcage(true);
    base->SetReglagesOuverture({c.Forcee});
    TMemoryStream flux;
    std::vector<TCustomRuzDonnee*> donnees{FSource->FRuzClasses.get()};
    // The file is built by hand here because the fixture's helper writes both tables whatever the
    // version.
    if (c.Version >= TypeVersion{24, 1}) donnees.push_back(FSource->FRuzEleves.get());
    TFormatEssai::Ecrire(flux, c.Version, 0, donnees, {});
    const std::string nom = (FDossier / "base.ruz").string();
    std::ofstream(nom, std::ios::binary) << flux.Octets();
    auto progression = Creer<TProgressionEssai>();
    base->SetProgression(progression);
    TRef<IErreur> erreur;
    base->Ouvrir(nom, erreur);
    std::string attendu = c.Attendu;
    // The conversion text has no %s, so there is nothing to replace in those rows.
    if (const size_t position = attendu.find("%s"); position != std::string::npos)
      attendu.replace(position, 2, nom);
    EXPECT_EQ(progression->Trace, attendu);
    base.reset();
    FClasses->Vider();
    FEleves->Vider();
  }
}

TEST_F(RuzBase, ABaseTakesTheProgramsSettingsOfForcedConversionAndCorrection) {
  // Program settings are shared by all later bases. The destructor puts the defaults back however
  // the test ends, by an exception too, so they do not leak into the next test.
  struct TRemettre {
    ~TRemettre() { DefinirReglagesBasesProgramme({}); }
  } remettre;
  DefinirReglagesBasesProgramme({{.ForcerConversion = true}, {.Corriger = true}});
  auto instanciateur = Creer<TInstanciateurEssai>();
  // Created after the program settings were defined, and given no settings of its own for
  // conversion or correction.
  auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
  base->SetInstanciateur(instanciateur);
  base->SetAutoriserForcage(true);
  TRef<IErreur> erreur;
  base->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  // The file is later than the program and would be opened without conversion; the forced setting
  // is what brings it about. 0x4D below carries the correction bit.
  EXPECT_TRUE(base->PatchsConversion);
  EXPECT_EQ(instanciateur->Verifiable->Options, 0x4D);
}

TEST_F(RuzBase, AFailedOpeningStillEndsItsProgress) {
  auto progression = Creer<TProgressionEssai>();
  FBase->SetProgression(progression);
  // One conversion failure with no retry adviser set, so the opening is abandoned at once.
  FBase->EchecsConversion = 1;
  const std::string nom = Fichier({24, 1, 2}, 0);
  TRef<IErreur> erreur;
  EXPECT_THROW(FBase->Ouvrir(nom, erreur), EExceptionAbandonLecture);
  // Both table steps are shown, so the failure comes after the tables are read, and "fin;" still
  // closes the display.
  EXPECT_EQ(progression->Trace, "Lecture de la base " + nom + ";max 3;+1;+1;fin;");
}

TEST_F(RuzBase, AnOpeningReadsTheUserParametersFromTheFilesOfABaseThatWritesThem) {
  FBase->ParametresFichiersEnEcriture = true;
  TRef<IErreur> erreur;
  FBase->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  // "fichiers parametres;" stands where other openings show "parametres;", and the remaining steps
  // are the same.
  EXPECT_EQ(FBase->Etapes, "fichiers parametres;version:24.1.2;ouverte;verifiee;");
}

TEST_F(RuzBase, TheVerificationObjectIsInTheVerifiablesServiceWhileTheBaseHoldsIt) {
  auto instanciateur = Creer<TInstanciateurEssai>();
  // Asked for as IInterface, the type the service's list is searched with.
  TRef<IInterface> verifiable = Interroger<IInterface>(instanciateur->Verifiable);
  // Captures by reference, so it follows verifiable when that is replaced below. Passing false may
  // give no service at all, which counts as not listed.
  auto listee = [&] {
    TServiceVerifiables* service = TSingletonVerifiables::GetServiceVerifiables(false);
    if (!service) return false;
    const auto& interfaces = service->Interfaces();
    return std::find(interfaces.begin(), interfaces.end(), verifiable) != interfaces.end();
  };
  auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
  base->SetInstanciateur(instanciateur);
  EXPECT_FALSE(listee());
  TRef<IErreur> erreur;
  base->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  EXPECT_TRUE(listee());
  // A second read installs another object, which takes the place of the first.
  const TRef<IInterface> premier = verifiable;
  instanciateur->Verifiable = Creer<TInstanciateurEssai::TVerifiableEssai>();
  verifiable = Interroger<IInterface>(instanciateur->Verifiable);
  FClasses->Vider();
  FEleves->Vider();
  base->Ouvrir(Fichier({24, 1, 2}, 0), erreur);
  EXPECT_TRUE(listee());
  const auto& interfaces = TSingletonVerifiables::GetServiceVerifiables(false)->Interfaces();
  // The first object must have left the list, otherwise each new read would add one more to be
  // verified.
  EXPECT_EQ(std::find(interfaces.begin(), interfaces.end(), premier), interfaces.end());
  base.reset();
  EXPECT_FALSE(listee());
}

// Counts the partial sends it is told of.
class TDonneeEnvoi : public TCustomRuzDonnee {
  // A datum with empty read and write hooks, so that only the notifications and the registration
  // are at work.
  CALVANE_CLASSE(TDonneeEnvoi, TCustomRuzDonnee)

 public:
  using TCustomRuzDonnee::TCustomRuzDonnee;
  int32_t Debuts = 0, Etats = 0;
  void SurDebutEtat(int32_t) override { ++Etats; }

 protected:
  void DebuterEnvoiPartiel() override { ++Debuts; }
  void LireEntete(IFormatter&, TRef<IErreur>&) override {}
  void LireDonnees(IFormatter&, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter&, TRef<IErreur>&) override {}
  void EcrireDonnees(IFormatter&, TRef<IErreur>&) override {}
};

TEST_F(RuzBase, PartialSendStartsOnceAndStatesAreToldOnce) {
  // The base takes ownership and returns a plain pointer of the parent type; the cast is right
  // because the object was created on this very line.
  auto* donnee =
      static_cast<TDonneeEnvoi*>(FBase->EnregistrerRuzDonnee(CreerPossede<TDonneeEnvoi>("PARAM")));
  FBase->ActiverEtat(TRuzBase::kEtatEnvoiPartiel);
  FBase->ActiverEtat(TRuzBase::kEtatEnvoiPartiel);
  // The state was activated twice, but the datum hears of the change once and starts a single
  // partial send.
  EXPECT_EQ(donnee->Debuts, 1);
  EXPECT_EQ(donnee->Etats, 1);
  FBase->DesactiverEtat(TRuzBase::kEtatEnvoiPartiel);
  FBase->DesactiverEtat(TRuzBase::kEtatEnvoiPartiel);
  EXPECT_FALSE(donnee->GetEnvoiPartiel());
  // The name is already registered in this base, so the second datum is refused.
  EXPECT_THROW(FBase->EnregistrerRuzDonnee(CreerPossede<TDonneeEnvoi>("PARAM")), EListError);
  FBase->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  EXPECT_EQ(FBase->GetIdentifiant(), "");
}

// Whether the file object is made by the first registration or before it, it lists each datum
// once, in the order of registration; a name registered twice enters neither list.
TEST_F(RuzBase, TheFileListsEachRegisteredDatumOnceInItsOrder) {
  for (const bool fichierAvant : {false, true}) {
    auto base = CreerPossede<TRuzBaseEssai>(*FClasses, *FEleves, kProgramme);
    // Makes the file object before there is anything to list, to cover the path where
    // registrations reach it one by one.
    if (fichierAvant) base->FichierRuzBase();
    // Not in alphabetical order, so a list sorted by name would be noticed.
    for (const char* nom : {"C", "A", "B"})
      base->EnregistrerRuzDonnee(CreerPossede<TDonneeEnvoi>(nom));
    EXPECT_THROW(base->EnregistrerRuzDonnee(CreerPossede<TDonneeEnvoi>("A")), EListError);
    std::vector<std::string> noms;
    for (TCustomRuzDonnee* donnee : base->FichierRuzBase().GetDonnees())
      noms.push_back(donnee->GetNom());
    EXPECT_EQ(noms, (std::vector<std::string>{"C", "A", "B"})) << fichierAvant;
    EXPECT_EQ(base->FichierRuzBase().GetDonnees(), base->GetDonneesParEnregistrement())
        << fichierAvant;
  }
}

}  // namespace
}  // namespace calvane
