#include "transport/communication/EnvoiHost.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineCourte.h"
#include "shared/xml/XMLUtils.h"

namespace calvane {

namespace {

// A description is small: bounds for reading one from a peer.
const TLimitesLectureXml kLimitesHost{size_t{102400}, 8, false};
constexpr size_t kNombreMaxNumerosVersion = 16;
constexpr size_t kNombreMaxAdresses = 1024;

constexpr std::string_view kNomsGenreProcess[] = {"GP_Inconnu",   "GP_Controleur",  "GP_Serveur",
                                                  "GP_Client",    "GP_ServeurHttp", "GP_Relais",
                                                  "GP_ServiceWeb"};
constexpr std::string_view kNomsPays[] = {"FRANCE",  "ITALIE",    "BELGIQUE",   "SUISSE",
                                          "PAYSBAS", "ALLEMAGNE", "ANGLETERRE", "MAROC"};
const struct {
  TypeProduitQuelmSorbalint FValeur;
  std::string_view FNom;
} kNomsProduits[] = {{PQS_NONASSIGNE, "PQS_NONASSIGNE"},
                     {PQS_MORVEX, "PQS_MORVEX"},
                     {PQS_ZAV, "PQS_ZAV"},
                     {PQS_CALVANE, "PQS_CALVANE"},
                     {PQS_OV, "PQS_OV"},
                     {PQS_BASEUTILISATEUR, "PQS_BASEUTILISATEUR"},
                     {PQS_CSTEST, "PQS_CSTEST"},
                     {PQS_OUTIL, "PQS_OUTIL"}};
constexpr std::string_view kNomOptionMiseAJour = "OL_MiseAJour";

template <class T>
std::optional<T> LireNombre(std::string_view ATexte) {
  T valeur{};
  const auto fin = ATexte.data() + ATexte.size();
  const auto [ptr, erreur] = std::from_chars(ATexte.data(), fin, valeur);
  if (erreur != std::errc() || ptr != fin || ATexte.empty()) return std::nullopt;
  return valeur;
}

template <class E, size_t N>
std::optional<E> EnumDepuisNom(const std::string_view (&ANoms)[N], std::string_view ANom) {
  for (size_t i = 0; i < N; ++i)
    if (ANoms[i] == ANom) return static_cast<E>(i);
  return std::nullopt;
}

std::string_view NomProduitXml(TypeProduitQuelmSorbalint AProduit) {
  for (const auto& produit : kNomsProduits)
    if (produit.FValeur == AProduit) return produit.FNom;
  return kNomsProduits[0].FNom;
}

TNoeudXml Enfant(const TNoeudXml& ANoeud, std::string_view ANom) {
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
  return {};
}

std::vector<TNoeudXml> Enfants(const TNoeudXml& ANoeud, std::string_view ANom) {
  std::vector<TNoeudXml> resultat;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) resultat.push_back(fils);
  return resultat;
}

// Binary forms: little-endian, short strings in the ANSI code page.
class TEcrivain {
 public:
  explicit TEcrivain(size_t ATaille) : FOctets(ATaille, 0) {}
  void Chaine(size_t APosition, std::string_view ATexte, int32_t ACapacite) {
    uint8_t longueur = 0;
    std::vector<char> caracteres(static_cast<size_t>(ACapacite), 0);
    ChaineVersChaineCourteAnsi(ATexte, longueur, caracteres.data(), ACapacite);
    FOctets[APosition] = longueur;
    std::copy(caracteres.begin(), caracteres.end(),
              FOctets.begin() + static_cast<std::ptrdiff_t>(APosition) + 1);
  }
  void Entier(size_t APosition, uint32_t AValeur, int ALargeur) {
    for (int i = 0; i < ALargeur; ++i)
      FOctets[APosition + i] = static_cast<uint8_t>(AValeur >> (8 * i));
  }
  void Version(size_t APosition, const TypeVersion& AVersion) {
    for (size_t i = 0; i < 4; ++i)
      Entier(APosition + 4 * i, i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0, 4);
  }
  std::vector<uint8_t> FOctets;
};

class TLecteur {
 public:
  explicit TLecteur(const std::vector<uint8_t>& AOctets) : FOctets(AOctets) {}
  std::string Chaine(size_t APosition, int32_t ACapacite) const {
    return ChaineCourteAnsiVersChaine(FOctets[APosition],
                                      reinterpret_cast<const char*>(FOctets.data() + APosition + 1),
                                      ACapacite);
  }
  uint32_t Entier(size_t APosition, int ALargeur) const {
    uint32_t valeur = 0;
    for (int i = 0; i < ALargeur; ++i)
      valeur |= static_cast<uint32_t>(FOctets[APosition + i]) << (8 * i);
    return valeur;
  }
  TypeVersion Version(size_t APosition) const {
    const uint32_t champs[4] = {Entier(APosition, 4), Entier(APosition + 4, 4),
                                Entier(APosition + 8, 4), Entier(APosition + 12, 4)};
    return VersionDepuisHote(champs);
  }

