#include "services/fichiers/ImplServiceCP_FichierExterne.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

std::string CleCheminSansCasse(std::string AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), '\\', '/');
  std::transform(AChemin.begin(), AChemin.end(), AChemin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AChemin;
}

bool LireTout(const fs::path& AChemin, std::string& AOctets) {
  std::ifstream flux(AChemin, std::ios::binary);
  if (!flux) return false;
  AOctets.assign(std::istreambuf_iterator<char>(flux), {});
  return !flux.bad();
}

// Deletes the files of the folder that the set does not hold, then the
// sub-folders left empty; answers whether the folder is empty.
bool PurgerDossier(const fs::path& ARacine, const fs::path& ADossier,
                   const std::set<std::string>& AConnus) {
  std::error_code erreur;
  bool vide = true;
  for (const fs::directory_entry& entree : fs::directory_iterator(ADossier, erreur)) {
    if (entree.is_directory(erreur)) {
      if (PurgerDossier(ARacine, entree.path(), AConnus))
        fs::remove(entree.path(), erreur);
      else
        vide = false;
      continue;
    }
    const std::string relatif = entree.path().lexically_relative(ARacine).generic_string();
    if (AConnus.count(CleCheminSansCasse(relatif)) || !fs::remove(entree.path(), erreur))
      vide = false;
  }
  return vide;
}

}  // namespace

TServiceFichierExterne::TServiceFichierExterne(TXiFichierExterne& ATable,
                                               std::string ADossierRollBack)
    : FTable(ATable), FDossierRollBack(std::move(ADossierRollBack)) {}

void TServiceFichierExterne::CreerEnregistrement(const std::string& ANomFichierRelatif,
                                                 uint32_t AGenre, int64_t ATaille,
                                                 const std::string& ACheckSum,
                                                 uint32_t& ANumeroCree) {
  TypeFichierExterne fichier = FTable.NouvelArticle();
  fichier.Genre = AGenre;
  fichier.CheminRelatif = ANomFichierRelatif;
  fichier.Taille = ATaille;
  fichier.Checksum = ACheckSum;
  ANumeroCree = FTable.Creer(fichier);
}

bool TServiceFichierExterne::LireCopie(uint32_t ANumero, std::string& AOctets) const {
  try {
    const std::unique_ptr<TMemoryStream> flux = FTable.LireFluxFichier(ANumero);
    AOctets.assign(flux->Octets());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceFichierExterne::SauverCopie(uint32_t ANumero, const std::string& AOctets) const {
  if (FDossierRollBack.empty()) return;
  const fs::path copie = fs::path(FDossierRollBack) / std::to_string(FTable.Donnees(ANumero).Ident);
  std::error_code erreur;
  // The first content saved for a row stands until the copies are dropped.
  if (fs::exists(copie, erreur)) return;
  fs::create_directories(FDossierRollBack, erreur);
  EcrireFichier(copie.string(), AOctets);
}

void TServiceFichierExterne::EcrireFichier(const std::string& AChemin,
                                           const std::string& AOctets) const {
  const fs::path chemin(AChemin);
  std::error_code erreur;
  if (chemin.has_parent_path()) {
    fs::create_directories(chemin.parent_path(), erreur);
    if (erreur)
      throw Exception("Impossible de créer le répertoire " + chemin.parent_path().string() + " (" +
                      std::to_string(CRFEX_ErreurCreationRepertoire) + ")");
  }
  std::ofstream flux(chemin, std::ios::binary | std::ios::trunc);
  flux.write(AOctets.data(), static_cast<std::streamsize>(AOctets.size()));
  flux.close();
  if (!flux)
    throw Exception("Impossible d'écrire le fichier " + AChemin + " (" +
                    std::to_string(CRFEX_ErreurCopieFlux) + ")");
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne,
                                             const std::string& AOctets,
                                             bool AFichierPhysiqueSeulement) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  std::string ancien;
  const bool copie = !AFichierPhysiqueSeulement && LireCopie(ANumeroFichierExterne, ancien);
  EcrireFichier(FTable.CheminPhysique(ANumeroFichierExterne), AOctets);
  if (AFichierPhysiqueSeulement) return;
  TypeFichierExterne fichier = FTable.Donnees(ANumeroFichierExterne);
  fichier.Taille = static_cast<int64_t>(AOctets.size());
  fichier.Checksum = TXiFichierExterne::ChecksumOctets(AOctets);
  FTable.Modifier(ANumeroFichierExterne, fichier);
  if (copie) SauverCopie(ANumeroFichierExterne, ancien);
}

bool TServiceFichierExterne::RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                                                     const std::string& ANouveauFichierRelatif,
                                                     uint32_t AGenre) {
  const std::string racine = FTable.GetRepertoireRacine(static_cast<int32_t>(AGenre));
  if (racine.empty() || !TXiFichierExterne::CheminRelatifAccepte(AAncienFichierRelatif) ||
      !TXiFichierExterne::CheminRelatifAccepte(ANouveauFichierRelatif))
    return false;
  const fs::path nouveau(TXiFichierExterne::JoindreChemin(racine, ANouveauFichierRelatif));
  std::error_code erreur;
  if (nouveau.has_parent_path()) fs::create_directories(nouveau.parent_path(), erreur);
  fs::rename(TXiFichierExterne::JoindreChemin(racine, AAncienFichierRelatif), nouveau, erreur);
  return !erreur;
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
  if (!FTable.ArticleExiste(ANumeroFichierExterne)) return false;
  try {
    std::error_code erreur;
    return fs::remove(FTable.CheminPhysique(ANumeroFichierExterne), erreur);
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  for (uint32_t genre : FTable.GenresAvecOption(OGFEX_ASynchroniser)) {
    if (!FTable.GenreAvecOption(genre, OGFEX_SuppressionFichiersObsoletes)) continue;
    const std::string racine = FTable.GetRepertoireRacine(static_cast<int32_t>(genre));
    std::error_code erreur;
    if (racine.empty() || !fs::is_directory(racine, erreur)) continue;
    std::set<std::string> connus;
    for (uint32_t numero : FTable.ListeNumeros()) {
      const TypeFichierExterne& fichier = FTable.Donnees(numero);
      if (fichier.Genre == genre) connus.insert(CleCheminSansCasse(fichier.CheminRelatif));
    }
    PurgerDossier(racine, racine, connus);
  }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
  std::error_code erreur;
  if (FDossierRollBack.empty() || !fs::is_directory(FDossierRollBack, erreur)) return;
  for (const fs::directory_entry& entree : fs::directory_iterator(FDossierRollBack, erreur))
    fs::remove_all(entree.path(), erreur);
}

void TServiceFichierExterne::RollBack() {
  std::error_code erreur;
  if (FDossierRollBack.empty() || !fs::is_directory(FDossierRollBack, erreur)) return;
  for (const fs::directory_entry& entree :
       fs::recursive_directory_iterator(FDossierRollBack, erreur)) {
    if (!entree.is_regular_file(erreur)) continue;
    try {
      const uint32_t ident = static_cast<uint32_t>(std::stoul(entree.path().filename().string()));
      const uint32_t numero = FTable.NumeroDIdent(ident);
      std::string octets;
      if (numero != 0 && LireTout(entree.path(), octets)) ModifierFichier(numero, octets, true);
    } catch (const std::exception&) {
      // One copy that cannot be put back leaves the others to be.
    }
  }
  SupprimerRollBackInformations();
}

}  // namespace calvane
