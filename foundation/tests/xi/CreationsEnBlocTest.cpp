// A table whose rows are created in a block (a read) tells its waiting hooks of them later,
// together; nothing read from the table or its indexes may show it. These tests hold a table in
// a block beside one that is not, through the same changes, and compare what their indexes
// answer.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/DescriptionIndex.h"
#include "foundation/xi/IndexXi.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneEnBloc {
  std::string Nom;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeLigneEnBloc, (), (Nom, Valeur))

// Notes what it is told, and when: at each row or in a batch.
class THookNotantEnBloc : public THookXi {
 public:
  THookNotantEnBloc(TCustomXi& AXi, bool ADiffere) : THookXi(AXi), FDiffere(ADiffere) {}
  bool DiffereCreations() const override { return FDiffere; }
  void ApresCreation(uint32_t ANumero) override { FLots.push_back({ANumero}); }
  void ApresCreations(const std::vector<uint32_t>& ANumeros) override { FLots.push_back(ANumeros); }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

  bool FDiffere;
  std::vector<std::vector<uint32_t>> FLots;
};

// A table with a plain non-unique index on an integer and one on a text (both wait in a
// block), and a unique index on the text, which refuses a duplicate at its creation. Each index
// has a comparer of its own, or, as a base's indexes, a description shared between tables.
struct TTableEnBloc {
  explicit TTableEnBloc(bool ADescriptionsPartagees = false)
      : ParValeur(Index(ADescriptionsPartagees, false, {"Valeur"})),
        ParNom(Index(ADescriptionsPartagees, false, {"Nom", "!Valeur"})),
        NomUnique(Index(ADescriptionsPartagees, true, {"Nom"})) {}

  std::unique_ptr<TCustomXi> Xi = CreerPossede<TCustomXi>(TArticle<TypeLigneEnBloc>::Description());
  TIndexComparaison_* ParValeur;
  TIndexComparaison_* ParNom;
  TIndexComparaison_* NomUnique;

  TIndexComparaison_* Index(bool APartagee, bool AUnique,
                            std::initializer_list<std::string_view> AChamps) {
    TDeclarationIndex declaration =
        AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique();
    if (APartagee)
      return static_cast<TIndexComparaison_*>(Xi->AjouterHook(CreerPossede<TIndexComparaison_>(
          *Xi, std::move(declaration),
          TDescriptionIndex::Partagee(Xi->GetInfosChamps(), AChamps))));
    return TIndexComparaison_::CreateSurChamps(
        *Xi, std::move(declaration),
        TComparateurChamps::CreerDepuisChamps(AChamps, Xi->GetInfosChamps()));
  }
};

