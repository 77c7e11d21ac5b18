/*
 * Formats the title on the first call and returns the kept text afterwards.
 */
#include "foundation/basestockee/TitreErreurDiffere.h"

#include "foundation/texte/Format.h"

namespace calvane {

const std::string& TTitreErreurDiffere::Texte() {
  if (!FTexte) FTexte = Formater(ChaineRessource(FRessource), {FNom});
  return *FTexte;
}

}  // namespace calvane
