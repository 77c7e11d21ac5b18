#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

// A set of article numbers held as one bit per number, with the nested
// transactions of TArbreNumeros. For the numbers an index has not yet sorted:
// after a load that is every row of the table, and a bit per number costs a
// hundredth of a tree's entry. Its size follows the largest number it has held,
// as the table's own list of articles does. Main thread only.
// Whether the numbers follow one another from the first, each the one before plus one (true when
// there are none), below 2^32: found in one pass without a branch.
bool NumerosConsecutifs(const std::vector<uint32_t>& ANumeros);

class TBitsNumeros {
 public:
  int32_t Nombre() const { return FNombre; }
  bool Vide() const { return FNombre == 0; }
  bool Contient(uint32_t ANumero) const;
  // Answers whether the number was not there yet.
  bool Ajouter(uint32_t ANumero);
  // The same for many numbers (those not there yet are added), the memory grown once.
  void AjouterPlusieurs(const std::vector<uint32_t>& ANumeros);
  // The same for the ANombre numbers from APremier on (below 2^32), a word at a time.
  void AjouterSuite(uint32_t APremier, size_t ANombre);
  // Answers whether the number was there.
  bool Retirer(uint32_t ANumero);
  // The smallest number held; 0 when empty.
  uint32_t Premier() const;
  // Gives the memory back, unless a transaction keeps it to undo the emptying.
  void Vider();
  // In ascending order.
  std::vector<uint32_t> Valeurs() const;

  void DebutTransaction();
  void ValiderTransaction();
  void AnnulerTransaction();
  int32_t NiveauTransaction() const {
    return FJournal ? static_cast<int32_t>(FJournal->Debuts.size()) : 0;
  }

 private:
  enum class TypeOp : uint8_t { opAjout, opRetrait, opVidage };
  struct TEntree {
    TypeOp Op;
    uint32_t Numero;  // opVidage: index of the emptied bits in FVidages
  };
  struct TVidage {
    std::vector<uint64_t> Mots;
    int32_t Nombre;
  };
  // Made by the first transaction and kept for the next ones: every index
  // holds a set, and most never see a transaction.
  struct TJournal {
    std::vector<TEntree> Entrees;
    std::vector<size_t> Debuts;  // each open transaction's first journal entry
    std::vector<TVidage> Vidages;
  };

  void Noter(TypeOp AOp, uint32_t ANumero) {
    if (NiveauTransaction() > 0) FJournal->Entrees.push_back({AOp, ANumero});
  }
  void Poser(uint32_t ANumero);
  void Effacer(uint32_t ANumero);

  std::vector<uint64_t> FMots;
  int32_t FNombre = 0;
  std::unique_ptr<TJournal> FJournal;
};

}  // namespace calvane
