// A postponement on a server-made base: the facade, its record-level service, the links'
// service and the labels are those the server lists for each base it loads.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {
namespace {

class ReportCoursServeur : public testing::Test {
 protected:
  // Runs once for the suite, before the first fixture object and thus before the first server base
  // is made.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  ReportCoursServeur() {
    // Null if the base is not a TBaseXiMrv. The tests assert it again, but the end of this
    // constructor already uses it.
    FBaseMrv = dynamic_cast<TBaseXiMrv*>(FServeur.FBase.get());
    // Services called during a test find each other through the base, so the list is attached
    // before any row is made.
    TSetupBaseXi::SetServices(Base(), FServeur.FLocale.get());
    TypeGrilleParDefaut grille;
    // Ten sequences of one place give ten places a day. Places 12 and 32 therefore fall at the
    // same rank in the day, two days apart.
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(Base()).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& contraintes = TableDeBase<TXiContraintesClasse>(Base());
    TypeContraintesClasse contrainte = contraintes.NouvelArticle();
    contrainte.Ident = 901;
    TypeClasse classe = TableDeBase<TXiClasse>(Base()).NouvelArticle();
    classe.Ident = 900;
    classe.Nom = "4A";
    // The constraints row is created first because the class row stores its number.
    classe.NumeroContraintes = contraintes.TCustomXi::Creer(&contrainte);
    FClasse = TableDeBase<TXiClasse>(Base()).TCustomXi::Creer(&classe);
    auto& cours = TableDeBase<TXiCours>(Base());
    TypeDomaine semaines;
    // Weeks 1 to 30 include both week 5, from which the lesson is moved, and week 6, to which it
    // goes.
    semaines.AjouterIntervalle(1, 30);
    TypeCours article = cours.NouvelArticle();
    article.Ident = 700;
    article.StatutCours = EnseignementNormal;
    article.Place = 12;
    article.Duree = 1;
    article.Etat = Pose;
    article.Periode = SemaineAB;
    article.ChoixSemaine = {S1, S2};
    article.DomaineCours = semaines;
    article.DomainePotentiel = semaines;
    // A new course takes the base's empty alternation and usual modality, and a new resource
    // row the empty subject, as a loaded base has them; the substitute copies the subject and
    // weighting.
    const uint32_t matiere = LigneReferencee<TXiMatiere>(710);
    TableDeBase<TXiMatiere>(Base()).SetMatiereVide(matiere);
    const uint32_t alternance = LigneReferencee<TXiAlternance>(711);
    TableDeBase<TXiAlternance>(Base()).DefinirAlternancePredefinie(OCA_Vide, alternance);
    const uint32_t modalite = LigneReferencee<TXiModalite>(712);
    TableDeBase<TXiModalite>(Base()).SetModaliteCG(modalite);
    article.NumeroMatiere = matiere;
    article.NumeroAlternance = alternance;
    article.NumeroModalite = modalite;
    article.NumeroPonderation = LigneReferencee<TXiPonderation>(713);
    FCours = cours.TCustomXi::Creer(&article);
    // The course is its own parent, and its number is known only once it is created. The stored
    // row is therefore read back, completed and written a second time.
    article = cours.Donnees(FCours);
    article.NumeroCoursPere = FCours;
    cours.TCustomXi::Modifier(FCours, &article);
    auto& ressources = TableDeBase<TXiRelationCoursRessource>(Base());
    // This row ties the class to the course over the same weeks. The postponement is asked for by
    // class, so the course has to be attached to it.
    TypeRelationCoursRessource relation = ressources.NouvelArticle();
    relation.Ident = 701;
    relation.NumeroCours = FCours;
    relation.GenreRessource = Classe;
    relation.NumeroRessource = FClasse;
    relation.DomaineRelation = semaines;
    relation.NumeroMatiere = article.NumeroMatiere;
    relation.NumeroAlternance = article.NumeroAlternance;
    relation.NumeroPonderation = article.NumeroPonderation;
    ressources.TCustomXi::Creer(&relation);
    auto& places = *FBaseMrv->Requetes<TRequetesPlaces>();
    // The date of departure is place 12 of week 5 and the date of arrival place 32 of week 6.
    FDateA = places.DateDePlaceSemaine(12, 5);
    FDateR = places.DateDePlaceSemaine(32, 6);
  }
  // The body of a destructor runs before the members are destroyed, so the base drops its pointer
  // to the services while FServeur still holds them.
  ~ReportCoursServeur() override { TSetupBaseXi::SetServices(Base(), nullptr); }

