/*
 * Keeps an enciphered, compressed copy of a base image on disk and gives it back with its
 * fingerprints and skeleton. Ecrire produces a 256-byte RSA block, a 4-byte little-endian length,
 * then the AES data; Lire undoes this in reverse and throws on the first inconsistency. Chercher
 * and Ecrire turn standard exceptions into "no cache", and Reconstituer into an empty result, so a
 * caller can fall back on a full download. Chemin ties the file to both the base name and the
 * current user kind.
 */
#include "application/telechargement/GestionCacheRuzBase.h"

#include <cstdio>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/compression/ZlibFlux.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "platform/crypto/HacheurCrypto.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

// 256 bytes: the RSA block that opens the file.
constexpr size_t kTailleBlocCle = 4 * TCleCacheRuzBase::KMots;

std::vector<uint8_t> Md5(const uint8_t* AOctets, size_t ATaille) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(AOctets, ATaille);
  return hacheur.Empreinte();
}

}  // namespace

// An empty ADossier switches the cache off: Chemin then returns an empty path, Chercher answers
// false and Ecrire does nothing. AGenreUtilisateur is called again for each path, so the file
// follows the kind in force at that moment.
TGestionCacheRuzBase::TGestionCacheRuzBase(std::string ADossier, TCleCacheRuzBase ACle,
                                           std::function<uint8_t()> AGenreUtilisateur)
    : FDossier(std::move(ADossier)),
      FCle(ACle),
      FGenreUtilisateur(std::move(AGenreUtilisateur)),
      FDecoupeur(Creer<TDecoupeurDonneesBrutesStandard>(kTailleBloc)) {}

std::string TGestionCacheRuzBase::Chemin(const std::string& ANomBase) {
  if (FDossier.empty() || ANomBase.empty()) return {};
  // The name comes from the data server: it never leaves the cache folder.
  std::string nom = ANomBase;
  // Separators and NUL become '_': the name "a/b" with kind 3 gives "a_b_03.cnb" directly under
  // FDossier.
  for (char& c : nom)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  if (nom == "." || nom == "..") nom = "_";
  // A one-byte kind takes two hexadecimal digits, so "_FF" and its terminator fit easily. Without
  // a callback the suffix is "_00".
  char suffixe[8];
  std::snprintf(suffixe, sizeof(suffixe), "_%.2X", FGenreUtilisateur ? FGenreUtilisateur() : 0);
  return FDossier + "/" + nom + suffixe + ".cnb";
}

std::vector<uint8_t> TGestionCacheRuzBase::Lire(const std::string& AChemin) {
  std::string contenu;
  // The minimum is 260 bytes, block plus length. It also keeps the pointer reads below inside the
  // file and the later subtraction from wrapping.
  if (!LireFichier(AChemin, contenu) || contenu.size() < kTailleBlocCle + 4)
    throw Exception("Cache illisible");
  const auto* octets = reinterpret_cast<const uint8_t*>(contenu.data());
  std::vector<uint8_t> cle;
  // The deciphered block holds the AES key (16 bytes), the vector (16) and the MD5 of those 32
  // bytes (16). The test for 48 must precede the MD5, which reads 32 bytes, and the comparison
  // with the rest.
  if (!FCle.Dechiffrer(std::vector<uint8_t>(octets, octets + kTailleBlocCle), cle) ||
      cle.size() != 48 || Md5(cle.data(), 32) != std::vector<uint8_t>(cle.begin() + 32, cle.end()))
    throw Exception("Problème déchiffrement clé AES");
  const uint8_t* longueur = octets + kTailleBlocCle;
  // Least significant byte first: 10 01 00 00 in hexadecimal gives 0x110 = 272. The last byte is
  // widened to unsigned before the shift, so that a high bit does not land in the sign of an int.
  const uint32_t taille =
      longueur[0] | longueur[1] << 8 | longueur[2] << 16 | static_cast<uint32_t>(longueur[3]) << 24;
  // A file of 1000 bytes can announce at most 740. Bytes after the announced length are ignored.
  if (taille > contenu.size() - kTailleBlocCle - 4) throw Exception("Cache tronqué");
  TChiffreurAES128::TypeCle cleAes{};
  TChiffreurAES128::TypeCle vecteur{};
  std::copy(cle.begin(), cle.begin() + 16, cleAes.begin());
  std::copy(cle.begin() + 16, cle.begin() + 32, vecteur.begin());
  TChiffreurAES128 chiffreur(cleAes);
  chiffreur.SetVecteurInitialisation(vecteur);
  const std::vector<uint8_t> compresse =
      chiffreur.Dechiffrer(std::vector<uint8_t>(longueur + 4, longueur + 4 + taille));
  // The size limit of 1 GiB is handed to the decompression, since the length in the file covers
  // only the compressed data.
  return DecompresserZlib(compresse.data(), compresse.size(), kTailleMaxImage);
}

