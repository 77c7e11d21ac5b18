#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "shared/internet/Certificat.h"
#include "shared/systeme/AdminConfigHttp.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

std::string Message(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(aucune exception)";
}

class AdminConfigHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier.Chemin() / "donnees").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME"); }
  TDossierEssai FDossier;
};

TEST_F(AdminConfigHttp, APrefixIsReservedOnceWhateverItsFinalSlashOrScheme) {
  TAdminConfigHttp config;
  ASSERT_FALSE(config.AccesRefuse());
  config.CreerReservation({"http://+:80/app/", "D:(A;;GX;;;WD)", {}});
  EXPECT_TRUE(config.PrefixeUrlDejaReserve("http://+:80/app/"));
  EXPECT_EQ(Message([&] {
              config.CreerReservation({"http://+:80/app", "", {}});
            }),
            "Le préfixe d'URL http://+:80/app/ est déjà réservé.");
  config.CreerReservation({"https://+:443/app/", "", {}});
  EXPECT_EQ(Message([&] {
              config.CreerReservation({"http://+:443/app/", "", {}});
            }),
            "Le prefixe d'URL http://+:443/app/ ne peut pas être réservé car le préfixe "
            "https://+:443/app/ est déjà réservé.");
  EXPECT_EQ(Message([&] {
              config.CreerReservation({"pas une url", "", {}});
            }),
            "La réservation du préfixe d'URL pas une url a échoué (0x00000057) : Paramètre "
            "incorrect.");

  TypeReservationUrl trouvee{"HTTP://+:80/APP/", "", {}};
  ASSERT_TRUE(config.ChercherReservationParPrefixe(trouvee));
  EXPECT_EQ(trouvee.Sddl, "D:(A;;GX;;;WD)");
  EXPECT_EQ(trouvee.PrefixeUrlDecompose.PortTcp, 80);
  config.SupprimerReservation({"http://+:80/app/", "", {}});
  EXPECT_FALSE(config.PrefixeUrlDejaReserve("http://+:80/app/"));
  EXPECT_EQ(Message([&] {
              config.SupprimerReservation({"http://+:80/app/", "", {}});
            }),
            "La suppression de la réservation du préfixe d'URL http://+:80/app/ a échoué "
            "(0x00000002) : Le fichier spécifié est introuvable.");
}

TEST_F(AdminConfigHttp, ReservationsSortHttpsFirstThenHostsPlusNamedStar) {
  TAdminConfigHttp config;
  for (const char* prefixe :
       {"http://*:80/a/", "https://+:443/a/", "http://+:80/a/", "http://serveur:80/a/"})
    config.CreerReservation({prefixe, "", {}});
  auto liste = config.ListerReservationsUrl();
  TAdminConfigHttp::TrierListeReservationsUrl(liste);
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[0].PrefixeUrl, "https://+:443/a/");
  EXPECT_EQ(liste[1].PrefixeUrl, "http://+:80/a/");
  EXPECT_EQ(liste[2].PrefixeUrl, "http://serveur:80/a/");
  EXPECT_EQ(liste[3].PrefixeUrl, "http://*:80/a/");
}

