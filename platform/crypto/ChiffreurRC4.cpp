#include "platform/crypto/ChiffreurRC4.h"

#include <algorithm>
#include <utility>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

TChiffreurRC4::TChiffreurRC4(const TypeCle& ACle) : FCle(ACle) {
  PreparerEtat();
}

TChiffreurRC4::TChiffreurRC4() {
  RemplirOctetsAleatoires(FCle.data(), FCle.size());
  PreparerEtat();
}

TChiffreurRC4::TChiffreurRC4(std::string_view ACleTexte) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(ACleTexte.data(), ACleTexte.size());
  const std::vector<uint8_t> empreinte = hacheur.Empreinte();
  std::copy(empreinte.begin(), empreinte.end(), FCle.begin());
  PreparerEtat();
}

void TChiffreurRC4::PreparerEtat() {
  for (size_t i = 0; i < FEtat.size(); ++i) FEtat[i] = static_cast<uint8_t>(i);
  uint8_t j = 0;
  for (size_t i = 0; i < FEtat.size(); ++i) {
    j = static_cast<uint8_t>(j + FEtat[i] + FCle[i % FCle.size()]);
    std::swap(FEtat[i], FEtat[j]);
  }
}

std::vector<uint8_t> TChiffreurRC4::Chiffrer(const std::vector<uint8_t>& ADonnees) const {
  std::array<uint8_t, 256> etat = FEtat;
  std::vector<uint8_t> resultat(ADonnees.size());
  uint8_t i = 0, j = 0;
  for (size_t n = 0; n < ADonnees.size(); ++n) {
    i = static_cast<uint8_t>(i + 1);
    j = static_cast<uint8_t>(j + etat[i]);
    std::swap(etat[i], etat[j]);
    resultat[n] = ADonnees[n] ^ etat[static_cast<uint8_t>(etat[i] + etat[j])];
  }
  return resultat;
}

}  // namespace calvane
