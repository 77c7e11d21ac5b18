// The precisions of complex courses on a server-made base: the default precision groups by
// pattern of resources, the analysis of what keeps a course from being distributed, and the
// rooms a father's children held, recorded as following their teachers when the father
// becomes a simple course through the course facade.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "services/cours/UtilitaireMrv_PrecisionCoursComplexe.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {
namespace {

// Rows are written straight into the tables through the TCustomXi calls, so a test first builds
// teachers, rooms and course links and only then constructs a TPrecisionsCoursComplexe over them.
// The precision groups hold the numbers of course-to-resource relations, not of the resources
// themselves, which is why Relation() stands between the setup and most checks.
class PrecisionsCoursComplexeBase : public essai::TSuppressionRessourcesBase {
 protected:
  // A stored precision takes the base's default weighting, as a loaded base has one.
  PrecisionsCoursComplexeBase() { Table<TXiPonderation>().SetPonderationParDefaut(FPonderation); }
  // Raises the FIdent counter shared with the other helpers, so two rows never get the same Ident
  // even when their names are equal. The returned row number is what a course link names.
  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = ANom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t NouvelleSalle(const std::string& ANom) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Ident = ++FIdent;
    salle.Nom = ANom;
    salle.NombreDOccurences = 1;
    return Table<TXiSalle>().TCustomXi::Creer(&salle);
  }
  // Turns a resource into the key used by the groups' sets and by PrecisionsDeRelation. The course
  // is needed as well: a room held by a father and by a child has one relation in each.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(ACours, AGenre,
                                                                         ARessource);
  }
  // Copies the stored row, changes three fields and writes the whole row back, so the other fields
  // keep their values. A father is passed its own number as APere.
  void Parente(uint32_t ACours, TypeParenteCours AParente, uint32_t APere) {
    TypeCours ligne = Table<TXiCours>().Donnees(ACours);
    ligne.Parente = AParente;
    ligne.NumeroCoursPere = APere;
    ligne.Etat = APoser;
    Table<TXiCours>().TCustomXi::Modifier(ACours, &ligne);
  }
  static TypeDateEffet Annee() {
    TypeDateEffet annee;
    annee.InitAnnuel(true);
    return annee;
  }
};

// Where each class relation of a course goes by default, per group: 'E' exclusive, 'P'
// shared, 'D' split, '-' nowhere.
struct TCasDefaut {
  // Classes indexes the test's array of three classes without a check, so a case must not ask for
  // more than three.
  int Profs;
  int Classes;
  size_t Groupes;
  // One string per group and one letter per class, in the order the classes are linked. "E-"
  // reads: the first class is exclusive to this group, the second is not in it. There must be at
  // least Groupes strings.
  std::vector<std::string> ClassesParGroupe;
};

TEST_F(PrecisionsCoursComplexeBase, DefaultGroupsFollowThePatternOfTeachersAndClasses) {
  // With one teacher and two classes, each class gets a group of its own. In the other cases there
  // is one group per teacher: a single class is split in both groups, and several classes are
  // shared by all of them.
  const std::vector<TCasDefaut> cas = {
      {1, 2, 2, {"E-", "-E"}},
      {2, 1, 2, {"D", "D"}},
      {3, 2, 3, {"PP", "PP", "PP"}},
      {2, 2, 2, {"PP", "PP"}},
  };
  const uint32_t autreClasse = NouvelleClasse("6C");
  const std::vector<uint32_t> classes = {FClasse, FAutreClasse, autreClasse};
  for (const TCasDefaut& c : cas) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
    for (int i = 0; i < c.Profs; ++i)
      ressources.push_back({TypeGenreRessource::Professeur, Professeur("P" + std::to_string(i))});
    for (int i = 0; i < c.Classes; ++i)
      ressources.push_back({TypeGenreRessource::Classe, classes[static_cast<size_t>(i)]});
    // The course starts without resources and its links are written one by one below, teachers
    // before classes.
    const uint32_t cours = Cours({});
    for (const auto& [genre, numero] : ressources) {
      TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().NouvelArticle();
      relation.Ident = ++FIdent;
      relation.NumeroCours = cours;
      relation.GenreRessource = genre;
      relation.NumeroRessource = numero;
      // The link covers the whole potential domain of the course, so the resource is there in
      // every week the course may take.
      relation.DomaineRelation = Table<TXiCours>().Donnees(cours).DomainePotentiel;
      relation.NumeroMatiere = FMatiere;
      relation.NumeroAlternance = FAlternance;
      relation.NumeroPonderation = FPonderation;
      Table<TXiRelationCoursRessource>().TCustomXi::Creer(&relation);
    }
    TPrecisionsCoursComplexe precisions(*FBase, cours, Annee(), TypeDomaine::Plein());
    precisions.AffecterPrecisionsParDefaut();
    const std::string libelle =
        std::to_string(c.Profs) + " profs, " + std::to_string(c.Classes) + " classes";
    // This must stop the test rather than just report, because the loop below reads groups by
    // index up to the expected count.
    ASSERT_EQ(precisions.NbTotalGroupesDePrecision(), c.Groupes) << libelle;
    for (size_t g = 0; g < c.Groupes; ++g) {
      const TGroupeDePrecision& groupe = precisions.GetGroupeDePrecision(g);
      std::string vu;
      for (int i = 0; i < c.Classes; ++i) {
        const uint32_t relation =
            Relation(cours, TypeGenreRessource::Classe, classes[static_cast<size_t>(i)]);
        // The sets are tried in this order and the first match gives the letter, so a class held
        // both exclusively and shared would show as 'E'.
        vu += groupe.FRRessourcesExclusives.count(relation) ? 'E'
              : groupe.FRClassesAPartager.count(relation)   ? 'P'
              : groupe.FRClassesADedoubler.count(relation)  ? 'D'
                                                            : '-';
      }
      EXPECT_EQ(vu, c.ClassesParGroupe[g]) << libelle << ", group " << g;
    }
    EXPECT_TRUE(precisions.AnalyserRepartissabilite().Vide()) << libelle;
  }
}

