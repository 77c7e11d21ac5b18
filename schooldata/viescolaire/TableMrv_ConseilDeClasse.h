#pragma once

// The class councils: one council session held for one course.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/Couleurs.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  double ClotureNotes = 0;
  TColor CouleurConseil = 0;
  // Held in memory only.
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeConseilDeClasse, (),
                      (Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil, EstExtrait))

class TXiConseilDeClasse : public TXiMrv<TypeConseilDeClasse> {
  CALVANE_CLASSE(TXiConseilDeClasse, TXiMrv<TypeConseilDeClasse>)
};

void EnregistrerTableMrv_ConseilDeClasse(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
