#include <gtest/gtest.h>

#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {
namespace {

TEST(ParamConfigAdminWindows, EmptyRequestHasItsExactTextAndReadsBack) {
  const TypeParamConfigAdminWindows vide;
  const std::string texte = TypeParamConfigAdminWindowsH::EnTexte(vide);
  EXPECT_EQ(texte, "CAW1;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;;");
  EXPECT_EQ(TypeParamConfigAdminWindowsH::DepuisTexte(texte), vide);
}

TEST(ParamConfigAdminWindows, EveryFieldRoundTripsWithEscapes) {
  TypeParamConfigAdminWindows p;
  p.ModeSilencieux = true;
  p.Affichages = {cawProxyWinhttp, cawServices};
  p.Titre = "Titre; avec \\ et ;";
  p.DossierConfig = "/var/lib/calvane";
  p.UrlAReserver = "http://+:80/app/";
  p.FiltreReservations = "app";
  p.InfoProxyHttp = {3, "proxy:3128", "localhost;*.local"};
  p.ServiceWindows = {
      GASW_CreationDemarrage, "Appli",          "Ident",   "Titre", "Desc",
      "/usr/bin/x",           "-Serveur \"a\"", "CALVANE", "crit",  {"HTTP", "a;b", "c\\d"}};
  const std::string texte = TypeParamConfigAdminWindowsH::EnTexte(p);
  EXPECT_TRUE(texte.starts_with("CAW1;-1;06;Titre\\; avec \\\\ et \\;;")) << texte;
  EXPECT_EQ(TypeParamConfigAdminWindowsH::DepuisTexte(texte), p);
}

TEST(ParamConfigAdminWindows, RefusesTextsThatAreNotARequest) {
  struct Cas {
    const char* texte;
    const char* message;
  } cas[] = {
      {"CAW1;0;08;;;;;0;;;GASW_Aucune;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW2;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;00;;;;;0;;;GASW_Inconnue;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;zz;;;;;0;;;GASW_Aucune;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;00;;;;;x;;;GASW_Aucune;;;;;;;;;;", "Paramètre incorrect"},
      {"CAW1;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;;x", "Chaîne de caractères tronquée"},
      {"CAW1;0;00;;;;;0;;;GASW_Aucune;;;;;;;;;\\", "Chaîne de caractères tronquée"},
  };
  for (const auto& c : cas) {
    try {
      TypeParamConfigAdminWindowsH::DepuisTexte(c.texte);
      ADD_FAILURE() << c.texte;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message) << c.texte;
    }
  }
}

TEST(ParamConfigAdminWindows, LabelEndsWithAColon) {
  EXPECT_EQ(Libelle("Port"), "Port :");
}

}  // namespace
}  // namespace calvane
