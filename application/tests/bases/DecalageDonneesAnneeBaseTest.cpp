// The year moved with overlapping dates on a base the server makes, through its list of local
// services: the substitutes, cancellations, course labels, memos and replacement requests of a
// course follow the course's weeks; those that leave the year go.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"

namespace calvane {
namespace {

// Moves a school year and checks that what is tied to its weeks or dates moves with it. Weeks are
// counted from the year's first day, so when the year starts three weeks later, a lesson on the
// same calendar date goes from week 10 to week 7. TDeplacementAnnee shifts both dates through the
// year's service, and the suites built on it load rows, shift the year and read the tables again.
// The last suite replaces the dates by those of a new school year, through another service, and
// checks the pupils alone.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (const int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// Weeks of the rows before the move and after it; an empty set after says that the row goes.
struct TCasDecalageDonnees {
  const char* Nom;
  int32_t Jours;  // how far both dates move
  // A week after the move of 0 stands for a row that must be gone, since the weeks used here start
  // at 1.
  int32_t Substitut, SubstitutApres;
  int32_t Annulation, AnnulationApres;  // also the week of the label and of the request
  std::vector<int32_t> Memo, MemoApres;
};

// The test framework finds this overload by argument-dependent lookup and prints the case's name
// in its messages instead of the raw bytes of the structure.
void PrintTo(const TCasDecalageDonnees& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

// Both dates moved by AJours; the pupils in error.
class TDeplacementAnnee : public essai::TSuppressionRessourcesBase {
 protected:
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FBase); }
  // Both dates are read before the service is called and get the same shift, so the year keeps its
  // length. AJours is in days: 21 is three weeks later and -21 three weeks earlier.
  TypePartiesAvecDatesDEleveDynArray Deplacer(int32_t AJours) {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FLocale->GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
        Annee().GetPremiereDate() + AJours, Annee().GetDerniereDate() + AJours, false, false, false,
        false, enErreur);
    return enErreur;
  }
};

class DecalageDonneesAnnee : public TDeplacementAnnee,
                             public testing::WithParamInterface<TCasDecalageDonnees> {
 protected:
  // Makes a course for the class, then limits it to the given weeks everywhere they are stored:
  // the course's own weeks, its potential weeks and each of its resource links. All three must
  // agree at the start, because the test checks all three after the move.
  uint32_t CoursSur(TypeStatutCours AStatut, const TypeDomaine& ASemaines) {
    const uint32_t numero = Cours({{Classe, FClasse}}, AStatut);
    TypeCours article = Table<TXiCours>().Donnees(numero);
    article.DomaineCours = ASemaines;
    article.DomainePotentiel = ASemaines;
    Table<TXiCours>().Modifier(numero, article);
    for (const uint32_t relation : Table<TXiRelationCoursRessource>().NumerosDeCours(numero)) {
      TypeRelationCoursRessource lien = Table<TXiRelationCoursRessource>().Donnees(relation);
      lien.DomaineRelation = ASemaines;
      Table<TXiRelationCoursRessource>().Modifier(relation, lien);
    }
    return numero;
  }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FBase); }
  // Hides the base class's function of the same name and drops the list of pupils in error, which
  // this suite does not examine.
  void Deplacer(int32_t AJours) {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FLocale->GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
        Annee().GetPremiereDate() + AJours, Annee().GetDerniereDate() + AJours, false, false, false,
        false, enErreur);
  }
};

