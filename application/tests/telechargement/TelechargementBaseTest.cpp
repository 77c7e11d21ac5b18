// The download of the published base from the stand-in data server: in full,
// then through the enciphered local cache as a minimal flux.

#include "application/connexion/TelechargeurRuzBaseServeurPublie.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/tests/transferts/SessionServeurDonneesEssai.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/utilisateurs/FluxBaseUtilisateurs.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {
namespace {

using essai::TLignes;

// Both key pairs are generated at the first call and kept for the run, so two caches built with
// the same number can read each other's files. Only 0 and 1 are valid numbers.
const TCleCacheRuzBase& Cle(int ANumero) {
  static const TCleCacheRuzBase cles[] = {TCleCacheRuzBase::Generer(), TCleCacheRuzBase::Generer()};
  return cles[ANumero];
}

// What the data server sends for a base in full.
std::vector<uint8_t> FluxComplet(const std::string& AEntete, const std::vector<uint8_t>& AImage) {
  // The order matters: the header string, the image size on 32 bits, then the raw image. The tests
  // compare downloads with this byte for byte.
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireString(AEntete);
  formateur.EcrireInteger(static_cast<int32_t>(AImage.size()));
  formateur.EcrireOctets(AImage.data(), static_cast<int32_t>(AImage.size()));
  const std::string_view octets = flux.Octets();
  return {octets.begin(), octets.end()};
}

// Copies the bytes out, because the view points into the stream and must not outlive it.
std::vector<uint8_t> OctetsDe(TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return {octets.begin(), octets.end()};
}

// The real cache, whose rebuilds may be made to fail.
class TCacheEssai : public TGestionCacheRuzBase {
  CALVANE_CLASSE(TCacheEssai, TGestionCacheRuzBase)

 public:
  using TGestionCacheRuzBase::TGestionCacheRuzBase;
  std::vector<uint8_t> Reconstituer(std::span<const uint8_t> AFluxMinimal,
                                    std::span<const uint8_t> ACopie,
                                    const TSqueletteRuzFichier& ASquelette) override {
    // An empty result is how a rebuild reports failure, so the flag imitates a failed rebuild
    // without damaging the cache file.
    if (FEchec) return {};
    return TGestionCacheRuzBase::Reconstituer(AFluxMinimal, ACopie, ASquelette);
  }
  bool FEchec = false;
};

// Each download gets a data server session of its own, so what one download leaves to the next is
// only the cache passed in and its file on disk.
class TelechargementBase : public essai::SessionServeurDonnees {
 protected:
  // Opens a session on a stand-in serving the image, downloads, closes.
  std::vector<uint8_t> Telecharger(const std::vector<uint8_t>& AImage,
                                   TRef<IGestionCacheRuzBase> ACache, TLignes& AJournal) {
    Ouvrir({"--base", Fichier("base", AImage), "--entete", "Base publiée", "--parametres",
            Fichier("parametres", {1, 2, 3})});
    // The lines read here are dropped, so that the journal handed to the test begins with the
    // download itself; the tests expect a BASE line at index 0.
    Journal();
    auto telechargeur = Creer<TTelechargeurRuzBaseServeurPublie>(
        ACache, "Lycée/../Publié", Creer<TGestionnaireTransfertFluxClient>());
    // The name starts non-empty so that finding it empty afterwards proves the download wrote to
    // it.
    std::string nom = "avant";
    TMemoryStream base;
    TMemoryStream parametres;
    telechargeur->Telecharger(7, 0, 0, 3, nom, base, parametres);
    EXPECT_EQ(nom, "");
    // The base stream must come back rewound, ready to be read from its start.
    EXPECT_EQ(base.Position(), 0);
    EXPECT_EQ(OctetsDe(parametres), (std::vector<uint8_t>{1, 2, 3}));
    AJournal = Journal();
    Fermer();
    return OctetsDe(base);
  }
  std::string DossierCache() const { return FDossier + "/Cache"; }
};

// With a null cache there are no fingerprints to send, so the server is asked for the complete
// base and the stream must hold its bytes unchanged.
TEST_F(TelechargementBase, WithoutCacheTheBaseStreamIsExactlyTheReceivedBytes) {
  const std::vector<uint8_t> image = essai::OctetsPseudoAleatoires(1000);
  TLignes journal;
  EXPECT_EQ(Telecharger(image, {}, journal), FluxComplet("Base publiée", image));
  ASSERT_EQ(journal.size(), 6u) << testing::PrintToString(journal);
  EXPECT_EQ(journal[0].rfind("BASE complete empreintes=0 ", 0), 0u);
  EXPECT_EQ(journal[3], "PARAMETRES genre=0 produit=3 base=1");
}

TEST_F(TelechargementBase, SecondConnectionRebuildsTheChangedBaseFromAMinimalFlux) {
  auto cache = Creer<TCacheEssai>(DossierCache(), Cle(0));
  std::vector<uint8_t> image = essai::OctetsPseudoAleatoires(300000);
  TLignes journal;
  EXPECT_EQ(Telecharger(image, cache, journal), FluxComplet("Base publiée", image));
  EXPECT_EQ(journal.at(0).rfind("BASE complete empreintes=0 ", 0), 0u);
  const std::string chemin = cache->Chemin("Lycée/../Publié");
  // Each slash of the base name becomes an underscore, so the name stays a single file in the
  // cache folder even with two dots in it. The 00 is the user kind in hexadecimal.
  EXPECT_EQ(chemin, DossierCache() + "/Lycée_.._Publié_00.cnb");
  EXPECT_EQ(ModeFichier(chemin), 0600);

  // One block of the ten changes on the data server.
  image[100000] ^= 0xFF;
  // The cached copy is now out of date by one byte, yet the rebuilt stream must equal a full
  // download of the new image.
  EXPECT_EQ(Telecharger(image, cache, journal), FluxComplet("Base publiée", image));
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0].rfind("BASE minimale empreintes=", 0), 0u) << journal[0];
  // The 7 skips the characters of "octets=", and the conversion stops at the first character that
  // is not a digit.
  const size_t octets = std::stoul(journal[0].substr(journal[0].find("octets=") + 7));
  // Ten blocks for 300000 bytes make roughly 30000 each, so the bound leaves room for one changed
  // block and the skeleton but not for the whole image.
  EXPECT_LT(octets, 40000u);

  // The cache now holds the changed copy: nothing but the skeleton travels.
  EXPECT_EQ(Telecharger(image, cache, journal), FluxComplet("Base publiée", image));
  EXPECT_LT(std::stoul(journal.at(0).substr(journal[0].find("octets=") + 7)), 1000u);
}

