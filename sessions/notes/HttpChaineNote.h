#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "schooldata/notes/Note.h"
#include "schooldata/parametres/MethodesSetOf.h"
#include "schooldata/valeurs/TypeOptionGenerationMotDePasse.h"

namespace calvane {

class TRequetesVisuCalculMoyenne;

// The texts of grades as the web client shows them: "," as decimal separator whatever the
// format settings say; special codes as the formatter writes them.
class THttpChaineNote {
 public:
  THttpChaineNote() = delete;
  static std::string TypeNoteToString(const TRequetesVisuCalculMoyenne& ARequetesVisuCalculMoyenne,
                                      TypeNote AValeur);
  // Always two decimals, no digit forced before the separator (0.5 gives ",50").
  static std::string TypeLongNoteToString(
      const TRequetesVisuCalculMoyenne& ARequetesVisuCalculMoyenne, TypeLongNote AValeur);
};

// Bit n of the mask is option n; other bits are dropped.
using TMethodesOptionsGenerationMotDePasse = TMethodesSetOf<TypeOptionsGenerationMotDePasse>;

}  // namespace calvane
