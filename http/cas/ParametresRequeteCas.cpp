#include "http/cas/ParametresRequeteCas.h"

namespace calvane {

bool ExisteDesParamsApresSuppressionDuParametre(std::string& ARequete, std::string_view ANom) {
  std::string_view requete = ARequete;
  if (!requete.empty() && requete.back() == '?') requete.remove_suffix(1);
  if (!requete.empty() && requete.front() == '?') requete.remove_prefix(1);
  std::string resultat;
  while (!requete.empty()) {
    size_t fin = requete.find('&');
    std::string_view paire = requete.substr(0, fin);
    requete = fin == std::string_view::npos ? std::string_view() : requete.substr(fin + 1);
    if (paire.empty() || paire.substr(0, paire.find('=')) == ANom) continue;
    resultat += resultat.empty() ? "?" : "&";
    resultat += paire;
  }
  ARequete = std::move(resultat);
  return !ARequete.empty();
}

}  // namespace calvane
