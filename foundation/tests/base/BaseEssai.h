/*
 * Gives tests an in-memory base. TBaseTransEssai holds the current transaction, and each
 * TTransactionEssai keeps its parent and restores it when it ends, so nesting behaves as a stack.
 * TParametresEssai changes its settings through setters that save the old state and hand the
 * change to be recorded, which TPersistanceEssai keeps in a list. TBaseEssai creates the tables
 * and the block, gives them to its base class and keeps plain pointers for the tests.
 */
#pragma once

// A small base, its transactions and a parameter block, shared by the tests
// of the base object and of the parameter blocks.

#include <boost/describe.hpp>

#include "foundation/base/BaseXi.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane::essai {

// One level of the test base's transactions: ends its attached objects, then
// makes its parent current again.
class TTransactionEssai;

class TBaseTransEssai : public TObjetInterfacable, public virtual IRuzBaseTrans {
  CALVANE_CLASSE(TBaseTransEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBaseTrans, IRuzBaseTrans)

 public:
  void CreerTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) override;
  // The base's own flag; CreerTransaction does not touch it, and each transaction carries a
  // separate one.
  bool EstEnSimulation() override { return FSimulation; }
  void GetTransactionCourante(TRef<ITransactionBase>& ATransaction) override {
    ATransaction = FCourante;
  }
  // Takes what it is given without checking and reports success even for null.
  bool SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) override {
    FCourante = ATransaction;
    return true;
  }
  // This base has no local mode and no storage, so these three calls have no effect.
  void EntrerModeLocal() override {}
  void SortirModeLocal() override {}
  void Enregistrer() override {}

  bool FSimulation = false;
  // The innermost open transaction, null when there is none. The outer ones are reached through
  // its parents.
  TRef<ITransactionBase> FCourante;
};

// Keeps a reference to its base, which must outlive it.
class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
  CALVANE_CLASSE(TTransactionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ITransactionBase)

 public:
  TTransactionEssai(TBaseTransEssai& ABase, TRef<ITransactionBase> AParente, bool ASimulation)
      : FBase(ABase), FParente(std::move(AParente)), FSimulation(ASimulation) {}

  // Counts by recursion up the parents: 1 for an outermost transaction, 2 for its child.
  int32_t GetNiveau() override { return FParente ? FParente->GetNiveau() + 1 : 1; }
  // Goes backwards, so the latest attached object is undone first; Commit follows the order of
  // attachment.
  void Rollback() override {
    for (auto i = FInfos.rbegin(); i != FInfos.rend(); ++i) (*i)->Rollback(FSimulation);
    Terminer();
  }
  void Commit() override {
    for (auto& infos : FInfos) infos->Commit();
    Terminer();
  }
  // The new transaction inherits this one's simulation flag, but its parent is whichever
  // transaction is current in the base.
  void CreerTransaction(TRef<ITransactionBase>& ATransaction) override {
    FBase.CreerTransaction(FSimulation, ATransaction);
  }
  // The array is received by value, so its elements can be moved; they go after those already
  // attached.
  void AjouterInfosSupplementaires(TypeTableauInfosTransaction AInfos) override {
    for (auto& infos : AInfos) FInfos.push_back(std::move(infos));
  }
  // The first match wins when names repeat. The pointer remains owned by FInfos and is no longer
  // valid once Rollback or Commit has cleared the list.
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const std::string& ANom) override {
    for (auto& infos : FInfos)
      if (infos->FNom == ANom) return infos.get();
    return nullptr;
  }
  void GetTransactionParente(TRef<ITransactionBase>& ATransaction) override {
    ATransaction = FParente;
  }
  bool EstSimulation() override { return FSimulation; }

  size_t NombreInfos() const { return FInfos.size(); }

 private:
  // Common end of Rollback and Commit. The attached objects are released while this transaction is
  // still current. Transactions must end innermost first, as FCourante is overwritten whatever it
  // holds.
  void Terminer() {
    FInfos.clear();
    FBase.FCourante = FParente;
  }

  TBaseTransEssai& FBase;
  TRef<ITransactionBase> FParente;
  bool FSimulation;
  TypeTableauInfosTransaction FInfos;
};

// Defined here because it needs the complete TTransactionEssai. The old current transaction is
// passed as parent before being replaced; two calls in a row give levels 1 and 2.
inline void TBaseTransEssai::CreerTransaction(bool ASimulation,
                                              TRef<ITransactionBase>& ATransaction) {
  ATransaction = Creer<TTransactionEssai>(*this, FCourante, ASimulation);
  FCourante = ATransaction;
}

// Records the changes handed to it; direct changes are refused, so every
// change is recorded.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CALVANE_CLASSE(TPersistanceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)

 public:
  struct TModification {
    int32_t Indice;
    TypeTableauParametres Parametres;
    bool Multiple;
  };
  void EnregistrerModification(int32_t AIndice, const TypeTableauParametres& AValeur,
                               bool AMultiple) override {
    // Keeps a copy of the array, so the entry does not depend on the caller's one.
    FModifications.push_back({AIndice, AValeur, AMultiple});
  }
  bool ModificationAutorisee() override { return false; }
  int32_t GetModeBase() override { return 0; }
  void GetNomBase(std::string& ANom) override { ANom = "essai"; }
  bool EstChargee() override { return true; }

  std::vector<TModification> FModifications;
};

// A block of two settings; setter 1 changes the duration, setter 2 both.
class TParametresEssai : public TParametresBase {
  CALVANE_CLASSE(TParametresEssai, TParametresBase)

 public:
  // These indices link each setter to AppliquerModification: a change recorded under one is
  // replayed by the matching setter.
  static constexpr int32_t kIndiceDuree = 1;
  static constexpr int32_t kIndiceLesDeux = 2;

