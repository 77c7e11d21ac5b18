/*
 * Moves values made of plain bytes between memory and a formatter. Two sizes are in play: FTaille
 * on the wire, and TailleNative of the bound FType in memory, which may be smaller for a set. With
 * an FType, sets are padded when written and values that have a validity test are read through a
 * local buffer; without one, bytes pass straight through and live in a TConteneurParametreRaw. The
 * serialised description carries the size but no FType, so those tests apply only once a local
 * type has been bound.
 */
#include "foundation/invocation/SerialisateurParametreRaw.h"

#include <cstring>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TConteneurParametreRaw::TConteneurParametreRaw(std::string ANom, int32_t ATaille)
    : TConteneurParametre(std::move(ANom), nullptr),
      FValeur(static_cast<size_t>(ATaille > 0 ? ATaille : 0)) {
  // The base is built before FValeur, so it first gets a null address; the real one is set once
  // the bytes exist, all zero. Resizing FValeur afterwards could leave this pointer dangling.
  FAdresseValeur = FValeur.data();
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametreRaw::CreerConteneur(
    const std::string& ANom) {
  if (FType) return TSerialisateurParametre::CreerConteneur(ANom);
  return std::make_unique<TConteneurParametreRaw>(ANom, FTaille);
}

bool TSerialisateurParametreRaw::EstEnsemble() const {
  // Example: TailleNative 3 with FTaille 4 qualifies, and EcrireValeur then sends the 3 bytes and
  // one zero. Both sizes must fit the 32-byte buffer.
  return FType && FType->Genre == TypeGenreParametre::Ensemble &&
         FType->TailleNative <= static_cast<size_t>(FTaille) && FTaille <= kTailleTampon;
}

bool TSerialisateurParametreRaw::EstControle() const {
  return FType && FType->OctetsValides && FType->TailleNative <= static_cast<size_t>(FTaille) &&
         FTaille <= kTailleTampon;
}

size_t TSerialisateurParametreRaw::TailleValeur() const {
  return FType ? FType->TailleNative : static_cast<size_t>(FTaille > 0 ? FTaille : 0);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* ASource, void* ADestination, bool) {
  if (TailleValeur() > 0 && ASource != ADestination)
    std::memcpy(ADestination, ASource, TailleValeur());
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* AValeur, bool) {
  if (TailleValeur() > 0) std::memset(AValeur, 0, TailleValeur());
}

bool TSerialisateurParametreRaw::Compatible(const TTypeParametre& AType) const {
  switch (AType.Genre) {
    case TypeGenreParametre::Ensemble:
      // A set of 3 bytes travels in 4.
      return AType.Taille == FTaille && AType.TailleNative <= static_cast<size_t>(FTaille);
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return AType.Taille == FTaille && AType.TailleNative == static_cast<size_t>(FTaille);
    default:
      return false;
  }
}

int32_t TSerialisateurParametreRaw::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                 bool) {
  if (!EstEnsemble()) return AFormateur.EcrireOctets(AValeur, FTaille);
  // A value shorter than its bytes on the wire (a set of 3 bytes): zero padding.
  uint8_t octets[kTailleTampon] = {};
  std::memcpy(octets, AValeur, FType->TailleNative);
  return AFormateur.EcrireOctets(octets, FTaille);
}

int32_t TSerialisateurParametreRaw::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  if (FType && FType->Booleen && FTaille == 1) {
    // A peer's Boolean may be any byte; a C++ bool holds only 0 or 1.
    uint8_t octet = 0;
    const int32_t resultat = AFormateur.LireOctets(&octet, 1);
    // When nothing was read the value keeps its former content. Any nonzero byte, such as 255,
    // becomes true.
    if (resultat > 0) *static_cast<bool*>(AValeur) = octet != 0;
    return resultat;
  }
  if (!EstControle()) return AFormateur.LireOctets(AValeur, FTaille);
  // Read aside: the padding is dropped, and a set with a bit outside its bounds or an
  // enumeration past its values is refused, as a malformed call, before it reaches the value.
  uint8_t octets[kTailleTampon];
  const int32_t resultat = AFormateur.LireOctets(octets, FTaille);
  if (resultat <= 0) return resultat;
  if (!FType->OctetsValides(octets)) throw ERangeError("Erreur de lecture du flux");
  // Only TailleNative bytes are copied: writing all FTaille bytes of a padded set would overrun a
  // value that is shorter in memory.
  std::memcpy(AValeur, octets, FType->TailleNative);
  return resultat;
}

void TSerialisateurParametreRaw::Serialiser(IFormatter& AFormateur,
                                            const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireLongInt(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter& AFormateur,
                                              const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  AFormateur.LireLongInt(FTaille);
  // A negative size would become huge in the casts to size_t made by EstEnsemble and EstControle.
  if (FTaille < 0) throw Exception("Erreur de lecture du flux");
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametre::SerialiserPourTrace(AFormateur);
  EcrireTraceEntier(AFormateur, "Taille", FTaille);
}

}  // namespace calvane
