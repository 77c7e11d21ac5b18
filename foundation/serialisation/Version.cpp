#include "foundation/serialisation/Version.h"

#include <algorithm>

#include "foundation/serialisation/Formateur.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {
// With the error mode off, the most numbers that a short stream may still give
// (as zeros).
constexpr int32_t KNombreMaxNumerosIllisibles = 255;
}  // namespace

TypeVersion::TypeVersion(const TypeVersion& AVersion, int32_t ANombre) {
  Numeros.assign(static_cast<size_t>(std::max(ANombre, 0)), 0);
  std::copy_n(AVersion.Numeros.begin(), std::min(Numeros.size(), AVersion.Numeros.size()),
              Numeros.begin());
}

std::string TypeVersion::EnChaine(std::string_view ASeparateur, int32_t ADebut) const {
  std::string texte;
  for (size_t i = static_cast<size_t>(std::max(ADebut, 0)); i < Numeros.size(); ++i) {
    if (!texte.empty()) texte += ASeparateur;
    texte += std::to_string(Numeros[i]);
  }
  return texte;
}

int TypeVersion::ComparerNumeros(const std::vector<uint8_t>& AGauche,
                                 const std::vector<uint8_t>& ADroite) {
  const size_t commun = std::min(AGauche.size(), ADroite.size());
  for (size_t i = 0; i < commun; ++i)
    if (AGauche[i] != ADroite[i]) return AGauche[i] < ADroite[i] ? -1 : 1;
  if (AGauche.size() == ADroite.size()) return 0;
  return AGauche.size() < ADroite.size() ? -1 : 1;
}

void TypeVersion::Serialiser(IFormatter& AFormateur) const {
  AFormateur.EcrireLongInt(static_cast<int32_t>(Numeros.size()));
  for (uint8_t n : Numeros) AFormateur.EcrireByte(n);
}

void TypeVersion::Deserialiser(IFormatter& AFormateur) {
  int32_t nombre = 0;
  if (AFormateur.LireLongInt(nombre) < 0) nombre = 0;
  // The count comes from the stream. More numbers than bytes left cannot read:
  // an error in the raising mode; with the error mode off the numbers that do
  // not read stay 0, as long as the count is one a version can have.
  if (nombre < 0 || nombre > AFormateur.GetFlux()->Restant()) {
    if (AFormateur.GetLeverExceptions()) throw EReadError("Erreur de lecture du flux");
    if (nombre < 0 || nombre > KNombreMaxNumerosIllisibles) nombre = 0;
  }
  Numeros.assign(static_cast<size_t>(nombre), 0);
  for (uint8_t& n : Numeros) AFormateur.LireByte(n);
}

TNoeudXml TypeVersion::SerialiserDansXml(const TNoeudXml& ANoeud) const {
  TNoeudXml noeud = ANoeud;
  for (const TNoeudXml& ancien : noeud.SelectionnerNoeuds("TypeVersion")) noeud.RetirerFils(ancien);
  TNoeudXml version = noeud.CreerElement("TypeVersion");
  for (uint8_t n : Numeros) {
    TNoeudXml numero = version.CreerElement("Numero");
    numero.AjouterFils(numero.CreerTexte(std::to_string(n)));
    version.AjouterFils(numero);
  }
  noeud.AjouterFils(version);
  return version;
}

void TypeVersion::DeserialiserDepuisXml(const TNoeudXml& ANoeud) {
  std::vector<uint8_t> numeros;
  for (const TNoeudXml& texte : ANoeud.SelectionnerNoeuds("TypeVersion/Numero/text()")) {
    // Outside text: a number of one byte, nothing else.
    const std::string valeur = texte.Valeur();
    int32_t n = 0;
    if (valeur.empty() || valeur.size() > 3) n = -1;
    for (char c : valeur) n = c >= '0' && c <= '9' && n >= 0 ? n * 10 + (c - '0') : -1;
    if (n < 0 || n > 255)
      throw EConvertError("'" + valeur + "' n'est pas une valeur entière valide");
    numeros.push_back(static_cast<uint8_t>(n));
  }
  Numeros = std::move(numeros);
}

TypeVersion VersionDepuisHote(const uint32_t (&AChamps)[4]) {
  return TypeVersion{static_cast<uint8_t>(AChamps[0]), static_cast<uint8_t>(AChamps[1]),
                     static_cast<uint8_t>(AChamps[2]), static_cast<uint8_t>(AChamps[3])};
}

}  // namespace calvane
