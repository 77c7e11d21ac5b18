/*
 * Writes and reads the attached files of an entry as a count followed by identifier and stream
 * pairs, both methods keeping the same order.
 */
#include "web/saisie/DictionnaireFlux.h"

namespace calvane {

void TDictionnaireFlux::Serialiser(IFormatter& AFormateur,
                                   const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireInteger(static_cast<int32_t>(FFlux.size()));
  for (const auto& [identifiant, flux] : FFlux) {
    AFormateur.EcrireString(identifiant);
    if (flux) {
      flux->Ecrire(AFormateur);
    } else {
      // A null stream is written as an empty one, so the pairs still match the count.
      TFluxSerialisable vide;
      vide.Ecrire(AFormateur);
    }
  }
}

void TDictionnaireFlux::Deserialiser(IFormatter& AFormateur,
                                     const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  int32_t nombre = 0;
  AFormateur.LireInteger(nombre);
  // Checked before clear(), so a refused count leaves the current files untouched: 256 passes, 257
  // throws.
  if (nombre < 0 || nombre > KNombreMaxFlux)
    throw EFluxSerialisable("Nombre de pièces jointes invalide : " + std::to_string(nombre));
  FFlux.clear();
  for (int32_t i = 0; i < nombre; ++i) {
    std::string identifiant;
    AFormateur.LireString(identifiant);
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->Lire(AFormateur);
    // A repeated identifier keeps the last stream read.
    FFlux[identifiant] = std::move(flux);
  }
}

void EnregistrerDictionnaireFlux() {
  TObjetSerialisable::DeclarerMetaInfo<TDictionnaireFlux>();
}

}  // namespace calvane
