#pragma once

// What the stored external-file table and the loading code ask of the base's
// external-file service: its rollback of unfinished changes, and the row of a
// file already in the base's folder.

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
};

}  // namespace calvane
