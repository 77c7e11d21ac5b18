/*
 * Checks what TUtilitaireHttpCompetences writes into the JSON answer about pupils' acquisition
 * levels: the level, its date, the author and the lock, for one pupil or a selection. The fixture
 * fills a fresh base with levels, pupils and pillar relations, and its helpers add validation rows
 * and choose the pupils. A test then sets FParametres, calls the utility and compares the node
 * with an expected one. FParametres and the base are shared by all the cases of a test, so a
 * looped test empties the competence rows and resets the fields it varies before each call.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/competences/UtilitaireHttpCompetences.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

using TParametres = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;

// No pillar, stage, service or item row is created for these numbers; they only have to match
// between the relations, the validation rows and FParametres. They differ from one another, so a
// lookup by the wrong field finds nothing. Tests also use KService + 1, which is 12, and KPalier +
// 1, which is 4, as values that must not match the page's.
constexpr uint32_t KPilier = 7;
constexpr uint32_t KPalier = 3;
constexpr uint32_t KService = 11;
constexpr uint32_t KCompetence = 21;
constexpr uint32_t KSousItem = 22;
constexpr uint32_t KElementPilier = 23;

// How a pupil has validated the node: no row, or a level and dates.
struct Validation {
  // An empty {} in a case table leaves this false, so the pupil keeps his place in the list but
  // gets no row.
  bool Ligne = false;
  // The constructor fills FNiveaux so that 0 is acquired, 1 expert and 2 not acquired. The index
  // is used without a range check.
  int Niveau = 0;  // index into FNiveaux
  TDateTime Date = 0;
  // Stays 0 when a case gives only a level and a date, as in {true, 0, KLundi}.
  TDateTime DateVerrou = 0;
};

// Three acquisition levels of the school (acquired, expert, not acquired) and three pupils with
// their relation to one pillar at one level and service; today is day 46000.
class NiveauxCompetencesTest : public ::testing::Test {
 protected:
  NiveauxCompetencesTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
    // The numbers are copied first and the rows deleted afterwards, so the table is not changed
    // while it is being iterated. Levels already in the base would otherwise stand beside the
    // three made here.
    std::vector<uint32_t> existants;
    for (uint32_t numero : niveaux) existants.push_back(numero);
    for (uint32_t numero : existants) niveaux.Supprimer(numero);
    int32_t ordre = 0;
    for (auto [origine, libelle] :
         {std::pair{OCNDA_Acquis, "Acquis"}, std::pair{OCNDA_Expert, "Expert"},
          std::pair{OCNDA_NonAcquis, "Non acquis"}}) {
      TypeNiveauDAcquisition niveau = niveaux.NouvelArticle();
      niveau.OrigineCreation = origine;
      niveau.Libelle = libelle;
      niveau.Ordre = ++ordre;
      // The push order fixes the indexes used by Validation::Niveau and Niveau(): the first pass
      // gives index 0 and Ordre 1, the last gives index 2 and Ordre 3.
      FNiveaux.push_back(niveaux.Creer(niveau));
    }
    // The pillar, stage, service and items are bare numbers: the result rows
    // are written without the checks of their references.
    for (const char* nom : {"ARNAUD", "BERNARD", "CAMUS"}) {
      // FEleves and FRelations grow together in this loop, so the same index means the same pupil
      // in both. The validation helpers depend on that.
      const uint32_t eleve = FPersonnes.Eleve(nom);
      FEleves.push_back(eleve);
      TypeRelationElevePilierDeCompetence relation;
      relation.NumeroEleve = eleve;
      relation.NumeroPilierDeCompetence = KPilier;
      relation.NumeroPalier = KPalier;
      relation.NumeroService = KService;
      FRelations.push_back(essai::CreerSansControle(
          TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase), relation));
    }
    // The same pupil's relation to another service is not this page's.
    TypeRelationElevePilierDeCompetence autre;
    // Only the service differs from the first pupil's main relation, 12 instead of 11, so a lookup
    // that ignored the service could return the wrong one of the two.
    autre.NumeroEleve = FEleves[0];
    autre.NumeroPilierDeCompetence = KPilier;
    autre.NumeroPalier = KPalier;
    autre.NumeroService = KService + 1;
    FAutreRelation =
        essai::CreerSansControle(TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase), autre);
    // The pupil is left out here, because each test picks either one pupil or a list. GoogleTest
    // builds a new fixture for each test, so later changes to FParametres last only until the end
    // of that test.
    FParametres.NumeroPilier = KPilier;
    FParametres.NumeroPalier = KPalier;
    FParametres.NumeroService = KService;
  }

  // The validation rows of the competence for the pupils, in order.
  void ValiderCompetence(const std::vector<Validation>& AValidations,
                         TypeGenreIndividuAuteur AGenre = GIA_Administratif, uint32_t AAuteur = 0) {
    auto& lignes = TableDeBase<TXiRelationEleveCompetence>(*FBase);
    for (size_t i = 0; i < AValidations.size(); ++i) {
      // Skipping without compacting keeps i aligned with FEleves and FRelations: {{true, 0,
      // KLundi}, {}, {true, 0, KLundi}} writes rows for the first and third pupils. The list may
      // hold three entries at most, one per pupil.
      if (!AValidations[i].Ligne) continue;
      TypeRelationEleveCompetence ligne;
      ligne.NumeroEleve = FEleves[i];
      ligne.NumeroCompetence = KCompetence;
      ligne.NumeroRelationElevePilier = FRelations[i];
      ligne.NumeroNiveauDAcquisition = FNiveaux[AValidations[i].Niveau];
      ligne.DateEvaluation = AValidations[i].Date;
      ligne.DateVerrou = AValidations[i].DateVerrou;
      // One author serves for all the rows of a call; by default it is the administration with
      // number 0.
      ligne.GenreIndividu = AGenre;
      ligne.NumeroIndividu = AAuteur;
      essai::CreerSansControle(lignes, ligne);
    }
  }
  // Works like ValiderCompetence on the pillar elements' table, but sets neither lock nor author,
  // so a DateVerrou given in a case has no effect here.
  void ValiderElementPilier(const std::vector<Validation>& AValidations) {
    auto& lignes = TableDeBase<TXiRelationEleveElementPilier>(*FBase);
    for (size_t i = 0; i < AValidations.size(); ++i) {
      if (!AValidations[i].Ligne) continue;
      TypeRelationEleveElementPilier ligne;
      ligne.NumeroEleve = FEleves[i];
      ligne.NumeroElementPilier = KElementPilier;
      ligne.NumeroRelationElevePilier = FRelations[i];
      ligne.NumeroNiveauDAcquisition = FNiveaux[AValidations[i].Niveau];
      ligne.Date = AValidations[i].Date;
      essai::CreerSansControle(lignes, ligne);
    }
  }
  // Has to run between cases, since ValiderCompetence only adds rows and a pupil would end up with
  // two for the same competence. The numbers are collected before deleting for the same reason as
  // in the constructor.
  void ViderCompetences() {
    auto& lignes = TableDeBase<TXiRelationEleveCompetence>(*FBase);
    std::vector<uint32_t> numeros;
    for (uint32_t numero : lignes) numeros.push_back(numero);
    for (uint32_t numero : numeros) lignes.Supprimer(numero);
  }
  // Replaces the previous list with the first ANombre pupils. ANombre must not exceed three, or
  // the range would run past the end of FEleves.
  void SelectionnerEleves(size_t ANombre) {
    FParametres.ListeEleves.assign(FEleves.begin(), FEleves.begin() + ANombre);
  }
  // The "NiveauDAcquisition" node of a level.
  std::string Niveau(int AIndice) const {
    // Returns a member without outer braces, so a test can join it with a date or an author before
    // parsing. The identifier is written as a JSON string and the creation origin as a number, and
    // the comparison is sensitive to that difference.
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
    const TypeNiveauDAcquisition& niveau = niveaux.Donnees(FNiveaux[AIndice]);
    return R"("NiveauDAcquisition":{"L":")" + niveau.Libelle + R"(","N":")" +
           std::to_string(niveaux.IdentDeNumero(FNiveaux[AIndice])) + R"(","G":)" +
           std::to_string(niveau.OrigineCreation) + "}";
  }

  // Members are built in the order of declaration: the clock and the base must come before the
  // helpers that take references to them, and FXmlDonnee before FCompetences. Destruction runs the
  // other way round.
  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireHttpCompetences> FCompetences =
      Creer<TUtilitaireHttpCompetences>(*FBase, FXmlDonnee, FHorloge);
  std::vector<uint32_t> FNiveaux, FEleves, FRelations;
  uint32_t FAutreRelation = 0;
  TParametres FParametres;
};

// Eight days before the fixture's today of 46000, and later than the first day of the year set in
// the lock test.
constexpr TDateTime KLundi = 45992;  // 01/12/2025
constexpr TDateTime KMardi = 45993;  // 02/12/2025

TEST_F(NiveauxCompetencesTest, RelationOfThePupilForThePagesPillarLevelAndService) {
  // The second pupil is asked for first, so returning simply the first relation on the pillar
  // would fail.
  FParametres.NumeroEleve = FEleves[1];
  EXPECT_EQ(FCompetences->RelationElevePilier(FParametres), FRelations[1]);
  FParametres.NumeroEleve = FEleves[0];
  FParametres.NumeroService = KService + 1;
  EXPECT_EQ(FCompetences->RelationElevePilier(FParametres), FAutreRelation);
  // The service is still 12 here. No relation was made at stage 4, and the expected answer for an
  // absent relation is 0.
  FParametres.NumeroPalier = KPalier + 1;
  EXPECT_EQ(FCompetences->RelationElevePilier(FParametres), 0u);
}

TEST_F(NiveauxCompetencesTest, MultiSelectionLevelAndDateOfACompetence) {
  const std::string date = R"("Date":{"_T":7,"V":"01/12/2025"})";
  const std::string dateMultiple = R"("DateMultiple":{"_T":2,"V":"true"})";
  const std::string multiple = R"("NiveauDAcquisition":{"G":100})";
  struct Cas {
    const char* Nom;
    std::vector<Validation> Validations;
    std::string Attendu;
  };
  // Level and date are judged separately. With levels 0, 1, 0 all on Monday, the level becomes the
  // multiple one while the common date stays. A pupil without a row counts as a difference in
  // both, wherever he stands in the list, unless nobody has a row: then the node stays empty.
  const Cas cas[] = {
      {"all alike",
       {{true, 0, KLundi}, {true, 0, KLundi}, {true, 0, KLundi}},
       "{" + Niveau(0) + "," + date + "}"},
      {"two dates",
       {{true, 0, KLundi}, {true, 0, KMardi}, {true, 0, KLundi}},
       "{" + Niveau(0) + "," + dateMultiple + "}"},
      {"two levels, one date",
       {{true, 0, KLundi}, {true, 1, KLundi}, {true, 0, KLundi}},
       "{" + multiple + "," + date + "}"},
      {"a pupil without validation",
       {{true, 0, KLundi}, {}, {true, 0, KLundi}},
       "{" + multiple + "," + dateMultiple + "}"},
      {"the first pupil without validation",
       {{}, {true, 0, KLundi}, {true, 0, KLundi}},
       "{" + multiple + "," + dateMultiple + "}"},
      // The dates of levels not acquired are not compared, nor written.
      {"not acquired on two dates",
       {{true, 2, KLundi}, {true, 2, KMardi}, {true, 2, KLundi}},
       "{" + Niveau(2) + "}"},
      {"nobody validated", {{}, {}, {}}, "{}"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ViderCompetences();
    ValiderCompetence(c.Validations);
    SelectionnerEleves(3);
    boost::json::object noeud;
    FCompetences->AjouterNiveauCompetence(noeud, FParametres, KCompetence);
    // Both sides are compared as JSON values, so the order in which members were added to the
    // object does not matter.
    EXPECT_EQ(boost::json::value(noeud), boost::json::parse(c.Attendu))
        << boost::json::serialize(noeud);
  }
}

TEST_F(NiveauxCompetencesTest, PupilWithoutValidationLeavesTheDateOfAnElementPillar) {
  // The same pattern on a competence gives DateMultiple in the test above; for a pillar element
  // the missing pupil makes the level multiple but the date of the other two is kept.
  ValiderElementPilier({{true, 0, KLundi}, {}, {true, 0, KLundi}});
  SelectionnerEleves(3);
  boost::json::object noeud;
  FCompetences->AjouterNiveauElementPilier(noeud, FParametres, KElementPilier);
  EXPECT_EQ(boost::json::value(noeud), boost::json::parse(R"({"NiveauDAcquisition":{"G":100},)"
                                                          R"("Date":{"_T":7,"V":"01/12/2025"}})"))
      << boost::json::serialize(noeud);
}

TEST_F(NiveauxCompetencesTest, SinglePupilGetsTheTeacherWhoValidatedAcquired) {
  const uint32_t professeur = FPersonnes.Professeur("MARTIN");
  const std::string ind =
      R"("Ind":{"L":"MARTIN","N":")" +
      std::to_string(TableDeBase<TXiProfesseur>(*FBase).IdentDeNumero(professeur)) + R"(","G":3})";
  struct Cas {
    const char* Nom;
    int Niveau;
    TypeGenreIndividuAuteur Genre;
    TypeHttpRessource Utilisateur;
    bool AvecInd;
  };
  // The author is expected only when three conditions meet: the level is the acquired one, a
  // teacher validated it, and the user is a teacher or staff. Each refused case breaks just one of
  // them.
  const Cas cas[] = {
      {"acquired by a teacher", 0, GIA_Professeur, TypeHttpRessource::HttpRessource_Enseignant,
       true},
      {"seen by staff", 0, GIA_Professeur, TypeHttpRessource::HttpRessource_Personnel, true},
      {"expert is not the acquired level", 1, GIA_Professeur,
       TypeHttpRessource::HttpRessource_Enseignant, false},
      {"validated by the administration", 0, GIA_Administratif,
       TypeHttpRessource::HttpRessource_Enseignant, false},
      {"user of no kind", 0, GIA_Professeur, TypeHttpRessource::HttpRessource_Aucune, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ViderCompetences();
    // The teacher's number is passed even for the administration's case, so the kind of author
    // alone makes the difference there.
    ValiderCompetence({{true, c.Niveau, KLundi}}, c.Genre, professeur);
    // ListeEleves is still empty in this loop, so the pupil and his relation to the pillar are
    // what designate the row.
    FParametres.NumeroEleve = FEleves[0];
    FParametres.NumeroRelationElevePilier = FRelations[0];
    FParametres.GenreUtilisateur = c.Utilisateur;
    boost::json::object noeud;
    FCompetences->AjouterNiveauCompetence(noeud, FParametres, KCompetence);
    const std::string attendu = "{" + Niveau(c.Niveau) + R"(,"Date":{"_T":7,"V":"01/12/2025"})" +
                                (c.AvecInd ? "," + ind : "") + "}";
    EXPECT_EQ(boost::json::value(noeud), boost::json::parse(attendu))
        << boost::json::serialize(noeud);
  }
  // A multi-selection names nobody.
  ViderCompetences();
  ValiderCompetence({{true, 0, KLundi}, {true, 0, KLundi}}, GIA_Professeur, professeur);
  SelectionnerEleves(2);
  boost::json::object noeud;
  FCompetences->AjouterNiveauCompetence(noeud, FParametres, KCompetence);
  EXPECT_FALSE(noeud.contains("Ind")) << boost::json::serialize(noeud);
}

TEST_F(NiveauxCompetencesTest, LockOfAnyPupilOfTheSelection) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
  // The year starts on day 45900. The old lock of 45800 lies 100 days before it and is expected to
  // count, while KLundi, 45992, lies inside the year and is expected not to.
  annee.SetPremiereDate(45900);
  ParametresDeBase<TParametresNotation>(*FBase).SetVerrouValidationsAnneesPrecedentes(true);
  const TDateTime ancienne = 45800;
  struct Cas {
    const char* Nom;
    bool AvecTestVerrou;
    std::vector<Validation> Validations;
    bool Verrou;
  };
  const Cas cas[] = {
      // Level and date already differ at the second pupil; the third's lock still counts.
      {"third pupil locked",
       true,
       {{true, 0, KLundi, KLundi}, {}, {true, 0, KLundi, ancienne}},
       true},
      {"not asked", false, {{true, 0, KLundi, ancienne}, {true, 0, KLundi, ancienne}}, false},
      {"locked but not acquired",
       true,
       {{true, 2, KLundi, ancienne}, {true, 2, KLundi, ancienne}},
       false},
      {"nothing locked", true, {{true, 0, KLundi, KLundi}, {true, 1, KLundi, KLundi}}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ViderCompetences();
    ValiderCompetence(c.Validations);
    // The selection follows the length of the case, three pupils or two, and includes those whose
    // entry is empty.
    SelectionnerEleves(c.Validations.size());
    FParametres.AvecTestVerrou = c.AvecTestVerrou;
    boost::json::object noeud;
    FCompetences->AjouterNiveauCompetence(noeud, FParametres, KCompetence);
    // Only the presence of the member is tested, not its value.
    EXPECT_EQ(noeud.contains("Verrou"), c.Verrou) << boost::json::serialize(noeud);
  }
}

TEST_F(NiveauxCompetencesTest, SubItemReadsItsOwnRows) {
  auto& lignes = TableDeBase<TXiRelationEleveSousItem>(*FBase);
  // The sub-item row differs from the competence row below in both level and date, expert on
  // Tuesday against acquired on Monday, so the answer shows which table was read.
  TypeRelationEleveSousItem ligne;
  ligne.NumeroEleve = FEleves[0];
  ligne.NumeroSousItem = KSousItem;
  ligne.NumeroRelationElevePilier = FRelations[0];
  ligne.NumeroNiveauDAcquisition = FNiveaux[1];
  ligne.Date = KMardi;
  essai::CreerSansControle(lignes, ligne);
  // A validation of the same number as a competence is not the sub-item's.
  ValiderCompetence({{true, 0, KLundi}});
  FParametres.NumeroRelationElevePilier = FRelations[0];
  boost::json::object noeud;
  FCompetences->AjouterNiveauSousItem(noeud, FParametres, KSousItem);
  EXPECT_EQ(boost::json::value(noeud),
            boost::json::parse("{" + Niveau(1) + R"(,"Date":{"_T":7,"V":"02/12/2025"}})"))
      << boost::json::serialize(noeud);
  boost::json::object competence;
  // Asks the competence reader for number 22, which exists only among the sub-item rows, and
  // expects nothing to be written.
  FCompetences->AjouterNiveauCompetence(competence, FParametres, KSousItem);
  EXPECT_TRUE(competence.empty()) << boost::json::serialize(competence);
}

TEST_F(NiveauxCompetencesTest, PupilsOfAClassOrAGroupOverTheYear) {
  ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(EncoderDate(2025, 9, 1),
                                                                    EncoderDate(2026, 7, 3), true);
  const uint32_t classe = FPersonnes.Classe("3A");
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = "LAT";
  const uint32_t latin = groupes.Creer(groupe);
  auto& relations = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  const TDateTime rentree = EncoderDate(2025, 9, 1);
  // The end date is open, so this pupil covers the whole year. The second pupil arrives in
  // February 2026, after the fixture's today, which shows that the whole year counts and not just
  // the current day.
  relations.Creer({0, TypeGenreRessource::Classe, classe, FEleves[0], rentree, DateInfinie});
  // Arrived in the class during the year.
  relations.Creer(
      {0, TypeGenreRessource::Classe, classe, FEleves[1], EncoderDate(2026, 2, 1), DateInfinie});
  // Left the class the year before.
  relations.Creer({0, TypeGenreRessource::Classe, classe, FEleves[2], EncoderDate(2024, 9, 1),
                   EncoderDate(2025, 6, 30)});
  struct Cas {
    const char* Nom;
    uint32_t Ressource;
    TypeHttpRessource Genre;
    std::vector<uint32_t> Eleves;
  };
  const Cas cas[] = {
      {"class", classe, TypeHttpRessource::HttpRessource_Classe, {FEleves[0], FEleves[1]}},
      // A group's pupils come from the class parts it is made of; this one has none.
      {"group without parts", latin, TypeHttpRessource::HttpRessource_Groupe, {}},
      {"another kind", classe, TypeHttpRessource::HttpRessource_Eleve, {}},
      {"no resource", 0, TypeHttpRessource::HttpRessource_Classe, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Vectors are compared element by element, so the order of the pupils counts as well.
    EXPECT_EQ(FCompetences->ElevesDeRessource(c.Ressource, c.Genre).Items(), c.Eleves);
  }
}

}  // namespace
}  // namespace calvane
