#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/fichiers/OrdreTelechargementFichierExterne.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The titles of the journal's entries, in order.
class TJournalCacheEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournalCacheEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string&, const std::string&, int32_t, const std::string& ADetail,
              const std::string& ATitre) override {
    Titres.push_back(ATitre);
    Details.push_back(ADetail);
  }
  bool A(const std::string& ATitre) const {
    return std::find(Titres.begin(), Titres.end(), ATitre) != Titres.end();
  }
  std::vector<std::string> Titres;
  std::vector<std::string> Details;
};

// What a download order asked for.
struct TDemandeEssai {
  uint32_t Ident;
  int64_t Position;
  int64_t Taille;
  std::string Session;
};

const TypeVersion kVersionFichiers{24, 0, 0, 0};
constexpr uint32_t kPhotos = 10;
constexpr uint32_t kLettres = 2;

// A base of the server with its stored tables, its kinds' folders under a temporary folder,
// the real external-file service, and a cache whose clock, sending and ticks the test drives.
class GestionnaireCacheFichiersExternes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    FBase = CreerBaseXi<TBaseXiMrv>();
    FDossier = fs::temp_directory_path() / ("cache_fichiers_" + TQSFactoryGUID::CreateGUIDHexa());
    FImage = CreerPossede<TCvlRuzBaseServeurHttp>(
        *FBase, kVersionFichiers, InstanciateursTablesMrv(), TContexteAcceptationFichierMrv{});
    FImage->InstancierPourVersion(kVersionFichiers, false);
    FServices = std::make_unique<essai::TServicesBaseEssai>(*FBase);
    FServices->Ajouter<IServiceFichierExterne>(
        Creer<TServiceFichierExterne>(FListe, *FBase, Table(), ""));
  }
  void TearDown() override {
    FCache.reset();
    FServices.reset();
    FImage.reset();
    fs::remove_all(FDossier);
  }
  TXiFichierExterne& Table() { return TableDeBase<TXiFichierExterne>(*FBase); }
  fs::path Racine(uint32_t AGenre) { return FDossier / std::to_string(AGenre); }
  void DeclarerGenres(bool APhotosSynchronisees) {
    TypeOptionsGenreFichierExterne options{OGFEX_APublier};
    if (APhotosSynchronisees)
      options.Inclure(OGFEX_ASynchroniser).Inclure(OGFEX_SuppressionFichiersObsoletes);
    Table().DeclarerGenre({kPhotos, FDossier.string(), "10", options});
    Table().DeclarerGenre({kLettres, FDossier.string(), "2", {}});
  }
  uint32_t Fichier(uint32_t AGenre, const std::string& AChemin, const std::string& AContenu) {
    return Table().Creer(TypeFichierExterne{0, AGenre, AChemin,
                                            static_cast<int64_t>(AContenu.size()),
                                            TXiFichierExterne::ChecksumOctets(AContenu)});
  }
  void Ecrire(uint32_t AGenre, const std::string& AChemin, const std::string& AContenu) {
    fs::create_directories((Racine(AGenre) / AChemin).parent_path());
    std::ofstream(Racine(AGenre) / AChemin, std::ios::binary) << AContenu;
  }
  std::string Lire(uint32_t AGenre, const std::string& AChemin) {
    std::ifstream flux(Racine(AGenre) / AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
  }
  void Demarrer() {
    TGestionnaireCacheFichiersExternes::TDependances dependances;
    dependances.Horloge = [this] { return FMaintenant; };
    dependances.Envoi = [this](TOrdreTelechargementFichierExterne& AOrdre) {
      if (FEnvoiRefuse) throw Exception("lien fermé");
      FDemandes.push_back({AOrdre.FIdentFichier, AOrdre.FPosition, AOrdre.FTailleATelecharger,
                           AOrdre.FGuidSession});
    };
    dependances.AvecMinuterie = false;
    FCache = CreerPossede<TGestionnaireCacheFichiersExternes>(*FBase, std::move(dependances));
    FCache->SetJournal(FJournal);
    FCache->Demarrer("base");
  }
  // Answers the last request with the bytes of the content it asked for.
  void Repondre(const std::string& AContenu,
                TypeCompteRenduActionFichierExterne ACompteRendu = CRFEX_OK) {
    ASSERT_FALSE(FDemandes.empty());
    const TDemandeEssai& demande = FDemandes.back();
    std::vector<uint8_t> bout;
    if (ACompteRendu == CRFEX_OK && demande.Position < static_cast<int64_t>(AContenu.size())) {
      const auto fin = std::min<int64_t>(AContenu.size(), demande.Position + demande.Taille);
      bout.assign(AContenu.begin() + demande.Position, AContenu.begin() + fin);
    }
    FCache->SurReceptionFlux(demande.Ident, demande.Session, ACompteRendu, bout);
  }
  const TypeInfosFichierATraiter* EnFile(uint32_t ANumero) {
    return FCache->Fichiers().Infos(ANumero);
  }

  fs::path FDossier;
  std::unique_ptr<TBaseXiMrv> FBase;
  std::unique_ptr<TCvlRuzBaseServeurHttp> FImage;
  TListeProxiesServicesInvocables FListe;
  std::unique_ptr<essai::TServicesBaseEssai> FServices;
  std::unique_ptr<TGestionnaireCacheFichiersExternes> FCache;
  TRef<TJournalCacheEssai> FJournal = Creer<TJournalCacheEssai>();
  std::vector<TDemandeEssai> FDemandes;
  TDateTime FMaintenant = 46000.5;
  bool FEnvoiRefuse = false;
};

