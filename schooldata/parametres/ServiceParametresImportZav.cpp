/*
 * Changes the automatic import settings one part at a time, though the block gives and takes them
 * only as a whole record here. Each operation passes Modifier a small function that alters its own
 * field, and Modifier does the reading and writing around it. The date operation checks its index
 * before that. The interface's invocation code and the registration of its table come first.
 */
#include "schooldata/parametres/ServiceParametresImportZav.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresImportZav,
                                        CALVANE_METHODES_IServiceParametresImportZav)

void EnregistrerServiceParametresImportZav() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresImportZav::Table());
}

TServiceParametresImportZav::TServiceParametresImportZav(TParametresTachesAuto& ABloc)
    : FBloc(ABloc) {}

// The single path by which the operations reach the block. The template is defined in this source
// file, ahead of its uses, so it can be instantiated only here.
template <class F>
void TServiceParametresImportZav::Modifier(F&& AChangement) {
  // A local copy: the change works on it, and the block sees nothing until the write below.
  TypeParametresLectureAutoZav valeur = FBloc.GetParametresLectureAutoZav();
  AChangement(valeur);
  // Skipped if the change raises, so a half-made record is not written. The fields the change left
  // alone go back with the values just read.
  FBloc.SetParametresLectureAutoZav(valeur);
}

void TServiceParametresImportZav::ModifierFrequenceDActivation(
    TypeFrequenceDActivation AFrequenceDActivation) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.FrequenceDActivation = AFrequenceDActivation;
  });
}

void TServiceParametresImportZav::ModifierHeureImport(double AHeureImport) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) { AValeur.HeureImport = AHeureImport; });
}

void TServiceParametresImportZav::ModifierIntervalleDImport(uint32_t AIntervalleDImport) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.IntervalleDImport = AIntervalleDImport;
  });
}

void TServiceParametresImportZav::ModifierRepertoireDeLecture(
    const std::string& ARepertoireDeLecture) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.RepertoireDeLecture = ARepertoireDeLecture;
  });
}

// The bound comes from the array type itself, so it follows a change in the number of dates. With
// nine dates, indices 0 to 8 pass; 9 raises before Modifier runs, so the block is neither read nor
// written.
void TServiceParametresImportZav::ModifierDateGenerationZav(double ADateGenerationZav,
                                                            uint32_t AIndice) {
  // The index comes from the caller, possibly across the link: it must name one of the dates.
  if (AIndice >= TypeDatesGenerationZav().size())
    throw EArgumentInvalide("Indice de date de génération hors limites (" +
                            std::to_string(AIndice) + ")");
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.DateGenerationZav[AIndice] = ADateGenerationZav;
  });
}

void TServiceParametresImportZav::ModifierDateTimeProchainImportAutoZav(
    double ADateTimeProchainImportAutoZav) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.DateTimeProchainImportAutoZav = ADateTimeProchainImportAutoZav;
  });
}

void TServiceParametresImportZav::AjouterMessageDAlerteImportAutoZav(
    TypeMessageAlerteImportAutoZav AMessageAlerteImportAutoZav) {
  // Adds to the set just read instead of replacing it, so alerts raised earlier remain until
  // ViderMessagesDAlerteImportAutoZav empties it.
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.MessagesDAlerte.Inclure(AMessageAlerteImportAutoZav);
  });
}

void TServiceParametresImportZav::AjouterMessagesDAlerteImportAutoZav(
    TypeEnsembleMessagesDAlerte AMessagesAlerteImportAutoZav) {
  // Merges a whole set in one read and one write, where adding the messages singly would rewrite
  // the record for each.
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.MessagesDAlerte += AMessagesAlerteImportAutoZav;
  });
}

void TServiceParametresImportZav::ViderMessagesDAlerteImportAutoZav() {
  // Resets the set of alerts alone; the schedule, the folder and the other settings are written
  // back as read.
  Modifier([](TypeParametresLectureAutoZav& AValeur) { AValeur.MessagesDAlerte = {}; });
}

void TServiceParametresImportZav::ModifierImportAutomatiqueDe(
    TypeImportAutomatique AImportAutomatiqueDe) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.ImportAutomatiqueDe = AImportAutomatiqueDe;
  });
}

void TServiceParametresImportZav::ModifierIgnorerGAEV(bool AIgnorerGAEV) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) { AValeur.IgnorerGAEV = AIgnorerGAEV; });
}

void TServiceParametresImportZav::ModifierForcerAffectationRessources(bool AForcerAffectation) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) {
    AValeur.ForcerAffectationRessources = AForcerAffectation;
  });
}

void TServiceParametresImportZav::ModifierMisEnPause(bool AMisEnPause) {
  Modifier([&](TypeParametresLectureAutoZav& AValeur) { AValeur.MisEnPause = AMisEnPause; });
}

}  // namespace calvane
