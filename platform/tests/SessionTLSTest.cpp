/*
 * Tests the client TLS session against an OpenSSL server with no socket between them: both sides
 * keep their bytes in memory and Echanger carries them across until neither has more. The fixture
 * makes the test certificate trusted through the environment and records in FDemandes each time
 * the client is asked for a certificate. The SessionTLS cases run once with TLS 1.2 as the
 * server's highest version and once with TLS 1.3. The cases on a second request stay on TLS 1.2,
 * as they need a renegotiation.
 */
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/tls/SessionTLS.h"

namespace calvane {
namespace {

std::string Chemin(const char* ANom) {
  return std::string(CALVANE_TEST_DATA) + "/" + ANom;
}

std::string Lire(const char* ANom) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
  // which the tests also use as the answer for no certificate.
  std::ifstream flux(Chemin(ANom), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
}

// The DER name of the subject of a PEM certificate file.
std::string DerSujet(const char* ANom) {
  FILE* fichier = std::fopen(Chemin(ANom).c_str(), "r");
  X509* certificat = PEM_read_X509(fichier, nullptr, nullptr, nullptr);
  std::fclose(fichier);
  // Given a null pointer, i2d_X509_NAME allocates the buffer itself, hence the OPENSSL_free below.
  // The subject name belongs to the certificate and goes with it.
  unsigned char* octets = nullptr;
  const int longueur = i2d_X509_NAME(X509_get_subject_name(certificat), &octets);
  std::string der(reinterpret_cast<const char*>(octets), static_cast<size_t>(longueur));
  OPENSSL_free(octets);
  X509_free(certificat);
  return der;
}

// A TLS server on memory buffers, as "localhost", that may ask for a client certificate issued
// by the test authority and start a renegotiation.
class TServeurTLSMemoire {
 public:
  TServeurTLSMemoire(int AVersionMax, bool ADemanderCertificat) {
    FContexte = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_chain_file(FContexte, Chemin("certificat-essai.pem").c_str());
    SSL_CTX_use_PrivateKey_file(FContexte, Chemin("cle-essai.pem").c_str(), SSL_FILETYPE_PEM);
    // Sets the ceiling alone: the version agreed is the highest that both sides accept up to it.
    SSL_CTX_set_max_proto_version(FContexte, AVersionMax);
    if (ADemanderCertificat) {
      const std::string autorite = Chemin("autorite-clients.pem");
      // This list is what the request names to the client. The locations loaded next are what the
      // server checks the client's certificate against, so both are needed.
      SSL_CTX_set_client_CA_list(FContexte, SSL_load_client_CA_file(autorite.c_str()));
      SSL_CTX_load_verify_locations(FContexte, autorite.c_str(), nullptr);
      // Without SSL_VERIFY_FAIL_IF_NO_PEER_CERT, a client that presents nothing still completes
      // the handshake. The AucunCertificat case needs this to reach its second request.
      SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
      static const unsigned char contexteSession[] = "essai";
      SSL_CTX_set_session_id_context(FContexte, contexteSession, sizeof contexteSession - 1);
      // A renegotiation asks for the certificate again instead of resuming the session.
      SSL_CTX_set_options(FContexte, SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
    }
    FSsl = SSL_new(FContexte);
    FEntree = BIO_new(BIO_s_mem());
    FSortie = BIO_new(BIO_s_mem());
    // The SSL object takes ownership of both buffers, so SSL_free releases them and the destructor
    // does not. The two pointers are kept to feed and drain them.
    SSL_set_bio(FSsl, FEntree, FSortie);
    SSL_set_accept_state(FSsl);
  }
  ~TServeurTLSMemoire() {
    SSL_free(FSsl);
    SSL_CTX_free(FContexte);
  }

  void Recevoir(const std::string& AOctets) {
    BIO_write(FEntree, AOctets.data(), static_cast<int>(AOctets.size()));
    // A handshake call that lacks bytes simply returns, and the next Recevoir resumes it.
    if (!SSL_is_init_finished(FSsl)) SSL_do_handshake(FSsl);
    char tampon[4096];
    // SSL_read runs even when no data is expected, because it also processes handshake messages
    // that come after the first handshake, such as those of a renegotiation. For data it loops:
    // 16385 bytes take four reads of 4096 and one of 1.
    for (int n; (n = SSL_read(FSsl, tampon, sizeof tampon)) > 0;) Recu.append(tampon, n);
  }
  std::string Sortie() {
    std::string octets;
    char tampon[4096];
    // Reading removes the bytes from the buffer, so each is handed over once.
    for (int n; (n = BIO_read(FSortie, tampon, sizeof tampon)) > 0;) octets.append(tampon, n);
    return octets;
  }
  void Ecrire(const std::string& ADonnees) {
    SSL_write(FSsl, ADonnees.data(), static_cast<int>(ADonnees.size()));
  }
  void Renegocier() {
    // SSL_renegotiate only marks the request; SSL_do_handshake writes it to FSortie, where the
    // next Echanger picks it up. TLS 1.3 has no renegotiation.
    SSL_renegotiate(FSsl);
    SSL_do_handshake(FSsl);
  }
  bool Etabli() const { return SSL_is_init_finished(FSsl); }
  std::string SujetClient() const {
    // The get0 form lends the certificate, so it is not freed here. It is null when the client
    // presented none, and the subject is then empty.
    X509* certificat = SSL_get0_peer_certificate(FSsl);
    if (!certificat) return {};
    char texte[256];
    X509_NAME_oneline(X509_get_subject_name(certificat), texte, sizeof texte);
    return texte;
  }

  std::string Recu;

 private:
  SSL_CTX* FContexte;
  SSL* FSsl;
  BIO* FEntree;
  BIO* FSortie;
};

// Moves bytes between the two until neither has any to send.
void Echanger(TSessionTLS& AClient, TServeurTLSMemoire& AServeur) {
  // The client goes first because its opening message starts the handshake. The limit of twenty
  // rounds ends an exchange that would never fall quiet.
  for (int tour = 0; tour < 20; ++tour) {
    bool activite = false;
    if (AClient.EtatEchange() == eetPreteAEnvoyer) {
      AServeur.Recevoir(AClient.OctetsAEnvoyer());
      activite = true;
    }
    if (const std::string octets = AServeur.Sortie(); !octets.empty()) {
      AClient.DonnerOctetsRecus(octets);
      activite = true;
    }
    if (!activite) return;
  }
}

// The number of TLS records in the bytes (each: type, version, 16-bit length).
int NombreEnregistrements(const std::string& AOctets) {
  int nombre = 0;
  // The length is in bytes 3 and 4, high byte first: 0x01 and 0x02 give 258, so the next record
  // starts 263 bytes further on. The casts keep bytes above 127 from turning negative. A tail
  // shorter than a header is not counted.
  for (size_t position = 0; position + 5 <= AOctets.size(); ++nombre)
    position += 5 + (static_cast<uint8_t>(AOctets[position + 3]) << 8 |
                     static_cast<uint8_t>(AOctets[position + 4]));
  return nombre;
}

class EssaiSessionTLS : public ::testing::Test {
 protected:
  // OpenSSL takes its default trusted certificates from this variable, so it is set before a test
  // creates its session. TearDown removes it so that later tests in the process do not inherit it.
  void SetUp() override { ::setenv("SSL_CERT_FILE", Chemin("certificat-essai.pem").c_str(), 1); }
  void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

