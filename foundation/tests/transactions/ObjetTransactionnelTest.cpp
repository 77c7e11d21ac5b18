#include <gtest/gtest.h>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSElements.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/transactions/ObjetTransactionnel.h"

// GCC does not pair the global allocation of CreerPossede with the class's
// destroying deletion when it inlines a unique_ptr's destructor, and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace calvane {
namespace {

// A counter that keeps a saved copy for each level once asked to.
class TCompteur : public TObjetTransactionnel {
  CALVANE_CLASSE(TCompteur, TObjetTransactionnel)

 public:
  void DebutTransaction() override {
    if (!FAvecCopies) return TObjetTransactionnel::DebutTransaction();
    auto copie = CreerPossede<TCompteur>();
    copie->FValeur = FValeur;
    PrendreSauvegarde(std::move(copie));
  }
  void Changer(int32_t AValeur) { FValeur = AValeur; }
  bool FAvecCopies = true;
  int32_t FValeur = 0;
  int32_t FAnnulationsSansSauvegarde = 0;

 protected:
  void AnnulerSansSauvegarde() override { ++FAnnulationsSansSauvegarde; }
  void Restaurer(TObjetTransactionnel& ASauvegarde) override {
    FValeur = static_cast<TCompteur&>(ASauvegarde).FValeur;
  }
};

TEST(ObjetTransactionnel, NoLevelOpenOnlyCallsAnnulerSansSauvegardeOnRollback) {
  auto objet = CreerPossede<TCompteur>();
  objet->Commit();
  EXPECT_EQ(objet->FAnnulationsSansSauvegarde, 0);
  objet->Rollback();
  EXPECT_EQ(objet->FAnnulationsSansSauvegarde, 1);
  EXPECT_FALSE(objet->EnTransaction());
}

TEST(ObjetTransactionnel, PendingLevelsOnlyCountDown) {
  auto objet = CreerPossede<TCompteur>();
  objet->FAvecCopies = false;
  for (int i = 0; i < 3; ++i) objet->DebutTransaction();
  EXPECT_TRUE(objet->EnTransaction());
  for (int i = 0; i < 3; ++i) objet->Rollback();
  EXPECT_EQ(objet->NiveauxEnAttente(), 0);
  EXPECT_EQ(objet->FAnnulationsSansSauvegarde, 0);
  EXPECT_FALSE(objet->EnTransaction());
}

TEST(ObjetTransactionnel, SavedCopiesRestoreInnermostFirst) {
  auto objet = CreerPossede<TCompteur>();
  objet->FValeur = 1;
  objet->DebutTransaction();
  objet->Changer(2);
  objet->DebutTransaction();
  objet->Changer(3);
  objet->Rollback();
  EXPECT_EQ(objet->FValeur, 2);
  objet->Rollback();
  EXPECT_EQ(objet->FValeur, 1);
  EXPECT_FALSE(objet->EnTransaction());
}

TEST(ObjetTransactionnel, CommitKeepsTheChangeAndDestructionRollsBack) {
  auto objet = CreerPossede<TCompteur>();
  objet->DebutTransaction();
  objet->Changer(5);
  objet->Commit();
  EXPECT_EQ(objet->FValeur, 5);
  EXPECT_FALSE(objet->EnTransaction());
  objet->DebutTransaction();
  objet->Changer(6);
  objet.reset();  // rolls back the open level without leaking
}

TEST(CollectionSingletons, EndsALevelOnEverySingleton) {
  TCollectionSingletonsTransactionnels collection;
  collection.Ajouter(CreerPossede<TCompteur>());
  auto* compteur = static_cast<TCompteur*>(collection.Singleton(TCompteur::ClasseStatique()));
  ASSERT_TRUE(compteur);
  compteur->DebutTransaction();
  compteur->Changer(9);
  collection.Rollback();
  EXPECT_EQ(compteur->FValeur, 0);
}

// Written in the elements format, an object without IFSElements is written as
// in the all-fields format.
class TToutSeulement : public TObjetInterfacable, public virtual IFSTout {
  CALVANE_CLASSE(TToutSeulement, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFSTout)

 public:
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) override {
    AFormateur.EcrireLongInt(7);
  }
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) override {
    AFormateur.LireLongInt(FLu);
  }
  int32_t FLu = 0;
};

TEST(FSElements, FallsBackToTheAllFieldsFormat) {
  auto objet = CreerPossede<TToutSeulement>();
  for (const TCustomFormatSerialisation* format :
       {static_cast<const TCustomFormatSerialisation*>(&TFSElements::Format()),
        static_cast<const TCustomFormatSerialisation*>(&TFSRollbackTransaction::Format())}) {
    TMemoryStream flux;
    TBinaryFormatter f(flux);
    Serialiser(*format, objet.get(), f);
    EXPECT_EQ(Contenu(flux), (Octets{7, 0, 0, 0}));
    flux.Seek(0, TypeOrigineFlux::Debut);
    Deserialiser(*format, objet.get(), f);
    EXPECT_EQ(objet->FLu, 7);
  }
}

}  // namespace
}  // namespace calvane
