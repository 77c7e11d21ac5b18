#include "http/journaux/MasqueElementsSecrets.h"

#include <algorithm>

namespace calvane {
namespace {

constexpr std::string_view KFinNom = " \t\r\n/>";

bool EstSecret(std::string_view ANomQualifie, const std::vector<std::string>& ANoms) {
  const size_t deuxPoints = ANomQualifie.rfind(':');
  const std::string_view local =
      deuxPoints == std::string_view::npos ? ANomQualifie : ANomQualifie.substr(deuxPoints + 1);
  return std::find(ANoms.begin(), ANoms.end(), local) != ANoms.end();
}

// Where the end tag of the element named ANomQualifie begins, from ADebut; the end of the text
// when there is none.
size_t DebutFermeture(std::string_view ATexte, std::string_view ANomQualifie, size_t ADebut) {
  const std::string fermeture = "</" + std::string(ANomQualifie);
  for (size_t trouve = ATexte.find(fermeture, ADebut); trouve != std::string_view::npos;
       trouve = ATexte.find(fermeture, trouve + 1)) {
    const size_t apres = trouve + fermeture.size();
    if (apres == ATexte.size() ||
        std::string_view(" \t\r\n>").find(ATexte[apres]) != std::string_view::npos)
      return trouve;
  }
  return ATexte.size();
}

}  // namespace

std::string MasquerElementsSecrets(std::string_view ATexte, const std::vector<std::string>& ANoms) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  size_t copie = 0;
  size_t position = 0;
  while ((position = ATexte.find('<', position)) != std::string_view::npos) {
    const size_t debutNom = position + 1;
    const size_t finNom = ATexte.find_first_of(KFinNom, debutNom);
    if (finNom == std::string_view::npos) break;
    const std::string_view nom = ATexte.substr(debutNom, finNom - debutNom);
    position = finNom;
    if (nom.empty() || !EstSecret(nom, ANoms)) continue;
    const size_t finBalise = ATexte.find('>', finNom);
    if (finBalise == std::string_view::npos) break;
    position = finBalise + 1;
    if (ATexte[finBalise - 1] == '/') continue;
    const size_t fin = DebutFermeture(ATexte, nom, position);
    if (fin > position) {
      resultat.append(ATexte.substr(copie, position - copie));
      resultat.append(KSecretMasque);
      copie = fin;
    }
    position = fin;
  }
  resultat.append(ATexte.substr(copie));
  return resultat;
}

}  // namespace calvane
