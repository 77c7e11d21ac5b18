#pragma once

#include <cstdint>
#include <vector>

namespace calvane {

// The column widths, row heights or tab stops of a list: absent (every entry has its
// default) until one is written, then one value per column or row.
class TEtendueListe {
 public:
  // Above this count an array is refused before anything is allocated.
  static constexpr int32_t KCompteMax = 134217725;

  bool Existe() const { return FExiste; }
  int32_t Compte() const { return static_cast<int32_t>(FValeurs.size()); }
  // The default outside 0..ACompteCourant - 1 or when there is no array.
  int32_t Lire(int32_t AIndice, int32_t ACompteCourant, int32_t ADefaut) const;
  // Creates the array at ACompteCourant entries of ADefaut first.
  void Ecrire(int32_t AIndice, int32_t AValeur, int32_t ACompteCourant, int32_t ADefaut);
  // Inserts ANombre entries of ADefaut at APosition, or removes -ANombre entries before it.
  void Changer(int32_t APosition, int32_t ANombre, int32_t ADefaut);
  void Redimensionner(int32_t ACompte, int32_t ADefaut) {
    Changer(Compte(), ACompte - Compte(), ADefaut);
  }
  // The entry ADe goes to AVers, those between shift by one; nothing without an array.
  void Deplacer(int32_t ADe, int32_t AVers);
  void Liberer();
  // Every entry below AMinimum raised to it.
  void Relever(int32_t AMinimum);

 private:
  bool FExiste = false;
  std::vector<int32_t> FValeurs;
};

}  // namespace calvane
