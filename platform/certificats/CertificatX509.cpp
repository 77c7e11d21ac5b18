/*
 * Wraps an X.509 certificate and, when there is one, its private key, on top of OpenSSL. Objects
 * come from the DER, PEM or PKCS#12 factories or from a copy, and the accessors then read the
 * certificate held by the implementation object. The PEM and PKCS#12 factories discard a key that
 * doesn't match the certificate, so signing works with a matching one. OpenSSL failures become
 * ErreurCertificat, built from the library's error queue, which is emptied along the way so that
 * an old error isn't reported for a later call.
 */
#include "platform/certificats/CertificatX509.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>

namespace calvane {

namespace {

// Reports the earliest queued error and clears the rest. With an empty queue the code is 0 and the
// text "erreur inconnue". Raw OpenSSL objects must be freed before calling this, as it always
// throws.
[[noreturn]] void LeverErreur(const char* AContexte) {
  unsigned long code = ERR_get_error();
  char texte[256] = "erreur inconnue";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCertificat(static_cast<uint32_t>(code), std::string(AContexte) + " : " + texte);
}

// A missing or unreadable time gives 0, the same value as 1 January 1970. timegm reads the fields
// as universal time, whatever the local zone.
int64_t EnSecondes(const ASN1_TIME* ATemps) {
  std::tm temps{};
  if (!ATemps || ASN1_TIME_to_tm(ATemps, &temps) != 1) return 0;
  return static_cast<int64_t>(timegm(&temps));
}

// Takes the first entry of that kind, converted to UTF-8 in a buffer that OpenSSL allocates and
// that must be released here. An absent entry gives an empty text.
std::string Entree(X509_NAME* ANom, int ANid) {
  const int position = X509_NAME_get_index_by_NID(ANom, ANid, -1);
  if (position < 0) return {};
  ASN1_STRING* valeur = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(ANom, position));
  unsigned char* utf8 = nullptr;
  const int longueur = ASN1_STRING_to_UTF8(&utf8, valeur);
  if (longueur < 0) return {};
  std::string texte(reinterpret_cast<char*>(utf8), static_cast<size_t>(longueur));
  OPENSSL_free(utf8);
  return texte;
}

}  // namespace

// Owns one reference to each object. Both free functions accept null, so a factory may throw with
// this half filled.
struct TCertificatX509::TImpl {
  X509* Certificat = nullptr;
  EVP_PKEY* Cle = nullptr;
  ~TImpl() {
    X509_free(Certificat);
    EVP_PKEY_free(Cle);
  }
};

TCertificatX509::TCertificatX509(std::unique_ptr<TImpl> AImpl) : FImpl(std::move(AImpl)) {}
// Defined here because destroying the unique_ptr needs the complete TImpl.
TCertificatX509::~TCertificatX509() = default;

std::unique_ptr<TCertificatX509> TCertificatX509::DepuisDer(std::string_view AOctets) {
  auto impl = std::make_unique<TImpl>();
  // d2i_X509 advances the pointer it is given, hence a local one.
  const auto* octets = reinterpret_cast<const unsigned char*>(AOctets.data());
  impl->Certificat = d2i_X509(nullptr, &octets, static_cast<long>(AOctets.size()));
  if (!impl->Certificat) LeverErreur("certificat");
  return std::unique_ptr<TCertificatX509>(new TCertificatX509(std::move(impl)));
}

