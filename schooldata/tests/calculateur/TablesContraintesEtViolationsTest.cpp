/*
 * Checks the tables that hold timetable constraints, their relaxations, room priorities,
 * preferences and recorded violations. The fixture prepares a small school with a reserved empty
 * class, then each test creates rows and looks them up by key. Three rules recur: a key is
 * accepted once, a reserved "empty" resource is refused in the tables that forbid it, and a
 * resource is known by its kind together with its number. Reserved numbers must be set before
 * DeclarerValeursInterdites is called. The last tests also fix the byte layout and ordering of a
 * violation's identity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"

namespace calvane {
namespace {

// A school base with an empty class, a class, two subjects and a group.
class TablesContraintes : public ::testing::Test {
 protected:
  TablesContraintes() : FBase(FEssai.FBase.get()) {
    // The empty class has to exist and be named in its table before DeclarerValeursInterdites runs
    // at the end of the constructor, otherwise its number would not be among the refused values.
    FEssai.Table<TXiClasse>().NumeroClasseVide = FEssai.NouvelleClasse("");
    FClasse = FEssai.NouvelleClasse("6A");
    FMaths = FEssai.NouvelleMatiere("Maths");
    FFrancais = FEssai.NouvelleMatiere("Français");
    auto& groupes = FEssai.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    // The group is stored through TCustomXi::Creer with an Ident chosen here, high enough to stay
    // apart from the others in use.
    groupe.Ident = 900001;
    FGroupe = groupes.TCustomXi::Creer(&groupe);
    FBase->DeclarerValeursInterdites();
  }
  TXiContrainteMatiereClasse& Contraintes() { return FEssai.Table<TXiContrainteMatiereClasse>(); }
  // Creates one constraint and returns its number. Class 0 stands for all classes; the order of
  // the two subjects is kept as given.
  uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                      TypeIncompatibiliteMatiereClasse AGenre) {
    TypeContrainteMatiereClasse ligne = Contraintes().NouvelArticle();
    ligne.NumeroClasse = AClasse;
    ligne.NumeroMatiere1 = AMatiere1;
    ligne.NumeroMatiere2 = AMatiere2;
    ligne.Incompatibilite = AGenre;
    return Contraintes().Creer(ligne);
  }
  // A course present over the whole domain; the tests only need its number.
  uint32_t Cours() { return FEssai.NouveauCours(0, TypeDomaine::Plein()); }
  // Takes a new Ident at each call, so one test can create several teachers. An empty name serves
  // for the reserved teacher.
  uint32_t Professeur(const char* ANom) {
    auto& professeurs = FEssai.Table<TXiProfesseur>();
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.Nom = ANom;
    return professeurs.TCustomXi::Creer(&ligne);
  }

  // Declared before FBase, which is initialised from it and points to the base it holds without
  // owning it.
  essai::TBaseXiMrvEssai FEssai;
  TBaseXiMrv* FBase;
  uint32_t FClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
  uint32_t FGroupe = 0;
};

TEST_F(TablesContraintes, UneContraintePourToutesLesClassesMaisPasPourLaClasseVide) {
  EXPECT_EQ(Contraintes().NouvelArticle().Incompatibilite, Rien);
  EXPECT_NE(Contrainte(0, FMaths, FFrancais, MemeJournee), 0u);
  // The empty class is a real row and is still refused, whereas 0, which names no row, is accepted
  // as "all classes". The empty subject is refused in the same way.
  EXPECT_ANY_THROW(
      Contrainte(FEssai.Table<TXiClasse>().NumeroClasseVide, FMaths, FFrancais, MemeJournee));
  EXPECT_ANY_THROW(Contrainte(0, FEssai.Table<TXiMatiere>().MatiereVide(), FFrancais, DeuxJours));
}

struct CasSymetrie {
  TypeIncompatibiliteMatiereClasse Genre;
  // Whether the row with its two subjects exchanged must be found.
  bool Trouvee;
};

TEST_F(TablesContraintes, LaSymetriqueNExistePasPourLesGenresOrdonnesNiLesMemesMatieres) {
  for (const CasSymetrie& cas :
       {CasSymetrie{MemeJournee, true}, CasSymetrie{DeuxJours, true},
        CasSymetrie{SuccessionInterdite, false}, CasSymetrie{OrdreHebdo, false},
        CasSymetrie{SuccessionImposee, false}}) {
    // The exchanged row is created for each kind, including the ordered ones. For these a result
    // of 0 therefore means that the kind has no symmetric, not that the row is absent.
    const uint32_t echangee = Contrainte(FClasse, FFrancais, FMaths, cas.Genre);
    const uint32_t ligne = Contrainte(FClasse, FMaths, FFrancais, cas.Genre);
    EXPECT_EQ(Contraintes().TrouverContrainteSymetrique(Contraintes().Donnees(ligne)),
              cas.Trouvee ? echangee : 0u)
        << cas.Genre;
    // The direct lookup respects the order of the subjects: it finds this row and not the
    // exchanged one.
    EXPECT_EQ(Contraintes().TrouverContrainte(FClasse, FMaths, FFrancais, cas.Genre), ligne);
  }
  const uint32_t memes = Contrainte(FClasse, FMaths, FMaths, MemeDemiJournee);
  // With the same subject on both sides, the exchanged row would be the row itself, so none is
  // reported.
  EXPECT_EQ(Contraintes().TrouverContrainteSymetrique(Contraintes().Donnees(memes)), 0u);
  const std::vector<uint32_t> deMaths = Contraintes().ContraintesDeMatiere(FMaths);
  // Five kinds with two rows each, plus the row that names Maths twice and is counted once: 5 × 2
  // + 1 = 11.
  EXPECT_EQ(deMaths.size(), 11u);
  EXPECT_TRUE(std::is_sorted(deMaths.begin(), deMaths.end()));
  // Class 0 is matched literally: a constraint of FClasse does not answer for "all classes".
  EXPECT_FALSE(Contraintes().ContrainteExiste(0, FMaths, FFrancais, MemeJournee));
}

TEST_F(TablesContraintes, UneRelationDAssouplissementNeChangeJamais) {
  auto& relations = FEssai.Table<TXiRelationAssouplissementMatiereRessource>();
  TypeRelationAssouplissementMatiereRessource relation;
  relation.Ident = 900002;
  relation.OrigineCreation = OCRAMR_Vide;
  // Both rows go in through TCustomXi::Creer with their own Ident, and SetRelationVide then tells
  // the table which of them is the reserved one.
  const uint32_t vide = relations.TCustomXi::Creer(&relation);
  relations.SetRelationVide(vide);
  relation.Ident = 900003;
  relation.OrigineCreation = OCRAMR_Utilisateur;
  relation.NumeroMatiere = FMaths;
  const uint32_t utilisateur = relations.TCustomXi::Creer(&relation);
  // Neither row can be modified, so a relation is changed by deleting it and creating another.
  // Only the reserved one cannot be deleted either.
  EXPECT_FALSE(relations.ArticleModifiable(utilisateur));
  EXPECT_FALSE(relations.ArticleModifiable(vide));
  EXPECT_TRUE(relations.ArticleSupprimable(utilisateur));
  EXPECT_FALSE(relations.ArticleSupprimable(vide));
}

TEST_F(TablesContraintes, LesRelationsDAssouplissementSeTrouventParLeurCle) {
  auto& relations = FEssai.Table<TXiRelationAssouplissementMatiereRessource>();
  // Builds a relation from its key: diagnostic, kind of resource, resource and subject. The
  // leading 0 leaves the number to the table.
  auto relation = [&](uint8_t ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                      uint32_t AMatiere,
                      TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine =
                          OCRAMR_Utilisateur) {
    return relations.Creer(TypeRelationAssouplissementMatiereRessource{
        0, AOrigine, ADiagnostic, AGenre, ARessource, AMatiere});
  };
  const uint32_t autreClasse = FEssai.NouvelleClasse("6B");
  const uint32_t maths = relation(DiagOccupe, Classe, FClasse, FMaths);
  const uint32_t francais = relation(DiagOccupe, Classe, FClasse, FFrancais);
  const uint32_t ailleurs = relation(DiagOrdreHebdo, Classe, autreClasse, FMaths);
  // All four parts of the key are repeated here. The rows above share some of them but differ in
  // at least one.
  EXPECT_ANY_THROW(relation(DiagOccupe, Classe, FClasse, FMaths));
  EXPECT_EQ(relations.TrouverRelation(DiagOccupe, Classe, FClasse, FMaths), maths);
  EXPECT_TRUE(relations.RelationExiste(DiagOccupe, Classe, FClasse, FFrancais));
  // This diagnostic exists for the other class only, so a partial match does not count.
  EXPECT_FALSE(relations.RelationExiste(DiagOrdreHebdo, Classe, FClasse, FMaths));
  // Same number, but read as a group: the kind is part of the key.
  EXPECT_FALSE(relations.RelationExiste(DiagOccupe, Groupe, FClasse, FMaths));
  EXPECT_EQ(relations.RelationsDeClasse(FClasse), (std::vector<uint32_t>{maths, francais}));
  EXPECT_EQ(relations.RelationsDeMatiere(FMaths), (std::vector<uint32_t>{maths, ailleurs}));
  // Only a relation made with the base answers, and only for its own origin.
  EXPECT_EQ(relations.RelationVide(OCRAMR_Vide), 0u);
  const uint32_t vide = relation(DiagAucun, Classe, FClasse, FFrancais, OCRAMR_Vide);
  EXPECT_EQ(relations.RelationVide(OCRAMR_Vide), vide);
  // Three relations of user origin exist, yet none of them is given as the empty one.
  EXPECT_EQ(relations.RelationVide(OCRAMR_Utilisateur), 0u);
}

TEST_F(TablesContraintes, LesPrioritesDUneRessourceEtDUnGroupe) {
  auto& priorites = FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>();
  const uint32_t groupe = FEssai.NouvelleSalle("Labos"), autreGroupe = FEssai.NouvelleSalle("Gym");
  // The row lists the resource's number before its kind, the reverse of this lambda's parameters.
  auto priorite = [&](uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ARessource,
                      uint32_t APriorite) {
    return priorites.Creer(
        TypePrioriteRessourceGroupeDeSalles{0, AGroupe, ARessource, AGenre, APriorite});
  };
  const uint32_t tardive = priorite(groupe, Classe, FClasse, 5);
  const uint32_t autre = priorite(autreGroupe, Classe, FClasse, 1);
  const uint32_t groupeDe = priorite(groupe, Groupe, FGroupe, 0);
  // Created last with priority 2, while the other class has 5. Listing the group by creation order
  // would put this row last, so the final check proves that priority decides.
  const uint32_t premiere = priorite(groupe, Classe, FEssai.NouvelleClasse("6B"), 2);
  // Priority is not part of the key: the same group and resource are refused even with 7 instead
  // of 5.
  EXPECT_ANY_THROW(priorite(groupe, Classe, FClasse, 7));
  // For one resource the rows come in creation order, priority 5 before 1, and are not sorted by
  // priority.
  EXPECT_EQ(priorites.PrioritesDeRessource(FClasse, Classe),
            (std::vector<uint32_t>{tardive, autre}));
  EXPECT_EQ(priorites.PrioritesDeRessource(FGroupe, Groupe), std::vector<uint32_t>{groupeDe});
  // The group's number asked for as a class finds nothing.
  EXPECT_EQ(priorites.PrioritesDeRessource(FGroupe, Classe), std::vector<uint32_t>{});
  // By kind of resource (groups before classes), then priority.
  EXPECT_EQ(priorites.PrioritesDeGroupe(groupe),
            (std::vector<uint32_t>{groupeDe, premiere, tardive}));
}

TEST_F(TablesContraintes, LesProfesseursIncompatiblesDesDeuxCotes) {
  const uint32_t martin = Professeur("MARTIN"), durand = Professeur("DURAND"),
                 petit = Professeur("PETIT");
  auto& relations = FEssai.Table<TXiRelationProfsIncompatibles>();
  // The first value is the relation's number, left at 0 for the table to assign; the two teachers
  // follow in order.
  const uint32_t martinDurand = relations.Creer({0, martin, durand});
  const uint32_t petitMartin = relations.Creer({0, petit, martin});
  const uint32_t durandPetit = relations.Creer({0, durand, petit});
  EXPECT_ANY_THROW(relations.Creer({0, martin, durand}));
  // Martin is the first teacher in one relation and the second in another, so each one-sided
  // lookup sees only one of them.
  EXPECT_EQ(relations.RelationsDeProf1(martin), std::vector<uint32_t>{martinDurand});
  EXPECT_EQ(relations.RelationsDeProf2(martin), std::vector<uint32_t>{petitMartin});
  EXPECT_EQ(relations.RelationsDeProf(martin), (std::vector<uint32_t>{martinDurand, petitMartin}));
  // Durand is second in the first relation and first in the later one. The result follows creation
  // order, so the two sides are merged rather than listed one after the other.
  EXPECT_EQ(relations.RelationsDeProf(durand), (std::vector<uint32_t>{martinDurand, durandPetit}));
  EXPECT_EQ(relations.RelationsDeProf(petit), (std::vector<uint32_t>{petitMartin, durandPetit}));
}

TEST_F(TablesContraintes, UnePreferenceNouvelleTolereDeuxTrous) {
  EXPECT_EQ(FEssai.Table<TXiPrefsOptim>().NouvelArticle().NbTrous, 2);
  EXPECT_EQ(FEssai.Table<TXiPrefsOptim>().NouvelArticle().Preference, paoAucune);
}

TEST_F(TablesContraintes, UneSeulePreferenceParRessource) {
  auto& preferences = FEssai.Table<TXiPrefsOptim>();
  auto preference = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypePrefsOptim ligne = preferences.NouvelArticle();
    ligne.GenreRessource = AGenre;
    ligne.NumeroRessource = ARessource;
    return preferences.Creer(ligne);
  };
  const uint32_t classe = preference(Classe, FClasse);
  // The key is the resource alone: a fresh row for the same class is refused whatever else it
  // holds.
  EXPECT_ANY_THROW(preference(Classe, FClasse));
  const uint32_t groupe = preference(Groupe, FGroupe);
  EXPECT_EQ(preferences.PrefsDeRessource(Classe, FClasse), classe);
  EXPECT_EQ(preferences.PrefsDeRessource(Groupe, FGroupe), groupe);
  // Two rows remain, so the refused one was not kept.
  EXPECT_EQ(preferences.NombreArticles(), 2u);
}

TEST_F(TablesContraintes, LesRessourcesReserveesNEntrentDansAucuneContrainte) {
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  professeurs.ProfesseurVide = Professeur("");
  const uint32_t martin = Professeur("MARTIN");
  auto& salles = FEssai.Table<TXiSalle>();
  salles.SetSalleVide(FEssai.NouvelleSalle(""));
  const uint32_t labos = FEssai.NouvelleSalle("Labos");
  // Called again because the empty teacher and the empty room were set after the fixture's own
  // call.
  FBase->DeclarerValeursInterdites();

  auto& incompatibles = FEssai.Table<TXiRelationProfsIncompatibles>();
  // The reserved teacher is tried on each side, since both columns refuse it.
  EXPECT_ANY_THROW(incompatibles.Creer({0, professeurs.ProfesseurVide, martin}));
  EXPECT_ANY_THROW(incompatibles.Creer({0, martin, professeurs.ProfesseurVide}));
  EXPECT_EQ(incompatibles.NombreArticles(), 0u);

  auto& priorites = FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>();
  TypePrioriteRessourceGroupeDeSalles priorite = priorites.NouvelArticle();
  // The default kind is Classe, so giving a class number below is enough to name a valid resource.
  EXPECT_EQ(priorite.GenreRessource, TypeGenreRessource::Classe);
  priorite.NumeroRessource = FClasse;
  priorite.NumeroGroupeDeSalles = salles.SalleVide();
  EXPECT_ANY_THROW(priorites.Creer(priorite));
  // Only the room group changes between the refusal and the success, so the empty room was the
  // cause.
  priorite.NumeroGroupeDeSalles = labos;
  EXPECT_NE(priorites.Creer(priorite), 0u);
}

TEST_F(TablesContraintes, UnAssouplissementNommeUneRessourceQuiExiste) {
  auto& relations = FEssai.Table<TXiRelationAssouplissementMatiereRessource>();
  auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    return relations.Creer(TypeRelationAssouplissementMatiereRessource{
        0, OCRAMR_Utilisateur, DiagOccupe, AGenre, ARessource, FMaths});
  };
  // Zero is refused here, unlike in a subject constraint, where class 0 means all classes. An
  // unknown number is refused for both kinds.
  EXPECT_ANY_THROW(relation(Classe, 0));
  EXPECT_ANY_THROW(relation(Classe, 4242));
  EXPECT_ANY_THROW(relation(Groupe, 4242));
  EXPECT_EQ(relations.NombreArticles(), 0u);
  // The same subject and diagnostic are accepted once the resource exists, so the refusals came
  // from the resource.
  EXPECT_NE(relation(Groupe, FGroupe), 0u);
}

TEST(LibelleIncompatibilite, LaSuccessionImposeeLaisseLeTexte) {
  std::string texte = "avant";
  // No label is written for this kind: the caller's string keeps what it held, so a caller must
  // set it beforehand.
  TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(SuccessionImposee, texte);
  EXPECT_EQ(texte, "avant");
}

TEST(IdentiteViolation, ChaquePlageAUnMotEtLInvalideSeSignale) {
  const std::vector<std::pair<TypePlageViolation, std::string>> cas = {
      {pvInvalide, "BUG!"},
      {pvMatin, "matin"},
      {pvSoir, "soir"},
      {pvMatinOuSoir, "joker"},
      {pvJournee, "journée"},
      {pvSemaine, "semaine"},
      {pvTransitoire, "<transitoire>"}};
  // pvInvalide also has a word, so an invalid range shows up in the text instead of leaving it
  // blank.
  for (const auto& [plage, mot] : cas) EXPECT_EQ(PlageEnChaine(plage), mot);
}

TEST(IdentiteViolation, LaCleEstLeGenrePuisLeNumeroEnPetitBoutiste) {
  TypeIdentiteViolation identite;
  identite.FGenreRessource = Salle;
  identite.FNumeroRessource = 0x01020304;
  identite.FPremierJour = 1;
  identite.FDernierJour = 5;
  identite.FPlage = pvJournee;
  identite.FDiagnostic = DiagOccupe;
  identite.FNumeroContrainteMatiere = 0x0A0B;
  // Sixteen bytes: the kind on four (Salle is 4), the resource on four, then first day, last day,
  // range and diagnostic on one each, and the subject constraint on four. Numbers are stored low
  // byte first, so 0x01020304 becomes 4, 3, 2, 1 and 0x0A0B becomes 0B, 0A, 0, 0.
  const TypeCleIdentiteViolation attendue{4, 0, 0, 0,          4,    3,    2, 1,
                                          1, 5, 4, DiagOccupe, 0x0B, 0x0A, 0, 0};
  EXPECT_EQ(CleIdentiteViolation(identite), attendue);
  TypeIdentiteViolation un;
  un.FNumeroRessource = 1;
  TypeIdentiteViolation deuxCentCinquanteSix;
  deuxCentCinquanteSix.FNumeroRessource = 256;
  // The order is that of the key's bytes, not of the numbers. 256 is stored as 0, 1, 0, 0 and 1 as
  // 1, 0, 0, 0, so the first differing byte puts 256 before 1.
  EXPECT_EQ(ComparerIdentitesViolations(deuxCentCinquanteSix, un), -1);
  EXPECT_FALSE(IdentitesEgales(deuxCentCinquanteSix, un));
  TypeIdentiteViolation copie = un;
  EXPECT_TRUE(IdentitesEgales(copie, un));
}

TEST_F(TablesContraintes, UneViolationSurLaClasseVideEstRefuseeSurToutGroupeAcceptee) {
  auto& violations = FEssai.Table<TXiViolation>();
  TypeViolation violation;
  violation.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
  violation.FIdentite.FNumeroRessource = FEssai.Table<TXiClasse>().NumeroClasseVide;
  EXPECT_ANY_THROW(violations.Creer(violation));
  violation.FIdentite.FNumeroRessource = FClasse;
  violation.FIdentite.FDiagnostic = DiagOccupe;
  const uint32_t deClasse = violations.Creer(violation);
  // A violation's identity is unique, so storing the same one again is refused.
  EXPECT_ANY_THROW(violations.Creer(violation));
  // The diagnostic stays the same; changing the resource alone makes another identity.
  violation.FIdentite.FGenreRessource = Groupe;
  violation.FIdentite.FNumeroRessource = FGroupe;
  const uint32_t deGroupe = violations.Creer(violation);
  EXPECT_EQ(violations.ViolationsDeRessource(FClasse, TypeGenreRessource::Classe),
            std::vector<uint32_t>{deClasse});
  // The variable now holds the group's identity, so the lookup must answer the second row and not
  // the class's.
  EXPECT_EQ(violations.ViolationDIdentite(violation.FIdentite), deGroupe);
}

TEST_F(TablesContraintes, UnCoursQuiNEstQuePereDeCompliceEstDansLesViolations) {
  auto& violations = FEssai.Table<TXiViolation>();
  TypeViolation violation;
  violation.FIdentite.FGenreRessource = Groupe;
  violation.FIdentite.FNumeroRessource = FGroupe;
  const uint32_t numeroViolation = violations.Creer(violation);
  const uint32_t cours = Cours();
  const uint32_t complice = Cours();
  const uint32_t pereDuComplice = Cours();
  const uint32_t etranger = Cours();
  auto& relations = FEssai.Table<TXiRelationViolationCours>();
  TypeRelationViolationCours relation;
  // The course is its own parent here, so the accomplice and the accomplice's parent are the only
  // other courses in the row.
  relation.FNumeroCours = cours;
  relation.FNumeroCoursPere = cours;
  relation.FNumeroViolation = numeroViolation;
  relation.FContribution.FNumeroCompliceEsclave = complice;
  relation.FContribution.FNumeroPereDeCompliceEsclave = pereDuComplice;
  const uint32_t ligne = relations.Creer(relation);
  EXPECT_ANY_THROW(relations.Creer(relation));
  // Without its accomplices the relation has a different key: it is accepted once, then refused
  // when repeated. The contribution therefore takes part in the uniqueness check.
  relation.FContribution.FNumeroCompliceEsclave = 0;
  relation.FContribution.FNumeroPereDeCompliceEsclave = 0;
  relations.Creer(relation);
  EXPECT_ANY_THROW(relations.Creer(relation));
  // This course appears in a single column of a single row, which is enough to count as involved;
  // the unrelated course appears in none.
  EXPECT_TRUE(relations.CoursDansViolations(pereDuComplice));
  EXPECT_TRUE(relations.CoursDansViolations(complice));
  EXPECT_TRUE(relations.CoursDansViolations(cours));
  EXPECT_FALSE(relations.CoursDansViolations(etranger));
  // Only the first relation names this parent; the second has 0 there.
  EXPECT_EQ(relations.RelationsDePereDeComplice(pereDuComplice), std::vector<uint32_t>{ligne});
  // Both accepted relations belong to the violation, and the two refused ones added nothing.
  EXPECT_EQ(relations.RelationsDeViolation(numeroViolation).size(), 2u);
}

}  // namespace
}  // namespace calvane
