#include "foundation/chemins/QSPath.h"

#include <cctype>

#include "foundation/texte/Utf16.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

constexpr size_t kLongueurSansPrefixe = 259;

std::string_view Rogner(std::string_view ATexte) {
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.front())))
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.back())))
    ATexte.remove_suffix(1);
  return ATexte;
}

bool APartieDossier(std::string_view AChemin) {
  return AChemin.find_first_of("\\/") != std::string_view::npos;
}

std::string NomFichier(std::string_view AChemin) {
  const size_t position = AChemin.find_last_of("\\/");
  return std::string(position == std::string_view::npos ? AChemin : AChemin.substr(position + 1));
}

bool Correspond(const std::u16string& AMotif1, const std::u16string& AMotif2) {
  size_t i = 0;
  while (i < AMotif1.size() && i < AMotif2.size() && AMotif1[i] != u'*' && AMotif2[i] != u'*') {
    if (AMotif1[i] != AMotif2[i] && AMotif1[i] != u'?' && AMotif2[i] != u'?') return false;
    ++i;
  }
  if (i == AMotif1.size() && i == AMotif2.size()) return true;
  size_t ja = AMotif1.size(), jb = AMotif2.size();
  while (ja > i && jb > i) {
    const char16_t ca = AMotif1[ja - 1], cb = AMotif2[jb - 1];
    if (ca == u'*' || cb == u'*') return true;
    if (ca != cb && ca != u'?' && cb != u'?') return false;
    --ja;
    --jb;
  }
  return true;
}

}  // namespace

bool TPath::AUnePartieLecteur(std::string_view AChemin) {
  if (AChemin.size() >= 2 && std::isalpha(static_cast<unsigned char>(AChemin[0])) &&
      AChemin[1] == ':')
    return true;
  return AChemin.starts_with("\\\\") || AChemin.starts_with('/');
}

char TPath::SeparateurDe(std::string_view ADossier) {
  return ADossier.find('\\') != std::string_view::npos &&
                 ADossier.find('/') == std::string_view::npos
             ? '\\'
             : '/';
}

std::string TPath::Make(const std::string& ADirectory, const std::string& AFileName, bool AExpand) {
  std::string resultat;
  if (ADirectory.empty() || AUnePartieLecteur(AFileName)) {
    resultat = AFileName;
  } else {
    resultat = ADirectory;
    if (!EstSeparateur(resultat.back())) resultat += SeparateurDe(ADirectory);
    resultat += AFileName;
  }
  const bool lecteurWindows = resultat.size() >= 2 && resultat[1] == ':';
  if (AExpand && !lecteurWindows && !resultat.starts_with("\\\\"))
    resultat = arborescence::Absolu(resultat);
  return resultat;
}

std::string TPath::AjouterExtendedPrefix(const std::string& AFileName) {
  if (static_cast<size_t>(LongueurUtf16(AFileName)) <= kLongueurSansPrefixe ||
      AFileName.starts_with("\\\\?\\"))
    return AFileName;
  if (AFileName.starts_with("\\\\")) return "\\\\?\\UNC\\" + AFileName.substr(2);
  return "\\\\?\\" + AFileName;
}

bool TPath::Exists(const std::string& APath) {
  return arborescence::Existe(APath);
}

std::string TPath::Search(const std::string& AFileName, const std::string& APath) {
  std::string_view reste = APath;
  while (true) {
    const size_t fin = reste.find(';');
    const std::string_view dossier = Rogner(reste.substr(0, fin));
    if (!dossier.empty()) {
      const std::string chemin = Make(std::string(dossier), AFileName, true);
      if (arborescence::EstFichier(chemin)) return chemin;
    }
    if (fin == std::string_view::npos) return {};
    reste.remove_prefix(fin + 1);
  }
}

bool TPath::Correspondent(const std::string& APath1, const std::string& APath2) {
  std::string_view reste = APath2;
  while (true) {
    const size_t fin = reste.find(';');
    const std::string motif(reste.substr(0, fin));
    std::string a, b;
    if (APartieDossier(APath1) && APartieDossier(motif)) {
      a = EnMinuscules(arborescence::Absolu(APath1));
      b = EnMinuscules(arborescence::Absolu(motif));
    } else {
      a = EnMinuscules(NomFichier(APath1));
      b = EnMinuscules(NomFichier(motif));
    }
    if (!motif.empty() && Correspond(Utf8VersUtf16(a), Utf8VersUtf16(b))) return true;
    if (fin == std::string_view::npos) return false;
    reste.remove_prefix(fin + 1);
  }
}

std::string TPath::RepertoireTemporaire() {
  std::string dossier = arborescence::DossierTemporaire();
  if (dossier.empty() || !EstSeparateur(dossier.back())) dossier += SeparateurDe(dossier);
  return dossier;
}

std::string TPath::CouperDossierPlateforme(const std::string& ADossier) {
  std::string dossier = ADossier;
  if (dossier.empty() || !EstSeparateur(dossier.back())) dossier += SeparateurDe(dossier);
  if (dossier.size() < 7) return dossier;
  const std::string fin = EnMinuscules(dossier.substr(dossier.size() - 7));
  if (!EstSeparateur(fin[0]) || (fin.substr(1, 5) != "win32" && fin.substr(1, 5) != "win64"))
    return dossier;
  // The folder that holds what remains.
  std::string reste = dossier.substr(0, dossier.size() - 6);  // keeps the separator before
  reste.pop_back();
  const size_t position = reste.find_last_of("\\/");
  return position == std::string::npos ? dossier : reste.substr(0, position + 1);
}

std::string TPath::RepertoireModule() {
  const std::string programme = arborescence::CheminProgramme();
  const size_t position = programme.find_last_of("\\/");
  if (position == std::string::npos) return {};
  return CouperDossierPlateforme(programme.substr(0, position + 1));
}

}  // namespace calvane
