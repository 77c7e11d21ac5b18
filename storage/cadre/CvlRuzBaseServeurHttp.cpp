/*
 * Builds the server's school base image by passing its arguments on to the client/server base,
 * with 0 as the second one and a new list of formatter classes for each image.
 */
#include "storage/cadre/CvlRuzBaseServeurHttp.h"

#include "storage/cadre/RuzFormattersMrv.h"

namespace calvane {

TCvlRuzBaseServeurHttp::TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                                               std::vector<TInstanciateurTable> AInstanciateurs,
                                               TContexteAcceptationFichierMrv AContexte)
    : TRuzBaseClientServeurMrv(ABaseXi, 0, Creer<TListeRuzFormatterClassMrv>(),
                               std::move(AVersionProgramme), std::move(AInstanciateurs),
                               std::move(AContexte)) {}

}  // namespace calvane
