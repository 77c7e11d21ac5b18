/*
 * Describes publishable files and finds, orders and filters them. A file's names are normalised
 * once, at construction, so that later lookups can compare URLs and extensions directly.
 * TListeChemins resolves a relative name to a real file, while the filter decides which files
 * enter a listing and creates the list that keeps them in order.
 */
#include "web/fichiers/InfosPublicationFichier.h"

#include <algorithm>
#include <filesystem>

namespace calvane {

// Works byte by byte on A to Z only, whatever the locale, so the bytes of accented UTF-8 letters
// stay unchanged.
std::string MinusculesNomFichier(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  return ATexte;
}

// "Scripts/App.JS" gives the name "Scripts\App.JS", the extension ".js" and the URL name
// "scripts/app.js". The name keeps its case; the other two do not.
TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(const std::string& ANom,
                                                                         std::string ACRC,
                                                                         const std::string& ANomUrl)
    : FNom(ANom), FCRC(std::move(ACRC)) {
  std::replace(FNom.begin(), FNom.end(), '/', '\\');
  // Looks for the last dot or separator, whichever comes later, so that a dot in a folder name is
  // not taken for an extension: "lot.v2\notice" has none.
  size_t point = FNom.find_last_of(".\\");
  if (point != std::string::npos && FNom[point] == '.')
    FExtension = MinusculesNomFichier(FNom.substr(point));
  FNomUrl = MinusculesNomFichier(ANomUrl.empty() ? FNom : ANomUrl);
  std::replace(FNomUrl.begin(), FNomUrl.end(), '\\', '/');
}

TInfosPublicationFichierEspaces::TInfosPublicationFichierEspaces(
    const std::string& ANom, std::string ACRC, const TypeFiltreInfosFichier& AFiltre,
    int32_t ANumero)
    : TInfosPublicationFichierServeurHttp(ANom, std::move(ACRC)),
      FCommande(AFiltre.Commande),
      FRegroupement(AFiltre.Regroupement),
      FNumero(ANumero),
      FMedia(AFiltre.Media),
      FProgression(AFiltre.Progression),
      FGenresEspace(AFiltre.GenresEspace),
      FIgnorerOffuscation(AFiltre.IgnorerOffuscation) {}

bool TInfosPublicationFichierEspaces::EstDansEspace(uint32_t AGenreEspace) {
  // The size is checked before the bit is read, since operator[] of a bitset does no check; space
  // 256 is simply refused.
  return EstUnFichierJsCss() && AGenreEspace < FGenresEspace.size() && FGenresEspace[AGenreEspace];
}

std::string TListeChemins::EnChaine() const {
  std::string texte;
  for (const std::string& chemin : FChemins) {
    if (!texte.empty()) texte += ';';
    texte += chemin;
  }
  return texte;
}

// Tries the folders in turn, so a file in an earlier folder hides one of the same name further on.
bool TListeChemins::TrouverFichier(const std::string& ANomRelatif, std::string& ANomComplet) const {
  std::string relatif = ANomRelatif;
  std::replace(relatif.begin(), relatif.end(), '\\', '/');
  for (const std::string& chemin : FChemins) {
    std::string candidat = chemin + "/" + relatif;
    std::error_code erreur;
    // The error_code form turns a missing or unreadable path into false instead of an exception,
    // and the search goes on. A folder of that name does not count.
    if (std::filesystem::is_regular_file(candidat, erreur)) {
      ANomComplet = candidat;
      return true;
    }
  }
  ANomComplet.clear();
  return false;
}

// Inserts before the first greater number, hence after equal ones: adding 2 to 1, 2, 3 puts it
// just before 3. Files that are not TInfosPublicationFichierEspaces count as 0.
void TListeFichiersEspaces::Ajouter(TInfosPublicationFichierServeurHttp* AFichier) {
  auto numero = [](TInfosPublicationFichierServeurHttp* AInfos) {
    auto* espaces = dynamic_cast<TInfosPublicationFichierEspaces*>(AInfos);
    return espaces ? espaces->Numero() : 0;
  };
  int32_t cle = numero(AFichier);
  auto position = std::find_if(FFichiers.begin(), FFichiers.end(),
                               [&](auto* AAutre) { return numero(AAutre) > cle; });
  FFichiers.insert(position, AFichier);
}

bool TFiltreFichiersServeurHttpPourCssEtScript::Passe(
    TInfosPublicationFichierServeurHttp& AFichier) const {
  // Null when the file does not offer the interface, which excludes it. FEspace is read only when
  // the space check is on.
  TRef<IEstUnFichierJsCss> jsCss = Interroger<IEstUnFichierJsCss>(&AFichier);
  return jsCss && (!FControlerEspace || jsCss->EstDansEspace(FEspace));
}

}  // namespace calvane