TEST(CreationsEnBloc, AWaitingHookIsToldOfTheRowsTogetherBeforeAnythingElse) {
  TTableEnBloc table;
  auto& xi = *table.Xi;
  auto* differe =
      static_cast<THookNotantEnBloc*>(xi.AjouterHook(CreerPossede<THookNotantEnBloc>(xi, true)));
  auto* immediat =
      static_cast<THookNotantEnBloc*>(xi.AjouterHook(CreerPossede<THookNotantEnBloc>(xi, false)));
  xi.DebutCreationsEnBloc();
  TypeLigneEnBloc ligne{"a", 1};
  EXPECT_EQ(xi.Creer(&ligne), 1u);
  ligne.Nom = "b";
  EXPECT_EQ(xi.Creer(&ligne), 2u);
  EXPECT_TRUE(differe->FLots.empty());
  EXPECT_EQ(immediat->FLots, (std::vector<std::vector<uint32_t>>{{1}, {2}}));
  // A read of a waiting index tells every waiting hook first.
  EXPECT_EQ(table.ParValeur->NumerosPourCle(&ligne, 0), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(differe->FLots, (std::vector<std::vector<uint32_t>>{{1, 2}}));
  // Refused by the unique index: no one is told of it.
  EXPECT_EQ(xi.Creer(&ligne), 0u);
  ligne.Nom = "c";
  EXPECT_EQ(xi.Creer(&ligne), 3u);
  // A change tells them before it.
  ligne.Valeur = 5;
  EXPECT_TRUE(xi.Modifier(3, &ligne));
  EXPECT_EQ(differe->FLots, (std::vector<std::vector<uint32_t>>{{1, 2}, {3}}));
  ligne.Nom = "d";
  EXPECT_EQ(xi.Creer(&ligne), 4u);
  xi.FinCreationsEnBloc();
  EXPECT_EQ(differe->FLots, (std::vector<std::vector<uint32_t>>{{1, 2}, {3}, {4}}));
  EXPECT_EQ(immediat->FLots, (std::vector<std::vector<uint32_t>>{{1}, {2}, {3}, {4}}));
  // Past the block, each row at once.
  ligne.Nom = "e";
  EXPECT_EQ(xi.Creer(&ligne), 5u);
  EXPECT_EQ(differe->FLots.back(), std::vector<uint32_t>{5});
}

// The end of a block lets the scratch records' memory go only when none is out: one held across
// it is still written, created from and given back, and those taken after it are made again.
TEST(CreationsEnBloc, AScratchRecordHeldAcrossTheEndOfABlockStaysUsable) {
  TTableEnBloc table;
  auto& xi = *table.Xi;
  for (const bool tenu : {true, false}) {
    SCOPED_TRACE(tenu ? "held across" : "none out");
    auto avant = tenu ? std::make_unique<TTamponTemporaire>(xi) : nullptr;
    xi.DebutCreationsEnBloc();
    for (const char* nom : {"a", "b"}) {
      TTamponTemporaire tampon(xi);
      auto& ligne = *static_cast<TypeLigneEnBloc*>(tampon.get());
      ligne.Nom = std::string(nom) + (tenu ? "1" : "2");
      EXPECT_NE(xi.Creer(&ligne), 0u);
    }
    xi.FinCreationsEnBloc();
    if (avant) {
      auto& ligne = *static_cast<TypeLigneEnBloc*>(avant->get());
      EXPECT_EQ(ligne.Nom, "");
      ligne.Nom = "une ligne assez longue pour tenir hors du texte court";
      EXPECT_NE(xi.Creer(&ligne), 0u);
      avant.reset();
    }
    TTamponTemporaire apres(xi);
    auto& ligne = *static_cast<TypeLigneEnBloc*>(apres.get());
    EXPECT_EQ(ligne.Nom, "");
    EXPECT_EQ(ligne.Valeur, 0);
    ligne.Nom = tenu ? "c" : "d";
    EXPECT_NE(xi.Creer(&ligne), 0u);
  }
  EXPECT_EQ(table.NomUnique->Nombre(), 7);
}

// Once the read's block is over, the indexes keep no state but their entries until the next
// change: a unique index still refuses a duplicate created or changed to, and follows a change
// rolled back, a deletion and a number given again.
TEST(CreationsEnBloc, AUniqueIndexAnswersTheSameOnceTheBlockIsOver) {
  TTableEnBloc table(true);
  auto& xi = *table.Xi;
  xi.DebutCreationsEnBloc();
  for (const char* nom : {"c", "a", "b"}) {
    TypeLigneEnBloc ligne{nom, 1};
    ASSERT_NE(xi.Creer(&ligne), 0u);
  }
  xi.FinCreationsEnBloc();
  const auto numeroDe = [&](const char* ANom) {
    const TypeLigneEnBloc cle{ANom, 0};
    return table.NomUnique->ChercherNumero(&cle, 0);
  };
  TypeLigneEnBloc ligne{"b", 2};
  EXPECT_EQ(xi.Creer(&ligne), 0u);
  EXPECT_FALSE(xi.Modifier(1, &ligne));
  xi.DebutTransaction();
  ligne.Nom = "z";
  EXPECT_TRUE(xi.Modifier(1, &ligne));
  EXPECT_EQ(numeroDe("z"), 1u);
  EXPECT_EQ(table.NomUnique->ListeNumeros().Items(), (std::vector<uint32_t>{2, 3, 1}));
  xi.AnnulerTransaction();
  EXPECT_EQ(numeroDe("z"), 0u);
  EXPECT_EQ(numeroDe("c"), 1u);
  EXPECT_TRUE(xi.Supprimer(3));
  EXPECT_EQ(numeroDe("b"), 0u);
  ligne.Nom = "b";
  EXPECT_EQ(xi.Creer(&ligne), 3u);
  EXPECT_EQ(table.NomUnique->ListeNumeros().Items(), (std::vector<uint32_t>{2, 3, 1}));
  EXPECT_EQ(table.ParValeur->ListeNumeros().Items(), (std::vector<uint32_t>{1, 2, 3}));
}

// Inside a transaction every hook is told at once, so that its rollback finds them as it left
// them; one begun in a block first tells the waiting hooks of the rows before it.
TEST(CreationsEnBloc, ATransactionSeesEveryHookToldAtOnce) {
  TTableEnBloc table;
  auto& xi = *table.Xi;
  auto* differe =
      static_cast<THookNotantEnBloc*>(xi.AjouterHook(CreerPossede<THookNotantEnBloc>(xi, true)));
  xi.DebutCreationsEnBloc();
  TypeLigneEnBloc ligne{"a", 1};
  xi.Creer(&ligne);
  xi.DebutTransaction();
  EXPECT_EQ(differe->FLots, (std::vector<std::vector<uint32_t>>{{1}}));
  ligne.Nom = "b";
  xi.Creer(&ligne);
  EXPECT_EQ(differe->FLots, (std::vector<std::vector<uint32_t>>{{1}, {2}}));
  xi.AnnulerTransaction();
  EXPECT_EQ(table.ParValeur->ListeNumeros().Items(), std::vector<uint32_t>{1});
  EXPECT_EQ(table.ParNom->ListeNumeros().Items(), std::vector<uint32_t>{1});
  xi.FinCreationsEnBloc();
}

void ComparerEnBlocEtALUnite(bool ADescriptionsPartagees);

// Random creations (some refused as duplicates), changes, deletions, transactions and reads,
// the same on both tables; the block is ended and begun again now and then.
TEST(CreationsEnBloc, IndexesAnswerAsWhenEveryRowIsToldAtOnce) {
  for (const bool partagees : {false, true}) {
    SCOPED_TRACE(partagees ? "shared descriptions" : "comparers of their own");
    ComparerEnBlocEtALUnite(partagees);
  }
}

void ComparerEnBlocEtALUnite(bool ADescriptionsPartagees) {
  TTableEnBloc enBloc(ADescriptionsPartagees), aLUnite(ADescriptionsPartagees);
  std::mt19937 alea(17);
  int32_t niveaux = 0;
  enBloc.Xi->DebutCreationsEnBloc();
  const auto comparer = [&](int32_t AEtape) {
    SCOPED_TRACE(AEtape);
    for (auto index : {&TTableEnBloc::ParValeur, &TTableEnBloc::ParNom, &TTableEnBloc::NomUnique}) {
      ASSERT_EQ((enBloc.*index)->ListeNumeros().Items(), (aLUnite.*index)->ListeNumeros().Items());
      ASSERT_EQ((enBloc.*index)->Nombre(), (aLUnite.*index)->Nombre());
    }
    const TypeLigneEnBloc cle{"n" + std::to_string(alea() % 40), static_cast<int32_t>(alea() % 12)};
    ASSERT_EQ(enBloc.ParValeur->NumerosPourCle(&cle, 0),
              aLUnite.ParValeur->NumerosPourCle(&cle, 0));
    ASSERT_EQ(enBloc.ParNom->NombrePourCle(&cle, 1), aLUnite.ParNom->NombrePourCle(&cle, 1));
    ASSERT_EQ(enBloc.NomUnique->ChercherNumero(&cle, 0),
              aLUnite.NomUnique->ChercherNumero(&cle, 0));
  };
  for (int32_t etape = 0; etape < 6000; ++etape) {
    const uint32_t choix = alea() % 100;
    const TypeLigneEnBloc ligne{"n" + std::to_string(alea() % 40),
                                static_cast<int32_t>(alea() % 12)};
    const uint32_t numero = 1 + alea() % (aLUnite.Xi->NombreArticles() + 1);
    if (choix < 55) {
      ASSERT_EQ(enBloc.Xi->Creer(&ligne), aLUnite.Xi->Creer(&ligne)) << etape;
    } else if (choix < 70) {
      ASSERT_EQ(enBloc.Xi->Modifier(numero, &ligne), aLUnite.Xi->Modifier(numero, &ligne));
    } else if (choix < 80) {
      ASSERT_EQ(enBloc.Xi->Supprimer(numero), aLUnite.Xi->Supprimer(numero));
    } else if (choix < 84 && niveaux < 3) {
      enBloc.Xi->DebutTransaction();
      aLUnite.Xi->DebutTransaction();
      ++niveaux;
    } else if (choix < 87 && niveaux > 0) {
      enBloc.Xi->ValiderTransaction();
      aLUnite.Xi->ValiderTransaction();
      --niveaux;
    } else if (choix < 90 && niveaux > 0) {
      enBloc.Xi->AnnulerTransaction();
      aLUnite.Xi->AnnulerTransaction();
      --niveaux;
    } else if (choix < 92) {
      enBloc.Xi->FinCreationsEnBloc();
      enBloc.Xi->DebutCreationsEnBloc();
    } else if (choix < 96) {
      comparer(etape);
    }
    ASSERT_EQ(enBloc.Xi->ListeNumeros().Items(), aLUnite.Xi->ListeNumeros().Items());
  }
  enBloc.Xi->FinCreationsEnBloc();
  comparer(-1);
}

// A table whose unique index is on an integer (a read's identifiers: its prefix holds the key
// whole), beside a plain index on the text.
struct TTableIdentifiants {
  TTableIdentifiants()
      : Ident(TIndexComparaison_::CreateSurChamps(
            *Xi, TAuxDeclIndex::DeclIndexUnique(),
            TComparateurChamps::CreerDepuisChamps({"Valeur"}, Xi->GetInfosChamps()))),
        ParNom(TIndexComparaison_::CreateSurChamps(
            *Xi, TAuxDeclIndex::DeclIndexNonUnique(),
            TComparateurChamps::CreerDepuisChamps({"Nom"}, Xi->GetInfosChamps()))) {}

  std::unique_ptr<TCustomXi> Xi = CreerPossede<TCustomXi>(TArticle<TypeLigneEnBloc>::Description());
  TIndexComparaison_* Ident;
  TIndexComparaison_* ParNom;
};

// Opens a transaction level on every table, at most three, or ends the last one, kept or undone.
void ChangerNiveau(std::initializer_list<TCustomXi*> AXis, int32_t& ANiveaux, bool AOuvrir,
                   bool AGarder) {
  if (AOuvrir ? ANiveaux >= 3 : ANiveaux == 0) return;
  for (TCustomXi* xi : AXis) {
    if (AOuvrir)
      xi->DebutTransaction();
    else if (AGarder)
      xi->ValiderTransaction();
    else
      xi->AnnulerTransaction();
  }
  ANiveaux += AOuvrir ? 1 : -1;
}

// Rows whose identifiers come in their order, as a read's do, broken now and then: the last
// identifier again, one below it (new or taken), a negative one; between them changes,
// deletions, emptyings, transactions and reads, and the block ended and begun again. A row in
// a block is refused, and every index answers, as when each row is placed at once.
TEST(CreationsEnBloc, AUniqueIntegerIndexRefusesAndOrdersAsWhenEveryRowIsPlacedAtOnce) {
  for (const uint32_t graine : {3u, 11u, 29u}) {
    SCOPED_TRACE(graine);
    TTableIdentifiants enBloc, aLUnite;
    std::mt19937 alea(graine);
    int32_t niveaux = 0;
    int32_t suivant = 1;
    enBloc.Xi->DebutCreationsEnBloc();
    const auto comparer = [&](int32_t AEtape) {
      SCOPED_TRACE(AEtape);
      ASSERT_EQ(enBloc.Ident->ListeNumeros().Items(), aLUnite.Ident->ListeNumeros().Items());
      ASSERT_EQ(enBloc.ParNom->ListeNumeros().Items(), aLUnite.ParNom->ListeNumeros().Items());
      const TypeLigneEnBloc cle{"", static_cast<int32_t>(alea() % (suivant + 2)) - 1};
      ASSERT_EQ(enBloc.Ident->ChercherNumero(&cle, 0), aLUnite.Ident->ChercherNumero(&cle, 0));
      ASSERT_EQ(enBloc.Ident->ChercherNumeroSeul(&cle, 0),
                aLUnite.Ident->ChercherNumeroSeul(&cle, 0));
      bool trouve1 = false, trouve2 = false;
      ASSERT_EQ(enBloc.Ident->RangPourCle(&cle, 0, trouve1),
                aLUnite.Ident->RangPourCle(&cle, 0, trouve2));
      ASSERT_EQ(trouve1, trouve2);
    };
    for (int32_t etape = 0; etape < 8000; ++etape) {
      const uint32_t choix = alea() % 100;
      const uint32_t numero = 1 + alea() % (aLUnite.Xi->NombreArticles() + 1);
      TypeLigneEnBloc ligne{"n" + std::to_string(alea() % 30), suivant};
      if (choix < 60) {
        ++suivant;
      } else if (choix < 65) {
        ligne.Valeur = suivant - 1;
      } else if (choix < 70) {
        ligne.Valeur = static_cast<int32_t>(alea() % static_cast<uint32_t>(suivant + 1));
      } else if (choix < 71) {
        ligne.Valeur = -static_cast<int32_t>(alea() % 5);
      }
      if (choix < 71) {
        ASSERT_EQ(enBloc.Xi->Creer(&ligne), aLUnite.Xi->Creer(&ligne)) << etape;
      } else if (choix < 78) {
        ASSERT_EQ(enBloc.Xi->Modifier(numero, &ligne), aLUnite.Xi->Modifier(numero, &ligne));
      } else if (choix < 83) {
        ASSERT_EQ(enBloc.Xi->Supprimer(numero), aLUnite.Xi->Supprimer(numero));
      } else if (choix < 84) {
        enBloc.Xi->Vider();
        aLUnite.Xi->Vider();
      } else if (choix < 91) {
        ChangerNiveau({enBloc.Xi.get(), aLUnite.Xi.get()}, niveaux, choix < 87, choix < 89);
      } else if (choix < 92) {
        enBloc.Xi->FinCreationsEnBloc();
        enBloc.Xi->DebutCreationsEnBloc();
      } else if (choix < 95) {
        comparer(etape);
      }
      ASSERT_EQ(enBloc.Xi->ListeNumeros().Items(), aLUnite.Xi->ListeNumeros().Items());
    }
    enBloc.Xi->FinCreationsEnBloc();
    comparer(-1);
    while (niveaux > 0) {
      ChangerNiveau({enBloc.Xi.get(), aLUnite.Xi.get()}, niveaux, false, false);
      comparer(-2);
    }
  }
}

// A read of thousands of rows in their order, one of them the last one's duplicate: that row
// alone is refused, and the index, read in the middle and at the end, holds every other row in
// its order, found by its key.
TEST(CreationsEnBloc, AReadsIdentifiersInTheirOrderAreFoundByTheirKeys) {
  TTableIdentifiants table;
  auto& xi = *table.Xi;
  xi.DebutCreationsEnBloc();
  std::vector<uint32_t> attendus;
  for (int32_t ident = 1; ident <= 5000; ++ident) {
    const TypeLigneEnBloc ligne{"", ident};
    const uint32_t numero = xi.Creer(&ligne);
    ASSERT_NE(numero, 0u) << ident;
    attendus.push_back(numero);
    if (ident == 2500) {
      EXPECT_EQ(xi.Creer(&ligne), 0u);
      EXPECT_EQ(table.Ident->ChercherNumero(&ligne, 0), numero);
    }
  }
  xi.FinCreationsEnBloc();
  EXPECT_EQ(table.Ident->ListeNumeros().Items(), attendus);
  for (int32_t ident : {1, 2499, 2500, 2501, 5000}) {
    const TypeLigneEnBloc cle{"", ident};
    EXPECT_EQ(table.Ident->ChercherNumeroSeul(&cle, 0), attendus[static_cast<size_t>(ident - 1)]);
  }
  const TypeLigneEnBloc absent{"", 5001};
  EXPECT_EQ(table.Ident->ChercherNumero(&absent, 0), 0u);
}

// Notes which of its two calls told it of a block's rows.
class THookNotantSuites : public THookXi {
 public:
  using THookXi::THookXi;
  bool DiffereCreations() const override { return true; }
  void ApresCreations(const std::vector<uint32_t>& ANumeros) override {
    FLots.push_back({false, ANumeros});
  }
  void ApresCreationsConsecutives(const std::vector<uint32_t>& ANumeros) override {
    FLots.push_back({true, ANumeros});
  }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

  std::vector<std::pair<bool, std::vector<uint32_t>>> FLots;
};

// A waiting hook is told a block's rows as a run when their numbers follow one another, and
// one by one when a number given back by a deletion breaks the run; the waiting indexes hold
// the same rows either way.
TEST(CreationsEnBloc, AWaitingHookIsToldARunWhenTheNumbersFollowOneAnother) {
  TTableEnBloc table;
  auto& xi = *table.Xi;
  auto* hook = static_cast<THookNotantSuites*>(xi.AjouterHook(CreerPossede<THookNotantSuites>(xi)));
  xi.DebutCreationsEnBloc();
  for (const char* nom : {"a", "b", "c", "d"}) {
    const TypeLigneEnBloc ligne{nom, 1};
    ASSERT_NE(xi.Creer(&ligne), 0u);
  }
  EXPECT_EQ(table.ParValeur->Nombre(), 4);
  ASSERT_TRUE(xi.Supprimer(2));
  for (const char* nom : {"e", "f"}) {
    const TypeLigneEnBloc ligne{nom, 2};
    ASSERT_NE(xi.Creer(&ligne), 0u);
  }
  xi.FinCreationsEnBloc();
  using TLots = std::vector<std::pair<bool, std::vector<uint32_t>>>;
  EXPECT_EQ(hook->FLots, (TLots{{true, {1, 2, 3, 4}}, {false, {2, 5}}}));
  EXPECT_EQ(table.ParValeur->ListeNumeros().Items(), (std::vector<uint32_t>{1, 3, 4, 2, 5}));
  EXPECT_EQ(table.ParNom->ListeNumeros().Items(), (std::vector<uint32_t>{1, 3, 4, 2, 5}));
}

// What a block's rows meet after it ended, before any index was read: its rows, or a run of its
// own, wait in the non-unique indexes until a change or a read needs them placed.
enum class TypeSuiteDeBloc : uint8_t {
  Bloc,                // three rows created in a block of their own
  Modification,        // the second row given another value and name
  Suppression,         // the second row deleted
  TransactionAnnulee,  // a row created and the second one changed, then rolled back
  Vidage,              // the table emptied
  Lecture,             // the indexes read
};

// Each sequence on a table in blocks and on one whose rows are placed at once: the non-unique
// indexes (shared descriptions, as a base's, or comparers of their own) answer the same after it.
TEST(CreationsEnBloc, RowsWaitingAfterTheirBlockAreFoundAfterAnyChange) {
  using enum TypeSuiteDeBloc;
  const std::vector<std::vector<TypeSuiteDeBloc>> cas{
      {Bloc, Bloc},               // the second run follows the first
      {Bloc, Modification},       // a waiting row changed
      {Bloc, Suppression, Bloc},  // a number given again breaks the run
      {Bloc, Bloc, Suppression, Lecture},
      {Bloc, TransactionAnnulee, Bloc},
      {Bloc, Bloc, Vidage, Bloc},           // the numbers start again, below the run's end
      {Bloc, Lecture, Bloc, Modification},  // placed once, then a run again
  };
  for (const bool partagees : {true, false}) {
    for (size_t i = 0; i < cas.size(); ++i) {
      SCOPED_TRACE(std::to_string(i) + (partagees ? ", shared descriptions" : ", own comparers"));
      TTableEnBloc enBloc(partagees), aLUnite(partagees);
      int32_t rang = 0;
      const auto lignes = [&] {
        std::vector<TypeLigneEnBloc> suite;
        for (int32_t k = 0; k < 3; ++k, ++rang)
          suite.push_back({"n" + std::to_string((rang * 7) % 5), (rang * 5) % 3});
        return suite;
      };
      const auto lire = [&] {
        for (auto index : {&TTableEnBloc::ParValeur, &TTableEnBloc::ParNom}) {
          ASSERT_EQ((enBloc.*index)->ListeNumeros().Items(),
                    (aLUnite.*index)->ListeNumeros().Items());
          ASSERT_EQ((enBloc.*index)->Nombre(), (aLUnite.*index)->Nombre());
          for (int32_t valeur = 0; valeur < 3; ++valeur) {
            const TypeLigneEnBloc cle{"n" + std::to_string(valeur), valeur};
            ASSERT_EQ((enBloc.*index)->NumerosPourCle(&cle, 0),
                      (aLUnite.*index)->NumerosPourCle(&cle, 0));
          }
        }
      };
      const TypeLigneEnBloc autre{"n9", 7};
      for (const TypeSuiteDeBloc etape : cas[i]) {
        switch (etape) {
          case Bloc:
            enBloc.Xi->DebutCreationsEnBloc();
            for (const TypeLigneEnBloc& ligne : lignes()) {
              ASSERT_EQ(enBloc.Xi->Creer(&ligne), aLUnite.Xi->Creer(&ligne));
            }
            enBloc.Xi->FinCreationsEnBloc();
            break;
          case Modification:
            ASSERT_TRUE(enBloc.Xi->Modifier(2, &autre));
            ASSERT_TRUE(aLUnite.Xi->Modifier(2, &autre));
            break;
          case Suppression:
            ASSERT_TRUE(enBloc.Xi->Supprimer(2));
            ASSERT_TRUE(aLUnite.Xi->Supprimer(2));
            break;
          case TransactionAnnulee:
            for (TTableEnBloc* table : {&enBloc, &aLUnite}) {
              table->Xi->DebutTransaction();
              const TypeLigneEnBloc nouvelle{"n8", 6};
              ASSERT_NE(table->Xi->Creer(&nouvelle), 0u);
              ASSERT_TRUE(table->Xi->Modifier(2, &autre));
              table->Xi->AnnulerTransaction();
            }
            break;
          case Vidage:
            enBloc.Xi->Vider();
            aLUnite.Xi->Vider();
            break;
          case Lecture:
            lire();
            break;
        }
      }
      lire();
      ASSERT_EQ(enBloc.Xi->ListeNumeros().Items(), aLUnite.Xi->ListeNumeros().Items());
    }
  }
}

}  // namespace
}  // namespace calvane
