#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/evenements/Publisher.h"
#include "foundation/parametres/DictionnaireParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSElements.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

using TypeTableauParametres = std::vector<TRef<ICustomParametre>>;

// The stored record of a parameter block.
struct IPersistanceParametresBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3687E391-72A0-466A-B749-50A70439AAAD}");
  // A numbered change carrying its "A"-named parameters; AMultiple when the
  // setter changed several values at once.
  virtual void EnregistrerModification(int32_t AIndice, const TypeTableauParametres& AValeur,
                                       bool AMultiple) = 0;
  virtual bool ModificationAutorisee() = 0;
  virtual int32_t GetModeBase() = 0;
  virtual void GetNomBase(std::string& ANom) = 0;
  virtual bool EstChargee() = 0;
};

// Writes and reads the header that precedes the fields of a stored block.
struct IEnAttendantPassageDeTousLesParametresSousCrc : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5D2D9704-B136-4A5B-97AC-CDEA25363D0F}");
  virtual void EcrireEntete(IFormatter& AFormateur) = 0;
  virtual void LireEntete(IFormatter& AFormateur) = 0;
};

// Blocks read from their stored record in a form of their own.
struct IFSPersistanceParametresBase : virtual IFSElements {
  static constexpr TGUID IID = TGUID::Depuis("{E211CD26-B586-4000-8FB5-59DD884B73DD}");
  virtual void DeserialiserPersistance(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) = 0;
};

// The reading format of stored blocks: IFSPersistanceParametresBase when the
// object has it, else the elements format.
class TFSPersistanceParametresBase : public TFSElements {
 public:
  static const TFSPersistanceParametresBase& Format();
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

class TParametresBase;

// Publishes the changes of parameter blocks under "PARAMBASE" / block class /
// operation / name.
class TPublisherParametresBase : public TPublisherStd {
 public:
  static TypeSegments EvenementParametreBase(const TParametresBase& AParametres,
                                             TypeOperation AOperation, std::string_view ANom);
  void NotifierParametreBase(const TParametresBase& AParametres, TypeOperation AOperation,
                             std::any& AArg, std::string_view ANom);
  bool GestionAbonnementParametreBase(bool AAbonner, const TParametresBase& AParametres,
                                      TypeOperation AOperation, std::string_view ANom,
                                      const TypeCallbackNotification& ACallback);
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;
};

// A block of settings of a base (one object per class). Before a value changes
// a copy of the block is attached to every open transaction level, so that a
// rollback restores it; after it changes, the change goes to the persistence
// as a numbered modification carrying parameters named "A" + the value's name,
// which AppliquerModification replays elsewhere.
class TParametresBase : public TObjetInterfacable,
                        public virtual IFSRollbackTransaction,
                        public virtual IFSPersistanceParametresBase {
  CALVANE_CLASSE(TParametresBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFSElements, IFSRollbackTransaction,
                     IFSPersistanceParametresBase)

 public:
  // Base: the persistence's header; each block writes its fields after it in a fixed order.
  virtual void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  virtual void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void DeserialiserPersistance(IFormatter& AFormateur,
                               const TCustomFormatSerialisation& AFormat) override {
    NoterChangement();
    Deserialiser(AFormateur, AFormat);
  }
  void SerialiserRollback(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override {
    Serialiser(AFormateur, AFormat);
  }
  void DeserialiserRollback(IFormatter& AFormateur,
                            const TCustomFormatSerialisation& AFormat) override {
    NoterChangement();
    Deserialiser(AFormateur, AFormat);
  }
  void SerialiserElements(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override {
    Serialiser(AFormateur, AFormat);
  }
  void DeserialiserElements(IFormatter& AFormateur,
                            const TCustomFormatSerialisation& AFormat) override {
    NoterChangement();
    Deserialiser(AFormateur, AFormat);
  }
  virtual void InitialiserValeursParDefaut() = 0;
  // Calls the setter of that index with the values read under their "A" names.
  virtual void AppliquerModification(int32_t AIndice,
                                     const TDictionnaireParametres& AParametres) = 0;

  void SetBaseTrans(TRef<IBaseTrans> ABaseTrans) { FBaseTrans = std::move(ABaseTrans); }
  void SetPersistance(TRef<IPersistanceParametresBase> APersistance) {
    FPersistance = std::move(APersistance);
  }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }
  const TRef<IPersistanceParametresBase>& Persistance() const { return FPersistance; }

  // How many times the block's values changed: every setter's change (each one snapshots
  // first), every read of the block (a load, a rollback, values copied in) and every reset to
  // the defaults adds one. It never goes back, so a figure computed from the block is still
  // its while the count is the one it was computed under.
  uint64_t Changements() const { return FChangements; }
  // For what writes the block's values outside its setters and reads (a reset to the defaults).
  void NoterChangement() { ++FChangements; }

  // Attaches a copy of the block to each open level that has none yet; counts a change, as
  // every change of a value comes here first.
  void SauvegarderPourRollback();
  bool ModificationAutorisee();
  void EnregistrerModification(int32_t AIndice, const TypeTableauParametres& AParametres,
                               bool AMultiple);
  // Appends at position ANombre, growing the array by 10 when full.
  static void AjouterParametre(TypeTableauParametres& ATableau, TRef<ICustomParametre> AParametre,
                               int32_t& ANombre);

 protected:
  // The setter of one value: nothing when unchanged; else the rollback copy,
  // the new value, and the change recorded under "A" + ANom unless the
  // persistence allows direct changes. Answers whether the value changed.
  template <class T, class FonctionCreation>
  bool ModifierValeur(T& AChamp, const T& AValeur, int32_t AIndice, const std::string& ANom,
                      FonctionCreation ACreer) {
    if (AChamp == AValeur) return false;
    SauvegarderPourRollback();
    AChamp = AValeur;
    if (!ModificationAutorisee())
      EnregistrerModification(AIndice, {TRef<ICustomParametre>(ACreer(AValeur, "A" + ANom).get())},
                              false);
    return true;
  }

  TRef<IBaseTrans> FBaseTrans;
  TRef<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;

 private:
  uint64_t FChangements = 0;
};

// The state of one block at the first change within a transaction level.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  TInfosRollbackParametresBase(std::string ANom, TParametresBase& AParametres);
  void SerialiserParametres();
  void Rollback(bool AEtaitSimulation) override;

 private:
  TParametresBase& FParametres;
  std::unique_ptr<TBinaryFormatter> FFormateur;
};

// "InfoRollback_" + the block's class name.
std::string NomInfoRollback(const TParametresBase& AParametres);

}  // namespace calvane
