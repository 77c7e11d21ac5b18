#pragma once

// A sorted association from integer keys to integer values. The default value stands for
// absence: setting a key to it removes the key. With the value order kept, the entries can be
// walked by value, then key, and a key found from its value.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

class TAssociationIntegerInteger {
 public:
  TAssociationIntegerInteger(int32_t ADefaut, bool AAvecOrdreValeurs);

  void SetValeur(int32_t ACle, int32_t AValeur);
  // The default value for a missing key.
  int32_t Valeur(int32_t ACle) const;
  int32_t Nombre() const { return static_cast<int32_t>(FOrdreCles.size()); }

  // Value order only: the key of the first entry holding AValeur.
  bool CleDeValeur(int32_t AValeur, int32_t& ACle) const;
  // Value order only; Suivant answers false at the end and the walk is over.
  bool Premier(int32_t& ACle, int32_t& AValeur);
  bool Suivant(int32_t& ACle, int32_t& AValeur);
  // The keys in ascending order.
  std::vector<int32_t> Cles() const;

  void Vider();

 private:
  struct TEntree {
    int32_t Cle = 0;
    int32_t Valeur = 0;
  };

  // Position in the key order of the first key not below ACle.
  std::size_t BorneCle(int32_t ACle) const;
  std::size_t BorneValeur(int32_t AValeur, int32_t ACle) const;
  void RetirerDeOrdreValeurs(int32_t AEntree);
  void InsererDansOrdreValeurs(int32_t AEntree);
  void VerifierOrdreValeurs() const;

  int32_t FDefaut;
  bool FAvecOrdreValeurs;
  std::vector<TEntree> FEntrees;
  // Slots of removed entries, the most recently freed last.
  std::vector<int32_t> FLibres;
  std::vector<int32_t> FOrdreCles;
  std::vector<int32_t> FOrdreValeurs;
  int32_t FCurseur = -1;
};

}  // namespace calvane