TEST_P(DecalageDonneesAnnee, TheRowsOfACourseFollowItsWeeks) {
  const TCasDecalageDonnees& cas = GetParam();
  TypeDomaine semaines;
  // The normal course covers every week from which the cases take their substitutes, cancellations
  // and memos, up to week 40.
  semaines.AjouterIntervalle(1, 40);
  const uint32_t normal = CoursSur(EnseignementNormal, semaines);
  const uint32_t substitut = CoursSur(EnseignementRemplacement, Semaines({cas.Substitut}));
  TypeRelationCoursSubstitut lien = Table<TXiRelationCoursSubstitut>().NouvelArticle();
  lien.NumeroCoursNormal = normal;
  lien.NumeroCoursSubstitut = substitut;
  // The link carries the same single week as the substitute course, and both have to move
  // together.
  lien.Domaine = Semaines({cas.Substitut});
  const uint32_t numeroLien = Table<TXiRelationCoursSubstitut>().Creer(lien);

  TypeAnnulationCours annulation = Table<TXiAnnulationCours>().NouvelArticle();
  annulation.NumeroCours = normal;
  annulation.GenreCauseAnnulation = cacManuelle;
  // The cancellation, the label and the replacement request share one week, so a single pair of
  // values in the case describes all three.
  annulation.DomaineAnnulation = Semaines({cas.Annulation});
  const uint32_t numeroAnnulation = Table<TXiAnnulationCours>().Creer(annulation);

  TypeEtiquetteCours raison = Table<TXiEtiquetteCours>().NouvelArticle();
  raison.Raison = "Sortie";
  TypeRelationCoursEtiquette etiquette = Table<TXiRelationCoursEtiquette>().NouvelArticle();
  etiquette.NumeroCours = normal;
  etiquette.NumeroEtiquetteCours = Table<TXiEtiquetteCours>().Creer(raison);
  // Here the week is a plain number and not a set, so it has to be shifted by other means than the
  // domains.
  etiquette.Semaine = static_cast<uint32_t>(cas.Annulation);
  const uint32_t numeroEtiquette = Table<TXiRelationCoursEtiquette>().Creer(etiquette);

  TypeMemoCours memo = Table<TXiMemoCours>().NouvelArticle();
  memo.NumeroCours = normal;
  memo.Libelle = "Apporter le livre";
  for (const int32_t semaine : cas.Memo) memo.Domaine.AjouterSemaine(semaine);
  const uint32_t numeroMemo = Table<TXiMemoCours>().Creer(memo);

  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = ++FIdent;
  professeur.Nom = "DURAND";
  // The teacher gets a constraints row of his own before he is created; the replacement request
  // then refers to him.
  professeur.NumeroContraintes = Ligne<TXiContraintesProfesseur>();
  TypeInfosDemandeRemplacement demande = Table<TXiInfosDemandeRemplacement>().NouvelArticle();
  // The request is tied to the course through the cancellation, so it depends on a row that is
  // itself moved or deleted.
  demande.NumeroAnnulation = numeroAnnulation;
  demande.SemaineRemplacement = static_cast<uint32_t>(cas.Annulation);
  demande.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t numeroDemande = Table<TXiInfosDemandeRemplacement>().Creer(demande);

  Deplacer(cas.Jours);

  if (cas.SubstitutApres == 0) {
    EXPECT_FALSE(Table<TXiRelationCoursSubstitut>().ArticleExiste(numeroLien));
    // Either outcome is accepted for a substitute course pushed out of the year: the course is
    // deleted, or it remains without any week.
    EXPECT_TRUE(!Table<TXiCours>().ArticleExiste(substitut) ||
                Table<TXiCours>().Donnees(substitut).DomaineCours.EstVide());
  } else {
    ASSERT_TRUE(Table<TXiRelationCoursSubstitut>().ArticleExiste(numeroLien));
    EXPECT_EQ(Table<TXiRelationCoursSubstitut>().Donnees(numeroLien).Domaine,
              Semaines({cas.SubstitutApres}));
    EXPECT_EQ(Table<TXiCours>().Donnees(substitut).DomaineCours, Semaines({cas.SubstitutApres}));
    EXPECT_EQ(Table<TXiCours>().Donnees(substitut).DomainePotentiel,
              Semaines({cas.SubstitutApres}));
    const std::vector<uint32_t> relations =
        Table<TXiRelationCoursRessource>().NumerosDeCours(substitut);
    // The course was made with the class as its single resource, so one link must remain, with the
    // same weeks as the course.
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(Table<TXiRelationCoursRessource>().Donnees(relations[0]).DomaineRelation,
              Semaines({cas.SubstitutApres}));
  }

  // When the cancellation leaves the year, the label and the request of the same week must go with
  // it.
  if (cas.AnnulationApres == 0) {
    EXPECT_FALSE(Table<TXiAnnulationCours>().ArticleExiste(numeroAnnulation));
    EXPECT_FALSE(Table<TXiRelationCoursEtiquette>().ArticleExiste(numeroEtiquette));
    EXPECT_FALSE(Table<TXiInfosDemandeRemplacement>().ArticleExiste(numeroDemande));
  } else {
    ASSERT_TRUE(Table<TXiAnnulationCours>().ArticleExiste(numeroAnnulation));
    EXPECT_EQ(Table<TXiAnnulationCours>().Donnees(numeroAnnulation).DomaineAnnulation,
              Semaines({cas.AnnulationApres}));
    ASSERT_TRUE(Table<TXiRelationCoursEtiquette>().ArticleExiste(numeroEtiquette));
    EXPECT_EQ(Table<TXiRelationCoursEtiquette>().Donnees(numeroEtiquette).Semaine,
              static_cast<uint32_t>(cas.AnnulationApres));
    ASSERT_TRUE(Table<TXiInfosDemandeRemplacement>().ArticleExiste(numeroDemande));
    EXPECT_EQ(Table<TXiInfosDemandeRemplacement>().Donnees(numeroDemande).SemaineRemplacement,
              static_cast<uint32_t>(cas.AnnulationApres));
  }

  // A memo may hold several weeks and lose only some of them. It is deleted when none is left;
  // otherwise the remaining weeks are compared as a whole set.
  if (cas.MemoApres.empty()) {
    EXPECT_FALSE(Table<TXiMemoCours>().ArticleExiste(numeroMemo));
  } else {
    ASSERT_TRUE(Table<TXiMemoCours>().ArticleExiste(numeroMemo));
    TypeDomaine attendu;
    for (const int32_t semaine : cas.MemoApres) attendu.AjouterSemaine(semaine);
    EXPECT_EQ(Table<TXiMemoCours>().Donnees(numeroMemo).Domaine, attendu);
  }
}

