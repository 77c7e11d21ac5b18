// The cancellations of courses: one row per course and cause, extended and shrunk by the
// working level through the record-level service, with the replacement requests of the
// weeks that go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/relations/ServicesLiens.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

// Runs the cancellation services against a test base and checks what they leave in the tables.
// Tests act mostly through FService, the working level that merges, shrinks and deletes rows, and
// turn to FDirect, the record level, to provoke refusals or to create a row under a chosen cause.
// Results are read back from the tables of FEssai, so a check does not depend on the service under
// test. Both services and the base share FListe, which has to be attached to the base before a
// test runs and detached before the list goes.
class AnnulationCours : public testing::Test {
 protected:
  AnnulationCours() {
    FDirect = TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage,
                                                                             *FEssai.FBase);
    FService =
        TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FImage, *FEssai.FBase);
    EnregistrerServicesLiens();
    // The reference is not kept, because the tests reach this service only through the list.
    TServiceInvocable::CreerService<TServiceInfosDemandeRemplacement>(FListe, *FImage,
                                                                      *FEssai.FBase);
    // The requests go through the service the base lists.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    // Weeks 1 to 30 cover the weeks the tests cancel on this course, the highest being week 9.
    FCours = FEssai.NouveauCours(2, Semaines(1, 30));
    FProf = essai::NouveauProfesseurCours(FEssai);
  }
  // The base holds a pointer to FListe, and members are destroyed in reverse order, so the list
  // would go before FEssai. Detaching first keeps the base from holding a dangling pointer.
  ~AnnulationCours() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    return essai::SemainesBaseXiMrv(APremiere, ADerniere);
  }
  TXiAnnulationCours& Annulations() { return FEssai.Table<TXiAnnulationCours>(); }
  TXiInfosDemandeRemplacement& Demandes() { return FEssai.Table<TXiInfosDemandeRemplacement>(); }
  // Writes the request straight into the table, so a test can place one on a chosen week without
  // any service taking part. Returns the number of the new row.
  uint32_t Demande(uint32_t AAnnulation, uint32_t ASemaine) {
    TypeInfosDemandeRemplacement demande = Demandes().NouvelArticle();
    demande.NumeroAnnulation = AAnnulation;
    demande.SemaineRemplacement = ASemaine;
    demande.NumeroProfesseur = FProf;
    return Demandes().Creer(demande);
  }

  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAnnulationCoursDirect> FDirect;
  TRef<TServiceAnnulationCours> FService;
  uint32_t FCours = 0, FProf = 0;
};

TEST_F(AnnulationCours, ASecondAdditionExtendsTheRowOfTheCourseAndCause) {
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, Semaines(3, 4));
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, Semaines(8, 8));
  // An empty domain adds no week and must not create a second row either.
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, TypeDomaine());
  const std::vector<uint32_t> lignes = Annulations().AnnulationsDeCours(FCours);
  ASSERT_EQ(lignes.size(), 1u);
  // The row holds weeks 3, 4 and 8. The gap from 5 to 7 stays uncancelled, so the domains are
  // united, not stretched into one range.
  EXPECT_EQ(Annulations().Donnees(lignes[0]).DomaineAnnulation, Semaines(3, 4) + Semaines(8, 8));
}

TEST_F(AnnulationCours, RemovingWeeksTakesTheirRequestsAndAnEmptiedRowGoes) {
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, Semaines(3, 5));
  const uint32_t annulation = Annulations().AnnulationsDeCours(FCours).front();
  const uint32_t semaine3 = Demande(annulation, 3);
  const uint32_t semaine5 = Demande(annulation, 5);
  // Taking week 3 out of 3 to 5 leaves 4 to 5. Only the request of week 3 goes with it; the one of
  // week 5 still lies on a cancelled week.
  FService->EnleverPourLeCours(FCours, cacManuelle, 0, Semaines(3, 3));
  EXPECT_FALSE(Demandes().ArticleExiste(semaine3));
  EXPECT_TRUE(Demandes().ArticleExiste(semaine5));
  EXPECT_EQ(Annulations().Donnees(annulation).DomaineAnnulation, Semaines(4, 5));
  // The full domain reaches far beyond the weeks 4 and 5 still held. What counts is that nothing
  // remains: the row is deleted rather than kept with an empty domain, and its last request goes
  // too.
  FService->EnleverPourLeCours(FCours, cacManuelle, 0, TypeDomaine::Plein());
  EXPECT_FALSE(Annulations().ArticleExiste(annulation));
  EXPECT_FALSE(Demandes().ArticleExiste(semaine5));
  // Nothing to remove is no error.
  FService->EnleverPourLeCours(FCours, cacManuelle, 0, Semaines(1, 2));
}