TEST_F(PrecisionsCoursComplexeBase, ARoomFollowingNoTeacherKeepsTheCourseFromBeingDistributed) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, Professeur("DUPONT")},
                                {TypeGenreRessource::Classe, FClasse},
                                {Salle, salle}});
  TPrecisionsCoursComplexe precisions(*FBase, cours, Annee(), TypeDomaine::Plein());
  precisions.AffecterPrecisionsParDefaut();
  EXPECT_EQ(precisions.AnalyserRepartissabilite(), TypeRepartissabilites{rRessourceSansProf});
  // The text puts a space after the flag's name, even when that flag is the only one.
  EXPECT_EQ(TPrecisionsCoursComplexe::StrRepartissabilites(precisions.AnalyserRepartissabilite()),
            "rRessourceSansProf ");

  // Both arguments are relations of the course: the room's, and that of the teacher who leads
  // group 0. Once the room follows him, the only obstacle found above is gone.
  precisions.PreciserRProfDeRSalle(Relation(cours, Salle, salle),
                                   precisions.GetGroupeDePrecision(0).FRProfPrimaire);
  EXPECT_TRUE(precisions.AnalyserRepartissabilite().Vide());
  // A class held exclusively by a group and shared by another is badly divided.
  const uint32_t classe = Relation(cours, TypeGenreRessource::Classe, FClasse);
  // Group 1 exists although there is one teacher, since one teacher with one class still gets two
  // groups.
  precisions.PreciserRClasseAPartager(classe, 1, true);
  // The group is reached by reference, so this insertion changes the object's own state directly
  // and creates the contradiction: exclusive in group 0, shared in group 1.
  precisions.GetGroupeDePrecision(0).FRRessourcesExclusives.insert(classe);
  EXPECT_TRUE(precisions.AnalyserRepartissabilite().Contient(rRessourceMalDivisee));
}

TEST_F(PrecisionsCoursComplexeBase, APartMadeExclusiveTakesItsLinkedPartsFromTheOtherGroups) {
  // The parts belong to two different partitions, so the same pupil can be in both.
  const uint32_t a = Partie("A", Partition("Groupes")),
                 anglais = Partie("Anglais", Partition("Langues"));
  // The rest depends on this link: with unlinked parts, nothing would make A follow Anglais.
  ASSERT_FALSE(Table<TXiRelationPartiesDeClasse>().PartiesLieesA(a).empty());
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, Professeur("DUPONT")},
                                {TypeGenreRessource::Professeur, Professeur("MARTIN")},
                                {PartieDivision, a},
                                {PartieDivision, anglais}});
  const uint32_t rA = Relation(cours, PartieDivision, a);
  const uint32_t rAnglais = Relation(cours, PartieDivision, anglais);
  // The result holds the relations of the linked parts and leaves out the one asked about: from
  // rAnglais comes rA alone.
  EXPECT_EQ(TPrecisionsCoursComplexe::RelationsCoursRessourcesLiees(*FBase, Annee(), {rAnglais}),
            std::vector<uint32_t>{rA});
  TPrecisionsCoursComplexe precisions(*FBase, cours, Annee(), TypeDomaine::Plein());
  precisions.AffecterPrecisionsParDefaut();
  // Without this starting state, the later checks that group 0 has lost A would pass with nothing
  // having been removed.
  ASSERT_TRUE(precisions.GetGroupeDePrecision(0).FRRessourcesExclusives.count(rA))
      << "parts are exclusive in every group by default";

  // Both parts start in both groups. Making Anglais exclusive to group 1 must leave group 0 with
  // neither part and group 1 with both.
  precisions.PreciserRRessource(rAnglais, 1, pAjouterExclusive);

  EXPECT_FALSE(precisions.GetGroupeDePrecision(0).FRRessourcesExclusives.count(rAnglais));
  EXPECT_FALSE(precisions.GetGroupeDePrecision(0).FRRessourcesExclusives.count(rA))
      << "pupils of the linked part would meet in both groups";
  EXPECT_TRUE(precisions.GetGroupeDePrecision(1).FRRessourcesExclusives.count(rAnglais));
  EXPECT_TRUE(precisions.GetGroupeDePrecision(1).FRRessourcesExclusives.count(rA));
}

