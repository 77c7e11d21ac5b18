#pragma once

// The base service that changes the images printed on the school's documents:
// the signature, the deputy's signature and the stamp, each as the bytes of
// its JPEG file. A client reaches it through the base's list of services,
// locally or across the link, by the method numbers of its list below.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresIdentite.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresIdentite(M)                    \
  M(void, ModifierJpegSignature, (const std::vector<uint8_t>&, AJpeg))    \
  M(void, ModifierJpegSignatureAdj, (const std::vector<uint8_t>&, AJpeg)) \
  M(void, ModifierJpegCachet, (const std::vector<uint8_t>&, AJpeg))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresIdentite, ::calvane::IInterface,
                            "{429CF447-69F2-4723-B47A-11E232D59507}",
                            CALVANE_METHODES_IServiceParametresIdentite);

class TServiceParametresIdentite : public TObjetInterfacable,
                                   public virtual IServiceParametresIdentite {
  CALVANE_CLASSE(TServiceParametresIdentite, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresIdentite)

 public:
  explicit TServiceParametresIdentite(TParametresIdentite& ABloc) : FBloc(ABloc) {}

  void ModifierJpegSignature(const std::vector<uint8_t>& AJpeg) override {
    FBloc.SetContenuJpegSignature(AJpeg);
  }
  void ModifierJpegSignatureAdj(const std::vector<uint8_t>& AJpeg) override {
    FBloc.SetContenuJpegSignatureAdj(AJpeg);
  }
  void ModifierJpegCachet(const std::vector<uint8_t>& AJpeg) override {
    FBloc.SetContenuJpegCachet(AJpeg);
  }

 private:
  TParametresIdentite& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresIdentite();

}  // namespace calvane