// Without a kind kept in step nothing is queued, nothing is purged and the table's changes are
// not followed.
TEST_F(GestionnaireCacheFichiersExternes, WithoutAKindKeptInStepNothingRuns) {
  DeclarerGenres(false);
  Ecrire(kPhotos, "orpheline.jpg", "x");
  Fichier(kPhotos, "a.jpg", "abc");
  Demarrer();
  EXPECT_FALSE(FCache->Actif());
  EXPECT_EQ(FCache->Fichiers().Nombre(), 0u);
  EXPECT_TRUE(fs::exists(Racine(kPhotos) / "orpheline.jpg"));
  Fichier(kPhotos, "b.jpg", "abc");
  FCache->SurTimer();
  EXPECT_EQ(FCache->Fichiers().Nombre(), 0u);
  EXPECT_TRUE(FDemandes.empty());
}

// At start the obsolete files go; a good copy (its checksum recorded in lower case too) leaves
// the queue at its first check; a stale copy is removed and fetched; another kind is left alone.
TEST_F(GestionnaireCacheFichiersExternes, TheFirstCheckKeepsGoodCopiesAndQueuesTheOthers) {
  DeclarerGenres(true);
  Ecrire(kPhotos, "orpheline.jpg", "x");
  Ecrire(kPhotos, "vide/orpheline.jpg", "x");
  Ecrire(kLettres, "lettre.pdf", "x");
  const uint32_t bonne = Fichier(kPhotos, "bonne.jpg", "abc");
  Ecrire(kPhotos, "bonne.jpg", "abc");
  TypeFichierExterne minuscules = Table().Donnees(bonne);
  const uint32_t casse = Fichier(kPhotos, "casse.jpg", "def");
  Ecrire(kPhotos, "casse.jpg", "def");
  minuscules = Table().Donnees(casse);
  for (char& c : minuscules.Checksum) c = static_cast<char>(std::tolower(c));
  Table().Modifier(casse, minuscules);
  const uint32_t perimee = Fichier(kPhotos, "perimee.jpg", "neuf");
  Ecrire(kPhotos, "perimee.jpg", "vieux");
  const uint32_t absente = Fichier(kPhotos, "absente.jpg", "ghi");
  Fichier(kLettres, "autre.pdf", "x");

  Demarrer();
  EXPECT_TRUE(FCache->Actif());
  EXPECT_EQ(FCache->Fichiers().Nombre(), 4u) << "the photos only";
  EXPECT_FALSE(fs::exists(Racine(kPhotos) / "orpheline.jpg"));
  EXPECT_FALSE(fs::exists(Racine(kPhotos) / "vide")) << "a folder left empty goes too";
  EXPECT_TRUE(fs::exists(Racine(kLettres) / "lettre.pdf"));
  EXPECT_EQ(FJournal->Details.front(), "4 fichiers externes à analyser");

  FCache->SurTimer();
  EXPECT_EQ(EnFile(bonne), nullptr);
  EXPECT_EQ(EnFile(casse), nullptr);
  ASSERT_NE(EnFile(perimee), nullptr);
  EXPECT_EQ(EnFile(perimee)->FEtat, EFX_ATransferer);
  EXPECT_FALSE(fs::exists(Racine(kPhotos) / "perimee.jpg")) << "the stale copy is removed";
  ASSERT_NE(EnFile(absente), nullptr);
  EXPECT_EQ(EnFile(absente)->FEtat, EFX_ATransferer);
  EXPECT_TRUE(FJournal->A("Fichier ok"));
  EXPECT_TRUE(FJournal->A("Fichier à transférer"));
}

