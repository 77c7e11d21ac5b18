// The teacher profile service: resetting every profile, the preset profiles, and a deletion that
// moves the teachers to the first preset and drops the profile's rights precisions.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/internet/ServicesInternet.h"
#include "services/profils/ImplServiceMrv_AutorisationProfesseur.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

std::string MessageProfesseur(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class ServiceAutorisationProfesseur : public testing::Test {
 protected:
  ServiceAutorisationProfesseur() {
    // The profile's precisions go through their own service.
    EnregistrerServicesInternet();
    TServiceInvocable::CreerService<TServicePrecisionDroit>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FService = TServiceInvocable::CreerService<TServiceAutorisationProfesseur>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    FPreset = Profils().Profil1();
    TypeAutorisationProfesseur profil = Profils().NouvelArticle();
    profil.Libelle = "Documentalistes";
    FService->CreerSurModele(profil, FProfil);
    FSalle = FEssai.NouvelleSalle("CDI");
  }
  ~ServiceAutorisationProfesseur() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiAutorisationProfesseur& Profils() { return FEssai.Table<TXiAutorisationProfesseur>(); }
  TypeAutorisationProfesseur Profil(uint32_t ANumero) { return Profils().Donnees(ANumero); }
  uint32_t Precision(uint32_t AProfil) {
    TypePrecisionDroit precision;
    precision.Genre = GPD_ReservationSalleHebdo;
    precision.Pour = {GPDP_ProfilProfesseur, AProfil};
    precision.Sur = {GPDS_Salle, FSalle};
    return FEssai.Table<TXiPrecisionDroit>().Creer(precision);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAutorisationProfesseur> FService;
  uint32_t FPreset = 0;
  uint32_t FProfil = 0;
  uint32_t FSalle = 0;
};

TEST_F(ServiceAutorisationProfesseur, ResettingGivesEveryProfileTheNewRightsAndKeepsItsName) {
  ASSERT_NE(FPreset, 0u);
  for (const uint32_t numero : {FPreset, FProfil}) {
    TypeAutorisationProfesseur profil = Profil(numero);
    profil.AutModeEnseignant.GestionNonGAEVAutorisee =
        !profil.AutModeEnseignant.GestionNonGAEVAutorisee;
    profil.AutInternet.AutAbsence.SaisieAbsenceOuverte =
        !profil.AutInternet.AutAbsence.SaisieAbsenceOuverte;
    profil.AutZavActif = !profil.AutZavActif;
    profil.DeconnexionAuto = true;
    profil.DelaiDeconnexion = 10;
    FService->ModifierSurModele(numero, profil);
  }
  FService->ReInitialiserTout();

  TypeAutorisationProfesseur neuf;
  Profils().InitialiserProfil(neuf);
  for (const auto& [numero, libelle, origine] :
       {std::tuple{FPreset, "Profil 1", OCAPr_Pre_Profil1},
        std::tuple{FProfil, "Documentalistes", OCAPr_Utilisateur}}) {
    const TypeAutorisationProfesseur profil = Profil(numero);
    EXPECT_EQ(profil.Libelle, libelle);
    EXPECT_EQ(profil.OrigineCreation, origine);
    EXPECT_EQ(profil.AutModeEnseignant.GestionNonGAEVAutorisee,
              neuf.AutModeEnseignant.GestionNonGAEVAutorisee);
    EXPECT_EQ(profil.AutInternet.AutAbsence.SaisieAbsenceOuverte,
              neuf.AutInternet.AutAbsence.SaisieAbsenceOuverte);
    EXPECT_EQ(profil.AutZavActif, neuf.AutZavActif);
    EXPECT_EQ(profil.AutZav, neuf.AutZav);
    EXPECT_FALSE(profil.DeconnexionAuto);
    EXPECT_EQ(profil.DelaiDeconnexion, 7200u);
  }
}

TEST_F(ServiceAutorisationProfesseur, APresetIsReplacedWholeButNeitherRenamedNorDeleted) {
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(MessageProfesseur([&] { FService->ModifierLibelle(FPreset, "Autre"); }), refus);
  EXPECT_EQ(MessageProfesseur([&] { FService->Supprimer(FPreset); }), refus);
  EXPECT_TRUE(Profils().ArticleExiste(FPreset));
  TypeAutorisationProfesseur profil = Profil(FPreset);
  profil.Libelle = "Enseignants";
  FService->ModifierSurModele(FPreset, profil);
  EXPECT_EQ(Profil(FPreset).Libelle, "Enseignants");
  FService->ModifierLibelle(FProfil, "CDI");
  EXPECT_EQ(Profil(FProfil).Libelle, "CDI");
  EXPECT_EQ(
      MessageProfesseur([&] { FService->ModifierOptionsDeconnexionAutomatique(9999, true, 5); }),
      "Article inexistant");
}

TEST_F(ServiceAutorisationProfesseur, DeletingMovesTheTeachersAndDropsTheProfilesPrecisions) {
  TypeAutorisationProfesseur autre = Profils().NouvelArticle();
  autre.Libelle = "Stagiaires";
  uint32_t numeroAutre = 0;
  FService->CreerSurModele(autre, numeroAutre);
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  const uint32_t martin = essai::NouveauProfesseurCours(FEssai, "Martin");
  const uint32_t petit = essai::NouveauProfesseurCours(FEssai, "Petit");
  const uint32_t roux = essai::NouveauProfesseurCours(FEssai, "Roux");
  for (const auto& [professeur, profil] :
       {std::pair{martin, FProfil}, std::pair{petit, FProfil}, std::pair{roux, numeroAutre}}) {
    TypeProfesseur ligne = professeurs.Donnees(professeur);
    ligne.NumeroAutorisation = profil;
    professeurs.Modifier(professeur, ligne);
  }
  const uint32_t precisionSupprimee = Precision(FProfil);
  const uint32_t precisionGardee = Precision(numeroAutre);

  FService->Supprimer(FProfil);
  EXPECT_FALSE(Profils().ArticleExiste(FProfil));
  EXPECT_EQ(professeurs.Donnees(martin).NumeroAutorisation, FPreset);
  EXPECT_EQ(professeurs.Donnees(petit).NumeroAutorisation, FPreset);
  EXPECT_EQ(professeurs.Donnees(roux).NumeroAutorisation, numeroAutre);
  EXPECT_FALSE(FEssai.Table<TXiPrecisionDroit>().ArticleExiste(precisionSupprimee));
  EXPECT_TRUE(FEssai.Table<TXiPrecisionDroit>().ArticleExiste(precisionGardee));
}

}  // namespace
}  // namespace calvane