  TBaseXi& Base() { return *FServeur.FBase; }
  // Creates an otherwise default row of any table with a chosen ident and returns its number, for
  // use as a reference.
  template <class T>
  uint32_t LigneReferencee(uint32_t AIdent) {
    auto ligne = TableDeBase<T>(Base()).NouvelArticle();
    ligne.Ident = AIdent;
    return TableDeBase<T>(Base()).TCustomXi::Creer(&ligne);
  }
  // Creates one label for each of the three origins. It is not part of the constructor because the
  // first test needs a base without them.
  void EtiquettesStandard() {
    auto& etiquettes = TableDeBase<TXiEtiquetteCours>(Base());
    uint32_t ident = 800;
    for (auto origine : {OCEC_Pre_Reporte, OCEC_Pre_Report, OCEC_Pre_Annule}) {
      TypeEtiquetteCours standard = etiquettes.NouvelArticle();
      standard.Ident = ident++;
      standard.OrigineCreation = origine;
      // The ident has already been incremented here: rows 800 to 802 carry the reasons 801 to 803.
      standard.Raison = "Étiquette " + std::to_string(ident);
      etiquettes.TCustomXi::Creer(&standard);
    }
  }
  TRef<IServiceSubstitut> Facade() {
    return FServeur.FLocale->GetProxyParInterface<IServiceSubstitut>();
  }

  essai::TBaseServeurEssai FServeur;
  TBaseXiMrv* FBaseMrv = nullptr;
  uint32_t FClasse = 0, FCours = 0;
  TDateTime FDateA = 0, FDateR = 0;
};

TEST_F(ReportCoursServeur, APostponedCourseIsLinkedTaggedAndFoundAgainToBeUndone) {
  ASSERT_TRUE(FBaseMrv);
  // Without the standard labels the postponement could not be found again: refused.
  EXPECT_EQ(Facade()->ReporterDesCours({FClasse}, Classe, {12}, cReportGAEVinconnu, FDateA, FDateR,
                                       0, false, cForcerNon, false),
            TypeRefus{CODE_REFUS_ANORMAL});
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  // The refusal must leave nothing behind, otherwise the count of one substitute below would be
  // wrong.
  EXPECT_TRUE(liens.SubstitutsDeCours(FCours).empty());

  EtiquettesStandard();
  // The same call as before. Only the labels have been added, so they alone explain the change
  // from refusal to success.
  EXPECT_EQ(Facade()->ReporterDesCours({FClasse}, Classe, {12}, cReportGAEVinconnu, FDateA, FDateR,
                                       0, false, cForcerNon, false),
            TypeRefus{CODE_REFUS_OK});
  const std::vector<uint32_t> substituts = liens.SubstitutsDeCours(FCours);
  ASSERT_EQ(substituts.size(), 1u);
  // The substitute stands at the place of arrival, 32, while the original course keeps its row.
  EXPECT_EQ(TableDeBase<TXiCours>(Base()).Donnees(substituts[0]).Place, 32u);
  auto& origines = *FBaseMrv->Requetes<TRequetesEtiquetteCours>();
  // The two sides carry different labels, each in its own week: the original in week 5 as
  // postponed, the substitute in week 6 as the postponement.
  EXPECT_EQ(origines.OrigineEtiquetteDeCours(FCours, 5), OCEC_Pre_Reporte);
  EXPECT_EQ(origines.OrigineEtiquetteDeCours(substituts[0], 6), OCEC_Pre_Report);

  // The undo is given the class and the two dates but no course number: it has to find the pair
  // again by itself.
  const TypeRefusMultiple defait =
      Facade()->AnnulerReportEntreDeuxDates({FClasse}, Classe, FDateA, FDateR, false);
  ASSERT_EQ(defait.size(), 1u);
  EXPECT_EQ(defait[0].CodeRefus, CODE_REFUS_OK);
  EXPECT_TRUE(liens.SubstitutsDeCours(FCours).empty());
  // Undoing deletes the substitute's row as well as the link to it.
  EXPECT_FALSE(TableDeBase<TXiCours>(Base()).ArticleExiste(substituts[0]));
}

