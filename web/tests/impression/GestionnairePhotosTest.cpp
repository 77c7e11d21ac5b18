// A person's photo for a printed document: a teacher's under the teachers' photos right, a
// pupil's under the right on that pupil, a staff member's always; whatever cannot be read or is
// no JPEG picture is no photo.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/images/ImageBitmap.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/droits/I_DroitDeMRV.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "web/impression/GestionnairePhotos.h"

namespace calvane {
namespace {

// The photos of every kind of person by row number; row 13 cannot be read.
class TPhotosEssai : public TObjetInterfacable,
                     public virtual IServicePhotoProfesseur,
                     public virtual IServicePhotoEleve,
                     public virtual IServicePhotoPersonnel {
  CALVANE_CLASSE(TPhotosEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePhotoProfesseur, IServicePhotoEleve,
                     IServicePhotoPersonnel)

 public:
  // Three outcomes for the caller to cope with: an exception for row 13, empty bytes for a number
  // that is not in the map, and otherwise the stored bytes. The output is overwritten in each case
  // that returns. One implementation serves the three interfaces, so a number means the same photo
  // for a teacher, a pupil or a staff member.
  void LirePhoto(uint32_t ANumero, std::vector<uint8_t>& AStreamPhoto) override {
    if (ANumero == 13) throw std::runtime_error("Fichier absent");
    const auto trouvee = Photos.find(ANumero);
    AStreamPhoto = trouvee == Photos.end() ? std::vector<uint8_t>{} : trouvee->second;
  }
  void LirePhotos(const std::vector<uint32_t>&, std::vector<uint8_t>&) override {}
  std::map<uint32_t, std::vector<uint8_t>> Photos;
};

// Carries FPhotos to the code under test under one interface's IID. Two methods are announced, as
// many as TPhotosEssai overrides for the services, and Executer merely hands its parameters back.
class TProxyPhotosEssai : public TProxyServiceInvocable {
 public:
  explicit TProxyPhotosEssai(const TGUID& AIID) : TProxyServiceInvocable(AIID, false, -1) {}
  int32_t NombreMethodes() override { return 2; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

// The connected user's rights: the teachers' photos, and one pupil's.
class TDroitsEssai : public TObjetInterfacable, public virtual IDroitDeMRV {
  CALVANE_CLASSE(TDroitsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IDroitDeMRV)

 public:
  // Kind 9 is the general right that PhotosProfesseurs switches, and kind 21 the right on one
  // resource, granted for EleveVisible alone. The other queries refuse, so a photo that appears
  // was granted by one of these two or needed no right.
  bool DroitGeneral(uint8_t AGenre) override { return AGenre == 9 && PhotosProfesseurs; }
  bool DroitSurRessource(uint8_t AGenre, uint32_t ANumero) override {
    return AGenre == 21 && ANumero == EleveVisible;
  }
  bool DroitGeneralBis(uint8_t) override { return false; }
  bool DroitModification(uint8_t) override { return false; }
  bool DroitModificationSurRessource(uint8_t, uint32_t) override { return false; }
  bool DroitModificationBis(uint8_t) override { return false; }
  bool DroitFonctionnalite(uint8_t) override { return false; }
  bool DroitParGenreUtilisateur(uint8_t, uint32_t) override { return false; }
  bool DroitSelonAcces(uint8_t, uint8_t) override { return false; }
  uint32_t NumeroProfesseurConnecte() override { return 0; }
  bool RestrictionRessources(IInterface*, TypeFiltreRessourcesDroit&, bool) override {
    return false;
  }
  bool PhotosProfesseurs = false;
  uint32_t EleveVisible = 0;
};

// Width and height differ, so a test that reads them back would notice if they were swapped.
std::vector<uint8_t> PhotoJpeg() {
  return TImageBitmap::DePixelsARGB(3, 2, std::vector<uint32_t>(6, 0xFF336699u),
                                    TypeFormatImage::Jpeg)
      ->Enregistrer();
}

class GestionnairePhotosTest : public ::testing::Test {
 protected:
  // The three proxies share one FPhotos, which is why the map can still be filled after they are
  // registered. Row 4 exists with no bytes, row 5 holds bytes that are no picture, and rows 3 and
  // 13 are not in the map.
  GestionnairePhotosTest() {
    for (const TGUID& interface :
         {IServicePhotoProfesseur::IID, IServicePhotoEleve::IID, IServicePhotoPersonnel::IID}) {
      const TRef<TProxyPhotosEssai> proxy = Creer<TProxyPhotosEssai>(interface);
      proxy->SetImplementation(FPhotos);
      FListe.SetProxy(interface, proxy);
    }
    TSetupBaseXi::SetServices(*FBase, &FListe);
    TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeMRV::IID,
                                                       Interroger<IInterface>(FDroits));
    FPhotos->Photos = {{1, PhotoJpeg()}, {2, PhotoJpeg()}, {4, {}}, {5, {'n', 'o', 'n'}}};
  }
  // The rights dictionary is a singleton, so the rights found before the test are put back, or the
  // entry is removed if there were none. The base is detached from FListe before the list is
  // emptied, because the base was given a pointer to it and, being declared first, is destroyed
  // after it.
  ~GestionnairePhotosTest() override {
    if (FDroitsAvant)
      TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeMRV::IID, FDroitsAvant);
    else
      TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeMRV::IID);
    TSetupBaseXi::SetServices(*FBase, nullptr);
    FListe.Vider();
  }
  bool APhoto(TypeGenreIndividu AGenre, uint32_t ANumero) {
    return TGestionnairePhotos::GetPhotoRessourceNumero(*FBase, AGenre, ANumero) != nullptr;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TListeProxiesServicesInvocables FListe;
  TRef<TPhotosEssai> FPhotos = Creer<TPhotosEssai>();
  TRef<TDroitsEssai> FDroits = Creer<TDroitsEssai>();
  // Read by a member initialiser, hence before the constructor's body registers FDroits. Reading
  // it later would save the test's own rights and restore those.
  TRef<IInterface> FDroitsAvant = TSingletonDictionnaireExtensions::GetExtension(IDroitDeMRV::IID);
};

TEST_F(GestionnairePhotosTest, EachKindOfPersonHasItsPhotoUnderItsOwnRight) {
  FDroits->EleveVisible = 2;
  EXPECT_FALSE(APhoto(GI_Professeur, 1)) << "without the teachers' photos right";
  EXPECT_TRUE(APhoto(GI_Eleve, 2));
  // Row 1 does have a photo, so the refusal can come only from the right.
  EXPECT_FALSE(APhoto(GI_Eleve, 1)) << "the right is on another pupil";
  EXPECT_TRUE(APhoto(GI_Personnel, 1)) << "no right is asked for staff";
  FDroits->PhotosProfesseurs = true;
  // Decoding back to 3 by 2 shows that the bytes were turned into the picture, not merely found.
  const std::unique_ptr<TImageJPEG> photo =
      TGestionnairePhotos::GetPhotoRessourceNumero(*FBase, GI_Professeur, 1);
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->Largeur(), 3);
  EXPECT_EQ(photo->Hauteur(), 2);
}

TEST_F(GestionnairePhotosTest, WhatCannotBeReadIsNoPhoto) {
  // Granted so that the request for row 13 gets past the rights and reaches the service that
  // throws. The staff cases need no right, and row 1 holds a valid photo, so the last case fails
  // by its kind of person.
  FDroits->PhotosProfesseurs = true;
  const struct {
    TypeGenreIndividu Genre;
    uint32_t Numero;
    const char* Pourquoi;
  } cas[] = {{GI_Personnel, 0, "row 0"},
             {GI_Personnel, 3, "no photo"},
             {GI_Personnel, 4, "an empty photo"},
             {GI_Personnel, 5, "bytes that are no JPEG picture"},
             {GI_Professeur, 13, "a photo the service cannot read"},
             {GI_Responsable, 1, "a kind of person without photos"}};
  for (const auto& c : cas) EXPECT_FALSE(APhoto(c.Genre, c.Numero)) << c.Pourquoi;
  // Without rights registered, only the staff's photos are read.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeMRV::IID);
  // PhotosProfesseurs is still true on FDroits, but nobody can ask it any more: an absent
  // registration counts as a refusal.
  EXPECT_FALSE(APhoto(GI_Professeur, 1));
  EXPECT_TRUE(APhoto(GI_Personnel, 1));
}

}  // namespace
}  // namespace calvane
