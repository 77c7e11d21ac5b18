/*
 * Carries exclusive-mode requests and reports over the network and applies them where they arrive.
 * The sender's EcrireRequete and the receiver's LireRequete must handle the same fields in the
 * same order, and so must the response pair. Traiter then acts on the registered manager: asking
 * for and releasing the mode bring back FAccorde, while the two notifications merely pass on a
 * state decided elsewhere. Details such as the action and the validation are set on the manager
 * separately from the change itself, so the order of the calls in Traiter matters.
 */
#include "application/modeexclusif/CommandesModeExclusif.h"

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/modeexclusif/I_ManipulationEtatModeExclusif.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr const char* kPasDeGestionnaire =
    "Erreur interne : Pas de gestionnaire d'état du mode exclusif";

// Throws rather than returning null, so each Traiter can use the result without a test.
TRef<IManipulationEtatModeExclusif> Manipulation() {
  TRef<IManipulationEtatModeExclusif> manipulation;
  if (!GetManipulationEtatModeExclusif(manipulation)) throw Exception(kPasDeGestionnaire);
  return manipulation;
}

// Turns the formatter's output parameter into a return value, so that each read method is a plain
// list of assignments in wire order.
int32_t LireEntier(IFormatter& AFormateur) {
  int32_t valeur = 0;
  AFormateur.LireInteger(valeur);
  return valeur;
}

bool LireBooleen(IFormatter& AFormateur) {
  bool valeur = false;
  AFormateur.LireBoolean(valeur);
  return valeur;
}

}  // namespace

TRef<IResultat> TDemanderModeExclusif::Traiter() {
  TRef<IManipulationEtatModeExclusif> manipulation = Manipulation();
  FAccorde = manipulation->ChangerModeExclusif(true, TypeGenreProcess::GP_Client, FIdentConnexion);
  // A refusal leaves the manager's action and validation alone, as they may belong to the
  // connection that holds the mode.
  if (FAccorde) {
    // The wire carries 32 bits but the manager keeps 8, so only actions from 0 to 255 come through
    // unchanged.
    manipulation->SetAction(static_cast<uint8_t>(FAction));
    // A new exclusive period starts as not validated; TLibererModeExclusif relies on this, because
    // it never turns a true flag back to false.
    manipulation->SetValider(false);
  }
  return {};
}

void TDemanderModeExclusif::EcrireRequete(IFormatter& AFormateur) {
  // Only the action is written here; the FIdentConnexion that Traiter uses is not among the fields
  // of this request.
  AFormateur.EcrireInteger(FAction);
}
void TDemanderModeExclusif::LireRequete(IFormatter& AFormateur) {
  FAction = LireEntier(AFormateur);
}
void TDemanderModeExclusif::EcrireReponse(IFormatter& AFormateur) {
  // The base class's part comes first on both sides, and FAccorde follows it.
  TCommandeReseau::EcrireReponse(AFormateur);
  AFormateur.EcrireBoolean(FAccorde);
}
void TDemanderModeExclusif::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  FAccorde = LireBooleen(AFormateur);
}

TRef<IResultat> TLibererModeExclusif::Traiter() {
  TRef<IManipulationEtatModeExclusif> manipulation = Manipulation();
  TRef<IConsultationEtatModeExclusif> consultation =
      TSingletonDictionnaireExtensions::Extension<IConsultationEtatModeExclusif>();
  // Checked before any setter runs, so a missing consultation leaves the manager's state as it
  // was.
  if (!consultation) throw Exception(kPasDeGestionnaire);
  // Validation and action are set before the mode is released, because the manager copies them
  // into the event it raises during ChangerModeExclusif.
  if (!consultation->GetValider()) manipulation->SetValider(FValider);
  manipulation->SetAction(static_cast<uint8_t>(FAction));
  FAccorde = manipulation->ChangerModeExclusif(false, TypeGenreProcess::GP_Client, FIdentConnexion);
  if (FAccorde) {
    // With requester 5, a validated release locks all clients through connection 0, then unlocks
    // 5. The reverse order would leave 5 locked, since 0 covers it too. Without validation, only
    // the requester is locked and the other clients see no change.
    if (FValider) {
      manipulation->ChangerVerrou(true, TypeGenreProcess::GP_Client, 0);
      manipulation->ChangerVerrou(false, TypeGenreProcess::GP_Client,
                                  consultation->GetIdentClientDemandeur());
    } else {
      manipulation->ChangerVerrou(true, TypeGenreProcess::GP_Client,
                                  consultation->GetIdentClientDemandeur());
    }
  }
  return {};
}

