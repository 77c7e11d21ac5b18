/*
 * Wraps X.509 certificates in interface objects and keeps them in stores, each store being a
 * folder of PEM files. OuvrirMagasinCertificats prepares the folder, then the store's methods
 * reach certificates through Lire, which parses a file anew on each call; nothing is cached
 * between calls. Errors from the certificate layer are turned by Lever into exceptions with a
 * French message, except while searching, where a file that cannot be read simply counts as
 * absent. CertificatClientPourAutorites builds on Lister to choose the certificate presented to a
 * TLS server.
 */
#include "shared/internet/Certificat.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/texte/Format.h"
#include "foundation/texte/Hexa.h"
#include "platform/certificats/CertificatX509.h"
#include "platform/dossiers/Dossiers.h"

namespace calvane {

namespace {

// 1,048,576 bytes; Lire ignores a larger file.
constexpr std::uintmax_t KTailleMaximaleFichier = 1 << 20;

// The template receives the code as %0 and the text as %1. Being noreturn, it lets the callers end
// their catch blocks without returning a value.
[[noreturn]] void Lever(const char* AModele, const ErreurCertificat& AErreur) {
  throw Exception(Formater(AModele, {AErreur.Code(), AErreur.what()}));
}

// Seconds since 1970 (UTC) as a local date and time.
TDateTime DateLocale(int64_t ASecondes) {
  const std::time_t temps = static_cast<std::time_t>(ASecondes);
  std::tm local{};
  localtime_r(&temps, &local);
  const int64_t secondesLocales = ASecondes + local.tm_gmtoff;
  // Days are counted from 30 December 1899, which puts 1 January 1970 at 25569. The offset is the
  // one in force at that instant, summer time included: 86400 seconds at UTC+1 give 25569 + 90000
  // / 86400, about 25570.04.
  return 25569.0 + static_cast<double>(secondesLocales) / 86400.0;
}

std::string Minuscules(std::string ATexte) {
  // The cast to unsigned char is required: tolower is undefined for the negative values that
  // accented bytes take in a signed char.
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// Owns at most one certificate and starts empty. Methods that need its content go through
// Contexte, which raises an exception on an empty object; GetContexte and ClePriveePresente accept
// that state.
class TCertificat : public TObjetInterfacable, public virtual ICertificat {
  CALVANE_CLASSE(TCertificat, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICertificat)

 public:
  const TCertificatX509* GetContexte() override { return FContexte.get(); }
  void SetContexte(std::unique_ptr<TCertificatX509> AContexte) override {
    FContexte = std::move(AContexte);
  }

  std::string Serialiser() override {
    try {
      return Contexte().Der();
    } catch (const ErreurCertificat& e) {
      Lever("Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s", e);
    }
  }
  void Deserialiser(const std::string& AOctets) override {
    try {
      // The assignment happens only once the bytes have been parsed, so a failure leaves the
      // previous certificate in place.
      FContexte = TCertificatX509::DepuisDer(AOctets);
    } catch (const ErreurCertificat& e) {
      Lever("Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s", e);
    }
  }
  std::string Nom(uint32_t ATypeNom) override { return Contexte().Nom(ATypeNom); }
  TypeRolesCertificat Roles() override {
    TypeRolesCertificat roles;
    const uint8_t bits = Contexte().Roles();
    if (bits & ROLE_AUTHENTIFICATION_CLIENT) roles.Inclure(rcAuthentificationClient);
    if (bits & ROLE_AUTHENTIFICATION_SERVEUR) roles.Inclure(rcAuthentificationServeur);
    return roles;
  }
  TDateTime DebutValidite() override { return DateLocale(Contexte().DebutValidite()); }
  TDateTime FinValidite() override { return DateLocale(Contexte().FinValidite()); }
  void Empreinte(TypeEmpreinteSha1& AEmpreinte) override {
    try {
      AEmpreinte.Valeur = Contexte().EmpreinteSha1();
    } catch (const ErreurCertificat& e) {
      Lever("Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s", e);
    }
  }
  // An empty object returns false with the flag clear, which differs from true with the flag
  // clear: there, a certificate is present without its key.
  bool ClePriveePresente(bool& APresente) override {
    APresente = FContexte && FContexte->ClePrivee();
    return FContexte != nullptr;
  }
  std::string Signer(const std::string& ADonnees) override {
    try {
      return Contexte().Signer(ADonnees);
    } catch (const ErreurCertificat& e) {
      Lever("Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s", e);
    }
  }

 private:
  const TCertificatX509& Contexte() {
    if (!FContexte) throw Exception("Le certificat est introuvable.");
    return *FContexte;
  }
  std::unique_ptr<TCertificatX509> FContexte;
};

// The folder path is the only state, so files added or removed by another process are seen at the
// next call.
class TMagasinCertificats : public TObjetInterfacable, public virtual IMagasinCertificats {
  CALVANE_CLASSE(TMagasinCertificats, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IMagasinCertificats)

 public:
  explicit TMagasinCertificats(std::filesystem::path ADossier) : FDossier(std::move(ADossier)) {}

  std::string GetDossier() override { return FDossier.string(); }

  std::vector<TRef<ICertificat>> Lister() override {
    std::vector<std::filesystem::path> fichiers;
    std::error_code erreur;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entree : std::filesystem::directory_iterator(FDossier, erreur))
      if (entree.path().extension() == ".pem") fichiers.push_back(entree.path());
    // Directory order is unspecified; sorting by path makes "the first certificate" the same from
    // one call to the next for the searches that stop at a match.
    std::sort(fichiers.begin(), fichiers.end());
    std::vector<TRef<ICertificat>> certificats;
    for (const auto& fichier : fichiers)
      if (TRef<ICertificat> certificat = Lire(fichier)) certificats.push_back(certificat);
    return certificats;
  }

  TRef<ICertificat> Ajouter(const TRef<ICertificat>& ACertificat) override {
    const TCertificatX509* contexte = ACertificat ? ACertificat->GetContexte() : nullptr;
    if (!contexte) throw Exception("Le certificat est introuvable.");
    try {
      const std::string pem = contexte->Pem(true);
      const auto empreinte = contexte->EmpreinteSha1();
      // The name comes from the certificate's own thumbprint, so adding the same certificate again
      // replaces its file, and ChercherParEmpreinte can find it without listing the folder.
      const std::filesystem::path fichier = FDossier / (HexaDepuisOctets20(empreinte) + ".pem");
      // The extension becomes ".nouveau", so Lister passes over a file still being written.
      const std::filesystem::path temporaire = fichier.string() + ".nouveau";
      {
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        // The rights are reduced before the text is written, because it carries the private key
        // when there is one.
        std::filesystem::permissions(
            temporaire, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        flux << pem;
        if (!flux) throw ErreurCertificat(0, "écriture impossible");
      }
      // The stream was closed at the end of the block above, so its buffer is written out before
      // the file takes its final name. The rename replaces any earlier file of that name.
      std::filesystem::rename(temporaire, fichier);
      // The caller gets a new object read back from the store, not the one passed in.
      return Lire(fichier);
    } catch (const ErreurCertificat& e) {
      Lever("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s", e);
    } catch (const std::filesystem::filesystem_error& e) {
      // File system failures take the same message form, with the system's error number as the
      // code.
      Lever("Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s",
            ErreurCertificat(static_cast<uint32_t>(e.code().value()), e.what()));
    }
  }

  TRef<ICertificat> ChercherParEmpreinte(const TypeEmpreinteSha1& AEmpreinte) override {
    return Lire(FDossier / (HexaDepuisOctets20(AEmpreinte.Valeur) + ".pem"));
  }

  // Any type other than 1 asks for the whole subject, hence the 2. An empty text matches the first
  // certificate listed.
  TRef<ICertificat> ChercherParSujet(const std::string& ATexte) override {
    const std::string recherche = Minuscules(ATexte);
    for (const auto& certificat : Lister())
      if (Minuscules(certificat->Nom(2)).find(recherche) != std::string::npos) return certificat;
    return nullptr;
  }

 private:
  static TRef<ICertificat> Lire(const std::filesystem::path& AFichier) {
    std::error_code erreur;
    // When the size cannot be obtained, file_size returns the largest possible value, so that case
    // is refused by the same test.
    if (!std::filesystem::is_regular_file(AFichier, erreur) ||
        std::filesystem::file_size(AFichier, erreur) > KTailleMaximaleFichier)
      return nullptr;
    std::ifstream flux(AFichier, std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(flux)),
                            std::istreambuf_iterator<char>());
    try {
      return CertificatDepuisPem(texte);
    } catch (const Exception&) {
      return nullptr;
    }
  }

  std::filesystem::path FDossier;
};

// The name becomes one folder of the path. Since "/" and "." are excluded, it cannot lead outside
// the "certificats" folder.
bool NomMagasinValide(const std::string& ANom) {
  return !ANom.empty() && ANom.size() <= 64 && std::all_of(ANom.begin(), ANom.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

}  // namespace

TRef<ICertificat> CreerCertificat() {
  return Creer<TCertificat>();
}

TRef<ICertificat> CertificatDepuisPem(const std::string& ATexte) {
  try {
    TRef<ICertificat> certificat = CreerCertificat();
    certificat->SetContexte(TCertificatX509::DepuisPem(ATexte));
    return certificat;
  } catch (const ErreurCertificat& e) {
    Lever("Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s", e);
  }
}

TRef<ICertificat> CertificatDepuisPkcs12(std::string_view AOctets, const std::string& AMotDePasse) {
  try {
    TRef<ICertificat> certificat = CreerCertificat();
    certificat->SetContexte(TCertificatX509::DepuisPkcs12(AOctets, AMotDePasse));
    return certificat;
  } catch (const ErreurCertificat& e) {
    Lever("Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s", e);
  }
}

std::string CertificatClientPourAutorites(IMagasinCertificats& AMagasin,
                                          const std::vector<std::string>& AAutorites) {
  for (const TRef<ICertificat>& certificat : AMagasin.Lister()) {
    const TCertificatX509* contexte = certificat->GetContexte();
    if (!contexte || !contexte->ClePrivee() ||
        (contexte->Roles() & ROLE_AUTHENTIFICATION_CLIENT) == 0)
      continue;
    try {
      const std::string emetteur = contexte->EmetteurDer();
      // The issuer must equal one of the authorities byte for byte. Only the direct issuer is
      // compared: a certificate issued by an intermediate authority fits only if that authority is
      // itself in the list.
      if (std::find(AAutorites.begin(), AAutorites.end(), emetteur) != AAutorites.end())
        return contexte->Pem(true);
    } catch (const ErreurCertificat&) {
      // An unreadable certificate fits nothing.
    }
  }
  return {};
}

TRef<IMagasinCertificats> OuvrirMagasinCertificats(const std::string& ANom, bool AMachine) {
  auto lever = [&](uint32_t ACode, const std::string& ATexte) {
    throw Exception(
        Formater("Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s",
                 {ANom, ACode, ATexte}));
  };
  if (!NomMagasinValide(ANom)) lever(0x80070057, "nom de magasin invalide");
  const std::filesystem::path dossier =
      std::filesystem::path(AMachine ? DossierDonneesProgramme() : DossierConfiguration()) /
      "certificats" / ANom;
  std::error_code erreur;
  // An existing folder is not an error, so opening a store and creating it follow the same path.
  std::filesystem::create_directories(dossier, erreur);
  if (erreur) lever(static_cast<uint32_t>(erreur.value()), erreur.message());
  std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, erreur);
  return Creer<TMagasinCertificats>(dossier);
}

}  // namespace calvane