// The shift in weeks is subtracted. With 21 days, week 10 becomes 7 and week 2 would become -1, so
// it is lost; a memo on {2, 20} keeps only 17, and one on {1, 3} would land on -2 and 0 and
// disappears. With -21 days, week 10 becomes 13, and week 40, the normal course's last, becomes
// 43.
INSTANTIATE_TEST_SUITE_P(
    Cas, DecalageDonneesAnnee,
    testing::Values(
        TCasDecalageDonnees{"ThreeWeeksLater", 21, 10, 7, 12, 9, {5, 20}, {2, 17}},
        TCasDecalageDonnees{"ThreeWeeksLaterLosesTheFirstWeeks", 21, 2, 0, 3, 0, {2, 20}, {17}},
        TCasDecalageDonnees{"ThreeWeeksLaterLosesAMemoWhole", 21, 10, 7, 12, 9, {1, 3}, {}},
        TCasDecalageDonnees{"ThreeWeeksEarlier", -21, 10, 13, 12, 15, {5, 20}, {8, 23}},
        TCasDecalageDonnees{
            "ThreeWeeksEarlierUpToTheCoursesLastWeek", -21, 40, 43, 39, 42, {1, 40}, {4, 43}}),
    [](const testing::TestParamInfo<TCasDecalageDonnees>& AInfo) {
      // The name becomes part of the test's name, so it must be unique in this suite and contain
      // only letters, digits and underscores.
      return std::string(AInfo.param.Nom);
    });

