#pragma once

// What the stored external-file table asks of the base's external-file
// service: its rollback of unfinished changes.

#include "foundation/objet/Interface.h"

namespace calvane {

struct IServiceFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  // Drops the copies kept to undo unfinished changes.
  virtual void SupprimerRollBackInformations() = 0;
  // Restores the files from those copies, then drops them.
  virtual void RollBack() = 0;
};

}  // namespace calvane
