#include "shared/administration/Type_ParamAuthCas.h"

#include <array>
#include <set>

namespace calvane {

std::string FiltresEnTexte(const TypeFiltreCategoriesCas& AFiltre) {
  std::string texte;
  for (const std::string& valeur : AFiltre) texte += (texte.empty() ? "" : ";") + valeur;
  return texte;
}

TypeFiltreCategoriesCas TexteEnFiltres(const std::string& ATexte) {
  std::set<std::string> valeurs;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find(';', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string piece = ATexte.substr(debut, fin - debut);
    size_t gauche = piece.find_first_not_of(" \t\r\n");
    if (gauche != std::string::npos)
      valeurs.insert(piece.substr(gauche, piece.find_last_not_of(" \t\r\n") - gauche + 1));
    debut = fin + 1;
  }
  return {valeurs.begin(), valeurs.end()};
}

std::string LibelleCategorieCas(int AIndex) {
  static constexpr std::array<const char*, KNombreCategoriesCas> KLibelles = {
      "Enseignants",
      "Élèves",
      "Parents",
      "Entreprise (Maîtres de stage)",
      "Académie (Inspecteurs pédagogiques)",
      "Vie Scolaire (Personnels)",
      "Appariteurs"};
  if (AIndex < 0 || AIndex >= KNombreCategoriesCas) return {};
  return KLibelles[static_cast<size_t>(AIndex)];
}

}  // namespace calvane
