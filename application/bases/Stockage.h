#pragma once

#include <cstdint>
#include <memory>

namespace calvane {

// Pointers kept in pages of ten, handed back first in first out, or last in first out.
class TStockage {
 public:
  static constexpr int32_t KTaillePage = 10;

  explicit TStockage(bool AStockageFILO) : FStockageFILO(AStockageFILO) {}

  void Add(void* APointeur);
  bool Encore() const { return FNombre > 0; }
  // Null when empty.
  void* Extraire();

  int32_t Nombre() const { return FNombre; }
  int32_t NbPages() const { return FNbPages; }
  bool StockageFILO() const { return FStockageFILO; }

 private:
  int32_t FNombre = 0;
  int32_t FNbPages = 0;
  std::unique_ptr<void*[]> FTableStockage;
  bool FStockageFILO;
};

// A TStockage that hands back the last pointer first.
class TPile : public TStockage {
 public:
  TPile() : TStockage(true) {}
};

// The process's stack.
TPile& Pile();

}  // namespace calvane
