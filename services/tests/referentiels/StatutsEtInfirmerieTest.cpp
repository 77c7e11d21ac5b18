// Statuses of teachers and pupils and the infirmary's referentials: a deletion first moves every
// row that names the deleted value, through the service that owns it, or changes nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"
#include "services/viescolaire/ImplServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"

namespace calvane {
namespace {

// Checks what remains in the tables after a teacher status, a pupil status, a symptom, an
// intervention type or a super-subject is deleted through its service. The constructor registers
// the services, creates those under test and those that own the dependent rows, then attaches the
// shared list to the base. Each test prepares rows that name the deleted value beside, in most
// cases, one that names another, deletes, and reads the tables again. Dependent rows are written
// directly to their tables, so the preparation does not depend on the services that the cascade
// calls.
class StatutsEtInfirmerie : public essai::TServicesDecritsEssai {
 protected:
  StatutsEtInfirmerie() {
    EnregistrerServicesReferentiels();
    FStatuts = Service<TServiceStatut>();
    FStatutsEleve = Service<TServiceStatutEleve>();
    FSymptomes = Service<TServiceSymptomeMedical>();
    FInterventions = Service<TServiceTypeInterventionInfirmerie>();
    // The results are dropped on purpose: no test calls these services itself. They have to be
    // present because the deletions reach the teachers, pupils, mirror pupils, visits and symptom
    // links through the list.
    Service<TServiceProfesseur>();
    Service<TServiceEleve>();
    Service<TServiceEleveGEPDirect>();
    Service<TServicePassageInfirmerie>();
    Service<TServiceRelationSymptomeMedicalPassageInfirmerie>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  // Detaches the base from the list while both still exist; the list belongs to the base fixture
  // and is destroyed later.
  ~StatutsEtInfirmerie() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Writes a status with the origin chosen by the caller, directly in the table. The tests use it
  // for the supplied status; statuses of users are created through the service.
  uint32_t Statut(const std::string& ALibelle, TypeOrigineCreationStatutProfesseur AOrigine) {
    TypeStatut statut = FEssai.Table<TXiStatut>().NouvelArticle();
    statut.Libelle = ALibelle;
    statut.OrigineCreation = AOrigine;
    return essai::CreerSansControle(FEssai.Table<TXiStatut>(), statut);
  }
  uint32_t Professeur(const std::string& ANom, uint32_t AStatut) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroStatut = AStatut;
    return essai::CreerSansControle(FEssai.Table<TXiProfesseur>(), professeur);
  }
  uint32_t StatutDe(uint32_t AProfesseur) {
    return FEssai.Table<TXiProfesseur>().Donnees(AProfesseur).NumeroStatut;
  }
  // Goes through the service, which returns the new number in its last parameter; 0 would mean
  // that none was written.
  uint32_t StatutEleve(const std::string& ALibelle) {
    uint32_t statut = 0;
    FStatutsEleve->Creer(ALibelle, statut);
    return statut;
  }