// The start queues the files of a kind by their path, not by the order the rows were made:
// the checks, ten a tick, and then the downloads go in that order.
TEST_F(GestionnaireCacheFichiersExternes, TheStartQueuesTheFilesInTheOrderOfTheirPaths) {
  DeclarerGenres(true);
  const uint32_t c = Fichier(kPhotos, "c.jpg", "3");
  const uint32_t a = Fichier(kPhotos, "a.jpg", "1");
  const uint32_t b = Fichier(kPhotos, "b/eleve.jpg", "2");
  Demarrer();
  EXPECT_EQ(FCache->Fichiers().ListerParEtat(EFX_AAnalyser, 0), (std::vector<uint32_t>{a, b, c}));
  FCache->SurTimer();  // all three checked and missing: queued for download, at one date
  FCache->SurTimer();
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(FDemandes.back().Ident, Table().Donnees(a).Ident);
}

// A file comes in chunks of 65,536 bytes, one request per tick, and is written once whole.
TEST_F(GestionnaireCacheFichiersExternes, AFileComesInChunksAndIsWrittenOnceWhole) {
  struct Cas {
    size_t Taille;
    size_t Demandes;
  };
  for (const Cas& c : {Cas{65536, 1}, Cas{65537, 2}, Cas{0, 1}, Cas{150000, 3}}) {
    SCOPED_TRACE(c.Taille);
    TearDown();
    SetUp();
    FDemandes.clear();
    DeclarerGenres(true);
    std::string contenu(c.Taille, '\0');
    for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>(i * 7 + 3);
    const uint32_t numero = Fichier(kPhotos, "dossier/photo.jpg", contenu);
    Demarrer();
    FCache->SurTimer();  // the check queues it for download
    for (size_t demande = 0; demande < c.Demandes; ++demande) {
      FCache->SurTimer();
      ASSERT_EQ(FDemandes.size(), demande + 1);
      EXPECT_EQ(FDemandes.back().Position, static_cast<int64_t>(demande * 65536));
      EXPECT_EQ(FDemandes.back().Taille, 65536);
      EXPECT_EQ(FDemandes.back().Ident, Table().Donnees(numero).Ident);
      Repondre(contenu);
    }
    EXPECT_EQ(FCache->Telechargement()->Etat(), ET_Termine);
    EXPECT_FALSE(fs::exists(Racine(kPhotos) / "dossier/photo.jpg")) << "nothing before the end";
    FCache->SurTimer();
    EXPECT_EQ(Lire(kPhotos, "dossier/photo.jpg"), contenu);
    EXPECT_EQ(EnFile(numero), nullptr);
    EXPECT_TRUE(FJournal->A("Réception ok"));
    EXPECT_EQ(FDemandes.size(), c.Demandes);
  }
}

// An answer of an abandoned session changes nothing; a refused answer counts an error and the
// file is asked again; the sixth error takes it off; a file the data server does not have goes
// at once.
TEST_F(GestionnaireCacheFichiersExternes, ErrorAnswersCountAgainstTheFileAndLateAnswersAreIgnored) {
  DeclarerGenres(true);
  const uint32_t verrouille = Fichier(kPhotos, "verrouille.jpg", "abc");
  Demarrer();
  FCache->SurTimer();
  FCache->SurTimer();
  ASSERT_EQ(FDemandes.size(), 1u);
  const TDemandeEssai ancienne = FDemandes.back();
  for (int erreur = 1; erreur <= 5; ++erreur) {
    Repondre("", CRFEX_FichierVerrouille);
    ASSERT_NE(EnFile(verrouille), nullptr) << erreur;
    EXPECT_EQ(EnFile(verrouille)->FNombreErreur, static_cast<uint32_t>(erreur));
    FCache->SurTimer();
  }
  ASSERT_EQ(FDemandes.size(), 6u);
  EXPECT_NE(FDemandes.back().Session, ancienne.Session) << "each try has its session";
  FCache->SurReceptionFlux(ancienne.Ident, ancienne.Session, CRFEX_OK, {'a', 'b', 'c'});
  EXPECT_EQ(FCache->Telechargement()->Etat(), ET_EnAttente) << "a late answer is ignored";
  Repondre("", CRFEX_FichierVerrouille);
  EXPECT_EQ(EnFile(verrouille), nullptr);
  EXPECT_TRUE(FJournal->A("Suppression sur erreurs multiples"));

  const uint32_t inexistant = Fichier(kPhotos, "inexistant.jpg", "abc");
  FCache->SurTimer();
  ASSERT_EQ(FDemandes.back().Ident, Table().Donnees(inexistant).Ident);
  Repondre("", CRFEX_FichierInexistant);
  EXPECT_EQ(EnFile(inexistant), nullptr);
  EXPECT_TRUE(FJournal->A("Suppression sur erreur fatale"));
}

