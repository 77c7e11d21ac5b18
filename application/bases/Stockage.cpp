#include "application/bases/Stockage.h"

#include <algorithm>

namespace calvane {

namespace {

std::unique_ptr<void* []> Reallouer(const std::unique_ptr<void*[]>& AAncien, int32_t ANombre,
                                    int32_t APages) {
  auto nouveau = std::make_unique<void*[]>(static_cast<size_t>(APages) * TStockage::KTaillePage);
  if (AAncien) std::copy_n(AAncien.get(), ANombre, nouveau.get());
  return nouveau;
}

}  // namespace

void TStockage::Add(void* APointeur) {
  ++FNombre;
  if (FNombre > FNbPages * KTaillePage) {
    FTableStockage = Reallouer(FTableStockage, FNombre - 1, FNbPages + 1);
    ++FNbPages;
  }
  FTableStockage[static_cast<size_t>(FNombre - 1)] = APointeur;
}

void* TStockage::Extraire() {
  if (FNombre == 0) return nullptr;
  void* pointeur;
  if (FStockageFILO) {
    pointeur = FTableStockage[static_cast<size_t>(FNombre - 1)];
  } else {
    pointeur = FTableStockage[0];
    std::copy(FTableStockage.get() + 1, FTableStockage.get() + FNombre, FTableStockage.get());
  }
  --FNombre;
  if (FNbPages * KTaillePage - KTaillePage >= FNombre) {
    --FNbPages;
    FTableStockage = FNbPages > 0 ? Reallouer(FTableStockage, FNombre, FNbPages) : nullptr;
  }
  return pointeur;
}

TPile& Pile() {
  static TPile pile;
  return pile;
}

}  // namespace calvane
