#pragma once

// Makes the school base that the server downloads and its stored image, at
// this program's version: every stored table of the school base, the school
// base file formats and file object, the lock counters, the debug object, the
// base cache that follows the image when one is registered, a journal line for
// each event of the image, and, when the ENT settings are registered, the
// base's two companions of those settings.

#include <functional>
#include <string>

#include "application/bases/ListeRuzBases.h"
#include "application/bases/RacinesFichiersExternes.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/communication/Interlocuteur.h"
#include "storage/patchs/InstanciateurBaseMorvex.h"

namespace calvane {

// It is also the bases' instantiator (their school file object, no repair patch):
// the server never patches the bases it downloads.
class TInstanciateurBaseServeurHttp : public TCustomInstanciateurBaseMorvex,
                                      public virtual IInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurBaseServeurHttp, TCustomInstanciateurBaseMorvex)
  CALVANE_INTERFACES(TCustomInstanciateurBaseMorvex, IInstanciateurBase)

 public:
  using TypeJournal = std::function<void(const std::string& ALigne)>;

  // ANomApplication: as the refusals of a base file name it. AJournal: the application
  // journal; may be empty. ALigneDeCommande names the file ("logerreurbase") to which
  // the errors of each load and write are appended; kept, not owned.
  TInstanciateurBaseServeurHttp(
      TypeVersion AVersionProgramme, std::string ANomApplication, TypeJournal AJournal = {},
      const TLigneDeCommande& ALigneDeCommande = TLigneDeCommande::Processus());

  bool PatchsApplicables() const override { return false; }

  void InstancierBase(int32_t ARang, std::unique_ptr<TBaseXi>& ABaseXi,
                      TRef<TRuzBase>& ARuzBase) override;
  // The base's local services and the client list of the data server's services for the
  // published base, bound and handed to the image. Without a connected data server the image
  // gets no list (journalled); a failed exchange with the data server propagates.
  void CablerServices(TRuzBase& ARuzBase) override;
  // Sent to the data server without awaiting an answer; nothing without a data server.
  void SignalerDechargementBase(TRuzBase& ARuzBase) override;
  // A school base's complete verification, asked at the end of each read when the bases'
  // settings say so.
  TRef<IVerifiable> CreerVerifiable(TRuzBase& ARuzBase) override;
  // The interlocutor of the bases' services: the data server's; null when none is registered.
  static TRef<IInterlocuteur> InterlocuteurBase();

  // The folders of the external files of the bases made from now on: declared on each new
  // base, and again with the base's identifier once a base has been read. Without them a
  // base has no external-file folder.
  void SetDossiersFichiersExternes(TDossiersFichiersExternes ADossiers) {
    FDossiersFichiersExternes = std::move(ADossiers);
  }

 protected:
  // The data server's interlocutor is where a base is published: while a base is published,
  // what comes from the data server (pushed modification commands, row numbers of service
  // calls) is read in that base; once it is withdrawn, in none. The interlocutor does not
  // keep the base alive: the base withdraws itself when it goes.
  void SurPublication(TRuzBase* ABase) override;

 private:
  TypeVersion FVersionProgramme;
  std::string FNomApplication;
  TypeJournal FJournal;
  const TLigneDeCommande& FLigneDeCommande;
  TDossiersFichiersExternes FDossiersFichiersExternes;
  // The context handed to the interlocutor for the published base; emptied on withdrawal.
  TRef<IContexteSerialisation> FContextePublie;
};

}  // namespace calvane