TEST_F(TelechargementBase, FailedRebuildAsksTheWholeBaseOnceMore) {
  auto cache = Creer<TCacheEssai>(DossierCache(), Cle(0));
  const std::vector<uint8_t> image = essai::OctetsPseudoAleatoires(100000);
  TLignes journal;
  // The first download only fills the cache; without it the second would ask for the complete base
  // at once and no rebuild would be tried.
  Telecharger(image, cache, journal);
  cache->FEchec = true;
  EXPECT_EQ(Telecharger(image, cache, journal), FluxComplet("Base publiée", image));
  TLignes bases;
  // Keeps the base requests alone and cuts each before its byte count, so the comparison bears on
  // their kind and order.
  for (const std::string& ligne : journal)
    if (ligne.rfind("BASE ", 0) == 0) bases.push_back(ligne.substr(0, ligne.find(" octets")));
  // The prefix "BASE minimale empreintes=" is 25 characters long, so the count after it is taken
  // from the journal itself and not checked. What is checked is one minimal request followed by
  // exactly one complete request without fingerprints.
  EXPECT_EQ(bases, (TLignes{"BASE minimale empreintes=" + bases.at(0).substr(25),
                            "BASE complete empreintes=0"}));
}

TEST_F(TelechargementBase, CacheOfAnotherKeyPairIsIgnored) {
  const std::vector<uint8_t> image = essai::OctetsPseudoAleatoires(50000);
  TLignes journal;
  Telecharger(image, Creer<TGestionCacheRuzBase>(DossierCache(), Cle(0)), journal);
  // Same folder and same base name, so this cache looks at the very file the first one wrote, but
  // with the other key pair.
  auto autre = Creer<TGestionCacheRuzBase>(DossierCache(), Cle(1));
  std::vector<uint8_t> empreintes;
  std::vector<uint8_t> copie;
  std::unique_ptr<TSqueletteRuzFichier> squelette;
  // A file that cannot be deciphered counts as no cache: the search returns false and leaves the
  // fingerprints empty, so the download falls back to the complete base.
  EXPECT_FALSE(autre->Chercher("Lycée/../Publié", empreintes, copie, squelette));
  EXPECT_TRUE(empreintes.empty());
  EXPECT_EQ(Telecharger(image, autre, journal), FluxComplet("Base publiée", image));
  EXPECT_EQ(journal.at(0).rfind("BASE complete empreintes=0 ", 0), 0u);
}

