// The national database's teaching services: the deletion by establishments deletes what it
// can, then reports the row it could not delete.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "services/relations/ImplServiceMrv_ServiceGEP.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Builds what a teaching service row refers to (an establishment, a subject, a modality and a
// division), then tests deletion by establishments and the clearing of single references. The
// deletion does not stop at a refused row: it removes the others and raises afterwards, so an
// exception from it does not mean that nothing changed. The tests call the service through its
// proxy and read the tables directly to see what is left.
class ServiceGEP : public testing::Test {
 protected:
  ServiceGEP() {
    TServiceInvocable::CreerService<TServiceServiceGEP>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                        *FEcole.FEssai.FBase);
    FService = FEcole.FListe.GetProxyParInterface<IServiceServiceGEP>();
    TypeEtablissement etablissement = FEcole.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = "Annexe";
    TypeEtablissementBase base = FEcole.Table<TXiEtablissementBase>().NouvelArticle();
    // The establishment is created first because the base row stores its number; the subject, the
    // division and the teaching rows then use the base row's number, not the establishment's.
    base.NumeroEtablissement = FEcole.Table<TXiEtablissement>().Creer(etablissement);
    base.Rang = Et_Secondaire;
    FEtablissement = FEcole.Table<TXiEtablissementBase>().Creer(base);
    TypeMatiereGEP matiere;
    matiere.Code = matiere.Libelle = "030201";
    matiere.NumeroEtablissementBase = FEtablissement;
    FMatiere = FEcole.Table<TXiMatiereGEP>().Creer(matiere);
    FModalite = FEcole.Table<TXiModaliteGEP>().Creer(TypeModaliteGEP{});
    TypeDivisionGEP division;
    division.Nom = "4A";
    division.NumeroEtablissementBase = FEtablissement;
    auto& contrats = FEcole.Table<TXiContrat>();
    // Reuses the base's empty contract when it has one, since 0 here means none, and creates one
    // only otherwise.
    division.NumeroContrat =
        contrats.ContratVide() != 0 ? contrats.ContratVide() : contrats.Creer(TypeContrat{});
    FDivision = FEcole.Table<TXiDivisionGEP>().Creer(division);
  }
  uint32_t Ligne(const std::string& AMatricule, uint32_t AEtablissement) {
    TypeServiceGEP service = FEcole.Table<TXiServiceGEP>().NouvelArticle();
    service.Matricule = AMatricule;
    service.NumeroEtablissement = AEtablissement;
    service.NumeroMatiere = FMatiere;
    service.NumeroModalite = FModalite;
    service.NumeroGroupe = FDivision;
    // One election mode per row keeps them apart on the unique key.
    service.ModaliteDElection =
        static_cast<TypeModaliteDElection>(FEcole.Vivants<TXiServiceGEP>().size() % 6);
    return FEcole.Table<TXiServiceGEP>().Creer(service);
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceServiceGEP> FService;
  uint32_t FEtablissement = 0;
  uint32_t FMatiere = 0;
  uint32_t FModalite = 0;
  uint32_t FDivision = 0;
};

TEST_F(ServiceGEP, ARowThatCannotGoIsReportedOnceTheOthersAreDeleted) {
  FService->SupprimerAvecEtablissements({FEtablissement});  // none yet: nothing raised
  // Created before the row that will be refused, and both belong to the same establishment, so a
  // single call meets the two outcomes.
  const uint32_t libre = Ligne("A", FEtablissement);
  const uint32_t lie = Ligne("B", FEtablissement);
  // A course link whose service this base does not list: that row's deletion is refused.
  TypeRelationCoursServiceGEP lien;
  TypeDomaine semaines;
  semaines.AjouterIntervalle(1, 10);
  lien.NumeroCoursZav = FEcole.FEssai.NouveauCours(1, semaines, FEcole.FEssai.FMaths);
  // Only the second row is tied to a course, which makes it the one whose deletion fails.
  lien.NumeroServiceGEP = lie;
  FEcole.Table<TXiRelationCoursServiceGEP>().Creer(lien);
  try {
    FService->SupprimerAvecEtablissements({FEtablissement});
    ADD_FAILURE() << "the refused row must be reported";
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(e.Message(), "ServiceGEP non supprimé lors de transfert vers un autre établissement");
  }
  // Checked after the exception: the free row is gone for good, as the error does not bring it
  // back.
  EXPECT_FALSE(FEcole.Table<TXiServiceGEP>().ArticleExiste(libre));
  EXPECT_TRUE(FEcole.Table<TXiServiceGEP>().ArticleExiste(lie));
  // The refused row also keeps its course link; the failed deletion has not removed it on the way.
  EXPECT_EQ(FEcole.Table<TXiRelationCoursServiceGEP>().RelationsDeServiceGEP(lie).size(), 1u);
}

TEST_F(ServiceGEP, TheSubjectIsRequiredTheStaffMemberMayBeCleared) {
  const uint32_t ligne = Ligne("A", FEtablissement);
  // 0 is refused for the subject but is a valid value for the staff member just below, where it is
  // stored as no one.
  EXPECT_THROW(FService->ModifierMatiereGEP(ligne, 0), EExceptionArticleInexistant);
  FService->ModifierProfesseurGEP(ligne, 0);
  EXPECT_EQ(FEcole.Table<TXiServiceGEP>().Donnees(ligne).NumeroProfesseur, 0u);
}

}  // namespace
}  // namespace calvane
