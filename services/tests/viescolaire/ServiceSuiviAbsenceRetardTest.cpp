// The follow-ups of absences and latenesses: the templates of an absence's follow-up reach the
// absence journal, and the follow-ups that say something are copied onto another event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/tests/viescolaire/JournalAbsencesEssai.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;
using Ligne = essai::TJournalAbsencesEssai::TLigne;

// Checks the follow-ups attached to absences and latenesses: what they send to the absence
// journal, how they are copied to another event and which references they refuse. The constructor
// makes one absence, one lateness and the templates, and only then attaches a recording journal to
// the base. Tests write follow-ups through the service and compare the recorded lines in order,
// clearing them between steps. An absence already has an empty follow-up of its own, which the
// counts include.
class ServiceSuiviAbsenceRetard : public testing::Test {
 protected:
  ServiceSuiviAbsenceRetard() {
    FAbsence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 2),
                              FEcole.Place(6, essai::Lundi, 3), FEcole.FMaladie);
    FRetard = FEcole.Retard(FLea, FEcole.Place(6, essai::Mardi, 0));
    auto& sms = FEcole.FEssai.Table<TXiSMSType>();
    for (const char* libelle : {"Absence", "Relance"}) {
      TypeSMSTypeCP modele = sms.NouvelArticle();
      modele.Libelle = libelle;
      FSMS.push_back(sms.Creer(modele));
    }
    auto& lettres = FEcole.FEssai.Table<TXiLettreType>();
    TypeLettreTypeCP lettre = lettres.NouvelArticle();
    lettre.Libelle = "Lettre d'absence";
    auto& fichiers = FEcole.FEssai.Table<TXiFichierExterne>();
    // The letter template needs the number of an external file row, made just before it.
    lettre.NumeroFichierExterne = fichiers.Creer(fichiers.NouvelArticle());
    FLettre = lettres.Creer(lettre);
    // Attached once the absence is made: only the follow-ups' own lines are seen.
    FEcole.FEssai.FBase->AttacherObjet(TJournalisationOperationAbsence::ClasseStatique(), &FJournal,
                                       false);
  }
  // FJournal is declared last and so is destroyed before FEcole. Detaching it here keeps the base
  // from holding a pointer to a journal that no longer exists.
  ~ServiceSuiviAbsenceRetard() override {
    FEcole.FEssai.FBase->AttacherObjet(TJournalisationOperationAbsence::ClasseStatique(), nullptr,
                                       false);
  }
  // Goes through the service and not the table, as it is the service's writing that the journal
  // records; 0 for a template or medium means none.
  uint32_t Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t ALettre, uint32_t ASMS,
                 uint32_t AMedia = 0) {
    TypeSuiviAbsenceRetard suivi = FEcole.Suivis().NouvelArticle();
    suivi.GenreAbsenceRetard = AGenre;
    suivi.NumeroElement = AElement;
    suivi.NumeroLettreType = ALettre;
    suivi.NumeroSMSType = ASMS;
    suivi.Envoi.NumeroMedia = AMedia;
    uint32_t numero = 0;
    FEcole.FSuivis->Creer(suivi, numero);
    return numero;
  }
  // Keeps the operation and the event number of each line, in the order recorded, so an expected
  // list checks sequence as well as content.
  static std::vector<std::pair<TypeOperationAbsence, uint32_t>> Vu(
      const std::vector<Ligne>& ALignes) {
    std::vector<std::pair<TypeOperationAbsence, uint32_t>> vu;
    for (const Ligne& ligne : ALignes) vu.emplace_back(ligne.Operation, ligne.Numero);
    return vu;
  }

  Ecole FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FAbsence = 0;
  uint32_t FRetard = 0;
  std::vector<uint32_t> FSMS;
  uint32_t FLettre = 0;
  essai::TJournalAbsencesEssai FJournal;
};

