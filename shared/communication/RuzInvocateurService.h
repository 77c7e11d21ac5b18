#pragma once

#include "shared/communication/Interlocuteur.h"

namespace calvane {

// The invoker of the proxies of a peer: each call goes to the interlocutor's
// InvoquerADistance on one proxy list of the peer, with the annex bytes of the
// annex-data manager when one is set. The interlocutor owns the proxies that
// hold this invoker, so it detaches the invoker when it disconnects.
class TRuzInvocateurService : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TRuzInvocateurService, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TRuzInvocateurService(IInterlocuteur& AInterlocuteur, uint32_t ATypeDeClient,
                        const TGUID& ACleListe)
      : FInterlocuteur(&AInterlocuteur), FTypeDeClient(ATypeDeClient), FCleListe(ACleListe) {}

  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres,
                          bool AAsynchrone, uint32_t AFlags) override;
  uint32_t TypeDeClient() override { return FTypeDeClient; }
  uint32_t GetAutorisationsSupplementaires() override { return FAutorisations; }
  void SetAutorisationsSupplementaires(uint32_t AAutorisations) override {
    FAutorisations = AAutorisations;
  }
  TRef<IContexteSerialisation> GetContexteSerialisation() override;
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return FGestion; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes> AGestion) override {
    FGestion = std::move(AGestion);
  }
  // Calls made after this raise "Le canal de communication a été fermé.".
  void Detacher() { FInterlocuteur.Reset(); }

 private:
  TRef<IInterlocuteur> FInterlocuteur;
  uint32_t FTypeDeClient;
  TGUID FCleListe;
  uint32_t FAutorisations = 0;
  TRef<IGestionDonneesAnnexes> FGestion;
};

}  // namespace calvane
