#include "foundation/serialisation/Version.h"

#include <algorithm>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

TypeVersion::TypeVersion(const TypeVersion& version, int32_t nombre) {
  Numeros.assign(static_cast<size_t>(std::max(nombre, 0)), 0);
  std::copy_n(version.Numeros.begin(), std::min(Numeros.size(), version.Numeros.size()),
              Numeros.begin());
}

std::string TypeVersion::EnChaine(std::string_view separateur, int32_t debut) const {
  std::string texte;
  for (size_t i = static_cast<size_t>(std::max(debut, 0)); i < Numeros.size(); ++i) {
    if (!texte.empty()) texte += separateur;
    texte += std::to_string(Numeros[i]);
  }
  return texte;
}

int TypeVersion::ComparerNumeros(const std::vector<uint8_t>& gauche,
                                 const std::vector<uint8_t>& droite) {
  const size_t commun = std::min(gauche.size(), droite.size());
  for (size_t i = 0; i < commun; ++i)
    if (gauche[i] != droite[i]) return gauche[i] < droite[i] ? -1 : 1;
  if (gauche.size() == droite.size()) return 0;
  return gauche.size() < droite.size() ? -1 : 1;
}

void TypeVersion::Serialiser(IFormatter& formateur) const {
  formateur.EcrireLongInt(static_cast<int32_t>(Numeros.size()));
  for (uint8_t n : Numeros) formateur.EcrireByte(n);
}

void TypeVersion::Deserialiser(IFormatter& formateur) {
  int32_t nombre = 0;
  formateur.LireLongInt(nombre);
  if (nombre < 0 || nombre > formateur.GetFlux()->Restant())
    throw EReadError("Erreur de lecture du flux");
  Numeros.assign(static_cast<size_t>(nombre), 0);
  for (uint8_t& n : Numeros) formateur.LireByte(n);
}

TypeVersion VersionDepuisHote(const uint32_t (&champs)[4]) {
  return TypeVersion{static_cast<uint8_t>(champs[0]), static_cast<uint8_t>(champs[1]),
                     static_cast<uint8_t>(champs[2]), static_cast<uint8_t>(champs[3])};
}

}  // namespace calvane
