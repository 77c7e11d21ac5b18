#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"

namespace calvane {
namespace {

TEST(InformationApplication, AccessorResolvesThroughTheInterfaceRegistry) {
  EXPECT_FALSE(InformationApplication());
  const TRef<IInformationApplication> information =
      CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17});
  TSingletonDictionnaireExtensions::Ajouter(information);
  EXPECT_EQ(InformationApplication(), information);
  EXPECT_EQ(InformationApplication()->NomComplet(), "CALVANE.ruz");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_FALSE(InformationApplication());
}

TEST(InformationApplication, NamesFollowTheProductAndTheGenre) {
  struct Cas {
    TypeProduitQuelmSorbalint produit;
    uint8_t genre;
    const char* nomComplet;
    const char* mot;
    const char* code;
  } cas[] = {
      {PQS_ZAV, GA_MONOPOSTE, "ZAV Monoposte", "ZAV", "MONOPOSTE"},
      {PQS_CALVANE, GA_CLIENT, "Client CALVANE", "CALVANE", "CLIENT"},
      {PQS_ZAV, GA_TRELVIX, "", "ZAV", "TRELVIX"},
      {PQS_CALVANE, GA_TRELVIX, "CALVANE.ruz", "CALVANE", "TRELVIX"},
      {PQS_ZAV, GA_ADMINSERVEUR, "Administration Serveur ZAV", "ZAV", "ADMINSERVEUR"},
      {PQS_CALVANE, GA_ADMINSERVEURHTTP, "Administration CALVANE.ruz", "CALVANE",
       "ADMINSERVEURHTTP"},
      {PQS_CALVANE, GA_DALVARIN, "Dalvarin", "Dalvarin", "DALVARIN"},
      {PQS_ZAV, GA_DALVARIN, "", "ZAV", "DALVARIN"},
      {PQS_ZAV, GA_INDEFINI, "ZAV", "ZAV", "INDEFINI"},
  };
  for (const auto& c : cas) {
    auto information = Creer<TInformationApplicationCustomMrv>(c.produit, TypeVersion{24}, c.genre);
    EXPECT_EQ(information->NomComplet(), c.nomComplet) << int(c.genre);
    EXPECT_EQ(information->MotProduit(), c.mot) << int(c.genre);
    EXPECT_EQ(information->CodeGenre(), c.code);
    EXPECT_EQ(information->Titre(), std::string(c.mot) + " 2013");
  }
}

TEST(InformationApplication, YearLabelsAndSuccessorsFollowEachProduct) {
  EXPECT_EQ(LibelleAnneeCalvane(7), "2005");
  EXPECT_EQ(LibelleAnneeZav(7), "2001");
  EXPECT_EQ(LibelleAnneeZav(24), "2013");
  EXPECT_EQ(LibelleAnneeCalvane(24), "2013");
  EXPECT_EQ(LibelleAnneeCalvane(21), "2011");
  EXPECT_EQ(LibelleAnneeZav(22), "2012");
  EXPECT_EQ(LibelleAnneeZav(27), "27");
  EXPECT_EQ(LibelleAnneeGenerique(23), "2012");
  EXPECT_EQ(LibelleAnneeGenerique(19), "19");

  EXPECT_EQ(VersionSuivante(PQS_CALVANE, 12, 1), 21);
  EXPECT_EQ(VersionSuivante(PQS_CALVANE, 30, 1), 30);
  EXPECT_EQ(VersionSuivante(PQS_ZAV, 18, 1), 18);
  EXPECT_EQ(VersionSuivante(PQS_ZAV, 16, 2), 22);
  EXPECT_EQ(VersionSuivante(PQS_ZAV, 1, -1), 1);
  EXPECT_EQ(VersionSuivante(PQS_MORVEX, 5, -10), 1);
  EXPECT_EQ(VersionSuivante(PQS_MORVEX, 5, 2), 7);
}

TEST(InformationApplication, DisplayNameOfAVersion) {
  ReinitialiserPaysDistribution();
  const TypeVersion version{24, 0, 5, 17};
  EXPECT_EQ(NomAvecVersion(version, 2, nullptr, "CALVANE.ruz", "CALVANE", PQS_CALVANE, 0),
            "CALVANE 2013 - 0");
  EXPECT_EQ(
      NomAvecVersion(version, 4, nullptr, "CALVANE.ruz", "CALVANE", PQS_CALVANE, NAV_NOM_COMPLET),
      "CALVANE.ruz 2013 - 0.5.17");
  EXPECT_EQ(NomAvecVersion(TypeVersion{7, 1}, 2, nullptr, "", "CALVANE", PQS_CALVANE, 0),
            "CALVANE 7.1");
  EXPECT_EQ(NomAvecVersion(version, 0, nullptr, "", "ZAV", PQS_ZAV, 0), "ZAV");
}

TEST(InformationApplication, EmptyVersionOfTheServerStandsForItsBuiltInVersion) {
  const auto information = CreerInformationApplicationServeurHttp(TypeVersion{});
  EXPECT_EQ(information->Version(), (TypeVersion{24, 0, 5, 17}));
  EXPECT_EQ(information->LibelleAnnee(), "2013");
  EXPECT_EQ(information->Genre(), GA_TRELVIX);
}

}  // namespace
}  // namespace calvane
