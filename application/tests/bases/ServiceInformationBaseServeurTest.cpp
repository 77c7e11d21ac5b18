/*
 * Runs the base-journal service of a test server through its locale proxy and compares the rows it
 * leaves in the journal table. The fixture registers the server units, builds the test base, then
 * keeps the proxy and a reference to the table, so calls go through the service while results are
 * read straight from the rows. Creation kinds empty the journal before adding their row, whereas
 * the other kinds tried here append to it. Results can be changed afterwards, and rows deleted
 * singly or all together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/journal/ServiceInformationBase.h"

namespace calvane {
namespace {

// The server's registrations come before the base is made.
struct TUnitesServeurAvantJournal {
  TUnitesServeurAvantJournal() { EnregistrerUnitesServeur(); }
};

// C++ builds base classes before members, so inheriting the registration struct runs it before
// FEssai makes its base; a call in the constructor body would come after.
class ServiceInformationBaseServeur : public ::testing::Test, private TUnitesServeurAvantJournal {
 protected:
  ServiceInformationBaseServeur()
      : FService(FEssai.FLocale->GetProxyParInterface<IServiceInformationBase>()),
        FTable(TableDeBase<TXiInformationBase>(*FEssai.FBase)) {}

  std::vector<TypeInfoBaseOperation> Operations() {
    std::vector<TypeInfoBaseOperation> operations;
    for (uint32_t numero : FTable.ListeNumeros())
      operations.push_back(FTable.Donnees(numero).Operation);
    return operations;
  }

  // Declared first because FService and FTable are initialised from it; it is destroyed last, as
  // FTable refers into its base.
  essai::TBaseServeurEssai FEssai;
  TRef<IServiceInformationBase> FService;
  TXiInformationBase& FTable;
};

// A recorded creation starts the journal anew; an import is added to what is there.
TEST_F(ServiceInformationBaseServeur, ACreationStartsTheJournalAnImportDoesNot) {
  EXPECT_EQ(IServiceInformationBase::Table().Methodes.size(), 10u);
  ASSERT_TRUE(FService);
  uint32_t numero = 0;
  FService->Creer(IBO_ImportZAV, numero);
  FService->CreerEnErreur(IBO_ImportGEPEleve, numero);
  EXPECT_EQ(FTable.Donnees(numero).ResultatOperation, IBR_Echec);
  const size_t avant = Operations().size();
  // The first case must find rows to keep, otherwise appending and starting anew would look alike.
  ASSERT_GE(avant, 2u);

  struct TypeCas {
    TypeInfoBaseOperation Operation;
    bool Vide;
  };
  const TypeCas cas[] = {{IBO_Conversion, false},
                         {IBO_Creation, true},
                         {IBO_ImportZAV, false},
                         {IBO_CreationGEP, true},
                         {IBO_CreationDepuisAncienneBase, true},
                         {IBO_CreationSTS, true}};
  for (const TypeCas& c : cas) {
    SCOPED_TRACE(c.Operation);
    const std::vector<TypeInfoBaseOperation> precedentes = Operations();
    FService->Creer(c.Operation, numero);
    // Starting from two rows or more, IBO_Conversion adds one, IBO_Creation leaves a single row,
    // IBO_ImportZAV makes it two and IBO_CreationGEP brings it back to one.
    std::vector<TypeInfoBaseOperation> attendues =
        c.Vide ? std::vector<TypeInfoBaseOperation>{} : precedentes;
    attendues.push_back(c.Operation);
    EXPECT_EQ(Operations(), attendues);
    EXPECT_EQ(FTable.Donnees(numero).ResultatOperation, IBR_Ok);
  }
}

TEST_F(ServiceInformationBaseServeur, AResultIsChangedAndEveryRowDeleted) {
  ASSERT_TRUE(FService);
  uint32_t numero = 0;
  FService->Creer(IBO_ImportZAV, numero);
  FService->ModifierResultatOperation(numero, IBR_Echec);
  EXPECT_EQ(FTable.Donnees(numero).ResultatOperation, IBR_Echec);
  FService->Supprimer(numero);
  EXPECT_FALSE(FTable.ArticleExiste(numero));
  // A number whose row is gone is refused with an exception, not ignored.
  EXPECT_ANY_THROW(FService->Supprimer(numero));
  FService->Creer(IBO_ImportZAV, numero);
  FService->Creer(IBO_Conversion, numero);
  FService->SupprimerToutes(OOT_AnnulerSiErreur);
  EXPECT_TRUE(Operations().empty());
}

}  // namespace
}  // namespace calvane
