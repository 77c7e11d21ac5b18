#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/CommandeSerialisee.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

class TRuzBaseTrans;

// A level of a network base's transaction that also keeps the serialised
// commands of the changes made under it.
struct ITransactionRuzBase : virtual ITransactionBase {
  static constexpr TGUID IID = TGUID::Depuis("{4EFC033F-B288-4A2A-9452-AB8150493605}");
  virtual void AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) = 0;
};

// Changes of parameter blocks recorded by the base; nothing in this base.
struct IGestionRuzModifParametreBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F3CFB414-BA89-4C0E-84D2-4A1BF1FAA7A9}");
  virtual void ModifierParametre(const std::string& ANom, int32_t AIndice,
                                 const TypeTableauParametres& AValeur) = 0;
};

enum class TypeEvenementTransaction : uint8_t {
  evtTransactionDebut,
  evtTransactionCommit,
  evtTransactionRollback
};
// The transaction events, in the base's invoker manager.
using TEvenementTransaction = void(ITransactionBase&, TypeEvenementTransaction);

// Broadcasts committed commands to the clients of a base.
struct INotificateurCommandes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B0E3C71-2F44-4C6B-9E1D-7A3D2C8B4E60}");
  virtual void DiffuserCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes) = 0;
};

// One level of a base transaction. It is the base's current transaction from
// its creation until it ends; it begins a level on every in-memory table and
// singleton of the base and publishes its begin, commit and rollback. Ending
// a level that is not the innermost rolls back every level above it and this
// one, then raises "GestionOubliFinTransaction". Create it counted.
class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  CALVANE_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITransactionBase)

 public:
  TTransactionBaseMemoire(TRuzBaseTrans& ABase, bool ASimulation, TBaseXi* ABaseXi);
  ~TTransactionBaseMemoire() override;

  int32_t GetNiveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  void CreerTransaction(TRef<ITransactionBase>& ATransaction) override;
  void AjouterInfosSupplementaires(TypeTableauInfosTransaction AInfos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const std::string& ANom) override;
  void GetTransactionParente(TRef<ITransactionBase>& ATransaction) override {
    ATransaction = FParente;
  }
  bool EstSimulation() override { return FSimulation; }

 protected:
  void AfterConstruction() override;
  virtual void DoRollback();
  virtual void DoCommit();
  virtual void RestaurerParente();

  TRuzBaseTrans& FBase;
  TBaseXi* FBaseXi;

 private:
  void Terminer(bool ACommit);

  int32_t FNiveau = 1;
  TRef<ITransactionBase> FParente;
  TypeTransactionBaseXi FTransactionBaseXi;
  TypeTableauInfosTransaction FInfosSupplementaires;
  bool FSimulation;
  bool FTerminee = false;
};

// The transaction of a network base: the commands of its changes go up to the
// parent level on commit and to the base when the outermost level commits; a
// rollback drops them. A simulation keeps the base in local mode while it lives.
class TRuzTransaction : public TTransactionBaseMemoire, public virtual ITransactionRuzBase {
  CALVANE_CLASSE(TRuzTransaction, TTransactionBaseMemoire)
  CALVANE_INTERFACES(TTransactionBaseMemoire, ITransactionRuzBase)

 public:
  TRuzTransaction(TRuzBaseTrans& ABase, bool ASimulation, TBaseXi* ABaseXi);
  void AjouterCommandes(std::vector<TypeCommandeSerialisee> ACommandes) override;
  const std::vector<TypeCommandeSerialisee>& GetCommandes() const { return FCommandes; }

 protected:
  void AfterConstruction() override;
  void DoRollback() override;
  void DoCommit() override;
  void RestaurerParente() override;

 private:
  std::vector<TypeCommandeSerialisee> FCommandes;
  bool FModeLocal = false;
};