void TLibererModeExclusif::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireBoolean(FValider);
  AFormateur.EcrireInteger(FAction);
}
void TLibererModeExclusif::LireRequete(IFormatter& AFormateur) {
  FValider = LireBooleen(AFormateur);
  FAction = LireEntier(AFormateur);
}
void TLibererModeExclusif::EcrireReponse(IFormatter& AFormateur) {
  TCommandeReseau::EcrireReponse(AFormateur);
  AFormateur.EcrireBoolean(FAccorde);
}
void TLibererModeExclusif::LireReponse(IFormatter& AFormateur) {
  TCommandeReseau::LireReponse(AFormateur);
  FAccorde = LireBooleen(AFormateur);
}

TRef<IResultat> TNotifierChangementModeExclusif::Traiter() {
  TRef<IManipulationEtatModeExclusif> manipulation = Manipulation();
  // These four values go in first: ChangerModeExclusif builds its event from them, and subscribers
  // would otherwise see those of the previous change.
  manipulation->SetValider(FValider);
  manipulation->SetAction(static_cast<uint8_t>(FAction));
  manipulation->SetIdentClientDemandeur(FIdentClientDemandeur);
  manipulation->SetIdentUtilisateurDemandeur(FIdentUtilisateurDemandeur);
  // The number is cast without a range check; TGestionEtatModeExclusif changes nothing for an
  // origin other than GP_Serveur or GP_Client.
  manipulation->ChangerModeExclusif(FModeExclusif, static_cast<TypeGenreProcess>(FGenreProcess),
                                    FIdentClient);
  return {};
}

// The fields go out without names, so a new or moved one must be placed alike in LireRequete; two
// exchanged integers would simply be read into the wrong members.
void TNotifierChangementModeExclusif::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(FGenreProcess);
  AFormateur.EcrireInteger(FIdentClient);
  AFormateur.EcrireBoolean(FModeExclusif);
  AFormateur.EcrireBoolean(FValider);
  AFormateur.EcrireInteger(FAction);
  AFormateur.EcrireInteger(FIdentClientDemandeur);
  AFormateur.EcrireInteger(FIdentUtilisateurDemandeur);
}
void TNotifierChangementModeExclusif::LireRequete(IFormatter& AFormateur) {
  FGenreProcess = LireEntier(AFormateur);
  FIdentClient = LireEntier(AFormateur);
  FModeExclusif = LireBooleen(AFormateur);
  FValider = LireBooleen(AFormateur);
  FAction = LireEntier(AFormateur);
  FIdentClientDemandeur = LireEntier(AFormateur);
  FIdentUtilisateurDemandeur = LireEntier(AFormateur);
}

TRef<IResultat> TNotifierChangementVerrouModeExclusif::Traiter() {
  // FIdentClient may be 0 here, which addresses every client's lock.
  Manipulation()->ChangerVerrou(FVerrou, static_cast<TypeGenreProcess>(FGenreProcess),
                                FIdentClient);
  return {};
}

void TNotifierChangementVerrouModeExclusif::EcrireRequete(IFormatter& AFormateur) {
  AFormateur.EcrireInteger(FGenreProcess);
  AFormateur.EcrireInteger(FIdentClient);
  AFormateur.EcrireBoolean(FVerrou);
}
void TNotifierChangementVerrouModeExclusif::LireRequete(IFormatter& AFormateur) {
  FGenreProcess = LireEntier(AFormateur);
  FIdentClient = LireEntier(AFormateur);
  FVerrou = LireBooleen(AFormateur);
}

// The step of the base unit runs first, as the commands derive from its TCommandeReseau. A command
// added to this unit needs its own line here.
void EnregistrerClassesCommandesModeExclusif() {
  EnregistrerClassesOrdreReseau();
  TObjetSerialisable::DeclarerMetaInfo<TDemanderModeExclusif>();
  TObjetSerialisable::DeclarerMetaInfo<TLibererModeExclusif>();
  TObjetSerialisable::DeclarerMetaInfo<TNotifierChangementModeExclusif>();
  TObjetSerialisable::DeclarerMetaInfo<TNotifierChangementVerrouModeExclusif>();
}

}  // namespace calvane
