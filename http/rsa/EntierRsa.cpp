#include "http/rsa/EntierRsa.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

uint32_t AdditionnerMots(uint32_t AA, uint32_t AB, uint32_t& ARetenue) {
  uint64_t somme = uint64_t{AA} + AB + ARetenue;
  ARetenue = static_cast<uint32_t>(somme >> 32);
  return static_cast<uint32_t>(somme);
}

uint32_t SoustraireMots(uint32_t AA, uint32_t AB, uint32_t& AEmprunt) {
  uint64_t difference = uint64_t{AA} - AB - AEmprunt;
  AEmprunt = static_cast<uint32_t>(difference >> 63);
  return static_cast<uint32_t>(difference);
}

uint32_t MultiplierAjouterMot(uint32_t AA, uint32_t AB, uint32_t& ARetenue) {
  uint64_t produit = uint64_t{AA} * AB + ARetenue;
  ARetenue = static_cast<uint32_t>(produit >> 32);
  return static_cast<uint32_t>(produit);
}

size_t LongueurSignificative(const uint32_t* ANombre, size_t ANbMots) {
  while (ANbMots > 0 && ANombre[ANbMots - 1] == 0) --ANbMots;
  return ANbMots;
}

void InverserOctets(void* ATampon, size_t ANbMots) {
  auto* octets = static_cast<uint8_t*>(ATampon);
  std::reverse(octets, octets + 4 * ANbMots);
}

namespace {

// The work area of one exponentiation, sized once.
struct TZoneTravail {
  explicit TZoneTravail(size_t ANbMots)
      : Produit(2 * ANbMots + 1), Normalise(2 * ANbMots + 2), Diviseur(ANbMots) {}
  std::vector<uint32_t> Produit;
  std::vector<uint32_t> Normalise;
  std::vector<uint32_t> Diviseur;
};

// AReste (ANbMots words) = AU (AM words) mod AV (significant length AD ≥ 1), by long
// division in base 2^32 with a normalised divisor.
void Reste(const uint32_t* AU, size_t AM, const uint32_t* AV, size_t AD, uint32_t* AReste,
           size_t ANbMots, TZoneTravail& AZone) {
  std::fill(AReste, AReste + ANbMots, 0u);
  AM = LongueurSignificative(AU, AM);
  if (AM < AD) {
    std::copy(AU, AU + AM, AReste);
    return;
  }
  if (AD == 1) {
    uint64_t reste = 0;
    for (size_t j = AM; j-- > 0;) reste = ((reste << 32) | AU[j]) % AV[0];
    AReste[0] = static_cast<uint32_t>(reste);
    return;
  }
  const int decalage = std::countl_zero(AV[AD - 1]);
  uint32_t* vn = AZone.Diviseur.data();
  uint32_t* un = AZone.Normalise.data();
  auto gauche = [&](uint32_t AHaut, uint32_t ABas) {
    return decalage == 0 ? AHaut
                         : static_cast<uint32_t>((AHaut << decalage) | (ABas >> (32 - decalage)));
  };
  for (size_t i = AD - 1; i > 0; --i) vn[i] = gauche(AV[i], AV[i - 1]);
  vn[0] = AV[0] << decalage;
  un[AM] = decalage == 0 ? 0 : AU[AM - 1] >> (32 - decalage);
  for (size_t i = AM - 1; i > 0; --i) un[i] = gauche(AU[i], AU[i - 1]);
  un[0] = AU[0] << decalage;

  constexpr uint64_t base = uint64_t{1} << 32;
  for (size_t j = AM - AD + 1; j-- > 0;) {
    uint64_t numerateur = (uint64_t{un[j + AD]} << 32) | un[j + AD - 1];
    uint64_t qchapeau = numerateur / vn[AD - 1];
    uint64_t rchapeau = numerateur - qchapeau * vn[AD - 1];
    while (qchapeau >= base || qchapeau * vn[AD - 2] > ((rchapeau << 32) | un[j + AD - 2])) {
      --qchapeau;
      rchapeau += vn[AD - 1];
      if (rchapeau >= base) break;
    }
    int64_t t = 0;
    uint64_t retenue = 0;
    for (size_t i = 0; i < AD; ++i) {
      uint64_t p = qchapeau * vn[i];
      t = static_cast<int64_t>(un[i + j]) - static_cast<int64_t>(retenue) -
          static_cast<int64_t>(p & 0xFFFFFFFFu);
      un[i + j] = static_cast<uint32_t>(t);
      retenue = (p >> 32) - static_cast<uint64_t>(t >> 32);
    }
    t = static_cast<int64_t>(un[j + AD]) - static_cast<int64_t>(retenue);
    un[j + AD] = static_cast<uint32_t>(t);
    if (t < 0) {
      uint64_t report = 0;
      for (size_t i = 0; i < AD; ++i) {
        uint64_t somme = uint64_t{un[i + j]} + vn[i] + report;
        un[i + j] = static_cast<uint32_t>(somme);
        report = somme >> 32;
      }
      un[j + AD] = static_cast<uint32_t>(un[j + AD] + report);
    }
  }
  for (size_t i = 0; i + 1 < AD; ++i)
    AReste[i] = decalage == 0
                    ? un[i]
                    : static_cast<uint32_t>((un[i] >> decalage) | (un[i + 1] << (32 - decalage)));
  AReste[AD - 1] = un[AD - 1] >> decalage;
}

// AResultat = AA × AB mod AModule; AResultat may be AA or AB.
void MultiplierModulo(const uint32_t* AA, const uint32_t* AB, const uint32_t* AModule, size_t AD,
                      size_t ANbMots, uint32_t* AResultat, TZoneTravail& AZone) {
  uint32_t* produit = AZone.Produit.data();
  std::fill(produit, produit + 2 * ANbMots, 0u);
  size_t la = LongueurSignificative(AA, ANbMots);
  size_t lb = LongueurSignificative(AB, ANbMots);
  for (size_t i = 0; i < la; ++i) {
    uint64_t retenue = 0;
    for (size_t j = 0; j < lb; ++j) {
      // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
      uint64_t t = uint64_t{AA[i]} * AB[j] + produit[i + j] + retenue;
      produit[i + j] = static_cast<uint32_t>(t);
      retenue = t >> 32;
    }
    produit[i + lb] = static_cast<uint32_t>(retenue);
  }
  Reste(produit, la + lb, AModule, AD, AResultat, ANbMots, AZone);
}

}  // namespace

void PuissanceModulaire(const uint32_t* ABase, const uint32_t* AExposant, const uint32_t* AModule,
                        size_t ANbMots, uint32_t* AResultat) {
  const size_t d = LongueurSignificative(AModule, ANbMots);
  if (d == 0) throw Exception("Module RSA nul");
  TZoneTravail zone(ANbMots);
  std::vector<uint32_t> carre(ABase, ABase + ANbMots);
  std::fill(AResultat, AResultat + ANbMots, 0u);
  AResultat[0] = 1;
  const size_t le = LongueurSignificative(AExposant, ANbMots);
  for (size_t mot = 0; mot < le; ++mot) {
    for (int bit = 0; bit < 32; ++bit) {
      uint32_t masque = uint32_t{1} << bit;
      if (mot == le - 1 && AExposant[mot] < masque) return;
      if (AExposant[mot] & masque)
        MultiplierModulo(AResultat, carre.data(), AModule, d, ANbMots, AResultat, zone);
      MultiplierModulo(carre.data(), carre.data(), AModule, d, ANbMots, carre.data(), zone);
    }
  }
}

}  // namespace calvane
