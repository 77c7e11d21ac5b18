#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "web/fichiers/ParseurCodeJs.h"

namespace calvane {

class TStream;

enum class TypeOptionOffuscation : uint8_t {
  TOO_SupprimerCommentaires,
  TOO_SupprimerCaracteresInutile,
  TOO_SupprimerAssert,
  TOO_SupprimerZoneDEBUG,
};

using TypeOptionsOffuscation =
    TEnsemble<TypeOptionOffuscation, TypeOptionOffuscation::TOO_SupprimerCommentaires,
              TypeOptionOffuscation::TOO_SupprimerZoneDEBUG>;

// One token of the list that the minifier edits.
struct TSection {
  std::string Token;
  std::string PreToken;
  TypeGenreTokenJs GenreToken = TypeGenreTokenJs::FIN;
  // At least one line break before the token.
  bool NouvelleLigne = false;
  int32_t PositionInitiale = 0;
  int32_t Colonne = 1;
};

// Where the minifier's messages go (the assert that cannot be removed, the sizes before and
// after); none: nothing is reported.
using TTraceOffuscation = std::function<void(const std::string&)>;

// Shrinks the scripts and style sheets read from disk: comments, useless blanks and line breaks,
// assert calls and zones reserved for debugging go, long lines are broken after a ";". Nothing is
// renamed, so the script behaves as before. Style sheets only lose comments and debugging zones
// and get their lines broken.
class TOffuscateurJavascript {
 public:
  explicit TOffuscateurJavascript(bool AFeuilleDeStyle, TTraceOffuscation ATrace = {})
      : FLangage(AFeuilleDeStyle), FTrace(std::move(ATrace)) {}

  // AMaxCaracteresLigne 0: lines are not limited.
  std::string OffuscerChaine(const std::string& ATexte, const std::string& ANomFichier,
                             int32_t AMaxCaracteresLigne, TypeOptionsOffuscation AOptions) const;
  // Reads the stream from its start as UTF-8; the caller keeps the input stream.
  std::unique_ptr<TStream> OffuscerStream(const std::string& ANomFichier, TStream& AFlux,
                                          int32_t AMaxCaracteresLigne,
                                          TypeOptionsOffuscation AOptions) const;

 private:
  bool FLangage;
  TTraceOffuscation FTrace;
};

}  // namespace calvane
