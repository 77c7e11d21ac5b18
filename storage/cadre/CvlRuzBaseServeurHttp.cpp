#include "storage/cadre/CvlRuzBaseServeurHttp.h"

#include "storage/cadre/RuzFormattersMrv.h"

namespace calvane {

TCvlRuzBaseServeurHttp::TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                                               std::vector<TInstanciateurTable> AInstanciateurs,
                                               TContexteAcceptationFichierMrv AContexte)
    : TRuzBaseMrv(ABaseXi, 0, Creer<TListeRuzFormatterClassMrv>(), std::move(AVersionProgramme),
                  std::move(AInstanciateurs)),
      FContexte(std::move(AContexte)) {}

int32_t TCvlRuzBaseServeurHttp::AccepterFichier(int32_t ACode, std::string& AErreur,
                                                uint8_t AProduit, const TypeVersion& AVersion) {
  const auto* liste = dynamic_cast<const TListeRuzFormatterClassMrv*>(GetListeFormatters());
  const TClasseRuzFormatter* classe = liste ? liste->DerniereClasseLue() : nullptr;
  const TAcceptationFichierMrv acceptation = AccepterFichierServeurMrv(
      ACode, AProduit, AVersion, classe ? std::string_view(classe->Nom) : std::string_view(),
      FContexte);
  AErreur = acceptation.Message;
  return acceptation.Reponse;
}

}  // namespace calvane
