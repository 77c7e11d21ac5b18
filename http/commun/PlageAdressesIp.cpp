/*
 * Reads a list of address ranges and tests whether an address falls in one of them. The list cuts
 * its text at each ";" and lets a single range parse each piece; bounds and address are then
 * compared as ordered numbers.
 */
#include "http/commun/PlageAdressesIp.h"

namespace calvane {

namespace {

std::string_view Rogner(std::string_view ATexte) {
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return ATexte;
}

}  // namespace

bool TPlageAdressesIp::Initialiser(std::string_view ATexte) {
  size_t tiret = ATexte.find('-');
  if (tiret != std::string_view::npos) {
    FDebut = AnalyserAdresseIPStricte(ATexte.substr(0, tiret));
    FFin = AnalyserAdresseIPStricte(ATexte.substr(tiret + 1));
  } else {
    FDebut = AnalyserAdresseIPStricte(ATexte);
    // A single address is a range whose two ends are equal.
    FFin = FDebut;
  }
  return FDebut && FFin;
}

bool TPlageAdressesIp::Contient(const std::optional<TIPAddress>& AAdresse) const {
  // A range that was not read, or an absent address, never matches.
  if (!FDebut || !FFin || !AAdresse) return false;
  const uint32_t valeur = ValeurOrdonnee(*AAdresse);
  return ValeurOrdonnee(*FDebut) <= valeur && valeur <= ValeurOrdonnee(*FFin);
}

bool TPlagesAdressesIp::Initialiser(std::string_view ATexte) {
  Vider();
  bool toutLu = true;
  std::string_view reste = ATexte;
  while (!reste.empty()) {
    size_t pointVirgule = reste.find(';');
    std::string_view piece = reste.substr(0, pointVirgule);
    // Blanks after a ";" are trimmed, so a final "; " ends the loop without a rejected piece. An
    // empty piece between two ";" is rejected.
    reste = pointVirgule == std::string_view::npos ? std::string_view()
                                                   : Rogner(reste.substr(pointVirgule + 1));
    TPlageAdressesIp plage;
    if (plage.Initialiser(piece)) {
      FPlages.push_back(plage);
    } else {
      toutLu = false;
      FRejetees.emplace_back(piece);
    }
  }
  return toutLu;
}

void TPlagesAdressesIp::Vider() {
  FPlages.clear();
  FRejetees.clear();
}

bool TPlagesAdressesIp::Contient(const std::optional<TIPAddress>& AAdresse) const {
  for (const TPlageAdressesIp& plage : FPlages)
    if (plage.Contient(AAdresse)) return true;
  return false;
}

}  // namespace calvane
