#pragma once

// The establishment's signature and stamp images, as JPEG bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresIdentite : public TParametresMrv {
  CALVANE_CLASSE(TParametresIdentite, TParametresMrv)

 public:
  const std::vector<uint8_t>& GetContenuJpegSignature() const { return FContenuJpegSignature; }
  const std::vector<uint8_t>& GetContenuJpegSignatureAdj() const {
    return FContenuJpegSignatureAdj;
  }
  const std::vector<uint8_t>& GetContenuJpegCachet() const { return FContenuJpegCachet; }

  void SetContenuJpegSignature(const std::vector<uint8_t>& AContenuJpegSignature);
  void SetContenuJpegSignatureAdj(const std::vector<uint8_t>& AContenuJpegSignatureAdj);
  void SetContenuJpegCachet(const std::vector<uint8_t>& AContenuJpegCachet);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  std::vector<uint8_t> FContenuJpegSignature{};
  std::vector<uint8_t> FContenuJpegSignatureAdj{};
  std::vector<uint8_t> FContenuJpegCachet{};
};

}  // namespace calvane
