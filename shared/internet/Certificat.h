#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/texte/Hachage.h"

namespace calvane {

class TCertificatX509;

enum TypeRoleCertificat : uint8_t { rcAuthentificationClient, rcAuthentificationServeur };
using TypeRolesCertificat =
    TEnsemble<TypeRoleCertificat, rcAuthentificationClient, rcAuthentificationServeur>;

// A certificate of a store, with its private key when the store holds one.
struct ICertificat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4B874E05-3674-4486-A202-ED29CC1A5BA1}");
  // The certificate itself (null when empty); the object keeps it.
  virtual const TCertificatX509* GetContexte() = 0;
  // Takes it over, freeing the previous one.
  virtual void SetContexte(std::unique_ptr<TCertificatX509> AContexte) = 0;
  // The certificate's bytes (DER); the private key never leaves the store this way.
  virtual std::string Serialiser() = 0;
  virtual void Deserialiser(const std::string& AOctets) = 0;
  // 1: the simple name; otherwise the whole subject.
  virtual std::string Nom(uint32_t ATypeNom) = 0;
  virtual TypeRolesCertificat Roles() = 0;
  // Local time.
  virtual TDateTime DebutValidite() = 0;
  virtual TDateTime FinValidite() = 0;
  virtual void Empreinte(TypeEmpreinteSha1& AEmpreinte) = 0;
  // True with the flag set when the key is there; true with the flag clear when it
  // is known to be absent.
  virtual bool ClePriveePresente(bool& APresente) = 0;
  // SHA-1 signature with the private key, big-endian.
  virtual std::string Signer(const std::string& ADonnees) = 0;
};

// A store of certificates: a folder holding one PEM file per certificate
// (named after its SHA-1 thumbprint), under the configuration folder for the
// current user or the program-data folder for the machine.
struct IMagasinCertificats : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EFB255D9-8E5D-4655-94E5-687C46936CA1}");
  virtual std::string GetDossier() = 0;
  virtual std::vector<TRef<ICertificat>> Lister() = 0;
  // Adds the certificate (with its key when it has one), replacing an identical
  // one. Key files are readable by their owner only.
  virtual TRef<ICertificat> Ajouter(const TRef<ICertificat>& ACertificat) = 0;
  virtual TRef<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1& AEmpreinte) = 0;
  // The first certificate whose subject contains the text (any case).
  virtual TRef<ICertificat> ChercherParSujet(const std::string& ATexte) = 0;
};

TRef<ICertificat> CreerCertificat();
// Opens the store of that name (letters, digits, "_" and "-"), creating its folder;
// raises "Impossible d'ouvrir le magasin de certificats "<nom>" [0x...] : ...".
TRef<IMagasinCertificats> OuvrirMagasinCertificats(const std::string& ANom, bool AMachine);
// The client certificate for a TLS server that accepts the authorities of AAutorites (DER
// names): the first certificate of the store, with its private key, issued by one of them and
// usable for client authentication, as a PEM text with its key; empty when none fits.
std::string CertificatClientPourAutorites(IMagasinCertificats& AMagasin,
                                          const std::vector<std::string>& AAutorites);
// A certificate read from a PEM text (certificate, then optionally its key).
TRef<ICertificat> CertificatDepuisPem(const std::string& ATexte);
// A certificate and its key read from a PKCS#12 file opened with the password.
TRef<ICertificat> CertificatDepuisPkcs12(std::string_view AOctets, const std::string& AMotDePasse);

}  // namespace calvane
