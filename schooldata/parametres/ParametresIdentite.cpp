#include "schooldata/parametres/ParametresIdentite.h"

namespace calvane {

namespace {
using B = TParametresIdentite;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(15, "ContenuJpegSignature", &B::SetContenuJpegSignature),
      Modificateur(16, "ContenuJpegSignatureAdj", &B::SetContenuJpegSignatureAdj),
      Modificateur(17, "ContenuJpegCachet", &B::SetContenuJpegCachet),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresIdentite::SetContenuJpegSignature(
    const std::vector<uint8_t>& AContenuJpegSignature) {
  Modifier(Mod(15), {}, FContenuJpegSignature, AContenuJpegSignature);
}

void TParametresIdentite::SetContenuJpegSignatureAdj(
    const std::vector<uint8_t>& AContenuJpegSignatureAdj) {
  Modifier(Mod(16), {}, FContenuJpegSignatureAdj, AContenuJpegSignatureAdj);
}

void TParametresIdentite::SetContenuJpegCachet(const std::vector<uint8_t>& AContenuJpegCachet) {
  Modifier(Mod(17), {}, FContenuJpegCachet, AContenuJpegCachet);
}

void TParametresIdentite::InitialiserValeursParDefaut() {
  FContenuJpegSignature = {};
  FContenuJpegSignatureAdj = {};
  FContenuJpegCachet = {};
}

void TParametresIdentite::AppliquerModification(int32_t AIndice,
                                                const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresIdentite::Champs(TFluxChamps& AFlux) {
  AFlux.Octets(FContenuJpegSignature);
  AFlux.Octets(FContenuJpegSignatureAdj);
  AFlux.Octets(FContenuJpegCachet);
}

}  // namespace calvane
