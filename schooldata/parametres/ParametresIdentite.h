/*
 * Declares three image buffers behind a read interface and a read-write one. The getters lend
 * references to the stored bytes, while the setters take the new content by const reference and
 * pass it on as a modification.
 */
#pragma once

// The establishment's signature and stamp images, as JPEG bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

// Results are const references, so reading a large image through this interface copies nothing.
struct IParametresIdentite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{39E7C923-3703-4FA9-B4F3-7853F61374DA}");
  virtual const std::vector<uint8_t>& GetContenuJpegSignature() const = 0;
  virtual const std::vector<uint8_t>& GetContenuJpegSignatureAdj() const = 0;
  virtual const std::vector<uint8_t>& GetContenuJpegCachet() const = 0;
};

struct IParametresIdentiteRW : virtual IParametresIdentite {
  // Must stay unique and unchanged: code built with another value would no longer ask for the same
  // interface.
  static constexpr TGUID IID = TGUID::Depuis("{AF4564FE-23BE-4B3D-8417-EABFA1AB9196}");
  virtual void SetContenuJpegSignature(const std::vector<uint8_t>& AContenuJpegSignature) = 0;
  virtual void SetContenuJpegSignatureAdj(const std::vector<uint8_t>& AContenuJpegSignatureAdj) = 0;
  virtual void SetContenuJpegCachet(const std::vector<uint8_t>& AContenuJpegCachet) = 0;
};

class TParametresIdentite : public TParametresMrv, public virtual IParametresIdentiteRW {
  CALVANE_CLASSE(TParametresIdentite, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresIdentite, IParametresIdentiteRW)

 public:
  // The reference is tied to this object's buffer. A later change may reallocate it, so a caller
  // that keeps pointers into the bytes should copy them first.
  const std::vector<uint8_t>& GetContenuJpegSignature() const override {
    return FContenuJpegSignature;
  }
  const std::vector<uint8_t>& GetContenuJpegSignatureAdj() const override {
    return FContenuJpegSignatureAdj;
  }
  const std::vector<uint8_t>& GetContenuJpegCachet() const override { return FContenuJpegCachet; }

  void SetContenuJpegSignature(const std::vector<uint8_t>& AContenuJpegSignature) override;
  void SetContenuJpegSignatureAdj(const std::vector<uint8_t>& AContenuJpegSignatureAdj) override;
  void SetContenuJpegCachet(const std::vector<uint8_t>& AContenuJpegCachet) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // Protected: streaming is started through the base class, not by users of the interfaces.
  void Champs(TFluxChamps& AFlux) override;

 private:
  // Owned by the object and released with it; the three buffers are independent, so setting one
  // leaves the others as they were.
  std::vector<uint8_t> FContenuJpegSignature{};
  std::vector<uint8_t> FContenuJpegSignatureAdj{};
  std::vector<uint8_t> FContenuJpegCachet{};
};

}  // namespace calvane
