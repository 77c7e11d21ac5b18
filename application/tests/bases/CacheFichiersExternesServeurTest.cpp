/*
 * Exercises the cache of external files that comes with a server-made base, and the journal that a
 * session setting opens for it. The instantiator fills a base and its image, and the cache is then
 * looked up from the base. It stays idle until it is started, after which a timer call makes it
 * examine the files of the base's table. Folder roots come from that same table and depend on the
 * base's identifier. The exclusive-mode cases also share a process-wide extension dictionary, so
 * each case clears its entry before the next one runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/tests/modeexclusif/ModeExclusifEssai.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "platform/dossiers/Dossiers.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/fichiers/GestionnaireCacheFichiersExternes.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The session setting opens the journal with one level per category: "Analyse" at 1 and
// "TacheDeFond" at 0 write the start only.
TEST(JournalCacheFichiersExternes, TheSessionSettingGivesEachCategoryItsLevel) {
  // No journal is opened for an empty setting, for levels that are all 0, or for a level that is
  // not a number.
  EXPECT_FALSE(OuvrirJournalCacheFichiersExternes("base.xi", ""));
  EXPECT_FALSE(OuvrirJournalCacheFichiersExternes("base.xi", "Analyse=0,TacheDeFond=0"));
  EXPECT_FALSE(OuvrirJournalCacheFichiersExternes("base.xi", "Analyse=x"));

  const std::string nom = "journal_cache_" + TQSFactoryGUID::CreateGUIDHexa();
  // The journal's folder takes the base's file name without its extension: "x.xi" writes under "x"
  // in the application data folder.
  const fs::path dossier = fs::path(DossierDonneesApplication()) / nom;
  {
    // The inner block drops this reference before the log is read back.
    TRef<IJournauxEvenements> journal =
        OuvrirJournalCacheFichiersExternes(nom + ".xi", "Analyse=1,TacheDeFond=0");
    ASSERT_TRUE(journal);
    journal->Ecrire("Analyse", "Informations", 1, "3 fichiers externes à analyser", "Démarrage");
    // Level 2 exceeds the 1 granted to "Analyse", so this entry is dropped; below, even level 1
    // exceeds the 0 of "TacheDeFond".
    journal->Ecrire("Analyse", "Informations", 2, "PHOTO/a.jpg", "Fichier ok");
    journal->Ecrire("TacheDeFond", "Avertissement", 1, "PHOTO/b.jpg", "Mise en erreur");
  }
  std::ifstream fichier(dossier / "JournalCache.log");
  const std::string texte{std::istreambuf_iterator<char>(fichier), {}};
  fs::remove_all(dossier);
  // This check gives the next two their meaning: a missing log would read as an empty text, where
  // they would pass too.
  EXPECT_NE(texte.find("Démarrage"), std::string::npos);
  EXPECT_EQ(texte.find("Fichier ok"), std::string::npos);
  EXPECT_EQ(texte.find("Mise en erreur"), std::string::npos);
}

// Each base the server makes holds its cache of external files.
TEST(CacheFichiersExternesServeur, EachBaseOfTheServerHoldsItsCache) {
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(0, base, image);
  ASSERT_TRUE(base);
  TGestionnaireCacheFichiersExternes* cache = TGestionnaireCacheFichiersExternes::De(*base);
  ASSERT_NE(cache, nullptr);
  EXPECT_FALSE(cache->Actif()) << "started once the base is read";
  image.Reset();
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The kinds' folders of a base hold its identifier, and follow it when it changes.
TEST(CacheFichiersExternesServeur, TheFoldersFollowTheBasesIdentifier) {
  const fs::path dossier =
      fs::temp_directory_path() / ("identifiant_fichiers_" + TQSFactoryGUID::CreateGUIDHexa());
  TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // The folders are given before the base is made. Only the first of the three is filled.
  instanciateur.SetDossiersFichiersExternes({(dossier / "Donnees").string() + "/", {}, {}});
  std::unique_ptr<TBaseXi> base;
  TRef<TRuzBase> image;
  instanciateur.InstancierBase(0, base, image);
  auto& mrv = dynamic_cast<TBaseXiMrv&>(*base);
  ASSERT_NE(mrv.Blocs().Propriete, nullptr);
  auto& fichiers = TableDeBase<TXiFichierExterne>(mrv);
  // With no identifier set yet, the root stops at the kind's folder: kind 10 ends in "PHOTO", with
  // no number after it.
  EXPECT_TRUE(fichiers.GetRepertoireRacine(10).ends_with("PHOTO"))
      << fichiers.GetRepertoireRacine(10);
  mrv.Blocs().Propriete->SetIdentificateurBase(1234);
  // The table reference predates the change, so the same object must answer with the new
  // identifier.
  EXPECT_TRUE(fichiers.GetRepertoireRacine(10).ends_with("PHOTO/1234"))
      << fichiers.GetRepertoireRacine(10);
  EXPECT_TRUE(fichiers.GetRepertoireRacine(1).ends_with("DocJoint/1234"));
  image.Reset();
  base.reset();
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The cache of a server's base checks nothing while another connection holds the exclusive
// mode; the mode held by the server's own connection, or off, or not known, lets it work.
TEST(CacheFichiersExternesServeur, TheChecksWaitWhileAnotherConnectionHoldsTheExclusiveMode) {
  struct TCas {
    const char* Nom;
    bool Recense;
    bool ModeExclusif;
    bool ModeExclusifClient;
    bool Attend;
  };
  // Only the third row waits: the mode is on and this connection does not hold it.
  const TCas cas[] = {{"no consultation registered", false, false, false, false},
                      {"exclusive mode off", true, false, false, false},
                      {"held by another connection", true, true, false, true},
                      {"held by this connection", true, true, true, false}};
  const fs::path dossier =
      fs::temp_directory_path() / ("mode_exclusif_cache_" + TQSFactoryGUID::CreateGUIDHexa());
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Recense)
      TSingletonDictionnaireExtensions::Ajouter<IConsultationEtatModeExclusif>(
          Creer<essai::TModeExclusifEssai>(c.ModeExclusif, c.ModeExclusifClient));
    TInstanciateurBaseServeurHttp instanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
    instanciateur.SetDossiersFichiersExternes({(dossier / "Donnees").string() + "/", {}, {}});
    std::unique_ptr<TBaseXi> base;
    TRef<TRuzBase> image;
    instanciateur.InstancierBase(0, base, image);
    auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
    // A photo whose copy the server has not got yet.
    const uint32_t photo = fichiers.Creer(
        TypeFichierExterne{0, 10, "a.jpg", 3, TXiFichierExterne::ChecksumOctets("abc")});
    TGestionnaireCacheFichiersExternes* cache = TGestionnaireCacheFichiersExternes::De(*base);
    ASSERT_NE(cache, nullptr);
    // The photo's row is already in the table when the cache starts.
    cache->Demarrer("base");
    ASSERT_TRUE(cache->Actif());
    // Called directly, so one pass runs without waiting for a real timer.
    cache->SurTimer();
    const TypeInfosFichierATraiter* infos = cache->Fichiers().Infos(photo);
    ASSERT_NE(infos, nullptr);
    // A waiting cache leaves the photo still to analyse; otherwise that single pass finds its copy
    // absent and marks it for transfer.
    EXPECT_EQ(infos->FEtat, c.Attend ? EFX_AAnalyser : EFX_ATransferer);
    // The cache is stopped while its image and base still exist.
    cache->Arreter();
    image.Reset();
    base.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
  }
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