bool TGestionCacheRuzBase::Chercher(const std::string& ANomBase, std::vector<uint8_t>& AEmpreintes,
                                    std::vector<uint8_t>& ACopie,
                                    std::unique_ptr<TSqueletteRuzFichier>& ASquelette) {
  // The outputs are emptied first, so a false answer never leaves results of an earlier search in
  // them.
  AEmpreintes.clear();
  ACopie.clear();
  ASquelette.reset();
  try {
    const std::string chemin = Chemin(ANomBase);
    if (chemin.empty() || !arborescence::EstFichier(chemin)) return false;
    std::vector<uint8_t> copie = Lire(chemin);
    auto squelette = TUtilitairesSqueletteRuzFichier::SqueletteImage(copie, *FDecoupeur);
    AEmpreintes = TUtilitairesSqueletteRuzFichier::SerialiserEmpreintes(*squelette);
    // The outputs receive the copy and skeleton only after the steps that can throw; hence the
    // catch block has no skeleton to reset.
    ACopie = std::move(copie);
    ASquelette = std::move(squelette);
    return true;
  } catch (const std::exception&) {
    AEmpreintes.clear();
    ACopie.clear();
    return false;
  }
}

std::vector<uint8_t> TGestionCacheRuzBase::Reconstituer(std::span<const uint8_t> AFluxMinimal,
                                                        std::span<const uint8_t> ACopie,
                                                        const TSqueletteRuzFichier& ASquelette) {
  try {
    return TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(AFluxMinimal, ACopie,
                                                                    ASquelette);
  } catch (const std::exception&) {
    // Empty is the failure signal that RecupererBase tests before asking for the whole base.
    return {};
  }
}

void TGestionCacheRuzBase::Ecrire(const std::string& ANomBase, std::span<const uint8_t> AImage) {
  try {
    const std::string chemin = Chemin(ANomBase);
    if (chemin.empty()) return;
    arborescence::CreerDossiers(FDossier);
    // A new key and vector for every write.
    std::vector<uint8_t> cle(48);
    RemplirOctetsAleatoires(cle.data(), 32);
    // The MD5 lets Lire recognise a block deciphered into something other than a key and vector.
    const std::vector<uint8_t> md5 = Md5(cle.data(), 32);
    std::copy(md5.begin(), md5.end(), cle.begin() + 32);
    TChiffreurAES128::TypeCle cleAes{};
    TChiffreurAES128::TypeCle vecteur{};
    std::copy(cle.begin(), cle.begin() + 16, cleAes.begin());
    std::copy(cle.begin() + 16, cle.begin() + 32, vecteur.begin());
    TChiffreurAES128 chiffreur(cleAes);
    chiffreur.SetVecteurInitialisation(vecteur);
    // Compression comes before encryption, because enciphered data hardly compresses; Lire must do
    // the opposite.
    const std::vector<uint8_t> chiffre =
        chiffreur.Chiffrer(CompresserZlib(AImage.data(), AImage.size()));
    std::string contenu;
    const std::vector<uint8_t> bloc = FCle.Chiffrer(cle);
    contenu.append(bloc.begin(), bloc.end());
    const auto taille = static_cast<uint32_t>(chiffre.size());
    for (int i = 0; i < 4; ++i) contenu.push_back(static_cast<char>(taille >> (8 * i)));
    contenu.append(chiffre.begin(), chiffre.end());
    // The result is ignored on purpose of the silent contract: callers cannot learn from Ecrire
    // whether a copy was stored.
    EcrireFichierPrive(chemin, contenu);
  } catch (const std::exception&) {
    // The cache is only an optimisation.
  }
}

}  // namespace calvane