std::unique_ptr<TCertificatX509> TCertificatX509::DepuisPem(std::string_view ATexte) {
  auto impl = std::make_unique<TImpl>();
  BIO* bio = BIO_new_mem_buf(ATexte.data(), static_cast<int>(ATexte.size()));
  impl->Certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  if (impl->Certificat) {
    // Back to the start, so the key is found whether it stands before or after the certificate.
    BIO_reset(bio);
    // No pass phrase is ever asked for: an enciphered key counts as absent.
    impl->Cle = PEM_read_bio_PrivateKey(
        bio, nullptr, [](char*, int, int, void*) { return 0; }, nullptr);
    // A missing key is not a failure, so the errors left by that attempt are dropped.
    ERR_clear_error();
  }
  BIO_free(bio);
  if (!impl->Certificat) LeverErreur("certificat");
  // A key of another certificate is released and forgotten; ClePrivee then answers false.
  if (impl->Cle && X509_check_private_key(impl->Certificat, impl->Cle) != 1) {
    EVP_PKEY_free(impl->Cle);
    impl->Cle = nullptr;
    ERR_clear_error();
  }
  return std::unique_ptr<TCertificatX509>(new TCertificatX509(std::move(impl)));
}

std::unique_ptr<TCertificatX509> TCertificatX509::DepuisPkcs12(std::string_view AOctets,
                                                               const std::string& AMotDePasse) {
  const auto* octets = reinterpret_cast<const unsigned char*>(AOctets.data());
  PKCS12* paquet = d2i_PKCS12(nullptr, &octets, static_cast<long>(AOctets.size()));
  if (!paquet) LeverErreur("PKCS#12");
  auto impl = std::make_unique<TImpl>();
  STACK_OF(X509)* autorites = nullptr;
  const int lu =
      PKCS12_parse(paquet, AMotDePasse.c_str(), &impl->Cle, &impl->Certificat, &autorites);
  PKCS12_free(paquet);
  // The accompanying authority certificates are not kept. They and the package are released before
  // the check that may throw.
  sk_X509_pop_free(autorites, X509_free);
  if (lu != 1 || !impl->Certificat) LeverErreur("PKCS#12");
  if (impl->Cle && X509_check_private_key(impl->Certificat, impl->Cle) != 1) {
    EVP_PKEY_free(impl->Cle);
    impl->Cle = nullptr;
    ERR_clear_error();
  }
  return std::unique_ptr<TCertificatX509>(new TCertificatX509(std::move(impl)));
}

// The certificate is duplicated, while the key is shared by raising its reference count, so each
// object can release its own reference. If that fails, the copy has no key.
std::unique_ptr<TCertificatX509> TCertificatX509::Copie() const {
  auto impl = std::make_unique<TImpl>();
  impl->Certificat = X509_dup(FImpl->Certificat);
  if (FImpl->Cle && EVP_PKEY_up_ref(FImpl->Cle) == 1) impl->Cle = FImpl->Cle;
  return std::unique_ptr<TCertificatX509>(new TCertificatX509(std::move(impl)));
}

std::string TCertificatX509::Der() const {
  unsigned char* octets = nullptr;
  // Given a null pointer, i2d_X509 allocates the buffer itself, which is why it is freed below.
  const int longueur = i2d_X509(FImpl->Certificat, &octets);
  if (longueur < 0) LeverErreur("certificat");
  std::string resultat(reinterpret_cast<char*>(octets), static_cast<size_t>(longueur));
  OPENSSL_free(octets);
  return resultat;
}