TEST_F(AdminConfigHttp, DescriptorsInWords) {
  struct Cas {
    const char* sddl;
    const char* attendu;
  } cas[] = {
      {"D:(A;;GX;;;WD)", "Tout le monde peut écouter"},
      {"O:BA", "Aucun droit"},
      {"D:NO_ACCESS_CONTROL", "Droits illimités"},
      {"D:(A;;GA;;;BA)(D;;GW;;;S-1-5-21-1)",
       "BUILTIN\\Administrateurs peut écouter et déléguer\r\nS-1-5-21-1 ne peut pas déléguer"},
      {"D:(A;;GR;;;AU)(D;;GX;;;NS)",
       "AUTORITE NT\\Utilisateurs authentifiés peut lire\r\nAUTORITE NT\\SERVICE RÉSEAU ne peut "
       "pas écouter"},
      {"D:(OA;;GX;;;WD)", ""},
      {"D:(A;;FA;;;WD)", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(TAdminConfigHttp::SddlEnClair(c.sddl, false), c.attendu);
  EXPECT_EQ(TAdminConfigHttp::SddlEnClair("D:(A;;FA;;;WD)", true), "\r\n\r\nSDDL : D:(A;;FA;;;WD)");
}

TEST_F(AdminConfigHttp, BindingsAreCheckedWithTheirCertificate) {
  TAdminConfigHttp config;
  std::ifstream certificat(std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem");
  std::ifstream cle(std::string(CALVANE_TEST_DATA) + "/cle-essai.pem");
  const std::string pem = std::string(std::istreambuf_iterator<char>(certificat), {}) +
                          std::string(std::istreambuf_iterator<char>(cle), {});
  const auto ajoute = OuvrirMagasinCertificats("MY", true)->Ajouter(CertificatDepuisPem(pem));

  TypeLiaisonCertificat liaison;
  liaison.MasqueReseau = "0.0.0.0:443";
  liaison.TypeAdresse = 2;
  ajoute->Empreinte(liaison.Sha1Certificat);
  config.CreerLiaisonCertificat(liaison);
  EXPECT_NO_THROW(config.VerifierLiaisonsCertificatsAveclePort(443));
  EXPECT_EQ(Message([&] { config.VerifierLiaisonsCertificatsAveclePort(8443); }),
            "Aucune liaison avec un certificat n'a été définie pour le port 8443.");
  EXPECT_EQ(Message([&] { config.CreerLiaisonCertificat(liaison); }),
            "La création de la liaison avec le certificat  a échoué (0x000000B7) : Impossible "
            "de créer un fichier déjà existant.");

  const auto liaisons = config.ListerLiaisonsCertificats();
  ASSERT_EQ(liaisons.size(), 1u);
  EXPECT_EQ(liaisons[0].ObjetCertificat, "localhost");
  EXPECT_EQ(liaisons[0].StrTypeAdresse, "IP v4");
  EXPECT_EQ(liaisons[0].NomMagasin, "MY");

  TypeLiaisonCertificat inconnue;
  inconnue.MasqueReseau = "[::1]:8443";
  inconnue.TypeAdresse = 23;
  config.CreerLiaisonCertificat(inconnue);
  EXPECT_EQ(Message([&] { config.VerifierLiaisonsCertificatsAveclePort(8443); }),
            "La liaison avec un certificat pour le masque réseau [::1]:8443 est invalide : Le "
            "certificat est introuvable.");
  TypeLiaisonCertificat cherchee;
  cherchee.MasqueReseau = "[::1]:8443";
  cherchee.TypeAdresse = 23;
  ASSERT_TRUE(config.ChercherLiaisonParMasqueReseauEtTypeAdresse(cherchee));
  EXPECT_EQ(cherchee.ObjetCertificat,
            "Certificat introuvable 0000000000000000000000000000000000000000");
  config.SupprimerLiaisonCertificat(cherchee);
  EXPECT_FALSE(config.ChercherLiaisonParMasqueReseauEtTypeAdresse(cherchee));

  TypeLiaisonCertificat mauvaise;
  mauvaise.MasqueReseau = "300.0.0.1:443";
  EXPECT_EQ(Message([&] { config.CreerLiaisonCertificat(mauvaise); }),
            "Masque réseau invalide (0x00002726) : Un argument non valide a été fourni.");
}

TEST_F(AdminConfigHttp, CertificateChecksInOrder) {
  EXPECT_EQ(Message([] { TAdminConfigHttp::VerifierCertificat(nullptr); }),
            "Le certificat est introuvable.");
  std::ifstream signature(std::string(CALVANE_TEST_DATA) + "/certificat-signature-code.pem");
  const auto code = CertificatDepuisPem(std::string(std::istreambuf_iterator<char>(signature), {}));
  EXPECT_EQ(Message([&] { TAdminConfigHttp::VerifierCertificat(code); }),
            "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un "
            "serveur distant.");
  std::ifstream certificat(std::string(CALVANE_TEST_DATA) + "/certificat-essai.pem");
  const auto sansCle =
      CertificatDepuisPem(std::string(std::istreambuf_iterator<char>(certificat), {}));
  EXPECT_EQ(Message([&] { TAdminConfigHttp::VerifierCertificat(sansCle); }),
            "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
}

}  // namespace
}  // namespace calvane
