/*
 * Opens, nests and ends transactions over an in-memory base, and carries the serialised commands
 * of their changes to the base file and the clients. A level makes itself current on creation,
 * remembers the level it replaced and puts it back when it ends. On commit its commands move to
 * the parent; the outermost level hands the whole list to CommitCommandes, which writes first and
 * broadcasts after. The levels share the base's current transaction and its local mode counter, so
 * they must end innermost first.
 */
#include "foundation/basestockee/RuzBaseTrans.h"

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/I_JournalEvenements.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSOubliFin{"RuzBaseTrans_SOubliFin", 61801,
                                      "GestionOubliFinTransaction"};
constexpr TChaineRessource kSSimulationClient{
    "RuzBaseTrans_SSimulationClient", 61802,
    "Il faut toujours créer des transactions en simulation côté client"};
constexpr TChaineRessource kSInattendue{"RuzBaseTrans_SInattendue", 61804,
                                        "Exception inattendue sur CommitCommandes"};
constexpr TChaineRessource kSReconnexion{"RuzBaseTrans_SReconnexion", 61805,
                                         "TentativeReconnexion en échec"};
constexpr TChaineRessource kSErreurEcritureTransaction{
    "RuzBaseTrans_SErreurEcriture", 61806, "Erreur écriture article mode client/serveur"};

}  // namespace

void EnregistrerRuzBaseTrans() {
  static constexpr TChaineRessource chaines[] = {kSOubliFin, kSSimulationClient, kSInattendue,
                                                 kSReconnexion, kSErreurEcritureTransaction};
  DeclarerChainesRessources(chaines);
}

// TTransactionBaseMemoire

TTransactionBaseMemoire::TTransactionBaseMemoire(TRuzBaseTrans& ABase, bool ASimulation,
                                                 TBaseXi* ABaseXi)
    : FBase(ABase), FBaseXi(ABaseXi), FSimulation(ASimulation) {}

TTransactionBaseMemoire::~TTransactionBaseMemoire() = default;

// The parent has to be read before this level replaces it as current. The begin event goes out
// last, once the level is linked and the in-memory base has begun its own.
void TTransactionBaseMemoire::AfterConstruction() {
  FBase.GetTransactionCourante(FParente);
  if (FParente) {
    FNiveau = FParente->GetNiveau() + 1;
    // Simulation is inherited: a level asked for with false under a simulated parent becomes
    // simulated; a real parent is not changed by a simulated child.
    FSimulation = FSimulation || FParente->EstSimulation();
  }
  FBase.SetTransactionCourante(TRef<ITransactionBase>(this));
  if (FBaseXi) TSetupBaseXi::Debuter(*FBaseXi, FTransactionBaseXi);
  FBase.PublierTransaction(*this, TypeEvenementTransaction::evtTransactionDebut);
}

void TTransactionBaseMemoire::Terminer(bool ACommit) {
  // Ending the level drops the base's reference on it, which may be the last one. Declared first,
  // this one outlives the restorer below.
  TRef<ITransactionBase> garde(this);
  // A level ended twice is not in the chain any more: rolling back "every
  // level above it" would take the enclosing levels that are still open.
  if (FTerminee) throw Exception(ChaineRessource(kSOubliFin));
  TRef<ITransactionBase> courante;
  FBase.GetTransactionCourante(courante);
  // With levels 1, 2 and 3 open, Commit on level 1 finds 3 current: the loop rolls back 3, then 2,
  // each making its parent current, then level 1 is rolled back too and the call raises.
  if (courante.get() != static_cast<ITransactionBase*>(this)) {
    // Levels above this one were forgotten: all of them go, this one too.
    while (courante && courante.get() != static_cast<ITransactionBase*>(this)) {
      courante->Rollback();
      FBase.GetTransactionCourante(courante);
    }
    if (!FTerminee) Terminer(false);
    throw Exception(ChaineRessource(kSOubliFin));
  }
  // Set before the work starts, so a second end raises even when a subscriber asks for it during
  // the events or when the work itself threw.
  FTerminee = true;
  // The destructor puts the parent back even when DoCommit or DoRollback throws. Until then this
  // level stays current, so the events and the file write run with it in place.
  struct TRestaurer {
    TTransactionBaseMemoire& Transaction;
    ~TRestaurer() { Transaction.RestaurerParente(); }
  } restaurer{*this};
  if (ACommit)
    DoCommit();
  else
    DoRollback();
}

