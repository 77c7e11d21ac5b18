/*
 * A stand-alone state object in which only the two mode flags can vary; every other getter gives a
 * fixed neutral answer.
 */
#pragma once

// An exclusive-mode consultation whose answers a test sets, for the code that asks the
// interface registry about the mode.

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"

namespace calvane::essai {

class TModeExclusifEssai : public TObjetInterfacable, public virtual IConsultationEtatModeExclusif {
  CALVANE_CLASSE(TModeExclusifEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConsultationEtatModeExclusif)

 public:
  explicit TModeExclusifEssai(bool AModeExclusif = false, bool AModeExclusifClient = false)
      : FModeExclusif(AModeExclusif), FModeExclusifClient(AModeExclusifClient) {}
  bool GetModeExclusif() override { return FModeExclusif; }
  bool GetReserve1() override { return false; }
  bool GetModeExclusifClient() override { return FModeExclusifClient; }
  bool GetVerrou() override { return false; }
  bool GetReserve2() override { return false; }
  bool GetVerrouClient() override { return false; }
  uint8_t GetAction() override { return 0; }
  bool GetValider() override { return false; }
  int32_t GetIdentClientDemandeur() override { return 0; }
  int32_t GetIdentUtilisateurDemandeur() override { return 0; }
  void LibererAbonnes() override {}
  // The caller's table is emptied, so entries left in it from before are not taken for old locks.
  void GetAnciensVerrous(TypeTableauInfosAnciensVerrous& AVerrous) override { AVerrous.clear(); }
  bool ReprendreNotifications() override { return false; }

  // Public and read afresh at each call, so a test can change the mode after handing the object
  // over, without telling anyone: no event is raised. Both flags start false unless the
  // constructor is given other values.
  bool FModeExclusif;
  bool FModeExclusifClient;
};

}  // namespace calvane::essai