TEST_F(PrecisionsCoursComplexeBase, StoredPrecisionsAreReadBackAndAnUnknownFormFallsToDefaults) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, Professeur("DUPONT")},
                                {TypeGenreRessource::Professeur, Professeur("ARNAUD")},
                                {TypeGenreRessource::Classe, FClasse},
                                {Salle, salle}});
  const uint32_t rSalle = Relation(cours, Salle, salle);
  {
    TPrecisionsCoursComplexe precisions(*FBase, cours, Annee(), TypeDomaine::Plein());
    precisions.ChargerPrecisions(false);
    // Groups follow the teachers' names, so ARNAUD leads group 0 and DUPONT group 1, although
    // DUPONT is linked first. The room is therefore expected in group 1.
    precisions.PreciserRProfDeRSalle(rSalle, precisions.GetGroupeDePrecision(1).FRProfPrimaire);
    // Starts as true so that the check below proves the call itself set it to false.
    bool gaev = true;
    precisions.SauvegarderPrecisions(false, gaev);
    EXPECT_FALSE(gaev);
  }
  auto& saisies = Table<TXiSaisiePrecision>();
  const std::vector<uint32_t> lignesSalle = saisies.PrecisionsDeRelation(rSalle);
  ASSERT_EQ(lignesSalle.size(), 1u);
  EXPECT_EQ(saisies.Donnees(lignesSalle[0]).IndiceGroupePrecision, 1);
  EXPECT_EQ(saisies.Donnees(lignesSalle[0]).FormePrecision, fpRessourcePrimaire);
  {
    // A new object has to get the room's teacher from the stored rows, as the one that saved them
    // is gone.
    TPrecisionsCoursComplexe relues(*FBase, cours, Annee(), TypeDomaine::Plein());
    relues.ChargerPrecisions(false);
    EXPECT_EQ(relues.RProfDeRSalle(rSalle), relues.GetGroupeDePrecision(1).FRProfPrimaire);
    EXPECT_FALSE(relues.EstFantome(rSalle));
  }
  // A copy of the room's row is altered and written back; the rows of the other relations stay as
  // saved.
  TypeSaisiePrecision inconnue = saisies.Donnees(lignesSalle[0]);
  inconnue.FormePrecision = static_cast<TypeFormePrecision>(7);
  saisies.TCustomXi::Modifier(lignesSalle[0], &inconnue);
  TPrecisionsCoursComplexe defauts(*FBase, cours, Annee(), TypeDomaine::Plein());
  defauts.ChargerPrecisions(false);
  // Zero means that the room follows no teacher, and the room then counts as a phantom.
  EXPECT_EQ(defauts.RProfDeRSalle(rSalle), 0u);
  EXPECT_TRUE(defauts.EstFantome(rSalle)) << "the defaults leave the room to no teacher";
}

