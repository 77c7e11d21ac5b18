/*
 * Stores three byte buffers and routes their changes through table entries numbered 15 to 17. The
 * setters and the replay share these numbers, while defaults and streaming work on the fields
 * directly.
 */
#include "schooldata/parametres/ParametresIdentite.h"

namespace calvane {

namespace {

// Numbers are identifiers, not positions: the first entry is 15, though the table has three
// entries. Renumbering from 0 would break the setters, which ask for 15, 16 and 17.
const std::vector<TModificateur<TParametresIdentite>>& ModificateursIdentite() {
  static const std::vector<TModificateur<TParametresIdentite>> table = {
      Modificateur(15, "ContenuJpegSignature", &TParametresIdentite::SetContenuJpegSignature),
      Modificateur(16, "ContenuJpegSignatureAdj", &TParametresIdentite::SetContenuJpegSignatureAdj),
      Modificateur(17, "ContenuJpegCachet", &TParametresIdentite::SetContenuJpegCachet),
  };
  return table;
}

const TModificateur<TParametresIdentite>& ModIdentite(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresIdentite>(ModificateursIdentite(), ANumero);
}

}  // namespace

void TParametresIdentite::SetContenuJpegSignature(
    const std::vector<uint8_t>& AContenuJpegSignature) {
  Modifier(ModIdentite(15), {}, FContenuJpegSignature, AContenuJpegSignature);
}

void TParametresIdentite::SetContenuJpegSignatureAdj(
    const std::vector<uint8_t>& AContenuJpegSignatureAdj) {
  Modifier(ModIdentite(16), {}, FContenuJpegSignatureAdj, AContenuJpegSignatureAdj);
}

void TParametresIdentite::SetContenuJpegCachet(const std::vector<uint8_t>& AContenuJpegCachet) {
  Modifier(ModIdentite(17), {}, FContenuJpegCachet, AContenuJpegCachet);
}

// Each buffer becomes empty, so code that uses the images must accept zero bytes.
void TParametresIdentite::InitialiserValeursParDefaut() {
  FContenuJpegSignature = {};
  FContenuJpegSignatureAdj = {};
  FContenuJpegCachet = {};
}

void TParametresIdentite::AppliquerModification(int32_t AIndice,
                                                const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresIdentite>(*this, ModificateursIdentite(), AIndice, AParametres);
}

// The three buffers have the same type, so swapping two calls would still compile but exchange the
// images when older data is read.
void TParametresIdentite::Champs(TFluxChamps& AFlux) {
  AFlux.Octets(FContenuJpegSignature);
  AFlux.Octets(FContenuJpegSignatureAdj);
  AFlux.Octets(FContenuJpegCachet);
}

}  // namespace calvane