TEST(CacheRuzBase, EachUserKindHasItsOwnFileAndTheKeyPairIsPrivate) {
  const std::string dossier =
      arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "cache-");
  // Only the unique name is wanted: the entry created to reserve it is removed, and the path then
  // serves as a folder.
  arborescence::Supprimer(dossier);
  uint8_t genre = 0;
  // The kind is captured by reference and asked for again at each path, so changing it below moves
  // the same cache to another file: 0x1A gives the suffix 1A.
  auto cache = Creer<TGestionCacheRuzBase>(dossier, Cle(0), [&genre] { return genre; });
  const std::string premier = cache->Chemin("Base");
  genre = 0x1A;
  EXPECT_EQ(premier, dossier + "/Base_00.cnb");
  EXPECT_EQ(cache->Chemin("Base"), dossier + "/Base_1A.cnb");
  // Without a base name there is no path, hence no file to read or write.
  EXPECT_EQ(cache->Chemin(""), "");

  const std::string fichierCle = dossier + "/cles/" + TCleCacheRuzBase::kNomFichier;
  const TCleCacheRuzBase cree = TCleCacheRuzBase::ChargerOuCreer(fichierCle);
  EXPECT_EQ(ModeFichier(fichierCle), 0600);
  // The second call finds the file and must load the same pair; a newly generated one would make
  // every existing cache file unreadable.
  const TCleCacheRuzBase relue = TCleCacheRuzBase::ChargerOuCreer(fichierCle);
  EXPECT_EQ(relue.Module, cree.Module);
  EXPECT_EQ(relue.ExposantPrive, cree.ExposantPrive);
  std::vector<uint8_t> message;
  // Enciphering with the created pair and deciphering with the reloaded one shows that the stored
  // key is complete and usable.
  ASSERT_TRUE(relue.Dechiffrer(cree.Chiffrer({1, 2, 3}), message));
  EXPECT_EQ(message, (std::vector<uint8_t>{1, 2, 3}));
  std::error_code erreur;
  std::filesystem::remove_all(dossier, erreur);
}

TEST(CacheRuzBase, AWatchedImageIsCachedEachTimeItIsLoaded) {
  EnregistrerStockage();
  EnregistrerBaseUtilisateurs();
  const std::string dossier =
      arborescence::CreerFichierUnique(arborescence::DossierTemporaire(), "cache-surveille-");
  arborescence::Supprimer(dossier);
  auto cache = Creer<TGestionCacheRuzBase>(dossier, Cle(0));
  // The image is built on the base it receives by reference, so the two are returned together and
  // the base must outlive the image.
  auto paire = [] {
    auto base = CreerBaseXi<TBaseXiUTI>();
    auto image = CreerPossede<TRuzBaseUTI>(*base, 0, Creer<essai::TListeFormatsEssai>());
    image->DefinirProduit(PQS_BASEUTILISATEUR, 0, 0);
    image->InstancierPourVersion(image->GetVersionProgramme(), false);
    return std::pair(std::move(base), std::move(image));
  };
  auto [base, image] = paire();
  cache->Surveiller(*image);
  // Nothing calls the cache directly here: loading a new base on the watched image is enough to
  // write the file.
  image->NouvelleBase([](TRuzBase&) {}, true);
  const std::string chemin = cache->Chemin(image->GetIdentifiant());
  ASSERT_FALSE(chemin.empty());
  EXPECT_TRUE(std::filesystem::exists(chemin));

  // Closing announces a change of load too: the empty image is not cached.
  std::filesystem::remove(chemin);
  // The file was removed just before, so if it exists after the closing, the closing wrote it.
  image->FermerBase();
  EXPECT_FALSE(std::filesystem::exists(chemin));
  // The image goes before the base it was built on.
  image.reset();
  base.reset();
  // The error code overload keeps a failed clean-up from throwing out of the test.
  std::error_code erreur;
  std::filesystem::remove_all(dossier, erreur);
}

}  // namespace
}  // namespace calvane