void TTransactionBaseMemoire::Rollback() {
  Terminer(false);
}

void TTransactionBaseMemoire::Commit() {
  Terminer(true);
}

// Subscribers are told after the in-memory base has been rolled back. The attached infos come last
// and learn whether the level was a simulation, which their Commit is not told.
void TTransactionBaseMemoire::DoRollback() {
  FTransactionBaseXi.Annuler();
  FBase.PublierTransaction(*this, TypeEvenementTransaction::evtTransactionRollback);
  for (auto& infos : FInfosSupplementaires) infos->Rollback(FSimulation);
}

void TTransactionBaseMemoire::DoCommit() {
  FTransactionBaseXi.Valider();
  FBase.PublierTransaction(*this, TypeEvenementTransaction::evtTransactionCommit);
  for (auto& infos : FInfosSupplementaires) infos->Commit();
}

void TTransactionBaseMemoire::RestaurerParente() {
  FBase.SetTransactionCourante(FParente);
}

void TTransactionBaseMemoire::CreerTransaction(TRef<ITransactionBase>& ATransaction) {
  FBase.CreerTransaction(FSimulation, ATransaction);
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(TypeTableauInfosTransaction AInfos) {
  for (auto& infos : AInfos) FInfosSupplementaires.push_back(std::move(infos));
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfosSupplementaires(
    const std::string& ANom) {
  for (auto& infos : FInfosSupplementaires)
    if (infos->FNom == ANom) return infos.get();
  return nullptr;
}

// TRuzTransaction

TRuzTransaction::TRuzTransaction(TRuzBaseTrans& ABase, bool ASimulation, TBaseXi* ABaseXi)
    : TTransactionBaseMemoire(ABase, ASimulation, ABaseXi) {}

void TRuzTransaction::AfterConstruction() {
  TTransactionBaseMemoire::AfterConstruction();
  // Tested after the inherited step, which may have turned the flag on from the parent. FModeLocal
  // records the entry, so that RestaurerParente leaves local mode exactly once.
  if (EstSimulation()) {
    FBase.EntrerModeLocal();
    FModeLocal = true;
  }
}

void TRuzTransaction::AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) {
  for (auto& commande : ACommandes) FCommandes.push_back(std::move(commande));
}

void TRuzTransaction::DoRollback() {
  TTransactionBaseMemoire::DoRollback();
  FCommandes.clear();
}

// Commands climb one level per commit: a parent holding [a] that receives [b, c] then holds [a, b,
// c]. Only the outermost level calls CommitCommandes, with one retry allowed and no forced write.
void TRuzTransaction::DoCommit() {
  TTransactionBaseMemoire::DoCommit();
  std::vector<TypeCommandeSerialisee> commandes = std::move(FCommandes);
  FCommandes.clear();
  TRef<ITransactionBase> parente;
  GetTransactionParente(parente);
  if (auto parenteRuz = Interroger<ITransactionRuzBase>(parente))
    parenteRuz->AjouterCommandes(std::move(commandes));
  else if (!parente)
    FBase.CommitCommandes(commandes, true, false);
}

void TRuzTransaction::RestaurerParente() {
  TTransactionBaseMemoire::RestaurerParente();
  if (FModeLocal) {
    FModeLocal = false;
    FBase.SortirModeLocal();
  }
}

// TRuzBaseTrans

// The blocks find the current level through the relay too, to keep their values for its
// rollback: without it a rolled-back transaction left every block as its setters had made it.
class TRuzBaseTrans::TRelais : public TObjetInterfacable, public virtual IRuzBaseTrans {
  CALVANE_CLASSE(TRelais, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseTrans, IRuzBaseTrans)

 public:
  explicit TRelais(TRuzBaseTrans* ABase) : FBase(ABase) {}
  void CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) override {
    ATransaction.Reset();
    if (FBase) FBase->CreerTransaction(ASimulation, ATransaction);
  }
  bool EstEnSimulation() override { return FBase && FBase->EstEnSimulation(); }
  void GetTransactionCourante(TRef<ITransactionBase>& ATransaction) override {
    ATransaction.Reset();
    if (FBase) FBase->GetTransactionCourante(ATransaction);
  }
  bool SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) override {
    return FBase && FBase->SetTransactionCourante(ATransaction);
  }
  void EntrerModeLocal() override {
    if (FBase) FBase->EntrerModeLocal();
  }
  void SortirModeLocal() override {
    if (FBase) FBase->SortirModeLocal();
  }
  void Enregistrer() override {
    if (FBase) FBase->Enregistrer();
  }
  // Not owned; the base's destructor sets it to null, because holders of the forwarder may outlive
  // the base.
  TRuzBaseTrans* FBase;
};

