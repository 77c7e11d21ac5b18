// A pupil's certificates and track: a certificate not obtained loses its date except the
// ones whose date stands alone, a road-safety level sets both certificates, a class's
// track reaches the pupils it had over the year, and a pupil's school booklet follows his track.

#include <gtest/gtest.h>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/notation/ImplServiceMrv_CorrespondanceLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Changes a pupil's record through the service's setters and reads the stored rows back, so that
// effects on other fields and other tables are checked along with the field that was set. The
// fixture creates one pupil, FEleve, for each test, and takes the services, the class and the
// table access from its base class. Supporting rows are written straight into the tables, while
// the calls under test go through the services. The booklet test registers two further services
// before it changes the track. Number 4242 stands for a row that does not exist, and 0 for no
// reference.
class ScolariteEleve : public essai::TClassesEssai {
 protected:
  ScolariteEleve() { FEleve = FEssai.NouvelEleve("Martin"); }
  TServiceEleve& Service() { return *FEleves; }
  // Looks the row up again on each call instead of keeping a reference, so an expectation placed
  // after a service call reads the row as it stands then.
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  uint32_t FEleve = 0;
};

TEST_F(ScolariteEleve, ACertificateNotObtainedLosesItsDateWhereTheDateDependsOnIt) {
  // The dates go in first, while no certificate has been marked as obtained. Each later loss of a
  // date can then come only from the certificate's own setter.
  Service().ModifierDateASSR1(FEleve, 46000);
  Service().ModifierDatePSC1(FEleve, 46001);
  Service().ModifierDateAPER(FEleve, 46002);
  Service().ModifierASSR1(FEleve, TE_Oui);
  EXPECT_EQ(Eleve().DateASSR1, 46000);
  // Leaving TE_Oui is what clears the date: it was still 46000 after the call above and is 0 after
  // this one.
  Service().ModifierASSR1(FEleve, TE_Non);
  EXPECT_EQ(Eleve().ASSR1, TE_Non);
  EXPECT_EQ(Eleve().DateASSR1, 0);
  // An unknown state clears the date just as a refusal does: 46001 becomes 0 although the pupil
  // was never marked TE_Non.
  Service().ModifierPSC1(FEleve, TE_Inconnu);
  EXPECT_EQ(Eleve().DatePSC1, 0);
  // The exception to the rule: the same TE_Non leaves this date at 46002, so the clearing must not
  // be extended to every certificate alike.
  Service().ModifierAPER(FEleve, TE_Non);
  EXPECT_EQ(Eleve().APER, TE_Non);
  EXPECT_EQ(Eleve().DateAPER, 46002);
}

TEST_F(ScolariteEleve, ARoadSafetyLevelSetsBothCertificates) {
  // A level decides both certificates outright and does not add to what was there. The rows run in
  // order on the same pupil, which makes the order useful: ASSR_Niveau2 must bring ASSR1 back from
  // TE_Oui to TE_Inconnu, and ASSR_Aucun must undo the two TE_Oui left by ASSR_Tous. The last row
  // casts the number 9 to a level and expects the same outcome as ASSR_Aucun.
  const struct {
    TypeNiveauASSR Niveau;
    Type3Etats ASSR1, ASSR2;
  } cas[] = {{ASSR_Niveau1, TE_Oui, TE_Inconnu},
             {ASSR_Niveau2, TE_Inconnu, TE_Oui},
             {ASSR_Tous, TE_Oui, TE_Oui},
             {ASSR_Aucun, TE_Inconnu, TE_Inconnu},
             {static_cast<TypeNiveauASSR>(9), TE_Inconnu, TE_Inconnu}};
  // Written once, before the loop. The date has to survive even the levels that put ASSR2 at
  // TE_Inconnu, unlike ModifierASSR1, which clears its date when the certificate is not obtained.
  Service().ModifierDateASSR2(FEleve, 46000);
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Niveau));
    Service().ModifierNiveauASSR(FEleve, c.Niveau);
    EXPECT_EQ(Eleve().ASSR1, c.ASSR1);
    EXPECT_EQ(Eleve().ASSR2, c.ASSR2);
    EXPECT_EQ(Eleve().DateASSR2, 46000) << "dates stay";
  }
}

TEST_F(ScolariteEleve, AClassesTrackReachesItsPupilsOfTheYear) {
  // Only this pupil is made a member of the class. The second one, created next, stays outside it
  // and shows that the track does not spread to every pupil.
  FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
  const uint32_t ailleurs = FEssai.NouvelEleve("Durand");
  auto& filieres = FEssai.Table<TXiFiliere>();
  TypeFiliere filiere = filieres.NouvelArticle();
  filiere.LibelleLong = "Générale";
  const uint32_t numero = filieres.Creer(filiere);

  // The call is made on the class and not on the pupil, whose own track number is expected to
  // follow without any call to his service.
  FService->ModifierFiliere(FClasse, numero);

  EXPECT_EQ(Table().Donnees(FClasse).NumeroFiliere, numero);
  EXPECT_EQ(Eleve().NumeroFiliere, numero);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(ailleurs).NumeroFiliere, 0u);
  // An unknown track is refused and the track received from the class stays in place, so a failed
  // change leaves no half-written row.
  EXPECT_THROW(Service().ModifierNumeroFiliere(FEleve, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Eleve().NumeroFiliere, numero);
}