 private:
  const std::vector<uint8_t>& FOctets;
};

struct TypeDispositionBinaire {
  TypeVersionHostServeur FVersion;
  size_t FTaille, FPort, FNomApplication, FNumeros, FIdent;  // 0: absent
};

constexpr TypeDispositionBinaire kDispositions[] = {
    {TypeVersionHostServeur::VHS_HostServeurOldCV1, 108, 84, 0, 92, 0},
    {TypeVersionHostServeur::VHS_HostServeurOldCV, 109, 83, 0, 89, 105},
    {TypeVersionHostServeur::VHS_HostServeur1, 360, 84, 88, 344, 0},
    {TypeVersionHostServeur::VHS_HostServeur2, 361, 83, 85, 341, 357},
};

}  // namespace

void TEnvoiHost::EcrireXml(TNoeudXml ANoeud) const {
  const auto genre = static_cast<size_t>(FGenreProcess);
  XmlAjouterElementTexte(
      ANoeud, "GenreProcess",
      genre < std::size(kNomsGenreProcess) ? kNomsGenreProcess[genre] : kNomsGenreProcess[0]);
  XmlAjouterElementTexte(ANoeud, "GenreProduit", NomProduitXml(FGenreProduit));
  for (uint8_t numero : FVersion.Numeros) XmlAjouterElementEntier(ANoeud, "NumeroVersion", numero);
  XmlAjouterElementTexte(ANoeud, "StrVersion", FStrVersion);
  const auto pays = static_cast<size_t>(FPaysDeDistribution);
  XmlAjouterElementTexte(ANoeud, "PaysDistribution",
                         pays < std::size(kNomsPays) ? kNomsPays[pays] : kNomsPays[0]);
}

bool TEnvoiHost::LireXml(const TNoeudXml& ANoeud) {
  const TNoeudXml genre = Enfant(ANoeud, "GenreProcess");
  const TNoeudXml produit = Enfant(ANoeud, "GenreProduit");
  if (!genre || !produit) return false;
  const auto genreLu = EnumDepuisNom<TypeGenreProcess>(kNomsGenreProcess, genre.Texte());
  if (!genreLu) return false;
  const auto produitLu =
      std::find_if(std::begin(kNomsProduits), std::end(kNomsProduits),
                   [&](const auto& AProduit) { return AProduit.FNom == produit.Texte(); });
  if (produitLu == std::end(kNomsProduits)) return false;
  FGenreProcess = *genreLu;
  FGenreProduit = produitLu->FValeur;
  const std::vector<TNoeudXml> numeros = Enfants(ANoeud, "NumeroVersion");
  if (numeros.size() > kNombreMaxNumerosVersion) return false;
  std::vector<uint8_t> version;
  for (const TNoeudXml& numero : numeros) {
    const auto valeur = LireNombre<uint8_t>(numero.Texte());
    if (!valeur) return false;
    version.push_back(*valeur);
  }
  FVersion = TypeVersion(std::move(version));
  if (const TNoeudXml texte = Enfant(ANoeud, "StrVersion")) FStrVersion = texte.Texte();
  if (const TNoeudXml pays = Enfant(ANoeud, "PaysDistribution")) {
    const auto paysLu = EnumDepuisNom<TypePaysDistribution>(kNomsPays, pays.Texte());
    if (!paysLu) return false;
    FPaysDeDistribution = *paysLu;
  }
  return true;
}

std::vector<uint8_t> TEnvoiHost::EnXml() const {
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("Root");
  document.SetElementDocument(racine);
  EcrireXml(racine);
  const std::string texte = document.EnTexte();
  return std::vector<uint8_t>(texte.begin(), texte.end());
}

bool TEnvoiHost::DepuisXml(const std::vector<uint8_t>& ABuffer) {
  try {
    const TDocumentXml document = TDocumentXml::Charger(
        std::string_view(reinterpret_cast<const char*>(ABuffer.data()), ABuffer.size()),
        kLimitesHost);
    const TNoeudXml racine = document.ElementDocument();
    return racine && LireXml(racine);
  } catch (const EXmlPlateforme&) {
    return false;
  }
}

void TEnvoiHostServeur::EcrireXml(TNoeudXml ANoeud) const {
  TEnvoiHost::EcrireXml(ANoeud);
  XmlAjouterElementTexte(ANoeud, "NomFichier", FNomFichier);
  XmlAjouterElementTexte(ANoeud, "Host", FHost);
  XmlAjouterElementTexte(ANoeud, "PortTcp", std::to_string(FPortTCP));
  XmlAjouterElementTexte(ANoeud, "IdentServeurDonnees", std::to_string(FIdentServeurDonnees));
  XmlAjouterElementTexte(ANoeud, "IdentifiantBase", FIdentifiantBase);
}

bool TEnvoiHostServeur::LireXml(const TNoeudXml& ANoeud) {
  if (!TEnvoiHost::LireXml(ANoeud)) return false;
  const TNoeudXml nomFichier = Enfant(ANoeud, "NomFichier"), host = Enfant(ANoeud, "Host"),
                  port = Enfant(ANoeud, "PortTcp"), ident = Enfant(ANoeud, "IdentServeurDonnees"),
                  base = Enfant(ANoeud, "IdentifiantBase");
  if (!nomFichier || !host || !port || !ident || !base) return false;
  FNomFichier = nomFichier.Texte();
  FHost = host.Texte();
  FPortTCP = LireNombre<uint16_t>(port.Texte()).value_or(0);
  FIdentServeurDonnees = LireNombre<uint32_t>(ident.Texte()).value_or(0);
  FIdentifiantBase = base.Texte();
  return true;
}

