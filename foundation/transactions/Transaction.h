#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"

namespace calvane {

// What a component changed outside the tables during a base transaction, kept
// to undo it: the transaction calls Rollback or Commit when it ends, then frees it.
class TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionSupplementaire(std::string ANom) : FNom(std::move(ANom)) {}
  virtual ~TInfosTransactionSupplementaire() = default;
  TInfosTransactionSupplementaire(const TInfosTransactionSupplementaire&) = delete;
  TInfosTransactionSupplementaire& operator=(const TInfosTransactionSupplementaire&) = delete;

  // AEtaitSimulation: the transaction being rolled back was a simulation.
  virtual void Rollback(bool AEtaitSimulation) = 0;
  virtual void Commit() {}

  // The name under which a transaction finds it.
  std::string FNom;
};

using TypeTableauInfosTransaction = std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>;

// One level of a base transaction.
struct ITransactionBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  virtual int32_t GetNiveau() = 0;
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  // A child level, through the base.
  virtual void CreerTransaction(TRef<ITransactionBase>& ATransaction) = 0;
  // The transaction owns what it is given.
  virtual void AjouterInfosSupplementaires(TypeTableauInfosTransaction AInfos) = 0;
  // The first attached object of that exact name; null when none.
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaires(const std::string& ANom) = 0;
  virtual void GetTransactionParente(TRef<ITransactionBase>& ATransaction) = 0;
  virtual bool EstSimulation() = 0;
};

// The transactions of a base, as its base object asks for them.
struct IBaseTrans : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  virtual void CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) = 0;
  virtual bool EstEnSimulation() = 0;
};

// The stored base's side: its current transaction level.
struct IRuzBaseTrans : virtual IBaseTrans {
  static constexpr TGUID IID = TGUID::Depuis("{4BED4A90-2294-434F-B03A-3D1026A57E8B}");
  virtual void GetTransactionCourante(TRef<ITransactionBase>& ATransaction) = 0;
  virtual bool SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) = 0;
  virtual void EntrerModeLocal() = 0;
  virtual void SortirModeLocal() = 0;
  virtual void Enregistrer() = 0;
};

}  // namespace calvane
