#include "printing/grille/OrdresNodeTreeControl.h"

#include <algorithm>

namespace calvane {

TOrdresNodeTreeControl::TOrdresNodeTreeControl(int32_t ALength)
    : FNombreElements(std::max(0, ALength)), FListe(static_cast<size_t>(FNombreElements), -1) {}

void TOrdresNodeTreeControl::Vider() {
  std::fill(FListe.begin(), FListe.end(), -1);
}

void TOrdresNodeTreeControl::Copie(const TOrdresNodeTreeControl& AOrdres) {
  FNombreElements = AOrdres.FNombreElements;
  FListe = AOrdres.FListe;
}

int32_t TOrdresNodeTreeControl::GetElement(int32_t AOrdre) const {
  return AOrdre >= 0 && AOrdre < FNombreElements ? FListe[static_cast<size_t>(AOrdre)] : -1;
}

void TOrdresNodeTreeControl::SetElement(int32_t AOrdre, int32_t AValue) {
  if (AOrdre >= 0 && AOrdre < FNombreElements) FListe[static_cast<size_t>(AOrdre)] = AValue;
}

}  // namespace calvane
