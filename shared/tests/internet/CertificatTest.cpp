/*
 * Reads test certificates from PEM files and checks what they report, how they sign and how they
 * survive serialisation. The later tests put them in a store, look them up again, and let
 * CertificatClientPourAutorites pick the one to present to a server that accepts given issuers.
 * Each store test creates its TDossierEssai before opening the store and keeps it until the end.
 * Private keys matter throughout: a certificate may be held with or without one, and several
 * checks depend on which.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hachage.h"
#include "platform/certificats/CertificatX509.h"
#include "shared/internet/Certificat.h"
#include "shared/tests/systeme/DossierEssai.h"

namespace calvane {
namespace {

std::string Lire(const char* ANom) {
  // A file that cannot be opened gives an empty string and no error here, so a missing test file
  // shows up later, when the text is parsed.
  std::ifstream flux(std::string(CALVANE_TEST_DATA) + "/" + ANom, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
}

TRef<ICertificat> CertificatServeur() {
  // The certificate and its key are in separate files; joining the two texts gives one PEM with
  // both. Each call builds a new object.
  return CertificatDepuisPem(Lire("certificat-essai.pem") + Lire("cle-essai.pem"));
}

TEST(Certificat, RolesComeFromTheExtendedKeyUsage) {
  EXPECT_EQ(CertificatServeur()->Roles(),
            (TypeRolesCertificat{rcAuthentificationClient, rcAuthentificationServeur}));
  // A certificate meant for code signing has neither the client nor the server role, so its set is
  // empty.
  EXPECT_TRUE(CertificatDepuisPem(Lire("certificat-signature-code.pem"))->Roles().Vide());
}

TEST(Certificat, NamesThumbprintAndValidity) {
  const auto certificat = CertificatServeur();
  EXPECT_EQ(certificat->Nom(1), "localhost");
  EXPECT_EQ(CertificatDepuisPem(Lire("certificat-signature-code.pem"))->Nom(1),
            "Signature de code");
  TypeEmpreinteSha1 empreinte;
  certificat->Empreinte(empreinte);
  // The same twenty bytes in hexadecimal form the file name looked for in the store test below, so
  // a new test certificate means changing both places.
  const TypeEmpreinteSha1 attendue{{0xAE, 0xA1, 0xEB, 0x54, 0xEE, 0x27, 0xC7, 0x6A, 0x65, 0xAF,
                                    0x0D, 0xB1, 0xF2, 0x73, 0x05, 0xBC, 0x98, 0xA1, 0xBE, 0x40}};
  EXPECT_EQ(empreinte, attendue);
  // Valid from 16 December 2026 for a hundred years.
  EXPECT_NEAR(certificat->DebutValidite(), 46372.98, 0.6);
  // Dates are counted in days from 30 December 1899, which makes 46372 the 16 December 2026. The
  // 36000 days are about 98.5 years, a little under the hundred.
  EXPECT_GT(certificat->FinValidite(), certificat->DebutValidite() + 36000);
}

TEST(Certificat, PrivateKeyPresenceAndSignature) {
  bool presente = false;
  EXPECT_TRUE(CertificatServeur()->ClePriveePresente(presente));
  EXPECT_TRUE(presente);
  const auto sansCle = CertificatDepuisPem(Lire("certificat-essai.pem"));
  // The result says that the question could be answered, and the answer itself comes through the
  // argument: here the call succeeds and reports no key.
  EXPECT_TRUE(sansCle->ClePriveePresente(presente));
  EXPECT_FALSE(presente);
  EXPECT_THROW(sansCle->Signer("x"), Exception);
  // The signature's length depends on the key and not on the text, so another test key could
  // change the 256.
  EXPECT_EQ(CertificatServeur()->Signer("données").size(), 256u);
}

TEST(Certificat, SerialisedFormRebuildsTheCertificateWithoutItsKey) {
  const auto certificat = CertificatServeur();
  const std::string octets = certificat->Serialiser();
  const auto relu = CreerCertificat();
  relu->Deserialiser(octets);
  EXPECT_EQ(relu->Nom(1), "localhost");
  // Starts as true so that the false checked below has to come from the call.
  bool presente = true;
  relu->ClePriveePresente(presente);
  EXPECT_FALSE(presente);
  try {
    relu->Deserialiser("pas un certificat");
    // FAIL records the failure and returns from the test, so arriving here without an exception
    // cannot pass unnoticed. In the handler only the start of the message is compared, since an
    // error code follows it.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().starts_with("Erreur de désérialisation d'un certificat [0x"))
        << e.Message();
  }
}

TEST(MagasinCertificats, AddingTwiceKeepsOneCopyAndLookupsFindIt) {
  TDossierEssai dossier;
  const auto magasin = OuvrirMagasinCertificats("MY", false);
  const auto ajoute = magasin->Ajouter(CertificatServeur());
  magasin->Ajouter(CertificatServeur());
  magasin->Ajouter(CertificatDepuisPem(Lire("certificat-signature-code.pem")));
  // Three additions but two different certificates: the second copy of the server's certificate
  // does not count.
  ASSERT_EQ(magasin->Lister().size(), 2u);
  TypeEmpreinteSha1 empreinte;
  ajoute->Empreinte(empreinte);
  const auto trouve = magasin->ChercherParEmpreinte(empreinte);
  ASSERT_TRUE(trouve);
  bool presente = false;
  trouve->ClePriveePresente(presente);
  // The key added with the certificate must come back from a lookup, not just the certificate.
  EXPECT_TRUE(presente);
  EXPECT_FALSE(magasin->ChercherParEmpreinte(TypeEmpreinteSha1{}));
  // The search by subject accepts part of the name and ignores case: "SIGNATURE DE" finds
  // "Signature de code".
  ASSERT_TRUE(magasin->ChercherParSujet("SIGNATURE DE"));
  EXPECT_EQ(magasin->ChercherParSujet("SIGNATURE DE")->Nom(1), "Signature de code");
  EXPECT_FALSE(magasin->ChercherParSujet("absent"));
  // The key file is its owner's only.
  const auto droits = std::filesystem::status(std::filesystem::path(magasin->GetDossier()) /
                                              "AEA1EB54EE27C76A65AF0DB1F27305BC98A1BE40.pem")
                          .permissions();
  // The mask keeps the bits of the group and of others, which must all be clear; the owner's bits
  // are not checked.
  EXPECT_EQ(droits & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

TEST(MagasinCertificats, StoreNamesCannotLeaveTheirFolder) {
  TDossierEssai dossier;
  try {
    // A store name with a step to the parent folder must end in an exception whose message quotes
    // the name as given.
    OuvrirMagasinCertificats("../MY", false);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_TRUE(
        e.Message().starts_with("Impossible d'ouvrir le magasin de certificats \"../MY\" [0x"))
        << e.Message();
  }
}

// The store's certificates: a file name, and whether its private key goes in with it.
struct TCasCertificatClient {
  // Also used as the name of the generated test, so it must be unique and made of letters, digits
  // or underscores.
  const char* Nom;
  std::vector<std::pair<const char*, bool>> Magasin;
  const char* Autorite;  // the file whose issuer the server accepts; empty: none
  const char* Attendu;   // the simple name of the certificate chosen; empty: none
};

class ChoixCertificatClient : public ::testing::TestWithParam<TCasCertificatClient> {};

TEST_P(ChoixCertificatClient, TakesAClientCertificateWithItsKeyFromAnAcceptedIssuer) {
  TDossierEssai dossier;
  const TCasCertificatClient& cas = GetParam();
  const auto magasin = OuvrirMagasinCertificats("MY", false);
  for (const auto& [fichier, avecCle] : cas.Magasin) {
    // The test server's key is kept in a file of its own.
    const std::string cle =
        std::string(fichier) == "certificat-essai.pem" ? Lire("cle-essai.pem") : "";
    const auto certificat = CertificatDepuisPem(Lire(fichier) + cle);
    // To store a certificate without its key, its PEM is exported with the key left out and parsed
    // again.
    magasin->Ajouter(avecCle ? certificat
                             : CertificatDepuisPem(certificat->GetContexte()->Pem(false)));
  }
  std::vector<std::string> autorites;
  // Accepted issuers are given as the encoded issuer name taken from a sample certificate. With no
  // sample the list stays empty, and the matching case expects no certificate to be chosen.
  if (*cas.Autorite)
    autorites.push_back(CertificatDepuisPem(Lire(cas.Autorite))->GetContexte()->EmetteurDer());
  const std::string pem = CertificatClientPourAutorites(*magasin, autorites);
  // An empty text is the answer for no suitable certificate, so there is nothing to parse.
  if (!*cas.Attendu) {
    EXPECT_EQ(pem, "");
    return;
  }
  // Parsing the answer again shows that the text carries the private key along with the
  // certificate.
  const auto choisi = CertificatDepuisPem(pem);
  EXPECT_EQ(choisi->Nom(1), cas.Attendu);
  bool presente = false;
  choisi->ClePriveePresente(presente);
  EXPECT_TRUE(presente);
}

// The three cases expecting nothing each lack one condition: the client usage, the private key, or
// an accepted issuer. In the last case the client certificate is added first, yet localhost is
// chosen, because the issuer decides and not the order of adding.
INSTANTIATE_TEST_SUITE_P(
    Cas, ChoixCertificatClient,
    ::testing::Values(
        TCasCertificatClient{"ParmiDautres",
                             {{"certificat-serveur-seul-essai.pem", true},
                              {"certificat-client-essai.pem", true},
                              {"certificat-essai.pem", true}},
                             "certificat-client-essai.pem",
                             "Client Essai"},
        TCasCertificatClient{"UsageServeurSeul",
                             {{"certificat-serveur-seul-essai.pem", true}},
                             "certificat-client-essai.pem",
                             ""},
        TCasCertificatClient{
            "SansCle", {{"certificat-client-essai.pem", false}}, "certificat-client-essai.pem", ""},
        TCasCertificatClient{"AucuneAutorite", {{"certificat-client-essai.pem", true}}, "", ""},
        TCasCertificatClient{
            "AutreAutorite",
            {{"certificat-client-essai.pem", true}, {"certificat-essai.pem", true}},
            "certificat-essai.pem",
            "localhost"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
