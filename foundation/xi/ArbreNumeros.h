#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

// A sequence of 32-bit numbers (article numbers) with reading, insertion,
// replacement and deletion by position in O(log n): a B+ tree whose inner nodes
// count the elements below each child. The indexes keep their order in it and
// the tables their free numbers, so that every change of a table of a million
// rows stays logarithmic.
//
// Each element carries a 64-bit key beside it (0 unless given), stored in the
// leaves next to the element and copied in the inner nodes next to the first
// element of each child, so that a search reads keys without leaving the tree.
// The tree only keeps keys: it is up to its user to give the right key
// whenever an element is placed (Inserer, Remplacer, Assigner); Deplacer, the journal
// and AnnulerTransaction carry each element with its key.
//
// Transactions nest: between DebutTransaction and ValiderTransaction or
// AnnulerTransaction every change is journalled and AnnulerTransaction undoes it; Vider inside a
// transaction keeps the old tree whole instead of journalling element by element. Positions start
// at 0.
class TArbreNumeros {
 public:
  TArbreNumeros();
  ~TArbreNumeros();
  TArbreNumeros(const TArbreNumeros&) = delete;
  TArbreNumeros& operator=(const TArbreNumeros&) = delete;

  int32_t Nombre() const { return FNombre; }
  bool Vide() const { return FNombre == 0; }
  uint32_t Lire(int32_t APosition) const;
  uint64_t Cle(int32_t APosition) const;
  // The element at 0 <= APosition < Nombre and its key, in one descent.
  void LireAvecCle(int32_t APosition, uint32_t& AValeur, uint64_t& ACle) const;
  // The last element and its key, down the last children (not empty).
  void DernierAvecCle(uint32_t& AValeur, uint64_t& ACle) const;
  // 0 <= position <= Nombre.
  void Inserer(int32_t APosition, uint32_t AValeur, uint64_t ACle = 0);
  uint32_t Supprimer(int32_t APosition);
  uint32_t Supprimer(int32_t APosition, uint64_t& ACle);
  // Replaces the element and its key; answers the former element.
  uint32_t Remplacer(int32_t APosition, uint32_t AValeur, uint64_t ACle = 0);
  // Moves an element so that it ends at position `vers`.
  void Deplacer(int32_t ADe, int32_t AVers);
  void Vider();
  // Replaces the whole content, in the order given; `cles` is empty (keys 0)
  // or gives one key per element.
  void Assigner(const std::vector<uint32_t>& AValeurs, const std::vector<uint64_t>& ACles = {});
  // The same with every node full, as a sequence inserted element by element at its end leaves
  // them (a read's identifiers): the same nodes, in one pass.
  void AssignerPleins(const std::vector<uint32_t>& AValeurs, const std::vector<uint64_t>& ACles);
  std::vector<uint32_t> Valeurs() const;
  // Copies `nombre` elements from `debut` on, and their keys when `cles` is given.
  void Copier(int32_t ADebut, int32_t ANombre, uint32_t* ADestination,
              uint64_t* ACles = nullptr) const;

  // First position whose element does not satisfy `avant`, which must hold for
  // a prefix of the sequence and fail for the rest (a lower bound). Answers
  // Nombre when it holds everywhere.
  using TPredicat = bool (*)(const void* AContexte, int32_t APosition, uint32_t AValeur,
                             uint64_t ACle);
  int32_t PremiereSans(TPredicat AAvant, const void* AContexte) const;
  // The same for a predicate that does not read positions, in one descent:
  // answers whether an element is there (false at the end) and gives it with
  // its key, and its position in APosition when given. Inner nodes are walked
  // without adding up their counts, except on the path when the position is asked.
  using TPredicatCle = bool (*)(const void* AContexte, uint32_t AValeur, uint64_t ACle);
  bool ChercherPremierSans(TPredicatCle AAvant, const void* AContexte, uint32_t& AValeur,
                           uint64_t& ACle, int32_t* APosition = nullptr) const;
  // The same with a predicate (element, key) inlined into the search; defined
  // in ArbreNumerosNoeuds.h, for the sources that search in their inner loops.
  template <class TAvant>
  bool ChercherPremierSansEnLigne(const TAvant& AAvant, uint32_t& AValeur, uint64_t& ACle,
                                  int32_t* APosition = nullptr) const;
  // Appends to ADestination the elements from the first that does not satisfy AAvant on, as
  // long as ADans holds for them (which must hold for a run from there and fail after it);
  // answers the first one's position. Defined beside the one above.
  template <class TAvant, class TDans>
  int32_t CopierPlageEnLigne(const TAvant& AAvant, const TDans& ADans,
                             std::vector<uint32_t>& ADestination) const;

  // The sequence as a set of unsigned numbers kept in ascending order.
  int32_t Trouver(uint32_t AValeur, bool& APresent) const;
  bool Contient(uint32_t AValeur) const;
  bool Ajouter(uint32_t AValeur);
  bool Retirer(uint32_t AValeur);
  uint32_t Premier() const { return Lire(0); }
  uint32_t Dernier() const { return Lire(FNombre - 1); }

  void DebutTransaction();
  void ValiderTransaction();
  void AnnulerTransaction();
  int32_t NiveauTransaction() const {
    return FJournal ? static_cast<int32_t>(FJournal->Transactions.size()) : 0;
  }

  struct Noeud;

 private:
  enum class TypeOp : uint8_t { opInsertion, opSuppression, opRemplacement, opRestauration };
  struct TEntree {
    TypeOp Op;
    int32_t Position;
    uint32_t Valeur;
    uint64_t Cle;
    Noeud* Sauvegarde;  // opRestauration: the tree before Vider (null once released)
    int32_t Compte;
  };
  struct TTransaction {
    size_t DebutJournal;
    int64_t Sauvegarde;  // index of this transaction's full backup, -1 when none
  };
  // Made by the first transaction and kept for the next ones: a base holds
  // thousands of trees, most of which never see one.
  struct TJournal {
    std::vector<TEntree> Entrees;
    std::vector<TTransaction> Transactions;
  };

  bool Journaliser() const {
    return !FRejeu && FJournal && !FJournal->Transactions.empty() &&
           FJournal->Transactions.back().Sauvegarde < 0;
  }
  void Noter(TypeOp AOp, int32_t APosition, uint32_t AValeur, uint64_t ACle) {
    if (Journaliser()) FJournal->Entrees.push_back({AOp, APosition, AValeur, ACle, nullptr, 0});
  }
  void Rejouer(const TEntree& AEntree);
  // Assigner with leaves of AParFeuille elements and inner nodes of AParInterne children.
  void Construire(const std::vector<uint32_t>& AValeurs, const std::vector<uint64_t>& ACles,
                  int32_t AParFeuille, int32_t AParInterne);

  Noeud* FRacine;
  int32_t FNombre = 0;
  bool FRejeu = false;
  std::unique_ptr<TJournal> FJournal;
};

}  // namespace calvane