TEST_F(ServiceSuiviAbsenceRetard, OnlyAnAbsencesTemplatesReachTheJournal) {
  using Vus = std::vector<std::pair<TypeOperationAbsence, uint32_t>>;
  const uint32_t suivi = Suivi(GAR_Absence, FAbsence, FLettre, FSMS[0]);
  // One follow-up with two templates gives two lines, the letter before the SMS, and both bear the
  // absence's number rather than the follow-up's.
  EXPECT_EQ(Vu(FJournal.Lignes), (Vus{{TOA_EnvoiLettre, FAbsence}, {TOA_EnvoiSMS, FAbsence}}));
  // The recorder only adds lines, so it is emptied before each step whose own lines are to be
  // seen.
  FJournal.Lignes.clear();
  Suivi(GAR_Retard, FRetard, FLettre, FSMS[0]);
  EXPECT_TRUE(FJournal.Lignes.empty()) << "a lateness is not journalled";
  // A new SMS on a follow-up that also carries a letter: only the SMS.
  FEcole.FSuivis->ModifierSMSType(suivi, FSMS[1]);
  EXPECT_EQ(Vu(FJournal.Lignes), (Vus{{TOA_EnvoiSMS, FAbsence}}));
  FJournal.Lignes.clear();
  // Setting the template to 0 first also makes the next call a real change, from none to FLettre,
  // which is journalled.
  FEcole.FSuivis->ModifierLettreType(suivi, 0);
  EXPECT_TRUE(FJournal.Lignes.empty()) << "a template cleared journals nothing";
  FEcole.FSuivis->ModifierLettreType(suivi, FLettre);
  EXPECT_EQ(Vu(FJournal.Lignes), (Vus{{TOA_EnvoiLettre, FAbsence}}));
}

// Three follow-ups on the absence (its own empty one, a letter, a telephone call): the two that
// say something are copied onto the other absence, the three stay, and no result comes back.
TEST_F(ServiceSuiviAbsenceRetard, OnlyTheFollowUpsThatSaySomethingAreCopied) {
  auto& medias = FEcole.FEssai.Table<TXiMedia>();
  TypeMedia media = medias.NouvelArticle();
  media.Libelle = "Téléphone";
  const uint32_t telephone = medias.Creer(media);
  Suivi(GAR_Absence, FAbsence, FLettre, 0);
  // Carries neither letter nor SMS: the telephone medium alone is enough for the follow-up to
  // count as saying something.
  Suivi(GAR_Absence, FAbsence, 0, 0, telephone);
  // The empty one made with the absence, plus the letter and the call added above.
  ASSERT_EQ(FEcole.Suivis().NumerosDeSuivi(FAbsence, GAR_Absence).size(), 3u);
  const uint32_t autre = FEcole.Absence(FLea, FEcole.Place(6, essai::Jeudi, 2),
                                        FEcole.Place(6, essai::Jeudi, 3), FEcole.FMaladie);
  // The other absence comes with a follow-up of its own, so the copies are counted from what is
  // there before, not from 0.
  const size_t avant = FEcole.Suivis().NumerosDeSuivi(autre, GAR_Absence).size();
  EXPECT_EQ(FEcole.FSuivis->DupliquerFils(GAR_Absence, FAbsence, autre), nullptr);
  // Two more and not three: the source's empty follow-up is left behind.
  EXPECT_EQ(FEcole.Suivis().NumerosDeSuivi(autre, GAR_Absence).size(), avant + 2);
  EXPECT_EQ(FEcole.Suivis().NumerosDeSuivi(FAbsence, GAR_Absence).size(), 3u);
}

TEST_F(ServiceSuiviAbsenceRetard, AMissingMediumIsRefusedByTheTableWhenWritten) {
  // The absence's own follow-up, made with it.
  const uint32_t suivi = FEcole.Suivis().NumerosDeSuivi(FAbsence, GAR_Absence).front();
  // 9999 is no medium here. The refusal must also leave the stored row untouched, which the next
  // line reads from the table.
  EXPECT_THROW(FEcole.FSuivis->ModifierMedia(suivi, 9999), Exception);
  EXPECT_EQ(FEcole.Suivis().Donnees(suivi).Envoi.NumeroMedia, 0u);
  // An unknown letter template is refused with the precise exception for a missing row, and the
  // follow-up likewise keeps 0.
  EXPECT_THROW(FEcole.FSuivis->ModifierLettreType(suivi, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(FEcole.Suivis().Donnees(suivi).NumeroLettreType, 0u);
}

}  // namespace
}  // namespace calvane
