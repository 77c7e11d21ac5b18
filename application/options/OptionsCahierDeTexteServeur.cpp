#include "application/options/OptionsCahierDeTexteServeur.h"

#include <filesystem>
#include <memory>
#include <string>

#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "services/cahierdetexte/OptionsCahierDeTexte.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

namespace {

class TOptionsCahierDeTexteServeur : public IOptionsCahierDeTexte {
 public:
  bool TraceRattachementsCDTsAuto() const override {
    return OptionsMorvex().TraceRattachementsCDTsAuto;
  }
  bool ActiverLaGestionDesTAFsDansLesProgressions() const override {
    return OptionsApplication().ActiverLaGestionDesTAFsDansLesProgressions;
  }
  std::string NomFichierDeBase(const TRuzBase& ABase) const override {
    const TRef<IListeRuzBases> liste = ListeRuzBases();
    const int32_t rang = liste ? liste->RangDeRuzBase(&ABase) : -1;
    if (rang < 0) return {};
    return std::filesystem::path(liste->GetNomFichier(rang)).stem().string();
  }
};

}  // namespace

void EnregistrerOptionsCahierDeTexteServeur() {
  EnregistrerOptionsCahierDeTexte(std::make_unique<TOptionsCahierDeTexteServeur>());
}

}  // namespace calvane