// A booklet of two meta-subjects in the old track, one of them also taught in the new track:
// the new track keeps the correspondence of the one it teaches, and an evaluation moves to the
// item of the same label (case aside) in the new track's teaching, with its value.
TEST_F(ScolariteEleve, APupilsBookletFollowsHisTrackToTheItemsOfTheSameLabel) {
  // The track change below acts on booklet correspondences and evaluations, so the services of
  // both are registered in the same list and on the same base beforehand.
  TServiceInvocable::CreerService<TServiceCorrespondanceLivretScolaire>(FListe, *FImage.Ruz,
                                                                        *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceEvaluationLivretScolaire>(FListe, *FImage.Ruz,
                                                                    *FEssai.FBase);
  auto& filieres = FEssai.Table<TXiFiliere>();
  const auto filiere = [&](const char* ALibelle) {
    TypeFiliere ligne = filieres.NouvelArticle();
    ligne.LibelleCourt = ALibelle;
    return filieres.Creer(ligne);
  };
  const auto meta = [&](const char* ALibelle) {
    TypeMetaMatiere ligne = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
    ligne.Libelle = ALibelle;
    return FEssai.Table<TXiMetaMatiere>().Creer(ligne);
  };
  auto& enseignements = FEssai.Table<TXiEnseignementLivretScolaire>();
  // A teaching joins one track and one meta-subject. Items hang from a teaching and not from a
  // track, so the same label exists as a separate row for each track that teaches the subject.
  const auto enseignement = [&](uint32_t AFiliere, uint32_t AMeta, int32_t ARang) {
    return enseignements.Creer(
        TypeEnseignementLivretScolaire{0, AFiliere, AMeta, EnsCommun, ARang});
  };
  auto& items = FEssai.Table<TXiItemLivretScolaire>();
  const auto item = [&](uint32_t AEnseignement, int32_t ARang, const char* ALibelle) {
    return items.Creer(TypeItemLivretScolaire{0, AEnseignement, ARang, ALibelle});
  };
  TypeService notation = FEssai.Table<TXiService>().NouvelArticle();
  notation.NumeroProfesseur = essai::NouveauProfesseurCours(FEssai, "DURAND");
  notation.NumeroMatiere = FEssai.NouvelleMatiere("Français");
  notation.NumeroClasse = FClasse;
  const uint32_t service = FEssai.Table<TXiService>().Creer(notation);
  auto& correspondances = FEssai.Table<TXiCorrespondanceLivretScolaire>();
  auto& evaluations = FEssai.Table<TXiEvaluationLivretScolaire>();
  const uint32_t generale = filiere("GEN"), technologique = filiere("TECHNO");
  const uint32_t francais = meta("FRANCAIS"), latin = meta("LATIN");
  const uint32_t francaisGeneral = enseignement(generale, francais, 1);
  // Latin is taught in the first track only. Its number is not kept because no item is attached to
  // it; its purpose is to give the Latin correspondence a teaching that the second track lacks.
  enseignement(generale, latin, 2);
  const uint32_t francaisTechno = enseignement(technologique, francais, 1);
  // The ranks are crossed on purpose with the labels: "Oral" has rank 1 here, but rank 1 in the
  // other track is "Écrit" and "ORAL" has rank 2. A match by rank would therefore land on the
  // wrong item and be caught below.
  const uint32_t oral = item(francaisGeneral, 1, "Oral");
  const uint32_t ecritTechno = item(francaisTechno, 1, "Écrit");
  const uint32_t oralTechno = item(francaisTechno, 2, "ORAL");
  // The two correspondences share the pupil, the service and the kind of teaching, and differ only
  // by their meta-subject. That alone decides which one survives.
  const uint32_t gardee = correspondances.Creer(
      TypeCorrespondanceLivretScolaire{0, francais, EnsCommun, service, FEleve});
  const uint32_t sansEnseignement =
      correspondances.Creer(TypeCorrespondanceLivretScolaire{0, latin, EnsCommun, service, FEleve});
  const uint32_t evaluation = evaluations.Creer(TypeEvaluationLivretScolaire{0, FEleve, oral, 3});
  // The pupil goes from no track to the one his evaluation already belongs to. The row must stay,
  // and the test stops here if it does not, since the move checked next starts from it.
  Service().ModifierNumeroFiliere(FEleve, generale);
  ASSERT_TRUE(evaluations.ArticleExiste(evaluation)) << "the items of its own track stay";

  // The real change of track. French is taught on both sides and keeps its correspondence, Latin
  // loses its own, and the evaluation passes from "Oral" to "ORAL".
  Service().ModifierNumeroFiliere(FEleve, technologique);
  EXPECT_EQ(Eleve().NumeroFiliere, technologique);
  EXPECT_TRUE(correspondances.ArticleExiste(gardee));
  EXPECT_FALSE(correspondances.ArticleExiste(sansEnseignement));
  // The move shows as a new row: the old number is gone and the value 3 is found under the new
  // item. A search that finds nothing gives 0, as for "Écrit", and the count of 1 rules out a
  // leftover or a duplicate.
  EXPECT_FALSE(evaluations.ArticleExiste(evaluation));
  EXPECT_EQ(evaluations.GetEvaluation(FEleve, oralTechno), 3);
  EXPECT_EQ(evaluations.ChercherEvaluation(FEleve, ecritTechno), 0u);
  EXPECT_EQ(evaluations.ListerParEleve(FEleve).size(), 1u);

  // The track the pupil already has changes nothing.
  const uint32_t deplacee = evaluations.ChercherEvaluation(FEleve, oralTechno);
  Service().ModifierNumeroFiliere(FEleve, technologique);
  // The number is checked as well as the count, since a row deleted and made again could leave the
  // count at 1.
  EXPECT_TRUE(evaluations.ArticleExiste(deplacee));
  EXPECT_EQ(evaluations.ListerParEleve(FEleve).size(), 1u);
}

TEST_F(ScolariteEleve, AMissingReferenceIsRefusedBeforeTheRowIsRead) {
  // These setters share one signature, the pupil first and the reference second, so a single loop
  // can run them through member pointers. A setter with the same rule is covered by adding a row.
  const struct {
    const char* Nom;
    void (TServiceEleve::*Operation)(uint32_t, uint32_t);
  } cas[] = {
      {"active curriculum", &TServiceEleve::ModifierMEFScolariteActive},
      {"previous curriculum", &TServiceEleve::ModifierMEFScolaritePrecedente},
      {"active status", &TServiceEleve::ModifierStatutEleveScolariteActive},
      {"previous status", &TServiceEleve::ModifierStatutEleveScolaritePrecedente},
      {"previous school", &TServiceEleve::ModifierEtablissementAnneePrecedente},
      {"last school", &TServiceEleve::ModifierDernierEtablissement},
      {"origin", &TServiceEleve::ModifierProvenance},
      {"reason for leaving", &TServiceEleve::ModifierMotifDeSortie},
  };
  // Three calls for each setter: pupil and reference both unknown, then only the reference
  // unknown, then reference 0. The first two throw, while 0 passes because it means no reference
  // and is not looked up as a row.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW((Service().*c.Operation)(4242, 4242), EExceptionArticleInexistant);
    EXPECT_THROW((Service().*c.Operation)(FEleve, 4242), EExceptionArticleInexistant);
    (Service().*c.Operation)(FEleve, 0);
  }
  // Plain values, with no row behind them to check. They are stored in the pupil's nested
  // previous-schooling record, not beside the active one.
  Service().ModifierDateDebutScolaritePrecedente(FEleve, 45000);
  Service().ModifierDateFinScolaritePrecedente(FEleve, 45300);
  Service().ModifierNomClasseScolaritePrecedente(FEleve, "6B");
  EXPECT_EQ(Eleve().ScolaritePrecedente.DateDebutScolarite, 45000);
  EXPECT_EQ(Eleve().ScolaritePrecedente.DateFinScolarite, 45300);
  EXPECT_EQ(Eleve().ScolaritePrecedente.NomClasse, "6B");
}

