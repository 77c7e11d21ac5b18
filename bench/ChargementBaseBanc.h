// A school base file as the server program writes it, and its load as the server opens a base
// file: the fresh base with every table, then the file read into it through the base's file
// object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::banc {

// The version the server program writes.
inline const TypeVersion kVersionBanc{24, 0, 5, 17};
constexpr int32_t kElevesParClasseBanc = 30;

// The server's image of the base: it accepts the files by the product that
// wrote them, their version and their format.
inline TRef<TCvlRuzBaseServeurHttp> ImageDe(TBaseXiMrv& ABase) {
  TContexteAcceptationFichierMrv acceptation;
  acceptation.VersionProgramme = kVersionBanc.Numeros[0];
  acceptation.VersionConversion = acceptation.VersionProgramme;
  TRef<TCvlRuzBaseServeurHttp> image = Creer<TCvlRuzBaseServeurHttp>(
      ABase, kVersionBanc, InstanciateursTablesMrvPartages(), std::move(acceptation));
  image->InstancierPourVersion(kVersionBanc, false);
  return image;
}

// The whole demo school's image of AClasses classes (30 pupils each) written to AChemin.
inline void EcrireFichierEcole(int32_t AClasses, const std::filesystem::path& AChemin) {
  const essai::TEcoleDemoComplete ecole(kVersionBanc, AClasses, kElevesParClasseBanc);
  std::ofstream(AChemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(ecole.Image().data()),
             static_cast<std::streamsize>(ecole.Image().size()));
}

// The image refers to its base: it goes first (a plain assignment would free the base first).
struct TBaseChargee {
  std::unique_ptr<TBaseXiMrv> Base;
  TRef<TCvlRuzBaseServeurHttp> Image;

  void Liberer() {
    Image = nullptr;
    Base.reset();
  }
};

// The file loaded into a fresh base (the stored tables registered beforehand).
inline TBaseChargee Charger(const char* AChemin) {
  TBaseChargee chargee{CreerBaseXi<TBaseXiMrv>(), nullptr};
  chargee.Image = ImageDe(*chargee.Base);
  TRef<IErreur> erreur;
  chargee.Image->Ouvrir(AChemin, erreur, {TypeModeOuvertureFichier::GOF_LectureSeule});
  return chargee;
}

}  // namespace calvane::banc
