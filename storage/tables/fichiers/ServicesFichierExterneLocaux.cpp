/*
 * Carries out the external-file operations directly on the loaded table and on the disk. Stream
 * content passes through OctetsDeFlux, and the size and checksum put in the row are computed from
 * those same bytes. Updating a row, renaming and deleting turn a standard exception into false,
 * while writing and creating let it through. An operation adds its journal line as its last step,
 * so one that throws earlier leaves no line.
 */
#include "storage/tables/fichiers/ServicesFichierExterneLocaux.h"

#include <filesystem>

#include "foundation/basestockee/FichierReseau.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

std::string OctetsDeFlux(TStream& AFlux) {
  AFlux.SetPosition(0);
  // The string gets its full size first because ReadBuffer fills it in place; an empty stream
  // gives an empty string and a read of zero bytes.
  std::string octets(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

bool TServicesFichierExterneLocaux::ModifierEnregistrement(uint32_t ANumero, TStream& AFlux) {
  try {
    TypeFichierExterne fichier;
    // The row is read whole before it is changed, so that Modifier gives back the fields not
    // touched here with their present values.
    FFichiers.LireArticle(ANumero, fichier);
    const std::string octets = OctetsDeFlux(AFlux);
    fichier.Taille = static_cast<int64_t>(octets.size());
    fichier.Checksum = TXiFichierExterne::ChecksumOctets(octets);
    FFichiers.Modifier(ANumero, fichier);
    FJournal.push_back("ModifierEnregistrement " + std::to_string(ANumero));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServicesFichierExterneLocaux::ModifierNomFichier(uint32_t ANumero,
                                                       std::string_view ACheminRelatif,
                                                       bool ARenommerFichier) {
  try {
    TypeFichierExterne fichier;
    FFichiers.LireArticle(ANumero, fichier);
    // The root folder depends on the row's kind, so the new full path can only be built once the
    // row is read.
    const std::string racine = FFichiers.GetRepertoireRacine(static_cast<int32_t>(fichier.Genre));
    const std::string nouveau = TXiFichierExterne::JoindreChemin(racine, ACheminRelatif);
    // With no physical file present, the move is skipped and the row still takes the new path.
    if (ARenommerFichier && FFichiers.FichierPhysiqueExiste(ANumero)) {
      // A rename does not create missing folders, so the target's parent must exist first.
      std::filesystem::create_directories(std::filesystem::path(nouveau).parent_path());
      // The old location is asked by number while the row still holds the old relative path, hence
      // before Modifier.
      std::filesystem::rename(FFichiers.CheminPhysique(ANumero), nouveau);
    }
    fichier.CheminRelatif = ACheminRelatif;
    FFichiers.Modifier(ANumero, fichier);
    FJournal.push_back("ModifierNomFichier " + std::to_string(ANumero) + " " +
                       std::string(ACheminRelatif));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServicesFichierExterneLocaux::SupprimerFichierPhysique(uint32_t ANumero) {
  try {
    // Removing a file that is already absent does not throw, so that case is also recorded and
    // returns true. The row itself stays.
    std::filesystem::remove(FFichiers.CheminPhysique(ANumero));
    FJournal.push_back("SupprimerFichierPhysique " + std::to_string(ANumero));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TServicesFichierExterneLocaux::EcrireFichierPhysique(uint32_t ANumero, TStream& AFlux) {
  const std::string chemin = FFichiers.CheminPhysique(ANumero);
  std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
  const std::string octets = OctetsDeFlux(AFlux);
  // A full disk or a failed write leaves the content that stood there readable.
  EcrireFichierEnEntier(chemin, octets);
  // The row is updated only after the write: if the write throws, size and checksum still describe
  // the earlier content.
  TypeFichierExterne article;
  FFichiers.LireArticle(ANumero, article);
  article.Taille = static_cast<int64_t>(octets.size());
  article.Checksum = TXiFichierExterne::ChecksumOctets(octets);
  FFichiers.Modifier(ANumero, article);
  FJournal.push_back("EcrireFichierPhysique " + std::to_string(ANumero));
  return true;
}

uint32_t TServicesFichierExterneLocaux::Creer(int32_t AGenre, std::string_view ACheminRelatif,
                                              TStream& AFlux) {
  // A kind without a root folder or a refused path gives 0 before any row is created.
  if (FFichiers.GetRepertoireRacine(AGenre).empty() ||
      !TXiFichierExterne::CheminRelatifAccepte(ACheminRelatif))
    return 0;
  TypeFichierExterne fichier = FFichiers.NouvelArticle();
  fichier.Genre = static_cast<uint32_t>(AGenre);
  fichier.CheminRelatif = ACheminRelatif;
  // The row has to exist before the write, which finds the path and the row by this number.
  const uint32_t numero = FFichiers.Creer(fichier);
  try {
    EcrireFichierPhysique(numero, AFlux);
  } catch (...) {
    // The row is taken back when its file could not be written, then the caller gets the same
    // exception rather than a 0.
    FFichiers.Supprimer(numero);
    throw;
  }
  return numero;
}

}  // namespace calvane
