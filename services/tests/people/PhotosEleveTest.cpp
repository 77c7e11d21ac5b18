// Pupils' photos: the bundle of several holds only the pupils whose photo can be read, each
// with its Ident; a deleted photo leaves the pupil without one and its file goes.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/tests/structure/ClassesEssai.h"
#include "storage/tests/ServiceFichierExterneEssai.h"

namespace calvane {
namespace {

// Files by number; reading the unreadable one fails as a missing file does.
class TFichiersPhotosEssai : public essai::TServiceFichierExterneNeutre {
 public:
  void GetStreamFichier(uint32_t ANumero, std::unique_ptr<TMemoryStream>& AStream) override {
    if (ANumero == Illisible) throw Exception("Fichier absent");
    AStream.reset();
    const auto trouve = Contenus.find(ANumero);
    if (trouve == Contenus.end()) return;
    AStream = std::make_unique<TMemoryStream>();
    AStream->WriteBuffer(trouve->second);
  }
  void SupprimerFichier(uint32_t ANumero, bool AAccepteFichierPhysiqueAbsent) override {
    EXPECT_TRUE(AAccepteFichierPhysiqueAbsent);
    Supprimes.push_back(ANumero);
  }
  std::map<uint32_t, std::string> Contenus;
  uint32_t Illisible = 0;
  std::vector<uint32_t> Supprimes;
};

class TProxyPhotosElevesEssai : public TProxyServiceInvocable {
 public:
  TProxyPhotosElevesEssai() : TProxyServiceInvocable(IServiceFichierExterne::IID, false, -1) {}
  int32_t NombreMethodes() override { return 1; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

class PhotosEleve : public essai::TClassesEssai {
 protected:
  PhotosEleve() {
    const TRef<TProxyPhotosElevesEssai> proxy = Creer<TProxyPhotosElevesEssai>();
    proxy->SetImplementation(FFichiers);
    FListe.SetProxy(IServiceFichierExterne::IID, proxy);
  }
  // A file row of the photos' kind, as the external-file service keeps them.
  uint32_t Fichier(const std::string& ANom) {
    return FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, ANom, 0, {}});
  }
  uint32_t Eleve(const std::string& ANom, uint32_t AFichier) {
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
    ligne.NumeroFichierExternePhoto = AFichier;
    FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
    return eleve;
  }
  static uint32_t Cardinal(const std::vector<uint8_t>& AOctets, size_t APosition) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, AOctets.data() + APosition, 4);
    return valeur;
  }

  TRef<TFichiersPhotosEssai> FFichiers = Creer<TFichiersPhotosEssai>();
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
  ASSERT_EQ(bundle.size(), 4u + 4u + 4u + 6u);
  EXPECT_EQ(Cardinal(bundle, 0), 1u);
  EXPECT_EQ(Cardinal(bundle, 4), FEssai.Table<TXiEleve>().Donnees(avec).Ident);
  EXPECT_EQ(Cardinal(bundle, 8), 6u);
  EXPECT_EQ(std::string(bundle.begin() + 12, bundle.end()), std::string("\xFF\xD8jpeg", 6));

  FEleves->LirePhotos({sans, illisible}, bundle);
  EXPECT_EQ(bundle, (std::vector<uint8_t>{0, 0, 0, 0}));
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
  FEleves->SupprimerPhoto(eleve);
  FEleves->SupprimerPhoto(4242);
  EXPECT_EQ(FFichiers->Supprimes.size(), 1u) << "nothing more to delete";
}

}  // namespace
}  // namespace calvane