// Answers that do not fit the download: each counts one error against the file, starts it over
// and leaves nothing on disk. An empty answer is not taken for progress, so the same chunk is not
// asked for ever.
TEST_F(GestionnaireCacheFichiersExternes, HostileAnswersCountAnErrorAndLeaveNoCopy) {
  struct Cas {
    const char* Nom;
    std::string Contenu;  // the file's row describes this content
    std::vector<uint8_t> Reponse;
  };
  const std::string grand(65536, 'g');
  std::vector<uint8_t> tropLong(65537, 'g');
  const std::vector<Cas> cas = {
      {"empty while bytes are missing", "abc", {}},
      {"longer than asked", grand + "x", tropLong},
      {"past the file's size", "abc", {'a', 'b', 'c', 'd'}},
      {"size right, content corrupted", "abc", {'a', 'b', 'X'}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    SetUp();
    FDemandes.clear();
    FJournal = Creer<TJournalCacheEssai>();
    DeclarerGenres(true);
    const uint32_t numero = Fichier(kPhotos, "photo.jpg", c.Contenu);
    Demarrer();
    FCache->SurTimer();  // checked: queued for download
    FCache->SurTimer();  // asked
    ASSERT_EQ(FDemandes.size(), 1u);
    FCache->SurReceptionFlux(FDemandes.back().Ident, FDemandes.back().Session, CRFEX_OK, c.Reponse);
    FCache->SurTimer();  // stores what is complete, or starts the file over
    FCache->SurTimer();
    ASSERT_NE(EnFile(numero), nullptr);
    EXPECT_EQ(EnFile(numero)->FNombreErreur, 1u);
    EXPECT_EQ(EnFile(numero)->FEtat, EFX_ATransferer);
    EXPECT_FALSE(fs::exists(Racine(kPhotos) / "photo.jpg"));
    EXPECT_FALSE(FJournal->A("Réception ok"));
    ASSERT_EQ(FDemandes.size(), 2u) << "the file is asked again from its start";
    EXPECT_EQ(FDemandes.back().Position, 0);
  }
}

// A request left unanswered for more than a minute counts an error and lets the next file go;
// a failed send is journalled and waits for that minute too.
TEST_F(GestionnaireCacheFichiersExternes, ARequestWithoutAnswerForAMinuteLetsTheNextFileGo) {
  DeclarerGenres(true);
  FEnvoiRefuse = true;
  const uint32_t premiere = Fichier(kPhotos, "1.jpg", "abc");
  Demarrer();
  FCache->SurTimer();
  FCache->SurTimer();
  EXPECT_TRUE(FJournal->A("Exception sur Ordre"));
  EXPECT_EQ(FCache->Telechargement()->Etat(), ET_EnAttente);
  FMaintenant += 59.0 / 86400;
  FCache->SurTimer();
  EXPECT_EQ(EnFile(premiere)->FNombreErreur, 0u);
  FMaintenant += 2.0 / 86400;
  FCache->SurTimer();
  EXPECT_EQ(EnFile(premiere)->FNombreErreur, 1u);
  EXPECT_EQ(FCache->Telechargement()->Etat(), ET_Aucun);
  EXPECT_TRUE(FJournal->A("En attente depuis trop longtemps"));
}

// A web request raises a file's priority: it is fetched before older files of priority 0.
TEST_F(GestionnaireCacheFichiersExternes, AWantedFileIsFetchedBeforeOlderOnes) {
  DeclarerGenres(true);
  const uint32_t ancienne = Fichier(kPhotos, "ancienne.jpg", "abc");
  Demarrer();
  FCache->SurTimer();  // checked: queued for download
  FMaintenant += 1;
  const uint32_t demandee = Fichier(kPhotos, "demandee.jpg", "def");  // queued by the event
  ASSERT_NE(EnFile(demandee), nullptr);
  FCache->ChangerPriorite(demandee, 2);
  FCache->SurTimer();
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(FDemandes.back().Ident, Table().Donnees(demandee).Ident);
  EXPECT_NE(EnFile(ancienne), nullptr);
  EXPECT_TRUE(FJournal->A("Changement priorité"));
}

// The table's changes: a new content is fetched again, a new path alone renames the copy (only
// when it exists), a deletion stops the download of the file and removes its copy.
TEST_F(GestionnaireCacheFichiersExternes, TheTablesChangesAreFollowedOnDisk) {
  DeclarerGenres(true);
  const uint32_t renommee = Fichier(kPhotos, "avant.jpg", "abc");
  Ecrire(kPhotos, "avant.jpg", "abc");
  const uint32_t supprimee = Fichier(kPhotos, "supprimee.jpg", "def");
  Demarrer();
  FCache->SurTimer();
  EXPECT_EQ(EnFile(renommee), nullptr);

  TypeFichierExterne ligne = Table().Donnees(renommee);
  ligne.CheminRelatif = "apres.jpg";
  Table().Modifier(renommee, ligne);
  EXPECT_EQ(Lire(kPhotos, "apres.jpg"), "abc");
  EXPECT_FALSE(fs::exists(Racine(kPhotos) / "avant.jpg"));
  EXPECT_EQ(EnFile(renommee), nullptr) << "a rename fetches nothing";

  ligne = Table().Donnees(renommee);
  ligne.Taille = 4;
  ligne.Checksum = TXiFichierExterne::ChecksumOctets("neuf");
  Table().Modifier(renommee, ligne);
  ASSERT_NE(EnFile(renommee), nullptr);
  EXPECT_EQ(EnFile(renommee)->FEtat, EFX_ATransferer);
  EXPECT_FALSE(fs::exists(Racine(kPhotos) / "apres.jpg")) << "the old content is removed";

  FCache->ChangerPriorite(supprimee, 5);
  FCache->SurTimer();
  ASSERT_EQ(FDemandes.back().Ident, Table().Donnees(supprimee).Ident);
  Repondre("def");
  Table().Supprimer(supprimee);
  EXPECT_EQ(EnFile(supprimee), nullptr);
  EXPECT_EQ(FCache->Telechargement()->Etat(), ET_Aucun);
  EXPECT_TRUE(FJournal->A("Suppression sur broadcast"));
}

// The order's request and answer as the data server reads and writes them.
TEST(OrdreTelechargementFichierExterne, RequestAndAnswerKeepTheirFieldsInTheirOrder) {
  TOrdreTelechargementFichierExterne ordre;
  ordre.FRangBase = 3;
  ordre.FIdentFichier = 0x01020304;
  ordre.FGuidSession = "{G}";
  ordre.FPosition = 65536;
  ordre.FTailleATelecharger = 65536;
  TMemoryStream requete;
  {
    TBinaryFormatter formateur(requete);
    ordre.EcrireRequete(formateur);
  }
  const std::string attendu(
      "\x03\x00\x00\x00\x04\x03\x02\x01\x03\x00\x00\x00{G}"
      "\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00",
      31);
  EXPECT_EQ(std::string(requete.Octets()), attendu);

  ordre.FFlux = {'a', 'b'};
  ordre.FCompteRendu = CRFEX_FichierVerrouille;
  TMemoryStream reponse;
  {
    TBinaryFormatter formateur(reponse);
    ordre.EcrireReponse(formateur);
  }
  reponse.SetPosition(0);
  TOrdreTelechargementFichierExterne relue;
  TBinaryFormatter lecteur(reponse);
  relue.LireReponse(lecteur);
  EXPECT_EQ(relue.FRangBase, 3u);
  EXPECT_EQ(relue.FIdentFichier, 0x01020304u);
  EXPECT_EQ(relue.FGuidSession, "{G}");
  EXPECT_EQ(relue.FFlux, (std::vector<uint8_t>{'a', 'b'}));
  EXPECT_EQ(relue.FCompteRendu, CRFEX_FichierVerrouille);
}

// An answer whose result code is none of the data server's, or whose chunk is longer than the
// bytes that follow, is refused.
TEST(OrdreTelechargementFichierExterne, AnAnswerOutsideItsFormIsRefused) {
  TOrdreTelechargementFichierExterne ordre;
  ordre.FGuidSession = "{G}";
  ordre.FFlux = {'a', 'b'};
  TMemoryStream reponse;
  {
    TBinaryFormatter formateur(reponse);
    ordre.EcrireReponse(formateur);
  }
  std::string octets(reponse.Octets());
  const auto lire = [](const std::string& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter lecteur(flux);
    TOrdreTelechargementFichierExterne relue;
    relue.LireReponse(lecteur);
  };
  EXPECT_NO_THROW(lire(octets));
  std::string codeInconnu = octets;
  codeInconnu[codeInconnu.size() - 4] = 99;
  EXPECT_THROW(lire(codeInconnu), Exception);
  std::string fluxTropLong = octets;
  // The chunk's length stands just before its two bytes and the 4-byte result code.
  fluxTropLong[fluxTropLong.size() - 10] = 0x7f;
  EXPECT_THROW(lire(fluxTropLong), Exception);
}

}  // namespace
}  // namespace calvane
