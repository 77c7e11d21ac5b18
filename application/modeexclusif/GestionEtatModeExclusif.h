/*
 * Declares a state manager in two layers: the base class handles what the data server reports, and
 * the derived class adds the states of one connection by overriding three protected methods.
 * Readers use the consultation interface and the network commands use the manipulation one, both
 * on the same object. Callers set the details of a change first and then make the change, whose
 * event copies them. A load is framed by Suspendre and ReprendreNotifications.
 */
#pragma once

// The exclusive mode and its lock as the data server reports them, and those
// that this server's own connection holds. Changes are raised as events of the
// application's event manager; while a base is being loaded they are held
// back, and an exclusive mode validated meanwhile makes the loaded base stale.
// Main thread only.

#include <cstdint>

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "application/modeexclusif/I_GestionModeExclusifClient.h"
#include "application/modeexclusif/I_ManipulationEtatModeExclusif.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/EvenementsModeExclusif.h"
#include "transport/client/QsClient.h"

namespace calvane {

// Usable by itself where no own connection matters: the client getters answer false and changes of
// client origin are refused.
class TGestionEtatModeExclusif : public TObjetInterfacable,
                                 public virtual IConsultationEtatModeExclusif,
                                 public virtual IManipulationEtatModeExclusif {
  CALVANE_CLASSE(TGestionEtatModeExclusif, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConsultationEtatModeExclusif,
                     IManipulationEtatModeExclusif)

 public:
  // Keeps only a reference to the event manager, which must therefore outlive this object.
  TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& AGestionnaire,
                           bool ANotificationsSuspendues);

  bool GetModeExclusif() override { return FModeExclusif; }
  bool GetReserve1() override { return false; }
  bool GetModeExclusifClient() override { return false; }
  bool GetVerrou() override { return FVerrou; }
  bool GetReserve2() override { return false; }
  bool GetVerrouClient() override { return false; }
  uint8_t GetAction() override { return FAction; }
  bool GetValider() override { return FValider; }
  int32_t GetIdentClientDemandeur() override { return FIdentClientDemandeur; }
  int32_t GetIdentUtilisateurDemandeur() override { return FIdentUtilisateurDemandeur; }
  void LibererAbonnes() override {}
  // Empties the caller's table, so entries from an earlier use do not survive the call.
  void GetAnciensVerrous(TypeTableauInfosAnciensVerrous& AVerrous) override { AVerrous.clear(); }
  bool ReprendreNotifications() override;

  bool ChangerModeExclusif(bool AValeur, TypeGenreProcess AOrigine, int32_t AIdentifiant) override;
  bool ChangerVerrou(bool AValeur, TypeGenreProcess AOrigine, int32_t AIdentifiant) override;
  // This setter and the three after it store a value without raising an event; the value goes out
  // with the next mode notification.
  void SetAction(uint8_t AAction) override { FAction = AAction; }
  void SetValider(bool AValider) override { FValider = AValider; }
  void SetIdentClientDemandeur(int32_t AIdent) override { FIdentClientDemandeur = AIdent; }
  void SetIdentUtilisateurDemandeur(int32_t AIdent) override {
    FIdentUtilisateurDemandeur = AIdent;
  }
  void Reserve1() override {}
  void Reserve2() override {}

  bool NotificationsSuspendues() const { return FNotificationsSuspendues; }
  void Suspendre();

 protected:
  // By default a client change is refused: false makes ChangerModeExclusif skip the notification.
  // An override stores the value itself and returns true only if it differs.
  virtual bool ModifierModeExclusifClient(bool, int32_t) { return false; }
  virtual bool ModifierVerrouClient(bool, int32_t) { return false; }
  // Called by ReprendreNotifications once the suspension is lifted; the base class replays
  // nothing.
  virtual void RenvoyerEtats() {}
  // Neither notifier compares the value with the stored state; the caller decides that there is
  // something to tell.
  void NotifierModeExclusifModifie(bool AValeur, int32_t AIdentifiant, TypeGenreProcess AOrigine);
  void NotifierVerrouModeExclusifModifie(bool AValeur, int32_t AIdentifiant,
                                         TypeGenreProcess AOrigine);

  TGestionnaireInvocateursMultiples& FGestionnaire;
  bool FNotificationsSuspendues;
  // Turns false when the server's mode ends with validation during a suspension, and true again
  // only in Suspendre.
  bool FBaseValide = true;
  bool FModeExclusif = false;
  bool FVerrou = false;
  uint8_t FAction = 0;
  // Serves twice: it is copied into the mode event, and it decides whether a mode that ends during
  // a load makes the base stale.
  bool FValider = false;
  int32_t FIdentClientDemandeur = 0;
  int32_t FIdentUtilisateurDemandeur = 0;
};

// The server's variant: it also holds the states of its own connection, and
// starts again from nothing at every change of connection or of status.
class TGestionEtatModeExclusifClient : public TGestionEtatModeExclusif,
                                       public virtual IGestionModeExclusifClient {
  CALVANE_CLASSE(TGestionEtatModeExclusifClient, TGestionEtatModeExclusif)
  CALVANE_INTERFACES(TGestionEtatModeExclusif, IGestionModeExclusifClient)

 public:
  TGestionEtatModeExclusifClient(TGestionnaireInvocateursMultiples& AGestionnaire,
                                 TQsClient& AClient);
  ~TGestionEtatModeExclusifClient() override;

  bool GetModeExclusifClient() override { return FModeExclusifClient; }
  bool GetVerrouClient() override { return FVerrouClient; }
  // Also run by both handlers below; it leaves notifications suspended, so a
  // ReprendreNotifications must follow before events flow again.
  void Reinitialiser();

 protected:
  bool ModifierModeExclusifClient(bool AValeur, int32_t AIdentifiant) override;
  bool ModifierVerrouClient(bool AValeur, int32_t AIdentifiant) override;
  void RenvoyerEtats() override;

 private:
  // The event's content is not read: activation and deactivation both reset.
  void SurActivationTcp(TEvenementChangementActivationTcp&) { Reinitialiser(); }
  void SurChangementStatut(TEvenementChangementStatut& AEvenement);

  TQsClient& FClient;
  // Independent of FModeExclusif: EtatModeExclusif(2) is true when that one is on and this one
  // off, meaning that another connection holds the mode.
  bool FModeExclusifClient = false;
  bool FVerrouClient = false;
};

}  // namespace calvane
