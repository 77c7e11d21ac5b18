#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/BinaryFormatter.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/SerialiseurArticle.h"

namespace calvane {

// A block read from a copy of its bytes, in the image's text encoding.
class TFormateurBlocImage : public TBinaryFormatter, public TEncodageTexteFormateur {
 public:
  // How far behind the position a page must lie to be let go: a short step back (a peek)
  // stays within the pages held.
  static constexpr int64_t kReculGarde = 4 * 1024;
  // How much more must lie behind before the next pages are let go.
  static constexpr int64_t kPasLache = 64 * 1024;
  // A shorter block is held whole: what it would give back is not worth a look at each row.
  static constexpr int64_t kTailleMinimaleLache = 2 * kPasLache;

  TFormateurBlocImage(TStream& AFlux, TypeEncodage AEncodage)
      : TBinaryFormatter(AFlux), FEncodage(AEncodage) {}
  TypeEncodage EncodageTexte() const override { return FEncodage; }
  int32_t EcrireString(std::string_view AValeur) override {
    return EcrireChaineImage(*this, FEncodage, AValeur);
  }
  int32_t LireString(std::string& AValeur) override {
    return LireChaineImage(*this, FEncodage, AValeur);
  }

  // ABloc, the stream this formatter reads, is a table's block, read once from its start to
  // its end: when it is kTailleMinimaleLache long or more, from now on each row, before it is
  // read (LacherLu), gives back to the system the block's pages that lie wholly kReculGarde or
  // more behind its start, as the image's forward stream lets go of its pieces, so that a
  // table's read does not hold its whole block until its last row. The pages given back read as
  // zero: nothing reads them again before the block is freed, and a reader may still go back to
  // the start of the row it reads.
  void LacherEnLisant(TMemoryStream& ABloc) {
    if (ABloc.Size() < kTailleMinimaleLache) return;
    FBlocALacher = &ABloc;
    FLache = ABloc.Memory();
  }
  // Before a row: lets go of what lies behind, once kPasLache more does.
  void LacherLu() {
    if (FBlocALacher) LacherLuDansBloc();
  }

 private:
  void LacherLuDansBloc();

  TypeEncodage FEncodage;
  TMemoryStream* FBlocALacher = nullptr;
  // The first byte of the block not given back yet.
  const char* FLache = nullptr;
};

}  // namespace calvane
