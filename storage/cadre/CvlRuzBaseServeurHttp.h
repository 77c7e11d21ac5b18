#pragma once

// The stored image of the school base that the server downloads: it opens
// only the base files that the server accepts, by the product that wrote the
// file, its version and the format that recognised it.

#include "storage/cadre/AcceptationFichierServeurMrv.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

class TCvlRuzBaseServeurHttp : public TRuzBaseMrv {
  CALVANE_CLASSE(TCvlRuzBaseServeurHttp, TRuzBaseMrv)

 public:
  TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                         std::vector<TInstanciateurTable> AInstanciateurs,
                         TContexteAcceptationFichierMrv AContexte);

 protected:
  int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                          const TypeVersion& AVersion) override;

 private:
  TContexteAcceptationFichierMrv FContexte;
};

}  // namespace calvane
