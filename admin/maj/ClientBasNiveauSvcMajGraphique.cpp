/*
 * Puts a request to stop the program in front of the user, and builds the update client for
 * elevated mode. A stop request passes three gates in turn: no value being typed in place, no
 * cancel in the timed question, then the base class's own answer. Start-up makes its registrations
 * first, then builds the client, wraps it for the screens and adds it to the extension registry.
 */
#include "admin/maj/ClientBasNiveauSvcMajGraphique.h"

#include <cstdio>

#include "admin/maj/ClientSvcMajGraphique.h"
#include "admin/serveurs/PatienceInterlocuteurServiceCommunication.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/saisie/SourceSourisQt.h"

namespace calvane {

namespace {

bool SaisieEnPlaceOuverte() {
  return static_cast<bool>(GestionSaisieEnCours().ControleDynamiqueSaisie());
}

}  // namespace

TClientBasNiveauSvcMajGraphique::TClientBasNiveauSvcMajGraphique(
    TRef<IInformationApplication> AInformationApplication,
    const TypeParamClientSvcMaj& AParamDefaut, TypeEnvironnementClientSvcMaj AEnvironnement)
    : TClientBasNiveauSvcMaj(std::move(AInformationApplication), true,
                             Creer<TPatienceInterlocuteurServiceCommunication>(true), AParamDefaut,
                             std::move(AEnvironnement)) {}

bool TClientBasNiveauSvcMajGraphique::ArretPossible(std::string& ARaisonRefus) {
  // An empty FSaisieEnCours falls back to the global entry manager; a function that was set
  // replaces that check entirely. Testing this first means no question appears over an open entry.
  if (FSaisieEnCours ? FSaisieEnCours() : SaisieEnPlaceOuverte()) {
    ARaisonRefus = "Une saisie est en cours.";
    return false;
  }
  const int32_t reponse = MessageTemporise(
      "Le service de mise à jour demande l'arrêt de l'application pour installer une version "
      "plus récente. Cliquez sur \"Annuler\" si vous souhaitez annuler cette installation.",
      "", KDelaiConfirmationArretMs, KGenreMessageQuestion, KBoutonsOKAnnuler, true);
  // The skinned confirmation's "&Annuler" answers the cancel result; 5 stays a cancel too.
  if (reponse == KReponseAnnuler || reponse == KReponseArretAnnule) {
    ARaisonRefus = "L'installation a été annulée par l'utilisateur.";
    return false;
  }
  // The caller's string may hold an earlier refusal, so it is emptied before the base class
  // decides; both the refusal text and the final answer are then the base's.
  ARaisonRefus.clear();
  return TClientBasNiveauSvcMaj::ArretPossible(ARaisonRefus);
}

void EnregistrerClientSvcMajGraphiqueEleve(TRef<IInformationApplication> AInformationApplication,
                                           TypeEnvironnementClientSvcMaj AEnvironnement) {
  TypeParamClientSvcMaj parametres;
  parametres.OptionsMaj = {};
  parametres.HeureMaj = 0;
  parametres.MajDemarrage = false;
  const TRef<TClientBasNiveauSvcMajGraphique> basNiveau = Creer<TClientBasNiveauSvcMajGraphique>(
      std::move(AInformationApplication), parametres, std::move(AEnvironnement));
  // The wrapper holds the low-level client, so basNiveau may go out of scope here. The false
  // leaves the SPR password warning out of its questions.
  TSingletonDictionnaireExtensions::Ajouter<IClientSvcMaj>(
      Creer<TClientSvcMajGraphique>(TRef<IClientBasNiveauSvcMaj>(basNiveau.get()), false));
}

void DemarrerClientMajModeEleve(TRef<IInformationApplication> AInformationApplication) {
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerClientBasNiveauSvcMajCommun();
  // Only the building and publishing of the client are guarded: a standard exception there costs
  // one line on stderr and start-up goes on, while one thrown by the four registrations above
  // reaches the caller.
  try {
    EnregistrerClientSvcMajGraphiqueEleve(std::move(AInformationApplication));
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "%s\n", erreur.what());
  }
}

}  // namespace calvane