TEST_F(ReportCoursServeur, APostponedCourseKeptAsAnExceptionalCourseStandsForNothing) {
  ASSERT_TRUE(FBaseMrv);
  // The record-level service behind the facade is described for remote callers.
  EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                FServeur.FLocale->GetProxy(IServiceSubstitutDirect::IID).get()),
            nullptr);
  EtiquettesStandard();
  ASSERT_EQ(Facade()->ReporterDesCours({FClasse}, Classe, {12}, cReportGAEVinconnu, FDateA, FDateR,
                                       0, false, cForcerNon, false),
            TypeRefus{CODE_REFUS_OK});
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  const std::vector<uint32_t> substituts = liens.SubstitutsDeCours(FCours);
  ASSERT_EQ(substituts.size(), 1u);
  TAssociationCardinalDomaine paires;
  // The key is the original course, not its substitute, and the full domain covers whatever week
  // the substitution is in.
  paires.AjouterDomaineClef(FCours, TypeDomaine::Plein());
  Facade()->TransformerCoursDeSubstitutionEnExceptionnels(paires);
  EXPECT_TRUE(liens.SubstitutsDeCours(FCours).empty());
  auto& cours = TableDeBase<TXiCours>(Base());
  // An exceptional course keeps the replacement status but has no substitution link any more. Both
  // conditions are needed to tell it from a substitute.
  std::vector<uint32_t> exceptionnels;
  for (uint32_t numero : cours.NumerosCoursDeStatut(EnseignementRemplacement))
    if (liens.RelationsDeCoursSubstitut(numero).empty()) exceptionnels.push_back(numero);
  ASSERT_EQ(exceptionnels.size(), 1u);
  EXPECT_EQ(cours.Donnees(exceptionnels[0]).Place, 32u);
  // The course keeps only the week it was moved to, not the 30 weeks of the original.
  TypeDomaine semaine6;
  semaine6.AjouterSemaine(6);
  EXPECT_EQ(cours.Donnees(exceptionnels[0]).DomaineCours, semaine6);
  // Zero would mean no relation: the class must still attend the course once it stands alone.
  EXPECT_NE(TableDeBase<TXiRelationCoursRessource>(Base()).RelationDeCoursEtRessource(
                exceptionnels[0], Classe, FClasse),
            0u);
}

// A holiday added on the day a course was postponed to: the postponed lesson is kept there as
// an exceptional course when asked, and goes with the holiday otherwise.
class FerieSurReport : public ReportCoursServeur, public testing::WithParamInterface<bool> {};

TEST_P(FerieSurReport, KeepsThePostponedLessonAsAnExceptionalCourseOnlyWhenAsked) {
  ASSERT_TRUE(FBaseMrv);
  const bool conserver = GetParam();
  EtiquettesStandard();
  ASSERT_EQ(Facade()->ReporterDesCours({FClasse}, Classe, {12}, cReportGAEVinconnu, FDateA, FDateR,
                                       0, false, cForcerNon, false),
            TypeRefus{CODE_REFUS_OK});
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  ASSERT_EQ(liens.SubstitutsDeCours(FCours).size(), 1u);
  // The whole part of a date-time is its day. Dropping the time makes the holiday cover the day
  // rather than start at the lesson's hour.
  const TDateTime jour = std::trunc(FDateR);
  bool deposes = false;
  // The first list is empty and the second holds one interval that starts and ends on the same
  // day. The flag conserver decides the fate of the postponed lesson.
  FServeur.FLocale->GetProxyParInterface<IServiceJourFerie>()->ModifierLesDatesFeriees(
      {}, {CreerIntervalle(jour, jour)}, true, false, false, conserver, {}, deposes);

  // The link disappears in both cases; only the survival of the course depends on the flag.
  EXPECT_TRUE(liens.SubstitutsDeCours(FCours).empty());
  auto& cours = TableDeBase<TXiCours>(Base());
  std::vector<uint32_t> exceptionnels;
  for (uint32_t numero : cours.NumerosCoursDeStatut(EnseignementRemplacement))
    if (liens.RelationsDeCoursSubstitut(numero).empty()) exceptionnels.push_back(numero);
  ASSERT_EQ(exceptionnels.size(), conserver ? 1u : 0u);
  // When the lesson goes with the holiday there is no course left to examine.
  if (!conserver) return;
  TypeDomaine semaine6;
  semaine6.AjouterSemaine(6);
  EXPECT_EQ(cours.Donnees(exceptionnels[0]).DomaineCours, semaine6);
  EXPECT_NE(TableDeBase<TXiRelationCoursRessource>(Base()).RelationDeCoursEtRessource(
                exceptionnels[0], Classe, FClasse),
            0u);
}

// Runs the test once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Conserver, FerieSurReport, testing::Bool());

}  // namespace
}  // namespace calvane
