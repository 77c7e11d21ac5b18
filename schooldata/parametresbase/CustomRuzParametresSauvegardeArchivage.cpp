#include "schooldata/parametresbase/CustomRuzParametresSauvegardeArchivage.h"

#include "shared/options/OptionsWrapperCommunProduits.h"

namespace calvane {

void TCustomRuzParametresSauvegardeArchivage::LireEntete(IFormatter& AFormateur) {
  TRuzParametresBase::LireEntete(AFormateur);
  TStream* flux = AFormateur.GetFlux();
  FDebutCorps = flux ? flux->Position() : -1;
}

void TCustomRuzParametresSauvegardeArchivage::Lire(IFormatter& AFormateur) {
  FCorps.clear();
  FDebutCorps = -1;
  TRuzParametresBase::Lire(AFormateur);
  TStream* flux = AFormateur.GetFlux();
  if (!OptionsCommunProduits().sauvegardeserveur.changementinterdit || !flux || FDebutCorps < 0)
    return;
  const int64_t fin = flux->Position();
  FCorps.resize(static_cast<size_t>(fin - FDebutCorps));
  flux->SetPosition(FDebutCorps);
  flux->ReadBuffer(FCorps.data(), static_cast<int64_t>(FCorps.size()));
  flux->SetPosition(fin);
}

void TCustomRuzParametresSauvegardeArchivage::Ecrire(IFormatter& AFormateur) {
  if (FCorps.empty() || !GetParametres()) return TRuzParametresBase::Ecrire(AFormateur);
  EcrireEntete(AFormateur);
  AFormateur.EcrireOctets(FCorps.data(), static_cast<int32_t>(FCorps.size()));
}

}  // namespace calvane
