#pragma once

// The stored image of the school base that the server downloads: the
// client/server school base, created with no option, whose files the server
// accepts by the product that wrote them, their version and their format.

#include "storage/cadre/RuzBaseClientServeurMrv.h"

namespace calvane {

class TCvlRuzBaseServeurHttp : public TRuzBaseClientServeurMrv {
  CALVANE_CLASSE(TCvlRuzBaseServeurHttp, TRuzBaseClientServeurMrv)

 public:
  TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                         std::vector<TInstanciateurTable> AInstanciateurs,
                         TContexteAcceptationFichierMrv AContexte);
};

}  // namespace calvane