std::vector<uint8_t> TEnvoiHostServeur::Serialiser(TypeVersionHostServeur AVersion) const {
  if (AVersion == TypeVersionHostServeur::VHS_HostServeur) return EnXml();
  const auto disposition =
      std::find_if(std::begin(kDispositions), std::end(kDispositions),
                   [&](const auto& ADisposition) { return ADisposition.FVersion == AVersion; });
  if (disposition == std::end(kDispositions)) throw Exception("Version de description inconnue");
  TEcrivain ecrivain(disposition->FTaille);
  ecrivain.Chaine(0, FNomFichier, 50);
  ecrivain.Chaine(51, FHost, 31);
  ecrivain.Entier(disposition->FPort, FPortTCP, 2);
  if (disposition->FNomApplication != 0)
    ecrivain.Chaine(disposition->FNomApplication, FNomApplication, 255);
  ecrivain.Version(disposition->FNumeros, FVersion);
  if (disposition->FIdent != 0) ecrivain.Entier(disposition->FIdent, FIdentServeurDonnees, 4);
  return ecrivain.FOctets;
}

bool TEnvoiHostServeur::Deserialiser(const std::vector<uint8_t>& ABuffer,
                                     TypeVersionHostServeur& AVersion) {
  if (ABuffer.size() > 2 && ABuffer[0] == '<' && ABuffer[1] == '?') {
    if (!DepuisXml(ABuffer)) return false;
    AVersion = TypeVersionHostServeur::VHS_HostServeur;
    return true;
  }
  const auto disposition = std::find_if(
      std::begin(kDispositions), std::end(kDispositions),
      [&](const auto& ADisposition) { return ADisposition.FTaille == ABuffer.size(); });
  if (disposition == std::end(kDispositions)) return false;
  try {
    const TLecteur lecteur(ABuffer);
    FNomFichier = lecteur.Chaine(0, 50);
    FHost = lecteur.Chaine(51, 31);
    FPortTCP = static_cast<uint16_t>(lecteur.Entier(disposition->FPort, 2));
    if (disposition->FNomApplication != 0)
      FNomApplication = lecteur.Chaine(disposition->FNomApplication, 255);
    FVersion = lecteur.Version(disposition->FNumeros);
    if (disposition->FIdent != 0) FIdentServeurDonnees = lecteur.Entier(disposition->FIdent, 4);
  } catch (const Exception&) {
    return false;  // a length byte beyond its field
  }
  AVersion = disposition->FVersion;
  return true;
}

void TEnvoiHostClient::EcrireXml(TNoeudXml ANoeud) const {
  TEnvoiHost::EcrireXml(ANoeud);
  XmlAjouterElementTexte(ANoeud, "Host", FHost);
  for (uint32_t adresse : FAdressesIpLocales)
    XmlAjouterElementTexte(ANoeud, "AdresseIpLocale", std::to_string(adresse));
  std::string options = ";";
  if (FOptions.Contient(TypeOptionLancement::OL_MiseAJour))
    options.append(kNomOptionMiseAJour).append(";");
  XmlAjouterElementTexte(ANoeud, "Options", options);
}

bool TEnvoiHostClient::LireXml(const TNoeudXml& ANoeud) {
  if (!TEnvoiHost::LireXml(ANoeud)) return false;
  const TNoeudXml host = Enfant(ANoeud, "Host");
  if (!host) return false;
  FHost = host.Texte();
  const std::vector<TNoeudXml> adresses = Enfants(ANoeud, "AdresseIpLocale");
  if (adresses.size() > kNombreMaxAdresses) return false;
  FAdressesIpLocales.clear();
  for (const TNoeudXml& adresse : adresses) {
    const auto valeur = LireNombre<uint32_t>(adresse.Texte());
    if (!valeur) return false;
    FAdressesIpLocales.push_back(*valeur);
  }
  FOptions = {};
  if (const TNoeudXml options = Enfant(ANoeud, "Options")) {
    const std::string texte = options.Texte();
    if (texte.find(";" + std::string(kNomOptionMiseAJour) + ";") != std::string::npos)
      FOptions.Inclure(TypeOptionLancement::OL_MiseAJour);
  }
  return true;
}

std::vector<uint8_t> TEnvoiHostClient::Serialiser(TypeVersionHostClient AVersion) const {
  if (AVersion != TypeVersionHostClient::VHC_HostClient)
    throw Exception("Seule la description XML d'un client est écrite");
  return EnXml();
}

bool TEnvoiHostClient::Deserialiser(const std::vector<uint8_t>& ABuffer) {
  return ABuffer.size() > 2 && ABuffer[0] == '<' && ABuffer[1] == '?' && DepuisXml(ABuffer);
}

}  // namespace calvane