// The teacher leads both groups, so both are saved against the same relation. Group 0 carries the
// relation's name and group 1 an empty one; if the last group saved decided, the name would be
// wiped.
TEST_F(PrecisionsCoursComplexeBase, SavingTheTwoGroupsOfOneTeacherKeepsTheNameOfItsRelation) {
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t cours = Cours({{TypeGenreRessource::Professeur, Professeur("DUPONT")},
                                {TypeGenreRessource::Classe, FClasse},
                                {Salle, salle}});
  auto& liens = Table<TXiRelationCoursRessource>();
  const uint32_t rProf = liens.NumerosDeCoursEtGenre(cours, TypeGenreRessource::Professeur).at(0);
  TypeRelationCoursRessource nommee = liens.Donnees(rProf);
  // The name is put on the relation before any precision is loaded, so that group 0 can take it
  // from there.
  nommee.NomGroupe = "Anglais renforcé";
  liens.TCustomXi::Modifier(rProf, &nommee);
  {
    TPrecisionsCoursComplexe precisions(*FBase, cours, Annee(), TypeDomaine::Plein());
    precisions.ChargerPrecisions(false);
    ASSERT_EQ(precisions.NbTotalGroupesDePrecision(), 2u);
    ASSERT_EQ(precisions.GetGroupeDePrecision(1).FRProfPrimaire, rProf);
    EXPECT_EQ(precisions.GetGroupeDePrecision(1).FNomGroupePrecise, "");
    precisions.PreciserRProfDeRSalle(Relation(cours, Salle, salle), rProf);
    bool gaev = false;
    precisions.SauvegarderPrecisions(false, gaev);
  }
  EXPECT_EQ(liens.Donnees(rProf).NomGroupe, "Anglais renforcé");
  // A set hides repeated rows of one group, so this checks that each group has a row, not how many
  // there are.
  std::set<int32_t> indices;
  auto& saisies = Table<TXiSaisiePrecision>();
  for (uint32_t ligne : saisies.PrecisionsDeRelation(rProf))
    indices.insert(saisies.Donnees(ligne).IndiceGroupePrecision);
  EXPECT_EQ(indices, (std::set<int32_t>{0, 1})) << "both groups keep their stored teacher row";
  // The groups and their names can be read straight after construction, without a call to
  // ChargerPrecisions.
  TPrecisionsCoursComplexe relues(*FBase, cours, Annee(), TypeDomaine::Plein());
  EXPECT_EQ(relues.GetGroupeDePrecision(0).FNomGroupePrecise, "Anglais renforcé");
}

// The father holds both teachers and both rooms but not which goes with which; only the children
// tell. DURAND is created first yet leads group 1, so numbering groups by creation order would
// swap the two rooms and fail.
TEST_F(PrecisionsCoursComplexeBase, AFatherMadeSimpleKeepsTheRoomsFollowingItsChildrensTeachers) {
  // Groups go by teacher name: ARNAUD leads group 0, DURAND group 1.
  const uint32_t durand = Professeur("DURAND"), arnaud = Professeur("ARNAUD");
  const uint32_t s1 = NouvelleSalle("S1"), s2 = NouvelleSalle("S2");
  const uint32_t pere = Cours({{TypeGenreRessource::Classe, FClasse},
                               {TypeGenreRessource::Professeur, durand},
                               {TypeGenreRessource::Professeur, arnaud},
                               {Salle, s1},
                               {Salle, s2}});
  // The father names itself as its own father; the children name it below.
  Parente(pere, CoursPere, pere);
  for (const auto& [prof, salle] : {std::pair{durand, s1}, std::pair{arnaud, s2}}) {
    const uint32_t fils = Cours({{TypeGenreRessource::Classe, FClasse},
                                 {TypeGenreRessource::Professeur, prof},
                                 {Salle, salle}});
    Parente(fils, CoursFils, pere);
  }
  ASSERT_EQ(Table<TXiCours>().NumerosCoursFils(pere).size(), 2u);

  EXPECT_TRUE(FLocale->GetProxyParInterface<IServiceCours>()
                  ->CoursPeresEnSimples(Annee(), pere, false, TypeDomaine::Plein())
                  .Vide());

  EXPECT_EQ(Table<TXiCours>().Donnees(pere).Parente, CoursSimple);
  auto& saisies = Table<TXiSaisiePrecision>();
  // S1 was with DURAND, hence group 1, and S2 with ARNAUD, hence group 0.
  for (const auto& [salle, groupe] : {std::pair{s1, 1}, std::pair{s2, 0}}) {
    // The rows are looked up on the father's own relation to the room, not on the child's, because
    // the father is the course that remains.
    const std::vector<uint32_t> lignes = saisies.PrecisionsDeRelation(Relation(pere, Salle, salle));
    ASSERT_EQ(lignes.size(), 1u) << "room " << salle;
    EXPECT_EQ(saisies.Donnees(lignes[0]).FormePrecision, fpRessourcePrimaire);
    EXPECT_EQ(saisies.Donnees(lignes[0]).IndiceGroupePrecision, groupe) << "room " << salle;
  }
}

}  // namespace
}  // namespace calvane
