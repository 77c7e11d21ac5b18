/*
 * Exercises the row checks and the transaction handling of a transactional service against a test
 * database. The fixture attaches a transaction base to that database, and a probe hung on an open
 * transaction writes into a fixture string whether Commit or Rollback ended it. Tests therefore
 * attach the probe while the transaction is open and read the string once it has closed. Row
 * checks are observed through the result carried by the exception they raise.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/tests/base/BaseEssai.h"
#include "transport/services/ServiceBase.h"

namespace calvane {
namespace {

using essai::TBaseEssai;
using essai::TBaseTransEssai;
using essai::TypeArticleA;

// Row 1 may be neither deleted nor changed; every other row may.
class TXiPremierProtege : public TXiClientServeur<TypeArticleA> {
  CALVANE_CLASSE(TXiPremierProtege, TXiClientServeur<TypeArticleA>)

 public:
  bool SuppressionAutorisee(uint32_t ANumero) override { return ANumero != 1; }
  bool ModificationAutorisee(uint32_t ANumero) override { return ANumero != 1; }
};

class TServiceBaseEssai : public TServiceBaseTransactionnel {
  CALVANE_CLASSE(TServiceBaseEssai, TServiceBaseTransactionnel)

 public:
  using TServiceBaseTransactionnel::TServiceBaseTransactionnel;

 protected:
  void DeclarerProxies() override {}
};

// Says how the transaction it is attached to ended.
class TFinTransaction : public TInfosTransactionSupplementaire {
 public:
  // Keeps a reference because the transaction owns this object, leaving the test only the string
  // to read; that string must outlive the transaction.
  explicit TFinTransaction(std::string& AFin)
      : TInfosTransactionSupplementaire("fin"), FFin(AFin) {}
  void Rollback(bool) override { FFin = "abandonnée"; }
  void Commit() override { FFin = "validée"; }

 private:
  std::string& FFin;
};

class ServiceBase : public ::testing::Test {
 protected:
  // Member initialisers have already run here, so FService was built from FBase before the
  // transaction base is attached to it.
  ServiceBase() { TSetupBaseXi::SetBaseTrans(*FBase, FTransactions); }

  // The default-row result that ACheck raised, or null when it raised nothing.
  template <class F>
  static TRef<IResultat> ResultatLeve(F&& ACheck) {
    // Only EResultat is turned into a return value; an unrelated exception leaves the helper and
    // fails the test.
    try {
      ACheck();
    } catch (EResultat& AErreur) {
      return AErreur.GetResultat();
    }
    return nullptr;
  }

  void AttacherFin(const TRef<ITransactionBase>& ATransaction) {
    TypeTableauInfosTransaction infos;
    infos.push_back(std::make_unique<TFinTransaction>(FFin));
    ATransaction->AjouterInfosSupplementaires(std::move(infos));
  }

  std::unique_ptr<TBaseEssai> FBase = CreerBaseXi<TBaseEssai>();
  TRef<TBaseTransEssai> FTransactions = Creer<TBaseTransEssai>();
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceBaseEssai> FService = Creer<TServiceBaseEssai>(FListe, *FBase);
  std::string FFin = "ouverte";
};

TEST_F(ServiceBase, ARefusedOrDefaultRowRaisesTheDefaultRowResultOfItsTable) {
  auto table = CreerPossede<TXiPremierProtege>();
  // Row 2 passes both permission checks, yet the default-row check raises for it: that check does
  // not rest on the table's permissions.
  const struct {
    const char* Verification;
    uint32_t Numero;
    bool Leve;
  } cas[] = {{"suppression", 1, true},
             {"suppression", 2, false},
             {"modification", 1, true},
             {"modification", 2, false},
             {"par défaut", 2, true}};
  for (const auto& un : cas) {
    // Copied into a string so that the == tests below compare text; on two char pointers they
    // would compare addresses.
    const std::string verification = un.Verification;
    const TRef<IResultat> resultat = ResultatLeve([&] {
      if (verification == "suppression") FService->VerifierSuppressionArticle(*table, un.Numero);
      if (verification == "modification") FService->VerifierModificationArticle(*table, un.Numero);
      if (verification == "par défaut") FService->VerifierArticleParDefaut(*table, un.Numero);
    });
    ASSERT_EQ(static_cast<bool>(resultat), un.Leve) << verification << " " << un.Numero;
    if (!resultat) continue;
    auto* parDefaut = dynamic_cast<TResultatBaseArticleParDefaut*>(resultat.get());
    ASSERT_NE(parDefaut, nullptr) << verification;
    EXPECT_EQ(parDefaut->GetNomTable(), "TXiPremierProtege");
  }
}

TEST_F(ServiceBase, ATransactionIsAbandonedOnlyWhenItsResultReportsAFailure) {
  const struct {
    const char* Nom;
    TRef<IResultat> Resultat;
    const char* Fin;
  } cas[] = {{"sans résultat", nullptr, "validée"},
             {"succès", Creer<TResultat>(), "validée"},
             {"échec", Creer<TErreur>("refus"), "abandonnée"}};
  for (const auto& un : cas) {
    // Two cases in a row expect "validée"; without this reset the second could pass on the text
    // left by the first.
    FFin = "ouverte";
    TRef<ITransactionBase> transaction;
    FService->OuvrirTransaction(false, transaction);
    ASSERT_TRUE(transaction);
    AttacherFin(transaction);
    TServiceBaseTransactionnel::FermerTransaction(transaction, un.Resultat);
    EXPECT_EQ(FFin, un.Fin) << un.Nom;
    EXPECT_FALSE(transaction) << un.Nom;
  }
  TRef<ITransactionBase> aucune;
  // With no transaction there is nothing to end: even a failure result must leave the reference
  // null without raising.
  TServiceBaseTransactionnel::FermerTransaction(aucune, Creer<TErreur>("refus"));
  EXPECT_FALSE(aucune);
}

TEST_F(ServiceBase, AnOperationThatRaisesAbandonsItsTransactionAndRaisesAgain) {
  EXPECT_THROW(FService->EnTransaction([&]() -> TRef<IResultat> {
    TRef<ITransactionBase> courante;
    // The operation is handed no transaction, so it asks the transaction base for the one
    // EnTransaction opened.
    FTransactions->GetTransactionCourante(courante);
    AttacherFin(courante);
    throw Exception("échec de l'opération");
  }),
               Exception);
  EXPECT_EQ(FFin, "abandonnée");

  FFin = "ouverte";
  FService->EnTransaction(
      [&]() -> TRef<IResultat> {
        TRef<ITransactionBase> courante;
        FTransactions->GetTransactionCourante(courante);
        // The true passed as last argument makes this a simulation; with a null result it still
        // ends through Commit, as the final check shows.
        EXPECT_TRUE(courante->EstSimulation());
        AttacherFin(courante);
        return nullptr;
      },
      true);
  EXPECT_EQ(FFin, "validée");
}

}  // namespace
}  // namespace calvane
