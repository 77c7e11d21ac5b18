#pragma once

#include <cstdint>
#include <memory>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "storage/images/ImageJPEG.h"

namespace calvane {

class TBaseXiMrv;

// A person's photo for a printed document, read through the photo services of the base's list:
// a teacher's when the connected user may see teachers' photos, a pupil's when he may see that
// pupil's, a staff member's always. Main thread only.
class TGestionnairePhotos {
 public:
  TGestionnairePhotos() = delete;

  // The photo as a JPEG picture; nothing for row 0, another kind of person, a refused right, a
  // photo the service cannot read, an empty one or bytes that are no JPEG picture.
  static std::unique_ptr<TImageJPEG> GetPhotoRessourceNumero(TBaseXiMrv& ABaseXiMrv,
                                                             TypeGenreIndividu AGenreRessource,
                                                             uint32_t ANumeroRessource);
};

}  // namespace calvane
