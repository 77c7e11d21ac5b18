#pragma once

// What the stored external-file table, the loading code and the server's copy
// of the external files ask of the base's external-file service: its rollback
// of unfinished changes, the row of a file already in the base's folder, and
// the physical files of the rows.

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

struct IServiceFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  // Drops the copies kept to undo unfinished changes.
  virtual void SupprimerRollBackInformations() = 0;
  // Restores the files from those copies, then drops them.
  virtual void RollBack() = 0;
  // A row for a file already in the folder of kind AGenre: its path relative
  // to that folder, its size and its MD5 checksum (32 hexadecimal digits).
  // ANumeroCree: the new row's number.
  virtual void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t AGenre,
                                   int64_t ATaille, const std::string& ACheckSum,
                                   uint32_t& ANumeroCree) = 0;
  // Writes the bytes as the row's file, replacing any; the row's size and
  // checksum follow unless only the file is to be written.
  virtual void ModifierFichier(uint32_t ANumeroFichierExterne, const std::string& AOctets,
                               bool AFichierPhysiqueSeulement) = 0;
  // Moves a file within the root folder of its kind; false when it failed.
  virtual bool RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                                       const std::string& ANouveauFichierRelatif,
                                       uint32_t AGenre) = 0;
  // Deletes the row's file only; false for a missing row or a refused deletion.
  virtual bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) = 0;
  // In the folders of the kinds kept in step that purge their obsolete files,
  // deletes every file that no row describes and the folders left empty.
  virtual void SupprimerFichiersObsoletes() = 0;
};

}  // namespace calvane
