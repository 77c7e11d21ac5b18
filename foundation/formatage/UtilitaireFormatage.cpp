#include "foundation/formatage/UtilitaireFormatage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

std::string_view SansEspacesAutour(std::string_view ATexte) {
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

std::string TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffres, bool AAvecAnnee) {
  std::string format = AAvecChiffres ? std::string("dd") + C_SeparateurDate + "mm" : "dd mmm";
  if (AAvecAnnee) format += AAvecChiffres ? std::string(1, C_SeparateurDate) + "yy" : " yy";
  return format;
}

std::string TUtilitaireDate::GetFormatDateCourtEtAnnee(bool AAvecChiffres) {
  return GetFormatDateCourt(AAvecChiffres, false) +
         (AAvecChiffres ? std::string(1, C_SeparateurDate) + "yyyy" : " yyyy");
}

bool SontDifferentsSansAccents(std::string_view ATexte1, std::string_view ATexte2) {
  return ComparerSelonLocale(SansEspacesAutour(ATexte1), SansEspacesAutour(ATexte2),
                             kComparaisonIgnorerCasse | kComparaisonIgnorerAccents) != 0;
}

std::string NomAvecNumero(std::string_view ANom, int ALongueurMax, uint32_t ANumero,
                          int AChiffres) {
  if (AChiffres >= ALongueurMax || (ANumero != 0 && std::log10(ANumero) >= AChiffres)) {
    std::string erreur = std::string(ANom) + "_ERREUR";
    return erreur.substr(0, static_cast<size_t>(std::max(0, ALongueurMax)));
  }
  std::string nom(ANom);
  size_t souligne = nom.rfind('_');
  if (souligne != std::string::npos && souligne + 1 < nom.size() &&
      nom.find_first_not_of("0123456789", souligne + 1) == std::string::npos)
    nom.resize(souligne);
  size_t place = static_cast<size_t>(ALongueurMax - AChiffres - 1);
  if (nom.size() > place) nom.resize(place);
  char numero[32];
  std::snprintf(numero, sizeof numero, "_%.*u", AChiffres, ANumero);
  return nom + numero;
}

int ConvertirPositionEntete(int ACode, int AParDefaut) {
  static constexpr int correspondance[] = {0, 2, 1, 3, 4, 6, 5, 7};
  return ACode >= 0 && ACode <= 7 ? correspondance[ACode] : AParDefaut;
}

}  // namespace calvane
