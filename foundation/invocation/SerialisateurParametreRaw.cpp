#include "foundation/invocation/SerialisateurParametreRaw.h"

#include <cstring>

#include "foundation/erreurs/Exception.h"

namespace calvane {

TConteneurParametreRaw::TConteneurParametreRaw(std::string nom, int32_t taille)
    : TConteneurParametre(std::move(nom), nullptr),
      FValeur(static_cast<size_t>(taille > 0 ? taille : 0)) {
  FAdresseValeur = FValeur.data();
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametreRaw::CreerConteneur(
    const std::string& nom) {
  if (FType) return TSerialisateurParametre::CreerConteneur(nom);
  return std::make_unique<TConteneurParametreRaw>(nom, FTaille);
}

bool TSerialisateurParametreRaw::EstEnsemble() const {
  return FType && FType->Genre == TypeGenreParametre::Ensemble &&
         FType->TailleNative <= static_cast<size_t>(FTaille) && FTaille <= kTailleTampon;
}

size_t TSerialisateurParametreRaw::TailleValeur() const {
  return FType ? FType->TailleNative : static_cast<size_t>(FTaille > 0 ? FTaille : 0);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* source, void* destination, bool) {
  if (TailleValeur() > 0 && source != destination) std::memcpy(destination, source, TailleValeur());
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* valeur, bool) {
  if (TailleValeur() > 0) std::memset(valeur, 0, TailleValeur());
}

bool TSerialisateurParametreRaw::Compatible(const TTypeParametre& type) const {
  switch (type.Genre) {
    case TypeGenreParametre::Ensemble:
      // A set of 3 bytes travels in 4.
      return type.Taille == FTaille && type.TailleNative <= static_cast<size_t>(FTaille);
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return type.Taille == FTaille && type.TailleNative == static_cast<size_t>(FTaille);
    default:
      return false;
  }
}

int32_t TSerialisateurParametreRaw::EcrireValeur(const void* valeur, IFormatter& formateur, bool) {
  if (!EstEnsemble()) return formateur.EcrireOctets(valeur, FTaille);
  // A value shorter than its bytes on the wire (a set of 3 bytes): zero padding.
  uint8_t octets[kTailleTampon] = {};
  std::memcpy(octets, valeur, FType->TailleNative);
  return formateur.EcrireOctets(octets, FTaille);
}

int32_t TSerialisateurParametreRaw::LireValeur(void* valeur, IFormatter& formateur, bool) {
  if (FType && FType->Booleen && FTaille == 1) {
    // A peer's Boolean may be any byte; a C++ bool holds only 0 or 1.
    uint8_t octet = 0;
    const int32_t resultat = formateur.LireOctets(&octet, 1);
    if (resultat > 0) *static_cast<bool*>(valeur) = octet != 0;
    return resultat;
  }
  if (!EstEnsemble()) return formateur.LireOctets(valeur, FTaille);
  // Read aside: the padding is dropped, and a set with a bit outside its bounds
  // is refused before it reaches the value.
  uint8_t octets[kTailleTampon];
  const int32_t resultat = formateur.LireOctets(octets, FTaille);
  if (resultat <= 0) return resultat;
  if (!FType->OctetsValides(octets)) throw ERangeError("Erreur de lecture du flux");
  std::memcpy(valeur, octets, FType->TailleNative);
  return resultat;
}

void TSerialisateurParametreRaw::Serialiser(IFormatter& formateur,
                                            const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur.EcrireLongInt(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter& formateur,
                                              const TCustomFormatSerialisation& format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur.LireLongInt(FTaille);
  if (FTaille < 0) throw Exception("Erreur de lecture du flux");
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter& formateur) {
  TSerialisateurParametre::SerialiserPourTrace(formateur);
  EcrireTraceEntier(formateur, "Taille", FTaille);
}

}  // namespace calvane
