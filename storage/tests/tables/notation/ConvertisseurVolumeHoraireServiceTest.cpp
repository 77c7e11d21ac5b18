#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_Service.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// A 22.x base of services.

TBaseEtImage ImageVolumeServices() {
  return TBaseEtImage({22, 0, 0, 0}, PQS_CALVANE, {InstanciateurTableMrv("SERVICE")});
}

// A grid of APlacesParSequence places in a one-hour sequence; class 0x21,
// subject 0x41, teacher 0x61 and subject group 0x71 at number 1, teacher 0x62
// at number 2.
void PreparerVolumeServices(TBaseEtImage& AImage, uint32_t APlacesParSequence) {
  auto& base = *AImage.Base;
  TypeClasse classe = base.Table<TXiClasse>().NouvelArticle();
  classe.Ident = 0x21;
  classe.Nom = "3A";
  EXPECT_EQ(base.Table<TXiClasse>().TCustomXi::Creer(&classe), 1u);
  TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
  matiere.Ident = 0x41;
  matiere.Libelle = "Maths";
  EXPECT_EQ(base.Table<TXiMatiere>().TCustomXi::Creer(&matiere), 1u);
  TypeProfesseur prof = base.Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x61;
  prof.Nom = "P";
  EXPECT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
  TypeSurMatiere surMatiere = base.Table<TXiSurMatiere>().NouvelArticle();
  surMatiere.Ident = 0x71;
  EXPECT_EQ(base.Table<TXiSurMatiere>().TCustomXi::Creer(&surMatiere), 1u);
  TypeProfesseur second = base.Table<TXiProfesseur>().NouvelArticle();
  second.Ident = 0x62;
  second.Nom = "Q";
  EXPECT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&second), 2u);
  TParametresGrille& grille = ParametresDeBase<TParametresGrille>(base);
  for (int32_t jour = 0; jour < 5; ++jour) grille.SetJoursOuvres(jour, true);
  grille.SetSequencesParJour(8);
  grille.SetPlacesParSequence(APlacesParSequence);
  grille.SetDureeSequence(TypeDuree::Heures(1));
}

// One service row of a base before 23 for class 0x21 and the teacher, its
// volume stored as a number of places.
Octets LigneServiceEnPlaces(uint32_t AIdent, int32_t APlaces, uint32_t AProfesseur = 0x61) {
  Octets drapeaux(14, 0);
  drapeaux[0] = 1;  // a service, not a sub-service
  return Entier(static_cast<int32_t>(AIdent)) + drapeaux + Entier(0) + Entier(0) + Entier(0x71) +
         Entier(0x41) + Entier(static_cast<int32_t>(AProfesseur)) + Entier(0x21) + Entier(0) +
         Entier(0) + Entier(1) + Entier(1) + Entier(-1) + Entier(APlaces) + Octets{0, 0, 1};
}

TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23* ConvertisseurVolume(
    TBaseEtImage& AImage) {
  return dynamic_cast<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23*>(
      AImage.Ruz->Convertisseurs()->Get(kNomConvertisseurService));
}

// The volume after the run is the duration of the stored places on the base's
// grid: the reader alone leaves it empty.
TEST(ConvertisseurVolumeHoraireService, DureeDesPlacesSelonLaGrille) {
  const struct {
    uint32_t PlacesParSequence;
    int32_t Places;
    double Heures;
  } cas[] = {{2, 3, 1.5}, {2, 4, 2.0}, {4, 6, 1.5}, {1, 0, 0.0}, {1, 30, 30.0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageVolumeServices();
    PreparerVolumeServices(image, un.PlacesParSequence);
    const Octets bloc = Entier(0x40) + Entier(1) + Octets{'A', 'r', 'T', 'i'} +
                        LigneServiceEnPlaces(0x40, un.Places);
    const TRef<IErreur> erreur = image.LireBloc("SERVICE", std::string(bloc.begin(), bloc.end()));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& services = image.Base->Table<TXiService>();
    ASSERT_EQ(services.NombreArticles(), 1u);
    EXPECT_DOUBLE_EQ(services.Donnees(1).VolumeHoraire.FValeur, 0.0);

    auto* convertisseur = ConvertisseurVolume(image);
    ASSERT_NE(convertisseur, nullptr);
    TRef<IErreur> erreurConversion = Creer<TErreur>("ancienne");
    convertisseur->Executer(erreurConversion);
    EXPECT_FALSE(erreurConversion) << Messages(erreurConversion);
    EXPECT_DOUBLE_EQ(services.Donnees(1).VolumeHoraire.FValeur,
                     TypeDuree::Heures(un.Heures).FValeur)
        << un.PlacesParSequence << " " << un.Places;
  }
}

// A service named by the old file but gone from the base is skipped; the
// others still get their volume, and no error is reported.
TEST(ConvertisseurVolumeHoraireService, ServiceDisparuIgnore) {
  TBaseEtImage image = ImageVolumeServices();
  PreparerVolumeServices(image, 2);
  const Octets bloc = Entier(0x41) + Entier(2) + Octets{'A', 'r', 'T', 'i'} +
                      LigneServiceEnPlaces(0x40, 2) + Octets{'A', 'r', 'T', 'i'} +
                      LigneServiceEnPlaces(0x41, 5, 0x62);
  const TRef<IErreur> erreur = image.LireBloc("SERVICE", std::string(bloc.begin(), bloc.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& services = image.Base->Table<TXiService>();
  ASSERT_EQ(services.NombreArticles(), 2u);
  services.TCustomXi::Supprimer(1);

  auto* convertisseur = ConvertisseurVolume(image);
  ASSERT_NE(convertisseur, nullptr);
  convertisseur->AjouterPlaces(0x99, 8);
  TRef<IErreur> erreurConversion;
  convertisseur->Executer(erreurConversion);
  EXPECT_FALSE(erreurConversion) << Messages(erreurConversion);
  EXPECT_FALSE(services.ArticleExiste(1));
  ASSERT_TRUE(services.ArticleExiste(2));
  EXPECT_DOUBLE_EQ(services.Donnees(2).VolumeHoraire.FValeur, TypeDuree::Heures(2.5).FValeur);
  EXPECT_EQ(services.NombreArticles(), 1u);
}

}  // namespace
}  // namespace calvane
