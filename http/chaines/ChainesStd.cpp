#include "http/chaines/ChainesStd.h"

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSLibelle{"ChainesStd_SLibelle", 66571, "%s :"};

}  // namespace

std::string Libelle(const std::string& AChaine) {
  return Formater(ChaineRessource(KSLibelle), {AChaine});
}

void EnregistrerChainesStd() {
  static constexpr TChaineRessource chaines[] = {KSLibelle};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
