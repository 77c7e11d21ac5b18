// Staff photos, offered beside the staff service: read one by one or as a bundle of those that
// can be read, handed to clients under the special authorisation 12, and taken off with their
// file, as when the staff member is deleted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/tests/fichiers/FichiersPhotosEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class PhotosPersonnel : public ::testing::Test {
 protected:
  PhotosPersonnel() {
    FService = TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, *FEssai.FBase);
    essai::ListerFichiersPhotos(FListe, FFichiers);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FPhotos = FListe.GetProxyParInterface<IServicePhotoPersonnel>();
  }
  ~PhotosPersonnel() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }
  // A staff member whose photo is file AFichier (none for 0).
  uint32_t Personnel(const std::string& ANom, uint32_t AFichier) {
    auto& personnels = FEssai.Table<TXiPersonnel>();
    TypePersonnel ligne = personnels.NouvelArticle();
    ligne.Ident = personnels.NouvelIdent();
    ligne.Nom = ANom;
    ligne.NumeroFichierExternePhoto = AFichier;
    return personnels.TCustomXi::Creer(&ligne);
  }
  uint32_t Fichier(const std::string& ANom, const std::string& AOctets) {
    const uint32_t fichier =
        FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, ANom, 0, {}});
    FFichiers->Contenus[fichier] = AOctets;
    return fichier;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServicePersonnel> FService;
  TRef<IServicePhotoPersonnel> FPhotos;
  TRef<essai::TFichiersPhotosEssai> FFichiers = Creer<essai::TFichiersPhotosEssai>();
};

TEST_F(PhotosPersonnel, TheBaseListsThePhotosAndHandsThemOutUnderAuthorisationTwelve) {
  ASSERT_NE(FPhotos, nullptr);
  for (const auto& methode : IServicePhotoPersonnel::Table().Methodes)
    if (methode.Nom == "LirePhoto" || methode.Nom == "LirePhotos")
      EXPECT_EQ(methode.AutorisationsSpeciales, 12u) << methode.Nom;
  const uint32_t avec = Personnel("MARTIN", Fichier("PERSONNELS\\1.jpg", "\xFF\xD8jpeg"));
  const uint32_t sans = Personnel("DURAND", 0);
  std::vector<uint8_t> photo;
  FPhotos->LirePhoto(avec, photo);
  EXPECT_EQ(std::string(photo.begin(), photo.end()), "\xFF\xD8jpeg");
  FPhotos->LirePhoto(sans, photo);
  EXPECT_TRUE(photo.empty());
  std::vector<uint8_t> paquet;
  FPhotos->LirePhotos({sans, avec}, paquet);
  // One photo: the count, the member's Ident, the photo's length, its six bytes.
  ASSERT_EQ(paquet.size(), 4u + 4u + 4u + 6u);
  EXPECT_EQ(paquet[0], 1u);
  EXPECT_EQ(paquet[4], FEssai.Table<TXiPersonnel>().Donnees(avec).Ident);
}

TEST_F(PhotosPersonnel, ATakenOffPhotoTakesItsFileWithIt) {
  const uint32_t fichier = Fichier("PERSONNELS\\1.jpg", "\xFF\xD8jpeg");
  const uint32_t martin = Personnel("MARTIN", fichier);
  const uint32_t durand = Personnel("DURAND", 0);
  const TRef<IResultat> resultat =
      FService->SupprimerPhotoPourTableau({martin, durand}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(resultat && resultat->EstErreur());
  EXPECT_EQ(FEssai.Table<TXiPersonnel>().Donnees(martin).NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{fichier});
  std::vector<uint8_t> photo{1};
  FPhotos->LirePhoto(martin, photo);
  EXPECT_TRUE(photo.empty());
}

// A deleted staff member's photo file goes with him, once nothing else refuses.
TEST_F(PhotosPersonnel, ADeletedStaffMemberTakesHisPhotoFileWithHim) {
  const uint32_t fichier = Fichier("PERSONNELS\\1.jpg", "\xFF\xD8jpeg");
  const uint32_t martin = Personnel("MARTIN", fichier);
  FService->Supprimer(martin);
  EXPECT_FALSE(FEssai.Table<TXiPersonnel>().ArticleExiste(martin));
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{fichier});
}

}  // namespace
}  // namespace calvane
