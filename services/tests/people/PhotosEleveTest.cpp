// Pupils' photos: the bundle of several holds only the pupils whose photo can be read, each
// with its Ident; a deleted photo leaves the pupil without one and its file goes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/tests/fichiers/FichiersPhotosEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Pupils and file rows go straight into the tables, while photo bytes, the unreadable number and
// the list of deletions sit in FFichiers, where a test sets or checks them.
class PhotosEleve : public essai::TClassesEssai {
 protected:
  PhotosEleve() {
    essai::ListerFichiersPhotos(FListe, FFichiers);
  }
  // A file row of the photos' kind, as the external-file service keeps them.
  uint32_t Fichier(const std::string& ANom) {
    return FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, ANom, 0, {}});
  }
  // An AFichier of 0 stands for a pupil without a photo. The row is read, changed and written back
  // whole, so the other fields set by NouvelEleve survive.
  uint32_t Eleve(const std::string& ANom, uint32_t AFichier) {
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
    ligne.NumeroFichierExternePhoto = AFichier;
    FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
    return eleve;
  }
  // Copies the four bytes in host order, whatever their alignment; the caller must ensure that
  // APosition + 4 stays within AOctets.
  static uint32_t Cardinal(const std::vector<uint8_t>& AOctets, size_t APosition) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, AOctets.data() + APosition, 4);
    return valeur;
  }

  // Initialised before the constructor body runs, which already passes it to ListerFichiersPhotos.
  TRef<essai::TFichiersPhotosEssai> FFichiers = Creer<essai::TFichiersPhotosEssai>();
};

TEST_F(PhotosEleve, TheBundleHoldsOnlyThePupilsWhosePhotoIsRead) {
  const uint32_t fichier = Fichier("ELEVES\\2.jpg");
  FFichiers->Contenus[fichier] = std::string("\xFF\xD8jpeg", 6);
  FFichiers->Illisible = Fichier("ELEVES\\3.jpg");
  const uint32_t sans = Eleve("Sans", 0);
  const uint32_t avec = Eleve("Avec", fichier);
  const uint32_t illisible = Eleve("Illisible", FFichiers->Illisible);
  std::vector<uint8_t> bundle;
  FEleves->LirePhotos({sans, avec, illisible}, bundle);
  // One count, then Ident, length and bytes for the single readable photo: 4 + 4 + 4 + 6 = 18. A
  // wrong size stops the test before the fixed offsets below are read.
  ASSERT_EQ(bundle.size(), 4u + 4u + 4u + 6u);
  EXPECT_EQ(Cardinal(bundle, 0), 1u);
  EXPECT_EQ(Cardinal(bundle, 4), FEssai.Table<TXiEleve>().Donnees(avec).Ident);
  EXPECT_EQ(Cardinal(bundle, 8), 6u);
  EXPECT_EQ(std::string(bundle.begin() + 12, bundle.end()), std::string("\xFF\xD8jpeg", 6));

  // The bundle still holds 18 bytes here, so the call must replace them; with no readable photo
  // only the zero count remains.
  FEleves->LirePhotos({sans, illisible}, bundle);
  EXPECT_EQ(bundle, (std::vector<uint8_t>{0, 0, 0, 0}));
  // Starts non-empty to prove that LirePhoto clears it.
  std::vector<uint8_t> photo{1};
  FEleves->LirePhoto(illisible, photo);
  EXPECT_TRUE(photo.empty()) << "a photo that cannot be read is no photo";
}

TEST_F(PhotosEleve, ADeletedPhotoTakesItsFileWithIt) {
  const uint32_t fichier = Fichier("ELEVES\\2.jpg");
  const uint32_t eleve = Eleve("Avec", fichier);
  FEleves->SupprimerPhoto(eleve);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{fichier});
  // Neither a pupil whose photo is already gone nor an unknown number may add a second deletion.
  FEleves->SupprimerPhoto(eleve);
  FEleves->SupprimerPhoto(4242);
  EXPECT_EQ(FFichiers->Supprimes.size(), 1u) << "nothing more to delete";
}

}  // namespace
}  // namespace calvane