  // Counts the requests and records the authorities each one named.
  TSessionTLS::TypeChoixCertificatClient Choix(std::string AReponse) {
    // The closure keeps a copy of the answer but points to the fixture, so the session holding it
    // must not outlive the test. The sessions here are local to the test bodies.
    return [this, AReponse](const std::vector<std::string>& AAutorites) {
      FDemandes.push_back(AAutorites);
      return AReponse;
    };
  }

  // One entry a request, each the list of authority names in DER, which is why they are compared
  // with DerSujet.
  std::vector<std::vector<std::string>> FDemandes;
};

class SessionTLS : public EssaiSessionTLS, public ::testing::WithParamInterface<int> {};

TEST_P(SessionTLS, AFittingClientCertificateIsPresented) {
  TServeurTLSMemoire serveur(GetParam(), true);
  TSessionTLS client;
  client.DefinirChoixCertificatClient(Choix(Lire("certificat-client-essai.pem")));
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  ASSERT_EQ(client.Etat(), estEtablie);
  // In TLS 1.3 the client finishes before the server has read its certificate, so the server's
  // state is checked as well.
  ASSERT_TRUE(serveur.Etabli());
  EXPECT_EQ(serveur.SujetClient(), "/CN=Client Essai");
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(FDemandes[0], std::vector<std::string>{DerSujet("autorite-clients.pem")});
}

TEST_P(SessionTLS, WithoutARequestNoCertificateIsLookedFor) {
  TServeurTLSMemoire serveur(GetParam(), false);
  TSessionTLS client;
  // The callback has a certificate ready, so an empty FDemandes shows that it was not called, not
  // that it had nothing to give.
  client.DefinirChoixCertificatClient(Choix(Lire("certificat-client-essai.pem")));
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  EXPECT_EQ(client.Etat(), estEtablie);
  EXPECT_EQ(serveur.SujetClient(), "");
  EXPECT_TRUE(FDemandes.empty());
}

TEST_P(SessionTLS, TwoRecordsInOneReadComeOutTogetherInOrder) {
  TServeurTLSMemoire serveur(GetParam(), false);
  TSessionTLS client;
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  ASSERT_EQ(client.Etat(), estEtablie);
  client.AttendreMessageSuivant();
  serveur.Ecrire("250 un\r\n");
  serveur.Ecrire("250 deux\r\n");
  const std::string octets = serveur.Sortie();
  // Makes sure that the two writes gave separate records; with a single one the test would not
  // show what it claims.
  ASSERT_GE(NombreEnregistrements(octets), 2);
  client.DonnerOctetsRecus(octets);
  ASSERT_EQ(client.EtatEchange(), eetDonneesRecues);
  EXPECT_EQ(client.DonneesDechiffrees(), "250 un\r\n250 deux\r\n");
  EXPECT_EQ(client.EtatEchange(), eetHorsEchange);
}

TEST_P(SessionTLS, ARecordSplitOverTwoReadsWaitsForItsEnd) {
  TServeurTLSMemoire serveur(GetParam(), false);
  TSessionTLS client;
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  client.AttendreMessageSuivant();
  serveur.Ecrire("250 fin\r\n");
  const std::string octets = serveur.Sortie();
  // The cut falls inside the record. In TLS 1.3, 9 bytes of text take 5 of header, 1 of content
  // type and 16 of tag, 31 in all: 15 go now and 16 later.
  client.DonnerOctetsRecus(octets.substr(0, octets.size() / 2));
  EXPECT_EQ(client.EtatEchange(), eetAttenteDonnees);
  EXPECT_EQ(client.DonneesDechiffrees(), "");
  client.AttendreMessageSuivant();
  client.DonnerOctetsRecus(octets.substr(octets.size() / 2));
  ASSERT_EQ(client.EtatEchange(), eetDonneesRecues);
  EXPECT_EQ(client.DonneesDechiffrees(), "250 fin\r\n");
}

TEST_P(SessionTLS, DataOneByteLongerThanARecordTakesTwoRecords) {
  TServeurTLSMemoire serveur(GetParam(), false);
  TSessionTLS client;
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  // A TLS record carries at most 16384 bytes of plain data, so this length splits into 16384 and
  // 1.
  const std::string donnees(16384 + 1, 'x');
  client.Chiffrer(donnees);
  ASSERT_EQ(client.EtatEchange(), eetPreteAEnvoyer);
  const std::string octets = client.OctetsAEnvoyer();
  EXPECT_EQ(NombreEnregistrements(octets), 2);
  serveur.Recevoir(octets);
  EXPECT_EQ(serveur.Recu, donnees);
}

INSTANTIATE_TEST_SUITE_P(Versions, SessionTLS, ::testing::Values(TLS1_2_VERSION, TLS1_3_VERSION));

// A second request of the same session comes with a renegotiation (TLS 1.2).
struct TCasDeuxiemeDemande {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* Nom;
  const char* Certificat;  // the user's answer: a file, or none
  const char* Erreur;      // empty: the session goes on
};

class DeuxiemeDemandeCertificat : public EssaiSessionTLS,
                                  public ::testing::WithParamInterface<TCasDeuxiemeDemande> {};

// A client that found no certificate the first time fails on the second request without calling
// the callback again, so FDemandes stays at 1. One that found a certificate is asked again, which
// makes 2, and the session stays established.
TEST_P(DeuxiemeDemandeCertificat, RaisesOnlyWhenTheFirstFoundNone) {
  const TCasDeuxiemeDemande& cas = GetParam();
  TServeurTLSMemoire serveur(TLS1_2_VERSION, true);
  TSessionTLS client;
  client.DefinirChoixCertificatClient(Choix(*cas.Certificat ? Lire(cas.Certificat) : ""));
  client.InitialiserClient("localhost");
  Echanger(client, serveur);
  ASSERT_EQ(client.Etat(), estEtablie);
  ASSERT_EQ(FDemandes.size(), 1u);
  EXPECT_EQ(serveur.SujetClient(), *cas.Certificat ? "/CN=Client Essai" : "");

  serveur.Renegocier();
  client.AttendreMessageSuivant();
  try {
    Echanger(client, serveur);
    // Reached when nothing was raised. It then fails for a case that expects an error, so a
    // missing exception does not go unnoticed.
    EXPECT_STREQ(cas.Erreur, "");
    EXPECT_EQ(FDemandes.size(), 2u);
    EXPECT_EQ(client.Etat(), estEtablie);
  } catch (const ErreurTLS& e) {
    EXPECT_EQ(e.what(), std::string(cas.Erreur));
    EXPECT_EQ(FDemandes.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DeuxiemeDemandeCertificat,
    ::testing::Values(
        TCasDeuxiemeDemande{"AucunCertificat", "",
                            "Impossible de trouver un certificat client pour poursuivre l'échange "
                            "TLS - Autorité de certification : CN=Autorite Essai "
                            "Clients,O=Calvane"},
        TCasDeuxiemeDemande{"CertificatTrouve", "certificat-client-essai.pem", ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
