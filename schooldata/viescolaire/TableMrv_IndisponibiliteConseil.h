#pragma once

// The ranges of session places at which a class council cannot be held.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeIndisponibiliteConseil, (), (Ident, NumeroConseil, PlaceDebut, PlaceFin))

class TXiIndisponibiliteConseil : public TXiMrv<TypeIndisponibiliteConseil> {
  CALVANE_CLASSE(TXiIndisponibiliteConseil, TXiMrv<TypeIndisponibiliteConseil>)

 public:
  explicit TXiIndisponibiliteConseil(TXiConseilDeClasse& AConseils);

  void DeclarerReferencements() override;

  // In first-place order.
  std::vector<uint32_t> IndisponibilitesDeConseil(uint32_t ANumeroConseil);

 private:
  TXiConseilDeClasse& FConseils;
  TIndex* FIndexConseil;
};

void EnregistrerTableMrv_IndisponibiliteConseil(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