TEST_F(AnnulationCours, ACreationRefusesWhatNoCancellationMayHold) {
  struct Cas {
    uint32_t Cours;
    TypeCauseAnnulationCours Cause;
    uint32_t NumeroCause;
    TypeDomaine Semaines;
    std::string Message;
  };
  // Each case breaks one rule: a manual cause takes cause number 0, the domain may not be empty,
  // and the course and the absence must exist.
  const Cas cas[] = {
      {FCours, cacManuelle, 3, Semaines(1, 2), "Création annulation cours avec cause invalide"},
      {FCours, cacManuelle, 0, TypeDomaine(), "Création annulation cours domaine vide"},
      {12345, cacManuelle, 0, Semaines(1, 2),
       "Référence TXiCours 12345 invalide lors de : passage en argument"},
      {FCours, cacAbsence, 777, Semaines(1, 2),
       "Référence TXiAbsenceRessource 777 invalide lors de : passage en argument"},
  };
  for (const Cas& c : cas) {
    uint32_t cree = 0;
    try {
      FDirect->Creer(c.Cours, c.Cause, c.NumeroCause, c.Semaines, cree);
      // Reached only if the creation was accepted. The failure is recorded and the loop goes on,
      // so the other cases still run.
      ADD_FAILURE() << c.Message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // A refusal must come before anything is written: after four attempts the table is still empty.
  EXPECT_EQ(Annulations().NombreArticles(), 0);
}

TEST_F(AnnulationCours, HistoryCancellationsAreNotRemovedByTheWorkingLevel) {
  uint32_t historique = 0;
  FDirect->Creer(FCours, cacHistorique, 0, Semaines(2, 6), historique);
  try {
    FService->EnleverPourLeCours(FCours, cacHistorique, 0, Semaines(2, 2));
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "cause annulation cacHistorique non supprimable");
  }
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, Semaines(4, 8));
  // Both rows lie inside weeks 1 to 10, yet only the manual one, weeks 4 to 8, is deleted. The
  // history row is skipped silently here, whereas naming its cause above throws.
  FService->SupprimerToutesSurDomaine(Semaines(1, 10));
  EXPECT_EQ(Annulations().AnnulationsDeCours(FCours), std::vector<uint32_t>{historique});
  // With OOT_ContinuerSiErreur the refusal comes back in the result, listing the row in error,
  // instead of as an exception. The row keeps all its weeks, 2 to 6.
  const TRef<IResultat> resultat = FDirect->ModifierDomaineTableau(
      {historique}, Semaines(2, 2), TypeDomaine(), OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{historique});
  EXPECT_EQ(Annulations().Donnees(historique).DomaineAnnulation, Semaines(2, 6));
}

TEST_F(AnnulationCours, PreventiveCancellationsAreDeclaredAndAllRemovedAtOnce) {
  FService->DeclarerPreventive(FCours, Semaines(5, 6));
  FService->DeclarerPreventive(FCours, Semaines(9, 9));
  FService->AjouterPourLeCours(FCours, cacManuelle, 0, Semaines(1, 1));
  // Both declarations went into a single row, stored under the cause cacTemporaire.
  ASSERT_EQ(Annulations().AnnulationsDeGenre(cacTemporaire).size(), 1u);
  FService->SupprimerPreventives();
  EXPECT_TRUE(Annulations().AnnulationsDeGenre(cacTemporaire).empty());
  // The manual row of week 1 on the same course survives, so the removal goes by cause and not by
  // course.
  EXPECT_EQ(Annulations().AnnulationsDeCours(FCours).size(), 1u);
}

// Across a link the numbers of the record-level service travel as the Idents of the rows of
// the base's stored tables.
TEST_F(AnnulationCours, ItsRowNumbersTravelAsRowsOfTheBasesStoredTables) {
  essai::TBaseEtImageDemo image(*FEssai.FBase, TypeVersion{24, 0, 0, 0});
  // A separate list keeps this direct service apart from the one the fixture registered, while
  // both work on the same base.
  TListeProxiesServicesInvocables liste;
  TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(liste, *image.Ruz, *FEssai.FBase);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      liste.GetProxy(IServiceAnnulationCoursDirect::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // The cast gives null when a parameter uses another kind of serializer. The table checks rely on
  // a non-null result, and the last two expectations on a null one.
  auto serialisateur = [&](const char* AMethode, const char* AParametre) {
    return dynamic_cast<TSerialisateurNumeroArticle*>(
        description->GetInfoMethodeDeNom(AMethode)->GetSerialisateurParametre(AParametre).get());
  };
  // Held as pointers to the common base class, so that the comparison below is one of identity:
  // the serializer must point to this base's own table object, not merely to one of the same type.
  const TXiClientServeur_* cours = &FEssai.Table<TXiCours>();
  const TXiClientServeur_* annulations = &Annulations();
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {{"Creer", "ANumeroCours", cours},
             {"Creer", "ANumeroCree", annulations},
             {"ModifierDomaine", "ANumeroAnnulationCours", annulations},
             {"ModifierDomaineTableau", "ATableauAnnulations.Elements", annulations},
             {"Supprimer", "ANumeroAnnulationCours", annulations},
             {"SupprimerTableau", "ATableauAnnulations.Elements", annulations}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    TSerialisateurNumeroArticle* numero = serialisateur(c.Methode, c.Parametre);
    // Fatal on purpose, since the next line dereferences the pointer.
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Table(), c.Table);
  }
  // A cause's table depends on its kind: no fixed table.
  EXPECT_EQ(serialisateur("Creer", "ANumeroCauseAnnulation"), nullptr);
  // The weeks are a domain, not a row number, so no table applies.
  EXPECT_EQ(serialisateur("Creer", "ADomaineAnnulation"), nullptr);
  liste.Vider();
}

}  // namespace
}  // namespace calvane
