#include "foundation/SerialisateurParametreRaw.h"

#include <cstring>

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

void TSerialisateurParametreRaw::CopierMemoire(const void* source, void* destination, bool) {
  if (FTaille > 0 && source != destination)
    std::memcpy(destination, source, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* valeur, bool) {
  if (FTaille > 0) std::memset(valeur, 0, static_cast<size_t>(FTaille));
}

bool TSerialisateurParametreRaw::Compatible(const TTypeParametre& type) const {
  switch (type.Genre) {
    case TypeGenreParametre::Ordinal:
    case TypeGenreParametre::Flottant:
    case TypeGenreParametre::Ensemble:
    case TypeGenreParametre::Int64:
    case TypeGenreParametre::Guid:
    case TypeGenreParametre::RecordBrut:
      return type.Taille == FTaille && type.TailleNative == static_cast<size_t>(FTaille);
    default:
      return false;
  }
}

int32_t TSerialisateurParametreRaw::EcrireValeur(const void* valeur, IFormatter& formateur, bool) {
  return formateur.EcrireOctets(valeur, FTaille);
}

int32_t TSerialisateurParametreRaw::LireValeur(void* valeur, IFormatter& formateur, bool) {
  return formateur.LireOctets(valeur, FTaille);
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
