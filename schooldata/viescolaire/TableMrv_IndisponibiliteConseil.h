#pragma once

// The ranges of session places at which a class council cannot be held.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeIndisponibiliteConseil, (), (Ident, NumeroConseil, PlaceDebut, PlaceFin))
TReferences<TReference<&TypeIndisponibiliteConseil::NumeroConseil, TXiConseilDeClasse>>
ReferencesArticle(const TypeIndisponibiliteConseil*);

class TXiIndisponibiliteConseil : public TXiMrv<TypeIndisponibiliteConseil> {
  CALVANE_CLASSE(TXiIndisponibiliteConseil, TXiMrv<TypeIndisponibiliteConseil>)

 public:
  static std::unique_ptr<TXiIndisponibiliteConseil> CreerDansBase(TBaseXi& ABase);
  explicit TXiIndisponibiliteConseil(TXiConseilDeClasse& AConseils);

  void DeclarerReferencements() override;

  // By last place.
  std::vector<uint32_t> NumerosDeConseil(uint32_t AConseil);
  // The stretches of every council of the council session, in creation order; a council that is
  // missing belongs to session 0.
  std::vector<uint32_t> NumerosDeSessionConseil(uint32_t ASessionConseil);

 private:
  TXiConseilDeClasse& FConseils;
  TIndex* FIndexConseil;
};

}  // namespace calvane
