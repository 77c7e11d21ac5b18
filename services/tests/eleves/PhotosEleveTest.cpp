// Pupils' photos: the bundle of several holds only the pupils whose photo can be read, each
// with its Ident; a deleted photo leaves the pupil without one and its file goes; a new photo
// replaces the old file by one named after the pupil's Ident.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/tests/fichiers/FichiersPhotosEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

using TFichiersCreesEssai = essai::TFichiersPhotosCreesEssai;
using essai::FluxPhoto;

class PhotosEleve : public essai::TClassesEssai {
 protected:
  PhotosEleve() {
    essai::ListerFichiersPhotos(FListe, FFichiers);
    FFichiers->Lignes = &FEssai.Table<TXiFichierExterne>();
  }
  // A file row of the photos' kind, as the external-file service keeps them.
  uint32_t Fichier(const std::string& ANom) {
    return FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, ANom, 0, {}});
  }
  // The pupil is created by name alone, then its row is rewritten with the file number; 0 means
  // that it has no photo.
  uint32_t Eleve(const std::string& ANom, uint32_t AFichier) {
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
    ligne.NumeroFichierExternePhoto = AFichier;
    FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
    return eleve;
  }
  // Copies the four bytes with memcpy because the position need not be aligned for a uint32_t, and
  // reads them in the machine's byte order. Nothing is checked here: the caller must know that
  // four bytes follow APosition.
  static uint32_t Cardinal(const std::vector<uint8_t>& AOctets, size_t APosition) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, AOctets.data() + APosition, 4);
    return valeur;
  }

  // The member initialiser runs before the constructor's body, so the object exists when it is
  // listed there.
  TRef<TFichiersCreesEssai> FFichiers = Creer<TFichiersCreesEssai>();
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
  // The bundle is a count, then an Ident, a length and the bytes for each photo: 4 + 4 + 4 + 6 =
  // 18 here. The assertion stops the test on another size, since the reads below rely on these
  // positions.
  ASSERT_EQ(bundle.size(), 4u + 4u + 4u + 6u);
  EXPECT_EQ(Cardinal(bundle, 0), 1u);
  EXPECT_EQ(Cardinal(bundle, 4), FEssai.Table<TXiEleve>().Donnees(avec).Ident);
  EXPECT_EQ(Cardinal(bundle, 8), 6u);
  EXPECT_EQ(std::string(bundle.begin() + 12, bundle.end()), std::string("\xFF\xD8jpeg", 6));

  // The vector still holds the 18 bytes of the first call; the service must replace them, leaving
  // just a count of zero.
  FEleves->LirePhotos({sans, illisible}, bundle);
  EXPECT_EQ(bundle, (std::vector<uint8_t>{0, 0, 0, 0}));
  // Starts with one byte, so finding it empty shows that LirePhoto cleared the caller's buffer.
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
  // The pupil's file number is already 0 and the next call names no existing pupil: both must pass
  // without an exception and without a second deletion.
  FEleves->SupprimerPhoto(eleve);
  FEleves->SupprimerPhoto(4242);
  EXPECT_EQ(FFichiers->Supprimes.size(), 1u) << "nothing more to delete";
}

TEST_F(PhotosEleve, ANewPhotoReplacesTheOldFileByOneNamedAfterTheIdent) {
  const uint32_t ancien = Fichier("ELEVES\\ancien.jpg");
  // A pupil gone before makes the row numbers and Idents differ.
  FEssai.Table<TXiEleve>().Supprimer(Eleve("Parti", 0));
  const uint32_t eleve = Eleve("Avec", ancien);
  const uint32_t ident = FEssai.Table<TXiEleve>().Donnees(eleve).Ident;
  ASSERT_NE(ident, eleve) << "the file is named after the Ident, not the row number";
  // The length is given because the bytes contain a zero: built from the literal alone, the string
  // would stop after two bytes.
  TFluxSerialisable jpeg = FluxPhoto(std::string("\xFF\xD8\x00\x4A", 4));
  FEleves->AffecterPhoto(eleve, &jpeg);
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{ancien});
  ASSERT_EQ(FFichiers->Crees.size(), 1u);
  // For an Ident of 2 the name would be ELEVES\2.jpg.
  EXPECT_EQ(FFichiers->Crees[0].Nom, "ELEVES\\" + std::to_string(ident) + ".jpg");
  EXPECT_EQ(FFichiers->Crees[0].Genre, 10u);
  EXPECT_EQ(FFichiers->Crees[0].Octets, std::string("\xFF\xD8\x00\x4A", 4));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroFichierExternePhoto,
            FFichiers->Crees[0].Numero);

  TFluxSerialisable un = FluxPhoto("\x01");
  // No file may be created for a pupil that does not exist, as no row would refer to it.
  FEleves->AffecterPhoto(4242, &un);
  EXPECT_EQ(FFichiers->Crees.size(), 1u) << "a missing pupil gets nothing";
}

// A peer's photo crosses the call as its bytes.
TEST_F(PhotosEleve, APeersPhotoReachesTheFileAsItsBytes) {
  EnregistrerClassesExceptionSerialisable();
  const uint32_t eleve = Eleve("Avec", 0);
  // The call below goes from the typed interface to this generic proxy, then through the local
  // invoker to the service listed in FListe, so the photo is passed on as a serialised parameter.
  const TRef<TProxyGeneriqueServiceInvocable> pair =
      TProxyGeneriqueServiceInvocable::De<IServiceEleve>(false, 10);
  // Tells the proxy that ANumeroEleve of AffecterPhoto is a row number of the pupils' table.
  DeclarerNumerosArticles(*pair->GetInfoServiceInvocable(),
                          {{"AffecterPhoto", "ANumeroEleve", "Eleve"}}, *FImage.Ruz,
                          {{"Eleve", &FEssai.Table<TXiEleve>()}});
  pair->SetInvocateur(Creer<TInvocateurLocal>(FListe, 10));
  const TRef<IServiceEleve> distant = Interroger<IServiceEleve>(TRef<IInterface>(pair.get()));
  ASSERT_TRUE(distant);
  // Includes a zero byte in the middle, so a transfer that treated the photo as text would cut it
  // short.
  const std::string photo("\xFF\xD8\x00\x01\xFF\xD9", 6);
  TFluxSerialisable flux = FluxPhoto(photo);
  distant->AffecterPhoto(eleve, &flux);
  ASSERT_EQ(FFichiers->Crees.size(), 1u);
  EXPECT_EQ(FFichiers->Crees[0].Octets, photo);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroFichierExternePhoto,
            FFichiers->Crees[0].Numero);
}

class PhotoEleveSansFichiers : public essai::TClassesEssai {};

// The row starts with a file number other than 0, so the final 0 shows that the old reference was
// cleared and not merely never set.
TEST_F(PhotoEleveSansFichiers, WithoutTheExternalFilesServiceThePupilKeepsNoPhoto) {
  const uint32_t eleve = FEssai.NouvelEleve("Avec");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroFichierExternePhoto =
      FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, "ELEVES\\1.jpg", 0, {}});
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
  TFluxSerialisable flux = FluxPhoto("\x01\x02\x03");
  FEleves->AffecterPhoto(eleve, &flux);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroFichierExternePhoto, 0u);
}

}  // namespace
}  // namespace calvane