// The key is written without encryption. Asking for a key that is absent gives the certificate
// alone.
std::string TCertificatX509::Pem(bool AAvecCle) const {
  BIO* bio = BIO_new(BIO_s_mem());
  bool ok = PEM_write_bio_X509(bio, FImpl->Certificat) == 1;
  if (ok && AAvecCle && FImpl->Cle)
    ok = PEM_write_bio_PrivateKey(bio, FImpl->Cle, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  char* donnees = nullptr;
  const long longueur = BIO_get_mem_data(bio, &donnees);
  std::string texte = ok ? std::string(donnees, static_cast<size_t>(longueur)) : std::string();
  // The buffer may hold the private key, so it is wiped after the copy and before BIO_free
  // releases it.
  OPENSSL_cleanse(donnees, static_cast<size_t>(longueur));
  BIO_free(bio);
  if (!ok) LeverErreur("certificat");
  return texte;
}

// Type 1 gives the common name, or failing that the organizational unit, then the organization.
// Other values give the whole subject in RFC 2253 order, last component first: C=FR, O=X, CN=Y is
// written "CN=Y,O=X,C=FR".
std::string TCertificatX509::Nom(uint32_t AType) const {
  X509_NAME* sujet = X509_get_subject_name(FImpl->Certificat);
  if (AType == 1) {
    for (const int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName})
      if (std::string valeur = Entree(sujet, nid); !valeur.empty()) return valeur;
    return {};
  }
  BIO* bio = BIO_new(BIO_s_mem());
  // Removing this flag leaves accented letters as UTF-8 bytes where they would be written as
  // hexadecimal escapes.
  X509_NAME_print_ex(bio, sujet, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* donnees = nullptr;
  const long longueur = BIO_get_mem_data(bio, &donnees);
  std::string texte(donnees, static_cast<size_t>(longueur));
  BIO_free(bio);
  return texte;
}

std::string TCertificatX509::EmetteurDer() const {
  unsigned char* octets = nullptr;
  const int longueur = i2d_X509_NAME(X509_get_issuer_name(FImpl->Certificat), &octets);
  if (longueur <= 0) LeverErreur("émetteur");
  std::string der(reinterpret_cast<const char*>(octets), static_cast<size_t>(longueur));
  OPENSSL_free(octets);
  return der;
}

uint8_t TCertificatX509::Roles() const {
  const uint32_t usages = X509_get_extended_key_usage(FImpl->Certificat);
  // Without the extension OpenSSL returns a usage mask with all bits set, which would grant both
  // roles below; such a certificate gets none.
  if ((X509_get_extension_flags(FImpl->Certificat) & EXFLAG_XKUSAGE) == 0) return 0;
  uint8_t roles = 0;
  if (usages & XKU_SSL_CLIENT) roles |= ROLE_AUTHENTIFICATION_CLIENT;
  if (usages & XKU_SSL_SERVER) roles |= ROLE_AUTHENTIFICATION_SERVEUR;
  return roles;
}

int64_t TCertificatX509::DebutValidite() const {
  return EnSecondes(X509_get0_notBefore(FImpl->Certificat));
}

int64_t TCertificatX509::FinValidite() const {
  return EnSecondes(X509_get0_notAfter(FImpl->Certificat));
}

// The digest covers the whole DER form of the certificate.
std::array<uint8_t, 20> TCertificatX509::EmpreinteSha1() const {
  std::array<uint8_t, 20> empreinte{};
  unsigned int longueur = 0;
  if (X509_digest(FImpl->Certificat, EVP_sha1(), empreinte.data(), &longueur) != 1 ||
      longueur != empreinte.size())
    LeverErreur("empreinte");
  return empreinte;
}

bool TCertificatX509::ClePrivee() const {
  return FImpl->Cle != nullptr;
}

std::string TCertificatX509::Signer(std::string_view ADonnees) const {
  if (!FImpl->Cle) throw ErreurCertificat(0x8009200B, "aucune clé privée");
  EVP_MD_CTX* contexte = EVP_MD_CTX_new();
  size_t longueur = 0;
  std::string signature;
  const bool ok =
      contexte && EVP_DigestSignInit(contexte, nullptr, EVP_sha1(), nullptr, FImpl->Cle) == 1 &&
      EVP_DigestSign(contexte, nullptr, &longueur,
                     reinterpret_cast<const unsigned char*>(ADonnees.data()),
                     ADonnees.size()) == 1 &&
      (signature.resize(longueur),
       EVP_DigestSign(contexte, reinterpret_cast<unsigned char*>(signature.data()), &longueur,
                      reinterpret_cast<const unsigned char*>(ADonnees.data()),
                      ADonnees.size()) == 1);
  EVP_MD_CTX_free(contexte);
  if (!ok) LeverErreur("signature");
  // Some key types, such as elliptic curve ones, can sign in fewer bytes than announced, so the
  // unused tail is cut.
  signature.resize(longueur);
  return signature;
}

}  // namespace calvane
