/*
 * Writes and reads zip archives through libzip, turning its failures into EArchiveZip. For
 * writing, the constructor opens the archive, Ajouter hands entries over in memory and Fermer
 * writes the file, after which FArchive is null; the other methods test that null. For reading,
 * LireArchiveZip loads a whole archive in one call and checks its bounds before allocating.
 */
#include "platform/zip/ArchiveZip.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace calvane {

namespace {

// A failed zip_open leaves only a code and no handle to ask. The text is copied before
// zip_error_fini releases the storage behind it.
std::string MessageErreurZip(int ACode) {
  zip_error_t erreur;
  zip_error_init_with_code(&erreur, ACode);
  std::string message = zip_error_strerror(&erreur);
  zip_error_fini(&erreur);
  return message;
}

zip_t* OuvrirArchiveZip(const std::string& ANomFichier, int AMode) {
  int code = 0;
  zip_t* archive = zip_open(ANomFichier.c_str(), AMode, &code);
  if (!archive)
    throw EArchiveZip("archive zip inaccessible : " + ANomFichier + " (" + MessageErreurZip(code) +
                      ")");
  return archive;
}

}  // namespace

// FArchive is declared before FNomFichier and is therefore set first: the opening must use the
// parameter, not the field.
TArchiveZipEcriture::TArchiveZipEcriture(const std::string& ANomFichier)
    : FArchive(OuvrirArchiveZip(ANomFichier, ZIP_CREATE | ZIP_TRUNCATE)),
      FNomFichier(ANomFichier) {}

TArchiveZipEcriture::~TArchiveZipEcriture() {
  if (FArchive) zip_discard(static_cast<zip_t*>(FArchive));
}

void TArchiveZipEcriture::Ajouter(const std::string& ANom, std::string_view AOctets) {
  if (!FArchive) throw EArchiveZip("archive zip déjà fermée : " + FNomFichier);
  auto* archive = static_cast<zip_t*>(FArchive);
  // The archive reads the bytes only when it is closed: it gets its own copy.
  zip_source_t* source = nullptr;
  // malloc(0) may return null, which would pass for a lack of memory.
  if (AOctets.empty()) {
    source = zip_source_buffer(archive, nullptr, 0, 0);
  } else {
    void* copie = std::malloc(AOctets.size());
    if (!copie) throw EArchiveZip("mémoire insuffisante pour " + ANom);
    std::memcpy(copie, AOctets.data(), AOctets.size());
    // The last argument hands the copy to libzip, which releases it with free, hence malloc. When
    // no source is made, the copy still belongs to this method.
    source = zip_source_buffer(archive, copie, AOctets.size(), 1);
    if (!source) std::free(copie);
  }
  if (!source) throw EArchiveZip("entrée zip refusée : " + ANom);
  zip_int64_t index =
      zip_file_add(archive, ANom.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  // An accepted source belongs to the archive; only a refused one is freed here.
  if (index < 0) {
    zip_source_free(source);
    throw EArchiveZip("entrée zip refusée : " + ANom + " (" + zip_strerror(archive) + ")");
  }
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
    throw EArchiveZip("compression refusée : " + ANom);
}

void TArchiveZipEcriture::Fermer() {
  if (!FArchive) return;
  auto* archive = static_cast<zip_t*>(FArchive);
  // A failed zip_close leaves the handle open. Its message is copied before the discard destroys
  // it.
  if (zip_close(archive) != 0) {
    std::string message = zip_strerror(archive);
    zip_discard(archive);
    FArchive = nullptr;
    throw EArchiveZip("archive zip non écrite : " + FNomFichier + " (" + message + ")");
  }
  FArchive = nullptr;
}

std::vector<TEntreeZip> LireArchiveZip(const std::string& ANomFichier,
                                       const TLimitesLectureZip& ALimites) {
  zip_t* archive = OuvrirArchiveZip(ANomFichier, ZIP_RDONLY | ZIP_CHECKCONS);
  std::vector<TEntreeZip> entrees;
  try {
    zip_int64_t nombre = zip_get_num_entries(archive, 0);
    if (nombre < 0 || static_cast<size_t>(nombre) > ALimites.FNombreEntreesMax)
      throw EArchiveZip("trop d'entrées dans l'archive " + ANomFichier);
    for (zip_int64_t i = 0; i < nombre; ++i) {
      zip_stat_t etat;
      zip_stat_init(&etat);
      if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &etat) != 0 ||
          !(etat.valid & ZIP_STAT_NAME) || !(etat.valid & ZIP_STAT_SIZE))
        throw EArchiveZip("entrée illisible dans l'archive " + ANomFichier);
      // The announced size is checked before it is used to allocate.
      if (etat.size > ALimites.FTailleEntreeMax)
        throw EArchiveZip("entrée trop grande dans l'archive " + ANomFichier);
      TEntreeZip entree;
      entree.Nom = etat.name;
      entree.Compresse = (etat.valid & ZIP_STAT_COMP_METHOD) && etat.comp_method == ZIP_CM_DEFLATE;
      entree.Octets.resize(static_cast<size_t>(etat.size));
      zip_file_t* fichier = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
      if (!fichier) throw EArchiveZip("entrée illisible : " + entree.Nom);
      zip_int64_t lus = entree.Octets.empty()
                            ? 0
                            : zip_fread(fichier, entree.Octets.data(), entree.Octets.size());
      zip_fclose(fichier);
      // Covers a short read and the -1 of a failed one.
      if (lus != static_cast<zip_int64_t>(entree.Octets.size()))
        throw EArchiveZip("entrée tronquée : " + entree.Nom);
      entrees.push_back(std::move(entree));
    }
  } catch (...) {
    zip_discard(archive);
    throw;
  }
  // Nothing was changed, so discarding simply releases the handle.
  zip_discard(archive);
  return entrees;
}

}  // namespace calvane