  TRef<TServiceStatut> FStatuts;
  TRef<TServiceStatutEleve> FStatutsEleve;
  TRef<TServiceSymptomeMedical> FSymptomes;
  TRef<TServiceTypeInterventionInfirmerie> FInterventions;
};

TEST_F(StatutsEtInfirmerie, ADeletedStatusLeavesItsTeachersOnTheSuppliedTenuredOne) {
  // The origin OCST_Pre_Definitif, not the label, is what sets this row apart from the two made
  // below with OCST_Utilisateur.
  const uint32_t definitif = Statut("Titulaire", OCST_Pre_Definitif);
  uint32_t contractuel = 0;
  FStatuts->Creer("Contractuel", STP_Provisoire, OCST_Utilisateur, contractuel);
  uint32_t autre = 0;
  FStatuts->Creer("Vacataire", STP_Provisoire, OCST_Utilisateur, autre);
  // Three holders instead of one, so a cascade that stopped after the first teacher would be
  // caught.
  const std::vector<uint32_t> professeurs = {
      Professeur("A", contractuel), Professeur("B", contractuel), Professeur("C", contractuel)};
  // This teacher holds another user status and must keep it, which shows that only holders of the
  // deleted one are moved.
  const uint32_t reste = Professeur("D", autre);
  FStatuts->Supprimer(contractuel);
  EXPECT_FALSE(FEssai.Table<TXiStatut>().ArticleExiste(contractuel));
  for (uint32_t professeur : professeurs) EXPECT_EQ(StatutDe(professeur), definitif);
  EXPECT_EQ(StatutDe(reste), autre);
  // The supplied status itself stays.
  EXPECT_NE(Message([&] { FStatuts->Supprimer(definitif); }), "");
  // The supplied status refuses a new name as well as a deletion; the label is read again
  // afterwards because an exception alone would not prove that the row was left untouched.
  EXPECT_NE(Message([&] { FStatuts->ModifierLibelle(definitif, "Autre"); }), "");
  EXPECT_EQ(FEssai.Table<TXiStatut>().Donnees(definitif).Libelle, "Titulaire");
}

TEST_F(StatutsEtInfirmerie, WithoutSuppliedTenuredStatusATeachersStatusStays) {
  // A teacher always names a status: with none to move them to, nothing changes.
  uint32_t contractuel = 0;
  // No status of origin OCST_Pre_Definitif is created in this test, so the deletion finds nowhere
  // to move the teacher.
  FStatuts->Creer("Contractuel", STP_Provisoire, OCST_Utilisateur, contractuel);
  const uint32_t professeur = Professeur("A", contractuel);
  EXPECT_NE(Message([&] { FStatuts->Supprimer(contractuel); }), "");
  EXPECT_TRUE(FEssai.Table<TXiStatut>().ArticleExiste(contractuel));
  // The teacher must not fall back to 0: unlike a pupil's status, which is cleared, a teacher's is
  // either replaced or left.
  EXPECT_EQ(StatutDe(professeur), contractuel);
  // Held by nobody, it goes.
  uint32_t libre = 0;
  // Same table, still without a supplied status. The missing replacement matters only when a
  // teacher has to be moved, so this deletion succeeds.
  FStatuts->Creer("Vacataire", STP_Provisoire, OCST_Utilisateur, libre);
  FStatuts->Supprimer(libre);
  EXPECT_FALSE(FEssai.Table<TXiStatut>().ArticleExiste(libre));
}

TEST_F(StatutsEtInfirmerie, APupilStatusIsClearedFromEverySchoolingThenGoes) {
  const uint32_t statut = StatutEleve("Demi-pensionnaire");
  const uint32_t autre = StatutEleve("Externe");
  const uint32_t actif = FEssai.NouvelEleve("Martin");
  const uint32_t precedent = FEssai.NouvelEleve("Durand");
  auto& eleves = FEssai.Table<TXiEleve>();
  // The first pupil has the deleted status in the active schooling and another in the previous
  // one; the second has it in the previous one. Both fields are thus tested, and one of them
  // beside a value that must stay.
  TypeEleve ligne = eleves.Donnees(actif);
  ligne.ScolariteActive.NumeroStatutEleve = statut;
  ligne.ScolaritePrecedente.NumeroStatutEleve = autre;
  eleves.Modifier(actif, ligne);
  ligne = eleves.Donnees(precedent);
  ligne.ScolaritePrecedente.NumeroStatutEleve = statut;
  eleves.Modifier(precedent, ligne);
  // The mirror pupil keeps the status in a third place, InfoAnneeEnCours, in a table of its own
  // with its own service.
  TypeEleveGEP miroir = FEssai.Table<TXiEleveGEP>().NouvelArticle();
  miroir.Nom = "Martin";
  miroir.InfoAnneeEnCours.NumeroStatutEleve = statut;
  const uint32_t gep = essai::CreerSansControle(FEssai.Table<TXiEleveGEP>(), miroir);

  FStatutsEleve->Supprimer(statut);
  // Captures by reference and reads the tables when called, so it shows the state after the
  // deletion even though the rows were prepared earlier.
  const auto instantane = [&] {
    return std::map<std::string, uint32_t>{
        {"actif", eleves.Donnees(actif).ScolariteActive.NumeroStatutEleve},
        {"actif précédent", eleves.Donnees(actif).ScolaritePrecedente.NumeroStatutEleve},
        {"précédent", eleves.Donnees(precedent).ScolaritePrecedente.NumeroStatutEleve},
        {"miroir", FEssai.Table<TXiEleveGEP>().Donnees(gep).InfoAnneeEnCours.NumeroStatutEleve}};
  };
  // The pupil "actif" ends with 0 in one schooling and autre in the other: each field is compared
  // by itself, the row is not cleared as a whole.
  EXPECT_EQ(instantane(),
            (std::map<std::string, uint32_t>{
                {"actif", 0}, {"actif précédent", autre}, {"précédent", 0}, {"miroir", 0}}));
  EXPECT_FALSE(FEssai.Table<TXiStatutEleve>().ArticleExiste(statut));
}

TEST_F(StatutsEtInfirmerie, AnArrayOfPupilStatusesStoppingAtAFailureDeletesNone) {
  const uint32_t premier = StatutEleve("Interne");
  const uint32_t manquant = StatutEleve("Externe");
  // Deleting it first gives a number that was valid and no longer names a row, which makes the
  // array below fail on its second element.
  FStatutsEleve->Supprimer(manquant);
  EXPECT_NE(Message([&] {
              // The valid status stands first, so taking the elements in turn would delete it
              // before meeting the missing one. It still exists afterwards, so that deletion must
              // have been undone.
              FStatutsEleve->SupprimerTableau({premier, manquant}, OOT_AnnulerSiErreur);
            }),
            "");
  EXPECT_TRUE(FEssai.Table<TXiStatutEleve>().ArticleExiste(premier));
  // Each element by itself otherwise.
  FStatutsEleve->SupprimerTableau({premier, manquant}, OOT_ContinuerSiErreur);
  // The call above is not wrapped in Message: an exception would fail the test, so under this
  // option the missing element must not raise, and premier must still go.
  EXPECT_FALSE(FEssai.Table<TXiStatutEleve>().ArticleExiste(premier));
}

TEST_F(StatutsEtInfirmerie, InfirmaryReferentialsLeaveTheVisitsInPlace) {
  uint32_t type = 0;
  FInterventions->Creer("Soins", type);
  // Only a label was passed; the service itself marks the type as created by a user.
  EXPECT_EQ(FEssai.Table<TXiTypeInterventionInfirmerie>().Donnees(type).OrigineCreation,
            OCTIII_Utilisateur);
  uint32_t symptome = 0;
  FSymptomes->Creer("Vertige", symptome);
  const uint32_t eleve = FEssai.NouvelEleve("Martin");
  std::vector<uint32_t> passages;
  std::vector<uint32_t> liens;
  // Two visits of the same pupil share the type and the symptom and differ by their departure
  // time, 46000 and 46001. One visit could not show that the cascade covers several rows.
  for (int i = 0; i < 2; ++i) {
    TypePassageInfirmerie passage = FEssai.Table<TXiPassageInfirmerie>().NouvelArticle();
    passage.NumeroEleve = eleve;
    passage.NumeroTypeIntervention = type;
    passage.HeureDepart = 46000 + i;
    passages.push_back(essai::CreerSansControle(FEssai.Table<TXiPassageInfirmerie>(), passage));
    // The link joins a visit and a symptom by number. Deleting the symptom removes the link row
    // itself, whereas deleting the type only sets a field of the visit to 0.
    TypeRelationSymptomeMedicalPassageInfirmerie lien;
    lien.NumeroPassageInfirmerie = passages.back();
    lien.NumeroSymptomeMedical = symptome;
    liens.push_back(essai::CreerSansControle(
        FEssai.Table<TXiRelationSymptomeMedicalPassageInfirmerie>(), lien));
  }
  FSymptomes->Supprimer(symptome);
  FInterventions->Supprimer(type);
  EXPECT_FALSE(FEssai.Table<TXiSymptomeMedical>().ArticleExiste(symptome));
  EXPECT_FALSE(FEssai.Table<TXiTypeInterventionInfirmerie>().ArticleExiste(type));
  for (uint32_t lien : liens)
    EXPECT_FALSE(FEssai.Table<TXiRelationSymptomeMedicalPassageInfirmerie>().ArticleExiste(lien));
  for (uint32_t passage : passages) {
    // Stops the test before the row is read if a visit has disappeared, since the next line needs
    // it to exist.
    ASSERT_TRUE(FEssai.Table<TXiPassageInfirmerie>().ArticleExiste(passage));
    EXPECT_EQ(FEssai.Table<TXiPassageInfirmerie>().Donnees(passage).NumeroTypeIntervention, 0u);
  }
}

TEST_F(StatutsEtInfirmerie, ADeletedSuperSubjectLeavesItsTeachingServicesWithoutOne) {
  // These two services are needed by this test alone. They are added after the constructor
  // attached the list, and the deletion still finds them there.
  const TRef<TServiceSurMatiere> surMatieres = Service<TServiceSurMatiere>();
  Service<TServiceService>();
  uint32_t sciences = 0;
  surMatieres->Creer("Sciences", sciences);
  uint32_t lettres = 0;
  surMatieres->Creer("Lettres", lettres);
  auto& services = FEssai.Table<TXiService>();
  std::vector<uint32_t> enseignements;
  // Two teaching services name the deleted value and the third names the other, so the expected
  // result by position is 0, 0, lettres.
  for (const uint32_t surMatiere : {sciences, sciences, lettres}) {
    TypeService service = services.NouvelArticle();
    service.NumeroSurMatiere = surMatiere;
    // The size before insertion runs 0, 1, 2, so every teaching service gets a subject of its own
    // and they do not differ by super-subject alone.
    service.NumeroMatiere =
        FEssai.NouvelleMatiere("Matière " + std::to_string(enseignements.size()));
    enseignements.push_back(essai::CreerSansControle(services, service));
    ASSERT_NE(enseignements.back(), 0u);
  }
  surMatieres->Supprimer(sciences);
  EXPECT_FALSE(FEssai.Table<TXiSurMatiere>().ArticleExiste(sciences));
  // The teaching services themselves survive; only their reference is set to 0.
  EXPECT_EQ(services.Donnees(enseignements[0]).NumeroSurMatiere, 0u);
  EXPECT_EQ(services.Donnees(enseignements[1]).NumeroSurMatiere, 0u);
  EXPECT_EQ(services.Donnees(enseignements[2]).NumeroSurMatiere, lettres);
  EXPECT_EQ(Message([&] { surMatieres->Supprimer(sciences); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