// The current level is released first, while the base it refers to is still whole. Cutting the
// forwarder's pointer last makes later calls through it do nothing.
TRuzBaseTrans::~TRuzBaseTrans() {
  FTransactionCourante.Reset();
  SetBaseXi(nullptr);
  if (FRelaisBrut) FRelaisBrut->FBase = nullptr;
}

TRef<IBaseTrans> TRuzBaseTrans::Relais() {
  if (!FRelaisBrut) {
    TRef<TRelais> relais = Creer<TRelais>(this);
    FRelaisBrut = relais.get();
    FRelais = Interroger<IBaseTrans>(relais);
  }
  return FRelais;
}

void TRuzBaseTrans::SetBaseXi(TBaseXi* ABaseXi) {
  // A detached copy leaves the link of the in-memory base alone. Otherwise the old one is unbound
  // before the inherited call, while GetBaseXi() still returns it.
  const bool detache = Etat(kEtatCopieDetachee);
  if (!detache && GetBaseXi()) TSetupBaseXi::SetBaseTrans(*GetBaseXi(), nullptr);
  TRuzBase::SetBaseXi(ABaseXi);
  if (!detache && ABaseXi) TSetupBaseXi::SetBaseTrans(*ABaseXi, Relais());
}

void TRuzBaseTrans::SetListesServices(TListeProxiesServicesInvocables* AClient,
                                      TListeProxiesServicesInvocables* ALocale) {
  FServicesClient = AClient;
  FServicesLocaux = ALocale;
}

TRef<ITransactionBase> TRuzBaseTrans::NouvelleTransaction(bool ASimulation) {
  return Creer<TRuzTransaction>(*this, ASimulation, GetBaseXi());
}

// On a client, a request with false reaches NouvelleTransaction as true. In local mode the active
// list is the local one and the test need not match, but a level under a simulated parent still
// becomes simulated in AfterConstruction.
void TRuzBaseTrans::CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) {
  // A client's base only simulates: the server carries out the real change.
  if (!ASimulation && GetBaseXi() && FServicesClient &&
      GetBaseXi()->Services() == FServicesClient) {
    if (OptionsLibrairies().netbase.boitechecktransactionclient)
      Avertir(ChaineRessource(kSSimulationClient));
    ASimulation = true;
  }
  ATransaction = NouvelleTransaction(ASimulation);
}

bool TRuzBaseTrans::EstEnSimulation() {
  return TRuzBase::EstEnSimulation() ||
         (FTransactionCourante && FTransactionCourante->EstSimulation());
}

bool TRuzBaseTrans::SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) {
  // A null reference, or one without ITransactionRuzBase, yields null here; that is how the
  // outermost level, whose parent is null, leaves the base without a transaction.
  FTransactionCourante = Interroger<ITransactionRuzBase>(ATransaction);
  return FTransactionCourante != nullptr;
}

