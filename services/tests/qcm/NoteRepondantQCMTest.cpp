// The grade a closed respondent's run writes into its assessment: only a pupil's, once closed,
// of a run given as that assessment, with no display mask.

#include <gtest/gtest.h>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/tests/notation/ServicesNotationEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// The grade calls, as "Creer note masque eleve devoir" and "ModifierValeur ligne note masque".
class TNotesEssai : public TObjetInterfacable, public virtual IServiceNoteDEleve {
  CALVANE_CLASSE(TNotesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceNoteDEleve)

 public:
  void Creer(TypeNote ANote, TypeNote AMasque, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool,
             uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + std::to_string(ANote) + " " + std::to_string(AMasque) + " " +
                     std::to_string(ANumeroEleve) + " " + std::to_string(ANumeroDevoir));
    ANumeroCree = 0;
  }
  void ModifierValeur(uint32_t ANumeroNoteDEleve, TypeNote ANote, TypeNote AMasque, bool) override {
    Appels.push_back("ModifierValeur " + std::to_string(ANumeroNoteDEleve) + " " +
                     std::to_string(ANote) + " " + std::to_string(AMasque));
  }
  void Supprimer(uint32_t, bool) override { Appels.push_back("Supprimer"); }
  std::vector<std::string> Appels;
};

class NoteRepondantQCM : public essai::TServicesNotationEssai, public testing::Test {
 protected:
  NoteRepondantQCM() {
    FExecutions =
        TServiceInvocable::CreerService<TServiceExecutionQCM>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(FListe, *FImage.Ruz,
                                                                           *FEssai.FBase);
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    qcm.GenreAuteur = qcm.GenreProprietaire = GPQ_Editeur;
    qcm.NumeroAuteur = qcm.NumeroProprietaire =
        Table<TXiQCMEditeur>().Creer(TypeQCMEditeur{0, "Editions"});
    qcm.NumeroFichierExterne =
        Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 12, "quiz.xml", 0, ""});
    FQCM = Table<TXiQCM>().Creer(qcm);
    const TRef<TProxyServiceLocal> proxy = Creer<TProxyServiceLocal>(IServiceNoteDEleve::IID);
    proxy->SetImplementation(FNotesEssai);
    FListe.SetProxy(IServiceNoteDEleve::IID, proxy);
  }
  std::string Note(uint32_t ARepondant) {
    return std::to_string(
        RequetesExigeesDeBaseMrv<TRequetesExecutionQCM>(*FEssai.FBase).NoteRepondant(ARepondant));
  }

  uint32_t Repondant(uint32_t ADevoir) {
    TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = FQCM;
    execution.ModeQuestionnaire = ADevoir != 0 ? MQZ_NoteDevoir : MQZ_NoteSans;
    execution.NumeroDevoir = ADevoir;
    TypeRelationExecutionQCMRepondant repondant =
        Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    repondant.NumeroExecutionQCM = Table<TXiExecutionQCM>().Creer(execution);
    repondant.NumeroRepondant = FPetit;
    return Table<TXiRelationExecutionQCMRepondant>().Creer(repondant);
  }

  TRef<TServiceExecutionQCM> FExecutions;
  TRef<TNotesEssai> FNotesEssai = Creer<TNotesEssai>();
  uint32_t FQCM = 0;
};

TEST_F(NoteRepondantQCM, AClosedPupilOfAnAssessmentRunIsGradedWithoutMask) {
  const uint32_t devoir = Devoir();
  const uint32_t repondant = Repondant(devoir);
  FExecutions->CloturerPourRepondant(repondant, EQR_EnCours);
  EXPECT_TRUE(FNotesEssai->Appels.empty());
  FExecutions->CloturerPourRepondant(repondant, EQR_Termine);
  const std::string cree = "Creer " + Note(repondant) + " 65534 " + std::to_string(FPetit) + " " +
                           std::to_string(devoir);
  EXPECT_EQ(FNotesEssai->Appels, (std::vector<std::string>{cree}));
  // A grade already there is rewritten.
  const uint32_t existante = Table<TXiNoteDEleve>().Creer(TypeNoteDEleve{0, 0, FPetit, devoir});
  FExecutions->CloturerPourRepondant(repondant, EQR_DureeMaxDepassee);
  EXPECT_EQ(FNotesEssai->Appels,
            (std::vector<std::string>{cree, "ModifierValeur " + std::to_string(existante) + " " +
                                                Note(repondant) + " 65534"}));
}

TEST_F(NoteRepondantQCM, ARunWithoutAssessmentOrAGuardianWritesNoGrade) {
  FExecutions->CloturerPourRepondant(Repondant(0), EQR_Termine);
  const uint32_t devoir = Devoir();
  const uint32_t repondant = Repondant(devoir);
  TypeRelationExecutionQCMRepondant responsable =
      Table<TXiRelationExecutionQCMRepondant>().Donnees(repondant);
  TypeResponsable parent = Table<TXiResponsable>().NouvelArticle();
  parent.Nom = "PETIT";
  parent.NumeroAuthentifiant = parent.NumeroAuthentifiantENT = FEssai.FCompte;
  parent.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(Table<TXiCoordonnees>().NouvelArticle());
  responsable.GenreRepondant = GRQ_Responsable;
  responsable.NumeroRepondant = Table<TXiResponsable>().Creer(parent);
  responsable.EtatExecutionQCM = EQR_Termine;
  Table<TXiRelationExecutionQCMRepondant>().Modifier(repondant, responsable);
  FExecutions->AttribuerUneNoteAuRepondantPourLeDevoir(repondant, devoir, true);
  EXPECT_TRUE(FNotesEssai->Appels.empty());
}

}  // namespace
}  // namespace calvane