// A pupil in a class and one of its parts over the whole year: after the move he is in both from
// the new first date to the new last one, and in neither on the days just outside.
class MembresDecalageAnnee : public TDeplacementAnnee, public testing::WithParamInterface<int32_t> {
 protected:
  // The same day is given as start and end, so the answer concerns that one day and not an overlap
  // somewhere in a period.
  bool Dans(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AJour) {
    return Table<TXiRelationRessourceEleve>()
        .RessourcesDEleve(AGenre, AEleve, AJour, AJour)
        .Contains(ARessource);
  }
};

TEST_P(MembresDecalageAnnee, ThePupilsMembershipsCoverTheNewDates) {
  const uint32_t eleve = NouvelEleve();
  const uint32_t partie = Partie("Groupe 1", Partition("Demi-classes"));
  // The pupil joins the class and also a part, as the two memberships are separate rows and each
  // must follow the dates.
  Membre(eleve, Classe, FClasse);
  Membre(eleve, PartieDivision, partie);

  // An empty list means that the service could move the memberships of every pupil without
  // reporting one.
  EXPECT_TRUE(Deplacer(GetParam()).empty());

  const TDateTime premiere = Annee().GetPremiereDate();
  const TDateTime derniere = Annee().GetDerniereDate();
  // FPremiere still holds the first date from before the move. This confirms that the year really
  // shifted, without which the checks below would prove nothing.
  ASSERT_EQ(premiere, FPremiere + GetParam());
  for (const auto& [genre, ressource] :
       {std::pair{Classe, FClasse}, std::pair{PartieDivision, partie}}) {
    // Both resources go through the same expectations, so the trace tells which one a failure
    // belongs to.
    SCOPED_TRACE(ressource);
    EXPECT_TRUE(Dans(eleve, genre, ressource, premiere));
    // Day 100 of the old year lies inside the moved one for each shift tried, so this looks for a
    // gap between the two ends.
    EXPECT_TRUE(Dans(eleve, genre, ressource, FPremiere + 100));
    EXPECT_TRUE(Dans(eleve, genre, ressource, derniere));
    // The day before the first and the day after the last catch a membership that kept an old
    // bound or was widened: after a shift of 21, the old first date now lies outside the year.
    EXPECT_FALSE(Dans(eleve, genre, ressource, premiere - 1));
    EXPECT_FALSE(Dans(eleve, genre, ressource, derniere + 1));
  }
}

// Three weeks later, three weeks earlier and one week later, all whole weeks, so the year starts
// on the same weekday as before.
INSTANTIATE_TEST_SUITE_P(Jours, MembresDecalageAnnee, testing::Values(21, -21, 7));

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The change of school year hands the pupils to the pupils' service: kept, a pupil is in his
// class over the new year's dates; not kept, he is deleted.
class ElevesChangementAnnee : public TDeplacementAnnee, public testing::WithParamInterface<bool> {};

TEST_P(ElevesChangementAnnee, ThePupilsFollowTheKeepOption) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, Classe, FClasse);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  // The courses are kept in both runs, so the pupils' option is the only thing that varies.
  changement.ConserverLesCours = true;
  changement.ConserverLesEleves = GetParam();
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);
  EXPECT_TRUE(enErreur.empty());
  // The parameter is itself the expected result: kept means that the row exists, not kept means
  // that it does not.
  ASSERT_EQ(Table<TXiEleve>().ArticleExiste(eleve), GetParam());
  // Without the pupil there is no membership left to look up, so that run ends here.
  if (!GetParam()) return;
  // The lookup covers the new year's dates, so a membership left on the old year alone would not
  // be found.
  EXPECT_TRUE(Table<TXiRelationRessourceEleve>()
                  .RessourcesDEleve(Classe, eleve, changement.DateDebut, changement.DateFin)
                  .Contains(FClasse));
}

// Runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Conserver, ElevesChangementAnnee, testing::Bool());

}  // namespace
}  // namespace calvane
