/*
 * Creates and deletes rows of TXiClasseHistorique through the service that a server-made base
 * lists, then reads the table directly to see what happened. The fixture prepares the base and one
 * level row, and Classe() makes each class under that level. The tests cover a single deletion, a
 * repeated one, and array deletions under both error options.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"

namespace calvane {
namespace {

// The server's registrations come before the base is made.
struct TUnitesServeurAvantBase {
  TUnitesServeurAvantBase() { EnregistrerUnitesServeur(); }
};

// The registrations sit in a base class because C++ builds bases before members, so they are done
// when FEssai makes its base. This happens for each test's fixture, so registering must bear being
// repeated.
class ServiceClasseHistoriqueServeur : public ::testing::Test, private TUnitesServeurAvantBase {
 protected:
  ServiceClasseHistoriqueServeur()
      : FService(FEssai.FLocale->GetProxyParInterface<IServiceClasseHistorique>()),
        FTable(TableDeBase<TXiClasseHistorique>(*FEssai.FBase)) {
    auto& niveaux = TableDeBase<TXiNiveau>(*FEssai.FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Ident = 9500;
    // Creer returns the row number, which classes refer to; 9500 is only the row's ident.
    FNiveau = niveaux.TCustomXi::Creer(&niveau);
  }

  uint32_t Classe(const char* ANom) {
    uint32_t numero = 0;
    FService->Creer(ANom, FNiveau, numero);
    return numero;
  }

  // Must stay ahead of FService and FTable, whose initialisers both read it.
  essai::TBaseServeurEssai FEssai;
  TRef<IServiceClasseHistorique> FService;
  TXiClasseHistorique& FTable;
  uint32_t FNiveau = 0;
};

TEST_F(ServiceClasseHistoriqueServeur, AClassIsMadeFromItsNameAndDeleted) {
  EXPECT_EQ(IServiceClasseHistorique::Table().Guid,
            TGUID::Depuis("{B6BC5054-D9EB-408C-8366-26B7945794C8}"));
  // Pins the size of the interface: adding or removing a method in its table fails here.
  EXPECT_EQ(IServiceClasseHistorique::Table().Methodes.size(), 6u);
  ASSERT_TRUE(FService);
  const uint32_t numero = Classe("3e B 2019");
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(FTable.Donnees(numero).Nom, "3e B 2019");
  EXPECT_EQ(FTable.Donnees(numero).NumeroNiveau, FNiveau);
  FService->Supprimer(numero);
  EXPECT_FALSE(FTable.ArticleExiste(numero));
  EXPECT_ANY_THROW(FService->Supprimer(numero));
}

// A missing row is reported and the others go when the caller continues; it raises at once
// when the caller asked to stop at the first error.
TEST_F(ServiceClasseHistoriqueServeur, AnArrayDeletionFollowsTheCallersOption) {
  ASSERT_TRUE(FService);
  const uint32_t premiere = Classe("6e A 2018");
  const uint32_t seconde = Classe("6e B 2018");
  // Deleting the first class beforehand turns its number into a missing one, so the array below
  // holds one failure followed by one success.
  FService->Supprimer(premiere);
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({premiere, seconde}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FTable.ArticleExiste(seconde));
  const TRef<IResultatOperationTableau> tableau = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->ArticlesEnErreur(), std::vector<uint32_t>{premiere});
  EXPECT_EQ(tableau->NombreSucces(), 1);

  const uint32_t troisieme = Classe("5e A 2018");
  const uint32_t absente = troisieme + 1000;
  ASSERT_FALSE(FTable.ArticleExiste(absente));
  // The missing number comes first in the list, and the existing class after it must still be
  // there once the call has thrown.
  EXPECT_ANY_THROW(FService->SupprimerTableau({absente, troisieme}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(FTable.ArticleExiste(troisieme));
}

}  // namespace
}  // namespace calvane
