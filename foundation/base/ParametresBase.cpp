/*
 * Lets a settings block be restored by a rollback, recorded by its persistence and observed
 * through events. A setter calls SauvegarderPourRollback before it writes, which gives the open
 * transaction levels a serialised copy, then EnregistrerModification passes the new value on. A
 * rollback reads that copy back through the block's own reading methods. Events go separately
 * through NotifierParametreBase, on paths built by the same function as the subscriptions.
 */
#include "foundation/base/ParametresBase.h"

namespace calvane {

const TFSPersistanceParametresBase& TFSPersistanceParametresBase::Format() {
  static const TFSPersistanceParametresBase format;
  return format;
}

void TFSPersistanceParametresBase::DeserialiserInterface(IInterface& AObjet,
                                                         IFormatter& AFormateur) const {
  if (TRef<IFSPersistanceParametresBase> objet = Interroger<IFSPersistanceParametresBase>(&AObjet))
    objet->DeserialiserPersistance(AFormateur, *this);
  else
    TFSElements::DeserialiserInterface(AObjet, AFormateur);
}

// TPublisherParametresBase

TypeSegments TPublisherParametresBase::EvenementParametreBase(const TParametresBase& AParametres,
                                                              TypeOperation AOperation,
                                                              std::string_view ANom) {
  TypeSegments chemin{std::string(cEvenementParamBase), std::string(AParametres.Classe().Nom)};
  // A generic notification stops at the class: a given name is not added.
  if (AOperation == cNotifGenerique) return chemin;
  // A specific operation with the name Taux gives PARAMBASE / class / operation / Taux; an empty
  // name stops at the operation.
  chemin.emplace_back(SegmentOperation(AOperation));
  if (!ANom.empty()) chemin.emplace_back(ANom);
  return chemin;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase& AParametres,
                                                     TypeOperation AOperation, std::any& AArg,
                                                     std::string_view ANom) {
  Notifier(EvenementParametreBase(AParametres, AOperation, ANom), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(
    bool AAbonner, const TParametresBase& AParametres, TypeOperation AOperation,
    std::string_view ANom, const TypeCallbackNotification& ACallback) {
  // As generic paths drop the name, a generic subscription given a name covers the whole block
  // class.
  const TypeSegments chemin = EvenementParametreBase(AParametres, AOperation, ANom);
  return AAbonner ? Abonner(chemin, ACallback) : Desabonner(chemin, ACallback);
}

void TPublisherParametresBase::InhiberEvenementsBase() {
  TPublisherStd::InhiberEvenementsBase();
  ActivationEvenement({std::string(cEvenementParamBase)}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
  // Reverse order of InhiberEvenementsBase: the block events are reactivated before the inherited
  // ones.
  ActivationEvenement({std::string(cEvenementParamBase)}, true);
  TPublisherStd::DesinhiberEvenementsBase();
}

// TParametresBase

void TParametresBase::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  // The header is written only if the persistence offers it, and Deserialiser makes the same test.
  // Rollback copies pass here too, so a copy must be read under the same kind of persistence, or
  // the fields would start at the wrong place.
  if (TRef<IEnAttendantPassageDeTousLesParametresSousCrc> entete =
          Interroger<IEnAttendantPassageDeTousLesParametresSousCrc>(FPersistance))
    entete->EcrireEntete(AFormateur);
}

void TParametresBase::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  // DeserialiserPersistance and its siblings have already counted one, so a single read may add
  // several. Only the growth of the count matters, not its step.
  NoterChangement();
  if (TRef<IEnAttendantPassageDeTousLesParametresSousCrc> entete =
          Interroger<IEnAttendantPassageDeTousLesParametresSousCrc>(FPersistance))
    entete->LireEntete(AFormateur);
}

std::string NomInfoRollback(const TParametresBase& AParametres) {
  // A level recognises an existing copy by this name, which works because a base has one block
  // object per class.
  return "InfoRollback_" + std::string(AParametres.Classe().Nom);
}

void TParametresBase::SauvegarderPourRollback() {
  // Counted before the early return, so a block without transaction base still shows its changes.
  NoterChangement();
  TRef<IRuzBaseTrans> base = Interroger<IRuzBaseTrans>(FBaseTrans);
  if (!base) return;
  const std::string nom = NomInfoRollback(*this);
  TRef<ITransactionBase> transaction;
  base->GetTransactionCourante(transaction);
  // Walks from the current level to its parents and stops at the first that has a copy, since the
  // call that attached it went on to the levels above. With levels 1 to 3 open and a copy on 1,
  // levels 3 and 2 receive the present state and 1 keeps its older one.
  while (transaction && !transaction->GetInfosSupplementaires(nom)) {
    auto infos = std::make_unique<TInfosRollbackParametresBase>(nom, *this);
    TInfosRollbackParametresBase* copie = infos.get();
    TypeTableauInfosTransaction tableau;
    tableau.push_back(std::move(infos));
    transaction->AjouterInfosSupplementaires(std::move(tableau));
    // The level owns the object by now, hence the bare pointer. The block must still hold its old
    // values here.
    copie->SerialiserParametres();
    TRef<ITransactionBase> parente;
    transaction->GetTransactionParente(parente);
    transaction = std::move(parente);
  }
}

bool TParametresBase::ModificationAutorisee() {
  // Without persistence the answer is true, so ModifierValeur records nothing.
  return !FPersistance || FPersistance->ModificationAutorisee();
}

void TParametresBase::EnregistrerModification(int32_t AIndice,
                                              const TypeTableauParametres& AParametres,
                                              bool AMultiple) {
  if (FPersistance) FPersistance->EnregistrerModification(AIndice, AParametres, AMultiple);
}

void TParametresBase::AjouterParametre(TypeTableauParametres& ATableau,
                                       TRef<ICustomParametre> AParametre, int32_t& ANombre) {
  // The first parameter grows an empty array to 10 slots and the eleventh to 20. Slots from
  // ANombre on stay empty, so ANombre, not size, is the number of parameters.
  if (ANombre >= static_cast<int32_t>(ATableau.size())) ATableau.resize(ATableau.size() + 10);
  ATableau[static_cast<size_t>(ANombre)] = std::move(AParametre);
  ++ANombre;
}

// TInfosRollbackParametresBase

TInfosRollbackParametresBase::TInfosRollbackParametresBase(std::string ANom,
                                                           TParametresBase& AParametres)
    : TInfosTransactionSupplementaire(std::move(ANom)),
      FParametres(AParametres),
      FFormateur(CreerPossede<TBinaryFormatter>()) {}

void TInfosRollbackParametresBase::SerialiserParametres() {
  TFSRollbackTransaction::Format().SerialiserInterface(
      static_cast<IFSRollbackTransaction&>(FParametres), *FFormateur);
}

void TInfosRollbackParametresBase::Rollback(bool) {
  FParametres.NoterChangement();
  // Writing left the stream at its end, so it is rewound before the copy is read. The unnamed
  // argument plays no part: a simulation is restored like any other level.
  FFormateur->GetFlux()->Seek(0, TypeOrigineFlux::Debut);
  TFSRollbackTransaction::Format().DeserialiserInterface(
      static_cast<IFSRollbackTransaction&>(FParametres), *FFormateur);
}

}  // namespace calvane
