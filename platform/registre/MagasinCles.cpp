#include "platform/registre/MagasinCles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dossiers/Dossiers.h"

namespace calvane {

namespace {

// A store larger than this is not ours.
constexpr std::uintmax_t KTailleMaximale = 16u << 20;

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ATexte;
}

// "A\B\" and "a\b" are the same key.
std::string NormaliserCle(const std::string& ACle) {
  std::string cle = Minuscules(ACle);
  while (!cle.empty() && cle.back() == '\\') cle.pop_back();
  while (!cle.empty() && cle.front() == '\\') cle.erase(0, 1);
  return cle;
}

std::string Echapper(const std::string& ATexte, bool ANom) {
  std::string resultat;
  for (const char c : ATexte) {
    switch (c) {
      case '\\':
        resultat += "\\\\";
        break;
      case '\n':
        resultat += "\\n";
        break;
      case '\r':
        resultat += "\\r";
        break;
      case '=':
        resultat += ANom ? "\\=" : "=";
        break;
      case '[':
        resultat += ANom ? "\\[" : "[";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

// Reads up to an unescaped AFin (or the end); APosition moves past it.
std::string Desechapper(const std::string& ALigne, size_t& APosition, char AFin) {
  std::string resultat;
  while (APosition < ALigne.size()) {
    char c = ALigne[APosition++];
    if (c == AFin) return resultat;
    if (c == '\\' && APosition < ALigne.size()) {
      c = ALigne[APosition++];
      if (c == 'n')
        c = '\n';
      else if (c == 'r')
        c = '\r';
    }
    resultat += c;
  }
  return resultat;
}

class TVerrou {
 public:
  TVerrou(const std::string& AFichier, int AMode) {
    FDescripteur = ::open((AFichier + ".verrou").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FDescripteur >= 0)
      while (::flock(FDescripteur, AMode) != 0 && errno == EINTR) {
      }
  }
  ~TVerrou() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  TVerrou(const TVerrou&) = delete;
  TVerrou& operator=(const TVerrou&) = delete;

 private:
  int FDescripteur = -1;
};

}  // namespace

TMagasinCles::TMagasinCles(std::string AFichier) : FFichier(std::move(AFichier)) {}

TMagasinCles::TypeCles TMagasinCles::Lire() const {
  TypeCles cles;
  std::error_code erreur;
  if (!std::filesystem::exists(FFichier, erreur)) return cles;
  if (std::filesystem::file_size(FFichier, erreur) > KTailleMaximale)
    throw ErreurMagasinCles("Registre trop grand : " + FFichier);
  std::ifstream flux(FFichier, std::ios::binary);
  if (!flux) throw ErreurMagasinCles("Registre illisible : " + FFichier);
  std::string ligne;
  std::string cle;
  bool dansUneCle = false;
  while (std::getline(flux, ligne)) {
    if (ligne.empty()) continue;
    if (ligne.front() == '[') {
      size_t position = 1;
      cle = NormaliserCle(Desechapper(ligne, position, ']'));
      cles[cle];
      dansUneCle = true;
    } else if (dansUneCle) {
      size_t position = 0;
      std::string nom = Desechapper(ligne, position, '=');
      std::string valeur = Desechapper(ligne, position, '\0');
      const std::string cleNom = Minuscules(nom);
      cles[cle][cleNom] = {std::move(nom), std::move(valeur)};
    }
  }
  return cles;
}

void TMagasinCles::Ecrire(const TypeCles& ACles) const {
  const std::filesystem::path chemin(FFichier);
  std::error_code erreur;
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path(), erreur);
  std::ostringstream texte;
  for (const auto& [cle, valeurs] : ACles) {
    texte << '[' << Echapper(cle, true) << "]\n";
    for (const auto& [minuscule, nomEtValeur] : valeurs)
      texte << Echapper(nomEtValeur.first, true) << '=' << Echapper(nomEtValeur.second, false)
            << '\n';
  }
  const std::string temporaire = FFichier + ".nouveau";
  const int d = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (d < 0)
    throw ErreurMagasinCles("Registre non modifiable : " + FFichier + " : " + std::strerror(errno));
  const std::string octets = texte.str();
  size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = ::write(d, octets.data() + ecrits, octets.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(d);
      throw ErreurMagasinCles("Registre non modifiable : " + FFichier);
    }
    ecrits += static_cast<size_t>(n);
  }
  ::fsync(d);
  ::close(d);
  if (::rename(temporaire.c_str(), FFichier.c_str()) != 0)
    throw ErreurMagasinCles("Registre non modifiable : " + FFichier + " : " + std::strerror(errno));
}

template <class F>
void TMagasinCles::Modifier(F AModification) {
  std::error_code erreur;
  const std::filesystem::path chemin(FFichier);
  if (chemin.has_parent_path()) std::filesystem::create_directories(chemin.parent_path(), erreur);
  TVerrou verrou(FFichier, LOCK_EX);
  TypeCles cles = Lire();
  AModification(cles);
  Ecrire(cles);
}

bool TMagasinCles::CleExiste(const std::string& ACle) const {
  TVerrou verrou(FFichier, LOCK_SH);
  const TypeCles cles = Lire();
  return cles.contains(NormaliserCle(ACle));
}

void TMagasinCles::CreerCle(const std::string& ACle) {
  Modifier([&](TypeCles& ACles) { ACles[NormaliserCle(ACle)]; });
}

void TMagasinCles::SupprimerCle(const std::string& ACle) {
  const std::string cle = NormaliserCle(ACle);
  Modifier([&](TypeCles& ACles) {
    std::erase_if(ACles, [&](const auto& AEntree) {
      return AEntree.first == cle || AEntree.first.starts_with(cle + "\\");
    });
  });
}

std::optional<std::string> TMagasinCles::LireValeur(const std::string& ACle,
                                                    const std::string& ANom) const {
  TVerrou verrou(FFichier, LOCK_SH);
  const TypeCles cles = Lire();
  const auto cle = cles.find(NormaliserCle(ACle));
  if (cle == cles.end()) return std::nullopt;
  const auto valeur = cle->second.find(Minuscules(ANom));
  if (valeur == cle->second.end()) return std::nullopt;
  return valeur->second.second;
}

void TMagasinCles::EcrireValeur(const std::string& ACle, const std::string& ANom,
                                const std::string& AValeur) {
  Modifier([&](TypeCles& ACles) {
    ACles[NormaliserCle(ACle)][Minuscules(ANom)] = {ANom, AValeur};
  });
}

std::vector<std::pair<std::string, std::string>> TMagasinCles::ListerValeurs(
    const std::string& ACle) const {
  TVerrou verrou(FFichier, LOCK_SH);
  const TypeCles cles = Lire();
  std::vector<std::pair<std::string, std::string>> valeurs;
  const auto cle = cles.find(NormaliserCle(ACle));
  if (cle != cles.end())
    for (const auto& [minuscule, nomEtValeur] : cle->second) valeurs.push_back(nomEtValeur);
  return valeurs;
}

bool TMagasinCles::SupprimerValeur(const std::string& ACle, const std::string& ANom) {
  bool supprimee = false;
  Modifier([&](TypeCles& ACles) {
    const auto cle = ACles.find(NormaliserCle(ACle));
    if (cle != ACles.end()) supprimee = cle->second.erase(Minuscules(ANom)) > 0;
  });
  return supprimee;
}

std::string FichierRacineRegistre(const std::string& ARacine) {
  return DossierConfiguration() + "/registre/" + ARacine + ".reg";
}

}  // namespace calvane
