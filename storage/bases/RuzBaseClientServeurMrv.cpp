/*
 * Adds to the stored school base the steps around a load: a file is accepted or refused, the
 * copies of groups and users are synchronised at moment 4, and a conversion or creation is written
 * in the journal. It also attaches the rollback records to new transactions. Services are looked
 * up on the base when needed, and a step whose service is absent is skipped. A std::exception from
 * the synchronisation is reported to the caller, while one from the journal is dropped.
 */
#include "storage/bases/RuzBaseClientServeurMrv.h"

#include <exception>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "storage/verrouillage/ParametresMrv_Rollback.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSSynchroCopiesUtilisateurs{
    "RuzBaseClientServeurMrv_SSynchroCopies", 81010,
    "Problème synchro CopieUtilisateur/GroupeUtilisateur"};

// Turns the number of a state into its bit in the options word: state 3 gives 1 << 3, that is 8.
// The number must lie between 0 and 31, the width of the word.
constexpr uint32_t OptionDeCreation(int32_t AEtat) {
  return 1u << static_cast<uint32_t>(AEtat);
}

}  // namespace

TRuzBaseClientServeurMrv::TRuzBaseClientServeurMrv(TBaseXi& ABaseXi, int32_t AModeBase,
                                                   TRef<IListeRuzFormatterClass> AListeFormatters,
                                                   TypeVersion AVersionProgramme,
                                                   TInstanciateursTables AInstanciateurs,
                                                   TContexteAcceptationFichierMrv AContexte,
                                                   uint32_t AEtats)
    : TRuzBaseMrv(ABaseXi, AModeBase, std::move(AListeFormatters), std::move(AVersionProgramme),
                  std::move(AInstanciateurs), AEtats),
      FContexte(std::move(AContexte)),
      FOptionsCreation(AEtats) {}

// Adds the name of the format that last read the file to the caller's code, product and version,
// then leaves the decision to AccepterFichierServeurMrv. A list of another type, or one with no
// class read yet, gives an empty name. AErreur is overwritten on each call, so it is emptied when
// the reply has no message.
int32_t TRuzBaseClientServeurMrv::AccepterFichier(int32_t ACode, std::string& AErreur,
                                                  uint8_t AProduit, const TypeVersion& AVersion) {
  const auto* liste = dynamic_cast<const TListeRuzFormatterClassMrv*>(GetListeFormatters());
  const TClasseRuzFormatter* classe = liste ? liste->DerniereClasseLue() : nullptr;
  const TAcceptationFichierMrv acceptation = AccepterFichierServeurMrv(
      ACode, AProduit, AVersion, classe ? std::string_view(classe->Nom) : std::string_view(),
      FContexte);
  AErreur = acceptation.Message;
  return acceptation.Reponse;
}

bool TRuzBaseClientServeurMrv::EtapesApresChargementApplicables() const {
  // The test uses the options kept at construction, not the current states, so a state changed
  // since then has no effect here. Either one of the two bits is enough to rule the steps out.
  if (FOptionsCreation &
      (OptionDeCreation(kEtatLectureFlux) | OptionDeCreation(kEtatSessionMaintenue)))
    return false;
  return const_cast<TRuzBaseClientServeurMrv*>(this)->GetModeBase() == 0 &&
         BaseUtilisateurs() != nullptr;
}

void TRuzBaseClientServeurMrv::Controler(int32_t AMoment, TRef<IErreur>& AErreur) {
  TRuzBaseMrv::Controler(AMoment, AErreur);
  // The inherited control has already run for this moment, and an error it left in AErreur does
  // not prevent the synchronisation.
  if (AMoment != 4 || !EtapesApresChargementApplicables()) return;
  const TRef<IServiceCopieGroupeUtilisateur> copies =
      ServiceDeBase<IServiceCopieGroupeUtilisateur>(&BaseXi());
  if (!copies) return;
  try {
    copies->Synchroniser(true);
  } catch (const std::exception& e) {
    // The exception's text goes under a readable heading. That heading becomes the error when
    // there was none, and is otherwise added below the existing one, so an earlier error is never
    // replaced.
    TRef<IErreur> probleme = Creer<TErreur>(ChaineRessource(kSSynchroCopiesUtilisateurs));
    probleme->AjouterResultat(TRef<IResultat>(Creer<TErreur>(e.what()).get()));
    if (!AErreur)
      AErreur = probleme;
    else
      AErreur->AjouterResultat(TRef<IResultat>(probleme.get()));
  }
}

bool TRuzBaseClientServeurMrv::ApresOuvertureVersion(const TypeVersion& AVersion) {
  // The inherited answer is what the caller gets in each case; nothing done for the journal
  // changes it.
  const bool suite = TRuzBaseMrv::ApresOuvertureVersion(AVersion);
  // Without the journal's service (a base that runs no services) nothing is recorded.
  const TRef<IServiceInformationBase> journal = ServiceDeBase<IServiceInformationBase>(&BaseXi());
  if (!journal) return suite;
  try {
    uint32_t numero = 0;
    // Conversion is tested first, so a base that meets both conditions gets the conversion row
    // alone.
    if (AVersion < TypeVersion(GetVersionBase(), 3)) {
      auto* table = dynamic_cast<TXiInformationBase*>(
          BaseXi().GetTableFromType(TXiInformationBase::ClasseStatique()));
      // The journal's new row: dated now, by the running program.
      TypeInformationBase information = table ? table->NouvelArticle() : TypeInformationBase{};
      information.Operation = IBO_Conversion;
      information.ResultatOperation = IBR_Ok;
      information.ComplementInfo.clear();
      // Records the version the base was converted from.
      information.BaseInfo = InfoBaseVersionDe(AVersion);
      journal->CreerSurModele(information, numero);
    } else if (Etat(kEtatCreationFichier)) {
      journal->Creer(IBO_Creation, numero);
    }
  } catch (const std::exception&) {
    // The journal row is a record of the conversion, not a condition of it.
  }
  return suite;
}

TRef<ITransactionBase> TRuzBaseClientServeurMrv::NouvelleTransaction(bool ASimulation) {
  // Naming TRuzBaseTrans calls its own version directly, so an override in a class between it and
  // this one would not run.
  TRef<ITransactionBase> transaction = TRuzBaseTrans::NouvelleTransaction(ASimulation);
  TypeTableauInfosTransaction infos;
  if (TCompteursVerrouillagesMorvex* compteurs = CompteursVerrouillagesMorvex(BaseXi()))
    for (auto& info : compteurs->CreateInfosRollback()) infos.push_back(std::move(info));
  // Added for every base, even one without lock counters or one that is not a TBaseXiMrv.
  infos.push_back(std::make_unique<TInfosRollbackChampsCalcules>(BaseXi()));
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&BaseXi()))
    for (auto& info : base->InfosRollbackCaches()) infos.push_back(std::move(info));
  // The records are owned by the list, which is moved into the transaction and must not be used
  // afterwards.
  transaction->AjouterInfosSupplementaires(std::move(infos));
  return transaction;
}

void EnregistrerRuzBaseClientServeurMrv() {
  static constexpr TChaineRessource chaines[] = {kSSynchroCopiesUtilisateurs};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
