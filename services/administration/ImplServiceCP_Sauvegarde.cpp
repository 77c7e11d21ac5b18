#include "services/administration/ImplServiceCP_Sauvegarde.h"

#include <functional>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSauvegarde, CALVANE_METHODES_IServiceSauvegarde)

void EnregistrerServiceSauvegarde() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSauvegarde::Table());
}

void TServiceSauvegarde::ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) {
  Selection(AMonoposte).SetSauvegardeActive(ASauvegardeActive);
}
void TServiceSauvegarde::ModifierFrequenceSauvegarde(bool AMonoposte,
                                                     int32_t AFrequenceSauvegarde) {
  Selection(AMonoposte).SetFrequenceSauvegarde(AFrequenceSauvegarde);
}
void TServiceSauvegarde::ModifierRepertoireSauvegarde(bool AMonoposte,
                                                      const std::string& ARepertoireSauvegarde) {
  Selection(AMonoposte).SetRepertoireSauvegarde(ARepertoireSauvegarde);
}
void TServiceSauvegarde::ModifierCompteurDerniereSauvegarde(bool AMonoposte,
                                                            int32_t ACompteurDerniereSauvegarde) {
  Selection(AMonoposte).SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
}
void TServiceSauvegarde::ModifierDateDerniereSauvegarde(bool AMonoposte,
                                                        TDateTime ADateDerniereSauvegarde) {
  Selection(AMonoposte).SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
}

void TServiceSauvegarde::ModifierParametres(bool AMonoposte, bool ASauvegardeActive,
                                            int32_t AFrequenceSauvegarde,
                                            const std::string& ARepertoireSauvegarde,
                                            int32_t ACompteurDerniereSauvegarde,
                                            TDateTime ADateDerniereSauvegarde) {
  IParametresSauvegardeRW& bloc = Selection(AMonoposte);
  // The block's changes are not undone with the base's transaction: a setter that fails
  // puts the earlier values back.
  const bool active = bloc.GetSauvegardeActive();
  const int32_t frequence = bloc.GetFrequenceSauvegarde();
  const std::string repertoire = bloc.GetRepertoireSauvegarde();
  const int32_t compteur = bloc.GetCompteurDerniereSauvegarde();
  const TDateTime date = bloc.GetDateDerniereSauvegarde();
  try {
    EnTransaction([&]() -> TRef<IResultat> {
      bloc.SetSauvegardeActive(ASauvegardeActive);
      bloc.SetFrequenceSauvegarde(AFrequenceSauvegarde);
      bloc.SetRepertoireSauvegarde(ARepertoireSauvegarde);
      bloc.SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
      bloc.SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
      return nullptr;
    });
  } catch (...) {
    const std::function<void()> retours[] = {[&] { bloc.SetSauvegardeActive(active); },
                                             [&] { bloc.SetFrequenceSauvegarde(frequence); },
                                             [&] { bloc.SetRepertoireSauvegarde(repertoire); },
                                             [&] { bloc.SetCompteurDerniereSauvegarde(compteur); },
                                             [&] { bloc.SetDateDerniereSauvegarde(date); }};
    RetablirValeurs(retours);
    throw;
  }
}

}  // namespace calvane