  // Writes the base part, the duration and then the label. Deserialiser must read in the same
  // order, as each read starts where the previous one stopped.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override {
    TParametresBase::Serialiser(AFormateur, AFormat);
    TMethodesCardinal::Serialiser(FDuree, AFormateur, AFormat);
    TMethodesString::Serialiser(FLibelle, AFormateur, AFormat);
  }
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override {
    TParametresBase::Deserialiser(AFormateur, AFormat);
    FDuree = TMethodesCardinal::Deserialiser(AFormateur, AFormat);
    FLibelle = TMethodesString::Deserialiser(AFormateur, AFormat);
  }
  void InitialiserValeursParDefaut() override {
    // Both values differ from the initial 0 and empty label, which shows whether the defaults were
    // applied.
    FDuree = 55;
    FLibelle = "défaut";
  }
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override {
    // An index other than these two is ignored.
    if (AIndice == kIndiceDuree) SetDuree(AParametres.GetCardinal("ADuree"));
    if (AIndice == kIndiceLesDeux)
      SetLesDeux(AParametres.GetCardinal("ADuree"), AParametres.GetString("ALibelle"));
  }

  void SetDuree(uint32_t AValeur) {
    ModifierValeur(FDuree, AValeur, kIndiceDuree, "Duree", CreerParametreCardinal);
  }
  void SetLesDeux(uint32_t ADuree, const std::string& ALibelle) {
    // Without a difference nothing is saved or recorded.
    if (ADuree == FDuree && ALibelle == FLibelle) return;
    // Must come before the assignments, otherwise the values saved for rollback would already be
    // the new ones.
    SauvegarderPourRollback();
    TypeTableauParametres parametres;
    int32_t nombre = 0;
    // Only a value that differs becomes a parameter. Both comparisons must precede the assignments
    // below, which would make them equal.
    if (ADuree != FDuree)
      AjouterParametre(parametres, CreerParametreCardinal(ADuree, "ADuree").get(), nombre);
    if (ALibelle != FLibelle)
      AjouterParametre(parametres, CreerParametreString(ALibelle, "ALibelle").get(), nombre);
    FDuree = ADuree;
    FLibelle = ALibelle;
    // Leaves exactly nombre entries in the array before it is recorded.
    parametres.resize(static_cast<size_t>(nombre));
    // Recorded only when direct changes are refused, as TPersistanceEssai does. The final true
    // ends up in TModification::Multiple.
    if (!ModificationAutorisee()) EnregistrerModification(kIndiceLesDeux, parametres, true);
  }

  uint32_t FDuree = 0;
  std::string FLibelle;
};

struct TypeArticleA {
  uint32_t Ident;
  std::string Nom;
};
// The struct has no default values, so Ident is undetermined unless the record is initialised.
BOOST_DESCRIBE_STRUCT(TypeArticleA, (), (Ident, Nom))

struct TypeArticleB {
  uint32_t Ident;
  uint32_t NumeroA;
};
// NumeroA is also named as text in TXiB::DeclarerReferencements, so renaming it requires a change
// there too.
BOOST_DESCRIBE_STRUCT(TypeArticleB, (), (Ident, NumeroA))

class TXiA : public TXiClientServeur<TypeArticleA> {
  CALVANE_CLASSE(TXiA, TXiClientServeur<TypeArticleA>)
};
// Adds no field: it uses TypeArticleA like its parent and differs only by its class.
class TXiADerivee : public TXiA {
  CALVANE_CLASSE(TXiADerivee, TXiA)
};
// Two levels below TXiA, for tests of deeper inheritance; TBaseEssai creates no table of this
// class.
class TXiADeriveeEncore : public TXiADerivee {
  CALVANE_CLASSE(TXiADeriveeEncore, TXiADerivee)
};
class TXiB : public TXiClientServeur<TypeArticleB> {
  CALVANE_CLASSE(TXiB, TXiClientServeur<TypeArticleB>)

 public:
  // Only a reference is kept, so the TXiA table must outlive this one.
  explicit TXiB(TXiA& AA) : FA(AA) {}
  void DeclarerReferencements() override { DeclarerReferencement("NumeroA", &FA, true); }
  TXiA& FA;
};

// Tables A, A' (derived from A) and B (referencing A), one parameter block.
class TBaseEssai : public TBaseXi {
 public:
  TBaseEssai() : TBaseXi(7) {}
  // These pointers own nothing. They are null until CreerParametres and CreerTables have run, then
  // point to objects handed over to the base class.
  TXiA* FA = nullptr;
  TXiADerivee* FADerivee = nullptr;
  TXiB* FB = nullptr;
  TParametresEssai* FParametres = nullptr;
  // Filled by a test before the base asks for it; left empty, it names no table.
  std::vector<const TClasse*> FSansOrphelins;

 protected:
  void CreerParametres() override {
    // The pointer is taken before the move, since the local owner must not be used afterwards.
    // CreerTables does the same for each table.
    auto parametres = CreerPossede<TParametresEssai>();
    FParametres = parametres.get();
    AjouterParametres(std::move(parametres));
  }
  void CreerTables() override {
    auto a = CreerPossede<TXiA>();
    FA = a.get();
    AjouterTable(std::move(a));
    auto derivee = CreerPossede<TXiADerivee>();
    FADerivee = derivee.get();
    AjouterTable(std::move(derivee));
    // Needs *FA, so table A has to be created before this line.
    auto b = CreerPossede<TXiB>(*FA);
    FB = b.get();
    AjouterTable(std::move(b));
  }
  std::vector<const TClasse*> TablesSansArticlesOrphelins() override { return FSansOrphelins; }
};

}  // namespace calvane::essai
