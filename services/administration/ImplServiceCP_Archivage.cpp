/*
 * Changes the archiving settings held in one of the blocks that Selection picks from AMonoposte.
 * The single-value methods pick the block and call one setter on it, so a failure there goes
 * straight to the caller. ModifierParametres sets the whole group inside EnTransaction, after
 * saving the earlier values so that it can put them back itself. The interface's invocation table
 * is also implemented here and handed to the registry by EnregistrerServiceArchivage.
 */
#include "services/administration/ImplServiceCP_Archivage.h"

#include <functional>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// The method list comes from the CALVANE_METHODES_IServiceArchivage macro, not from the
// definitions below.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceArchivage, CALVANE_METHODES_IServiceArchivage)

void EnregistrerServiceArchivage() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceArchivage::Table());
}

// Like the other single-value methods, this opens no transaction of its own and restores nothing
// when the setter throws.
void TServiceArchivage::ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) {
  Selection(AMonoposte).SetArchivageActif(AArchivageActif);
}
void TServiceArchivage::ModifierOptionsArchivage(bool AMonoposte,
                                                 const TypeOptionsArchivage& AOptionsArchivage) {
  Selection(AMonoposte).SetOptionsArchivage(AOptionsArchivage);
}
void TServiceArchivage::ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) {
  Selection(AMonoposte).SetHeureArchivage(AHeureArchivage);
}
void TServiceArchivage::ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) {
  Selection(AMonoposte).SetNombreArchivesMax(ANombreArchivesMax);
}
void TServiceArchivage::ModifierRepertoireArchivage(bool AMonoposte,
                                                    const std::string& ARepertoireArchivage) {
  Selection(AMonoposte).SetRepertoireArchivage(ARepertoireArchivage);
}
void TServiceArchivage::ModifierDateProchainArchivage(bool AMonoposte,
                                                      TDateTime ADateProchainArchivage) {
  Selection(AMonoposte).SetDateProchainArchivage(ADateProchainArchivage);
}
void TServiceArchivage::ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) {
  Selection(AMonoposte).SetAvecPhoto(AAvecPhoto);
}
void TServiceArchivage::ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) {
  Selection(AMonoposte).SetAvecDocJoint(AAvecDocJoint);
}
void TServiceArchivage::ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) {
  Selection(AMonoposte).SetAvecLettreType(AAvecLettreType);
}

void TServiceArchivage::ModifierParametres(bool AMonoposte, bool AArchivageActif,
                                           const TypeOptionsArchivage& AOptionsArchivage,
                                           TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                           const std::string& ARepertoireArchivage,
                                           TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                           bool AAvecDocJoint, bool AAvecLettreType) {
  // One reference serves for the saving, the setting and the restoring, so all three act on the
  // same block.
  IParametresArchivageRW& bloc = Selection(AMonoposte);
  // The block's changes are not undone with the base's transaction: a setter that fails
  // puts the earlier values back.
  const bool actif = bloc.GetArchivageActif();
  // The earlier values are read before the try: if a getter throws, nothing has been changed yet
  // and nothing needs restoring.
  const TypeOptionsArchivage options = bloc.GetOptionsArchivage();
  const TDateTime heure = bloc.GetHeureArchivage();
  const int32_t maximum = bloc.GetNombreArchivesMax();
  // A copy of its own, since the setter below replaces the directory in the block.
  const std::string repertoire = bloc.GetRepertoireArchivage();
  const TDateTime prochain = bloc.GetDateProchainArchivage();
  const bool photo = bloc.GetAvecPhoto();
  const bool docJoint = bloc.GetAvecDocJoint();
  const bool lettreType = bloc.GetAvecLettreType();
  try {
    // A setter that throws leaves the later ones uncalled: if SetRepertoireArchivage fails, the
    // four settings before it have already been given their new values. An exception from
    // EnTransaction itself, after the last setter, reaches the same handler.
    EnTransaction([&]() -> TRef<IResultat> {
      bloc.SetArchivageActif(AArchivageActif);
      bloc.SetOptionsArchivage(AOptionsArchivage);
      bloc.SetHeureArchivage(AHeureArchivage);
      bloc.SetNombreArchivesMax(ANombreArchivesMax);
      bloc.SetRepertoireArchivage(ARepertoireArchivage);
      bloc.SetDateProchainArchivage(ADateProchainArchivage);
      bloc.SetAvecPhoto(AAvecPhoto);
      bloc.SetAvecDocJoint(AAvecDocJoint);
      bloc.SetAvecLettreType(AAvecLettreType);
      return nullptr;
    });
  } catch (...) {
    // Each earlier value is put back on its own, so that one refusal does not keep the others.
    const std::function<void()> retours[] = {[&] { bloc.SetArchivageActif(actif); },
                                             [&] { bloc.SetOptionsArchivage(options); },
                                             [&] { bloc.SetHeureArchivage(heure); },
                                             [&] { bloc.SetNombreArchivesMax(maximum); },
                                             [&] { bloc.SetRepertoireArchivage(repertoire); },
                                             [&] { bloc.SetDateProchainArchivage(prochain); },
                                             [&] { bloc.SetAvecPhoto(photo); },
                                             [&] { bloc.SetAvecDocJoint(docJoint); },
                                             [&] { bloc.SetAvecLettreType(lettreType); }};
    // The whole group is restored, not just the settings already changed; for an untouched one
    // this sets the value it already had. The lambdas capture the saved locals by reference, so
    // they must run before this function ends. A setting added to this method needs a saved value,
    // a setter call and an entry in this table.
    RetablirValeurs(retours);
    // Passes the original exception on, so the caller still learns that the change failed.
    throw;
  }
}

}  // namespace calvane
