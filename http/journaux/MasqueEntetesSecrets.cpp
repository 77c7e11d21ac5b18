#include "http/journaux/MasqueEntetesSecrets.h"

#include <array>

#include "foundation/texte/CasseAscii.h"
#include "http/journaux/MasqueElementsSecrets.h"

namespace calvane {
namespace {

constexpr std::array<std::string_view, 2> KEntetesSecrets = {"authorization",
                                                             "proxy-authorization"};

bool EstEnteteSecrete(std::string_view ALigne) {
  const size_t deuxPoints = ALigne.find(':');
  if (deuxPoints == std::string_view::npos) return false;
  std::string_view nom = ALigne.substr(0, deuxPoints);
  while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t')) nom.remove_suffix(1);
  for (std::string_view secret : KEntetesSecrets)
    if (EgalesSansCasseAscii(nom, secret)) return true;
  return false;
}

}  // namespace

std::string MasquerEntetesSecrets(std::string_view AEntetes) {
  std::string resultat;
  resultat.reserve(AEntetes.size());
  size_t debut = 0;
  while (debut < AEntetes.size()) {
    size_t fin = AEntetes.find('\n', debut);
    const size_t suite = fin == std::string_view::npos ? AEntetes.size() : fin + 1;
    if (fin == std::string_view::npos) fin = AEntetes.size();
    const size_t finTexte = fin > debut && AEntetes[fin - 1] == '\r' ? fin - 1 : fin;
    const std::string_view ligne = AEntetes.substr(debut, finTexte - debut);
    if (EstEnteteSecrete(ligne)) {
      resultat.append(ligne.substr(0, ligne.find(':') + 1));
      resultat += ' ';
      resultat.append(KSecretMasque);
      resultat.append(AEntetes.substr(finTexte, suite - finTexte));
    } else {
      resultat.append(AEntetes.substr(debut, suite - debut));
    }
    debut = suite;
  }
  return resultat;
}

}  // namespace calvane
