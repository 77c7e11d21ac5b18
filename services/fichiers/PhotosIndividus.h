#pragma once

// The photos of the individuals of one kind (teachers, pupils, staff), read from the base's
// external files: one photo's bytes, or the bundle that carries several to a caller. A photo
// that cannot be read is no photo; no error reaches the caller. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

class TBaseXi;

// The photo of row ANumero of the kind's table; nothing when the kind is not served, the row or
// its photo is missing, or the base lists no external-file service.
std::optional<std::string> LirePhotoIndividu(TBaseXi& ABase, TypeGenreIndividu AGenre,
                                             uint32_t ANumero);

// The bundle of the photos of the rows, in their order: an Integer count, then for each row with
// a photo of at least one byte its Ident (Cardinal), the photo's length (4 bytes) and its bytes;
// all integers little-endian.
std::vector<uint8_t> LirePhotosIndividus(TBaseXi& ABase, TypeGenreIndividu AGenre,
                                         const std::vector<uint32_t>& ANumeros);

// Deletes a deleted person's photo file AFichier (none for 0) through the base's external-file
// service. The file leaves the disk at once and a rolled back deletion would not bring it back:
// the deletion calls it last, once nothing can refuse any more.
inline void SupprimerFichierPhotoIndividu(TBaseXi& ABase, uint32_t AFichier) {
  if (AFichier == 0) return;
  if (const TRef<IServiceFichierExterne> fichiers = ServiceDeBase<IServiceFichierExterne>(&ABase))
    fichiers->SupprimerFichier(AFichier, true);
}

// Takes the photo off row ANumero of ATable (pupils, teachers...) and deletes its file through
// the base's external-file service; nothing for a missing row or a row without a photo. The
// caller holds the transaction.
template <class X>
void EnleverPhotoIndividu(TBaseXi& ABase, X& ATable, uint32_t ANumero) {
  if (!ATable.ArticleExiste(ANumero)) return;
  auto ligne = ATable.Donnees(ANumero);
  const uint32_t fichier = ligne.NumeroFichierExternePhoto;
  if (fichier == 0) return;
  ligne.NumeroFichierExternePhoto = 0;
  ATable.Modifier(ANumero, ligne);
  if (const TRef<IServiceFichierExterne> fichiers = ServiceDeBase<IServiceFichierExterne>(&ABase))
    fichiers->SupprimerFichier(fichier, true);
}

}  // namespace calvane