void TRuzBaseTrans::EntrerModeLocal() {
  // Entries are counted even without an in-memory base or a local list. Two nested simulations
  // take the count from 0 to 2 and back; the service list changes only at the first entry and the
  // last exit.
  if (FModeLocal++ == 0 && GetBaseXi() && FServicesLocaux)
    TSetupBaseXi::SetServices(*GetBaseXi(), FServicesLocaux);
}

void TRuzBaseTrans::SortirModeLocal() {
  if (FModeLocal == 0) return;
  if (--FModeLocal == 0 && GetBaseXi() && FServicesLocaux)
    TSetupBaseXi::SetServices(*GetBaseXi(), FServicesClient);
}

void TRuzBaseTrans::Enregistrer() {
  // A base kept in memory alone (the server's copy of the users base) has
  // no file to save to.
  if (GetNomBase().empty() && !GetFichierReseau()) return;
  TRef<IErreur> erreur;
  Ecrire(nullptr, erreur);
}

void TRuzBaseTrans::TerminerTraitement() {
  while (FTransactionCourante) {
    // This copy keeps the level alive while Rollback replaces the field, and lets the test below
    // see whether the current level moved; without that test a level staying current would loop
    // forever.
    TRef<ITransactionRuzBase> courante = FTransactionCourante;
    courante->Rollback();
    if (FTransactionCourante == courante) break;  // a level that cannot end
  }
  TRuzBase::TerminerTraitement();
}

void TRuzBaseTrans::PublierTransaction(ITransactionBase& ATransaction,
                                       TypeEvenementTransaction AEvenement) {
  for (auto& abonne : FAbonnesTransactions) abonne(ATransaction, AEvenement);
  if (auto invocateur = Invocateurs().InvocateurDeMethode<TEvenementTransaction>())
    invocateur->GetInvocateur()(ATransaction, AEvenement);
}

void TRuzBaseTrans::LeverArretServeur(const std::string& AErreur) {
  throw EArretServeurBase(AErreur);
}

void TRuzBaseTrans::EcrireCommandesFichier(const std::vector<TypeCommandeSerialisee>& ACommandes) {
  TRef<IErreur> erreur;
  FichierRuzBase().EcrireCommandes(ACommandes, erreur);
  if (erreur) throw EExceptionEcritureFichier(erreur);
}

void TRuzBaseTrans::Reconnecter() {
  FichierRuzBase().Reconnecter();
}

void TRuzBaseTrans::JournaliserErreur(const std::string& AMessage, const std::string& ATitre) {
  if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
    journaux->Ecrire("Base", "Anomalie", 1, AMessage, ATitre);
}

// When a write raises EExceptionEcritureFichier and ARetenter is true, the file is reopened and
// this method calls itself with ARetenter false. A second such failure is journalled as well and
// rethrown, and the outer call turns it into a server stop with the reconnection text.
void TRuzBaseTrans::CommitCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                                    bool ARetenter, bool AForcer) {
  if (ACommandes.empty()) return;
  if (AForcer || GetEcritureCommandes()) {
    try {
      EcrireCommandesFichier(ACommandes);
    } catch (const EExceptionEcritureCommande&) {
      LeverArretServeur("EExceptionEcritureCommande");
    } catch (const EExceptionEcritureFichier& e) {
      const std::string titre = ChaineRessource(kSErreurEcritureTransaction);
      std::string message = e.what();
      if (message.empty()) message = titre;
      JournaliserErreur(message, titre);
      if (!ARetenter) throw;
      try {
        Reconnecter();
        // A forced write stays forced, or a base that does not write its
        // commands would take the second attempt for done.
        CommitCommandes(ACommandes, false, AForcer);
      } catch (...) {
        LeverArretServeur(ChaineRessource(kSReconnexion));
      }
      return;  // the second attempt broadcast them
    } catch (const std::exception& e) {
      if (EstArretServeurNecessaire(e)) throw;
      LeverArretServeur(ChaineRessource(kSInattendue));
    }
  }
  // Reached only after a successful write or when no write was asked for. A forced write on a base
  // that does not write its commands goes to the file but is not broadcast.
  if (GetEcritureCommandes() && FNotificateur) FNotificateur->DiffuserCommandes(ACommandes);
}

}  // namespace calvane