// The network base from which every concrete base derives: it opens the
// transactions of its in-memory base, keeps the current one, writes the
// commands of a committed outermost transaction into its file and
// broadcasts them to the clients.
class TRuzBaseTrans : public TRuzBase,
                      public virtual IRuzBaseTrans,
                      public virtual IGestionRuzModifParametreBase {
  CALVANE_CLASSE(TRuzBaseTrans, TRuzBase)
  CALVANE_INTERFACES(TRuzBase, IBaseTrans, IRuzBaseTrans, IGestionRuzModifParametreBase)

 public:
  using TRuzBase::TRuzBase;
  ~TRuzBaseTrans() override;

  // Binds the in-memory base: it then asks this base for its transactions.
  // The base object holds a counted forwarder, never this base itself, so
  // that its reference does not keep this base alive past its owner.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // That counted forwarder, for whoever keeps a reference on this base's
  // transactions (parameter blocks): it answers nothing once this base is gone.
  TRef<IBaseTrans> Relais();
  // The service list of the clients and the base's own, used in local mode.
  void SetListesServices(TListeProxiesServicesInvocables* AClient,
                         TListeProxiesServicesInvocables* ALocale);

  // IBaseTrans / IRuzBaseTrans
  void CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) override;
  bool EstEnSimulation() override;
  void GetTransactionCourante(TRef<ITransactionBase>& ATransaction) override {
    ATransaction = FTransactionCourante;
  }
  // Keeps a transaction of this kind; anything else clears the current one.
  bool SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) override;
  void EntrerModeLocal() override;
  void SortirModeLocal() override;
  bool EnModeLocal() const { return FModeLocal > 0; }
  // Saves the base into its file; nothing for a base without file.
  void Enregistrer() override;
  void ModifierParametre(const std::string&, int32_t, const TypeTableauParametres&) override {}

  bool EnTransaction() override { return FTransactionCourante != nullptr; }
  // Rolls back every open transaction, innermost first, then ends the treatment.
  void TerminerTraitement() override;

  // Writes the commands into the base file when this base writes its
  // commands (or when forced), then broadcasts them. A write failure is
  // journalled; with ARetenter the file is reopened and the write tried once
  // more; what cannot be recovered stops the server.
  void CommitCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes, bool ARetenter,
                       bool AForcer);

  void SetNotificateur(TRef<INotificateurCommandes> ANotificateur) {
    FNotificateur = std::move(ANotificateur);
  }

  // Transaction events, in subscription order, then to the subscribers of
  // TEvenementTransaction in the base's invoker manager.
  void AbonnerTransactions(
      std::function<void(ITransactionBase&, TypeEvenementTransaction)> AAbonne) {
    FAbonnesTransactions.push_back(std::move(AAbonne));
  }
  void PublierTransaction(ITransactionBase& ATransaction, TypeEvenementTransaction AEvenement);
  // Development check shown instead of a message box (the option
  // boitechecktransactionclient).
  void SetAvertissement(std::function<void(const std::string&)> AAvertissement) {
    FAvertissement = std::move(AAvertissement);
  }
  void Avertir(const std::string& ATexte) {
    if (FAvertissement) FAvertissement(ATexte);
  }

 protected:
  // The file object's part: appends the commands marked for the file at the
  // end of the open base file; reopens that file.
  virtual void EcrireCommandesFichier(const std::vector<TypeCommandeSerialisee>& ACommandes);
  virtual void Reconnecter();
  // Records a write failure in the event journals (source "Base", priority
  // "Anomalie"); nothing when none are registered.
  virtual void JournaliserErreur(const std::string& AMessage, const std::string& ATitre);
  // Raises the exception that stops the server; the server's layer raises its own.
  [[noreturn]] void LeverArretServeur(const std::string& AErreur) override;
  // A transaction of the concrete base.
  virtual TRef<ITransactionBase> NouvelleTransaction(bool ASimulation);

 private:
  class TRelais;

  TRef<IBaseTrans> FRelais;
  TRelais* FRelaisBrut = nullptr;
  TListeProxiesServicesInvocables* FServicesClient = nullptr;
  TListeProxiesServicesInvocables* FServicesLocaux = nullptr;
  int32_t FModeLocal = 0;
  TRef<ITransactionRuzBase> FTransactionCourante;
  TRef<INotificateurCommandes> FNotificateur;
  std::vector<std::function<void(ITransactionBase&, TypeEvenementTransaction)>>
      FAbonnesTransactions;
  std::function<void(const std::string&)> FAvertissement;
};

// Declares the texts of the transactional base.
void EnregistrerRuzBaseTrans();

}  // namespace calvane