// Clearing the civility is how a deleted civility leaves its pupils; the array twin counts
// its pupils and lists the missing one.
TEST_F(ScolariteEleve, ACivilityIsSetAndClearedForOneOrManyPupils) {
  const uint32_t second = FEssai.NouvelEleve("Durand");
  auto& civilites = FEssai.Table<TXiCivilite>();
  TypeCivilite civilite = civilites.NouvelArticle();
  civilite.Nom = "Mlle";
  const uint32_t mademoiselle = civilites.Creer(civilite);
  // The same record serves twice with another name, and each Creer gives a row of its own, so both
  // numbers are kept.
  civilite.Nom = "M.";
  const uint32_t monsieur = civilites.Creer(civilite);
  Service().ModifierCivilite(FEleve, mademoiselle);
  EXPECT_EQ(Eleve().NumeroCivilite, mademoiselle);
  // As a civility, 0 is accepted and empties the field; as a pupil, an unknown number is refused
  // even when the civility exists.
  Service().ModifierCivilite(FEleve, 0);
  EXPECT_EQ(Eleve().NumeroCivilite, 0u);
  EXPECT_THROW(Service().ModifierCivilite(4242, monsieur), EExceptionArticleInexistant);

  // The unknown pupil sits between two real ones. With OOT_ContinuerSiErreur the pupil after the
  // error must still be handled, which gives 2 successes and one number in error.
  const TRef<IResultat> resultat =
      Service().ModifierCiviliteTableau({FEleve, 4242, second}, monsieur, OOT_ContinuerSiErreur);
  // The call returns the general result interface, while the count and the list of errors belong
  // to the array one. The cast gives null for any other result, hence the assertion before the
  // pointer is used.
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 2);
  EXPECT_EQ(tableau->ArticlesEnErreur(), std::vector<uint32_t>{4242});
  EXPECT_EQ(Eleve().NumeroCivilite, monsieur);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(second).NumeroCivilite, monsieur);
}

}  // namespace
}  // namespace calvane
