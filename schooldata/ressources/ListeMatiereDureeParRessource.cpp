#include "schooldata/ressources/ListeMatiereDureeParRessource.h"

namespace calvane {

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource,
                                                                    uint32_t ANumeroMatiere,
                                                                    TypeDuree ADuree) {
  auto& matieres = FListeRessources[ANumeroRessource];
  auto [position, nouvelle] = matieres.try_emplace(ANumeroMatiere, ADuree);
  if (!nouvelle) position->second = position->second + ADuree;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosMatieresDeRessource(
    uint32_t ANumeroRessource) const {
  std::vector<uint32_t> numeros;
  const auto ressource = FListeRessources.find(ANumeroRessource);
  if (ressource == FListeRessources.end()) return numeros;
  for (const auto& [matiere, duree] : ressource->second) numeros.push_back(matiere);
  return numeros;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(
    uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const {
  const auto ressource = FListeRessources.find(ANumeroRessource);
  if (ressource == FListeRessources.end()) return TypeDuree();
  const auto matiere = ressource->second.find(ANumeroMatiere);
  return matiere == ressource->second.end() ? TypeDuree() : matiere->second;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosRessource() const {
  std::vector<uint32_t> numeros;
  for (const auto& [ressource, matieres] : FListeRessources) numeros.push_back(ressource);
  return numeros;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(
    uint32_t ANumeroRessource) const {
  uint32_t meilleure = 0;
  double maximum = 0;
  for (uint32_t matiere : NumerosMatieresDeRessource(ANumeroRessource)) {
    const double duree =
        static_cast<double>(DureePourLaRessourceEtLaMatiere(ANumeroRessource, matiere));
    if (duree > maximum) {
      maximum = duree;
      meilleure = matiere;
    }
  }
  return meilleure;
}

}  // namespace calvane
