/*
 * Finds a person's photo by asking the connected user's rights first, then the photo service for
 * that kind of person, and turns the bytes into a JPEG picture. Every way of failing ends in a
 * null pointer, so a caller has one case to handle and prints without a photo.
 */
#include "web/impression/GestionnairePhotos.h"

#include <exception>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/droits/I_DroitDeMRV.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The rights that open the teachers' photos, and a pupil's photo.
constexpr uint8_t kDroitPhotosProfesseurs = 9;
constexpr uint8_t kDroitPhotoEleve = 21;

template <class I>
std::vector<uint8_t> LirePhoto(TBaseXiMrv& ABase, uint32_t ANumero) {
  std::vector<uint8_t> photo;
  // Without the service the vector stays empty, which the caller treats as no photo.
  if (const TRef<I> service = ServiceListeCliente<I>(ABase)) service->LirePhoto(ANumero, photo);
  return photo;
}

}  // namespace

std::unique_ptr<TImageJPEG> TGestionnairePhotos::GetPhotoRessourceNumero(
    TBaseXiMrv& ABaseXiMrv, TypeGenreIndividu AGenreRessource, uint32_t ANumeroRessource) {
  if (ANumeroRessource == 0) return nullptr;
  std::vector<uint8_t> photo;
  try {
    // When no rights extension is registered, teachers' and pupils' photos are refused; a staff
    // member's does not depend on it.
    const TRef<IDroitDeMRV> droits = TSingletonDictionnaireExtensions::Extension<IDroitDeMRV>();
    switch (AGenreRessource) {
      case GI_Professeur:
        if (droits && droits->DroitGeneral(kDroitPhotosProfesseurs))
          photo = LirePhoto<IServicePhotoProfesseur>(ABaseXiMrv, ANumeroRessource);
        break;
      case GI_Eleve:
        if (droits && droits->DroitSurRessource(kDroitPhotoEleve, ANumeroRessource))
          photo = LirePhoto<IServicePhotoEleve>(ABaseXiMrv, ANumeroRessource);
        break;
      case GI_Personnel:
        photo = LirePhoto<IServicePhotoPersonnel>(ABaseXiMrv, ANumeroRessource);
        break;
      default:
        return nullptr;
    }
    if (photo.empty()) return nullptr;
    return TImageJPEG::DeOctets(std::move(photo), 90);
  } catch (const std::exception&) {
    // An error while reading or decoding must not stop the document being printed.
    return nullptr;
  }
}

}  // namespace calvane
