/*
 * Checks the texts shown for teachers, staff, inspectors and pupils: names in many layouts,
 * titles, and fields read through links such as function, subjects, class of a year, login,
 * disciplines and examination. The helpers write a person's row, several of them through
 * TCustomXi::Creer with an Ident drawn from the shared counter FIdents; the tests then ask the
 * formatter by the number returned. One test goes through the common person interface, so that the
 * kinds are held to the same layouts. Missing rows are asked for by adding 40 or 400 to a known
 * number, and must read as empty text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"
#include "schooldata/visu/RequetesVisu_Civilite.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_InspecteurPedagogique.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// People of a base made as the server makes it, read through the base's own
// formatters.
class RequetesVisuIndividus : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesVisuIndividus() {
    FMadame = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  }
  // A teacher row written without the checks of its many references.
  uint32_t Professeur(std::string ANom, std::string APrenom, uint32_t ACivilite = 0) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    // The counter is increased before use, so the first row gets 501; Personnel draws on the same
    // counter. A title of 0, the default, means none.
    professeur.Ident = 500 + ++FIdents;
    professeur.Nom = std::move(ANom);
    professeur.Prenom = std::move(APrenom);
    professeur.NumeroCivilite = ACivilite;
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // The first name is the same for all staff made here; a function of 0 leaves the person without
  // one.
  uint32_t Personnel(std::string ANom, uint32_t AFonction) {
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = 500 + ++FIdents;
    personnel.Nom = std::move(ANom);
    personnel.Prenom = "Anne";
    personnel.NumeroFonction = AFonction;
    return Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  }

  uint32_t FIdents = 0;
  uint32_t FMadame = 0;
};

// Requetes on the base returns a pointer, null when the base has no such formatter. The other
// tests work with references to these objects, so a missing one shows up here by its type.
TEST_F(RequetesVisuIndividus, LaBaseFaitLesFormateursDesPersonnes) {
  EXPECT_NE(FBase->Requetes<TRequetesVisuCivilite>(), nullptr);
  EXPECT_NE(FBase->Requetes<TRequetesVisuInspecteurPedagogique>(), nullptr);
  EXPECT_NE(FBase->Requetes<TRequetesVisuPersonnel>(), nullptr);
  EXPECT_NE(FBase->Requetes<TRequetesVisuProfesseur>(), nullptr);
  EXPECT_NE(FBase->Requetes<TRequetesVisuEleve>(), nullptr);
}

TEST_F(RequetesVisuIndividus, CiviliteEtNomDUnProfesseur) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  // The first name is in lower case to show which layouts change it: the initial becomes "J.",
  // while the full first name comes out as stored.
  const uint32_t dupont = Professeur("DUPONT", "jean", FMadame);
  const uint32_t sansCivilite = Professeur("MARTIN", "Paul");
  EXPECT_EQ(visu.Civilite(dupont), "Mme");
  EXPECT_EQ(visu.Nom(dupont, MNP_Civ_Nom_IPrenom), "Mme DUPONT J.");
  // Without a title the name starts the text, with no leading space. A second first name does not
  // exist for a teacher, so that layout gives empty text.
  EXPECT_EQ(visu.Nom(sansCivilite, MNP_Civ_Nom), "MARTIN");
  EXPECT_EQ(visu.Nom(dupont, MNP_2eme_Prenom), "");
  // The first flag adds the title, the second the full first name.
  EXPECT_EQ(visu.NomAvecOptions(dupont, false, false), "DUPONT");
  EXPECT_EQ(visu.NomAvecOptions(dupont, true, false), "Mme DUPONT");
  EXPECT_EQ(visu.NomAvecOptions(dupont, false, true), "DUPONT jean");
  EXPECT_EQ(visu.NomAvecOptions(dupont, true, true), "Mme DUPONT jean");
  EXPECT_EQ(visu.Prenom(dupont), "jean");
  // Nothing for a missing row or the number 0.
  EXPECT_EQ(visu.Nom(dupont + 40, MNP_Nom), "");
  EXPECT_EQ(visu.Civilite(0), "");
}

TEST_F(RequetesVisuIndividus, NomsJointsTriesParNomPuisPrenom) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  // Created in an order that is not the sorted one, with two people of the same name so that the
  // first name has to decide.
  const uint32_t martin = Professeur("MARTIN", "Paul");
  const uint32_t dupontPaul = Professeur("DUPONT", "Paul");
  const uint32_t dupontAnne = Professeur("DUPONT", "Anne");
  const uint32_t absent = martin + 40;
  // The sorted form drops the missing teacher along with its separator but keeps a number given
  // twice: five numbers in, four names out.
  EXPECT_EQ(
      visu.NomsJointsTries({martin, absent, dupontPaul, dupontAnne, martin}, MNP_Nom_IPrenom, ", "),
      "DUPONT A., DUPONT P., MARTIN P., MARTIN P.");
  // In the order given, a missing teacher keeping its separator.
  EXPECT_EQ(visu.NomsJoints({martin, absent, dupontAnne}, MNP_Nom, "/"), "MARTIN//DUPONT");
}

TEST_F(RequetesVisuIndividus, NomDUnEleveAvecSesTroisPrenoms) {
  auto& visu = Requetes<TRequetesVisuEleve>();
  const uint32_t eleve = NouvelEleve("MARTIN");
  TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
  ligne.Prenom = "LÉA";
  ligne.Prenom2 = "Anne";
  ligne.NumeroCivilite = FMadame;
  Table<TXiEleve>().Modifier(eleve, ligne);
  EXPECT_EQ(visu.Nom(eleve, MNP_2eme_Prenom), "Anne");
  EXPECT_EQ(visu.Nom(eleve, MNP_Civ_Nom_Prenoms), "Mme MARTIN LÉA Anne");
  // Only the first of the first names is kept, with its case rebuilt, accents included: "LÉA"
  // becomes "Léa".
  EXPECT_EQ(visu.Nom(eleve, MNP_PremierPrenomFormatte_Nom), "Léa MARTIN");
  EXPECT_EQ(TRequetesVisuEleve::PremierPrenomFormatte(ligne), "Léa");
  // Changes the local copy only. The static function works on the row it is given and does not
  // read the table, so the empty first name needs no Modifier.
  ligne.Prenom.clear();
  EXPECT_EQ(TRequetesVisuEleve::PremierPrenomFormatte(ligne), "");
  EXPECT_EQ(visu.Nom(eleve + 40, MNP_Nom), "");
}

TEST_F(RequetesVisuIndividus, NomDUnPersonnelAvecSaFonction) {
  auto& visu = Requetes<TRequetesVisuPersonnel>();
  TypeFonctionPersonnel fonction;
  fonction.Nom = "CPE";
  const uint32_t cpe = Table<TXiFonctionPersonnel>().Creer(fonction);
  const uint32_t avec = Personnel("BERT", cpe);
  const uint32_t sans = Personnel("CLOS", 0);
  // The function comes in brackets after the name; without one, neither brackets nor a trailing
  // space remain.
  EXPECT_EQ(visu.NomAvecFonction(avec, MNP_Nom_Prenom), "BERT Anne (CPE)");
  EXPECT_EQ(visu.NomAvecFonction(sans, MNP_Nom_Prenom), "CLOS Anne");
  EXPECT_EQ(visu.Fonction(avec), "CPE");
  EXPECT_EQ(visu.Fonction(sans), "");
  EXPECT_EQ(visu.NomSimple(avec), "BERT");
  EXPECT_EQ(visu.NomAvecFonction(sans + 40, MNP_Nom), "");
}

TEST_F(RequetesVisuIndividus, NomDUnInspecteur) {
  auto& visu = Requetes<TRequetesVisuInspecteurPedagogique>();
  TypeInspecteurPedagogique inspecteur;
  inspecteur.Nom = "ROUX";
  inspecteur.Prenom = "Marc";
  inspecteur.NumeroCivilite = FMadame;
  const uint32_t numero = Table<TXiInspecteurPedagogique>().TCustomXi::Creer(&inspecteur);
  EXPECT_EQ(visu.Nom(numero, MNP_Civ_IPrenom_Nom), "Mme M. ROUX");
  EXPECT_EQ(visu.Civilite(numero), "Mme");
  // A mode of 21 gives empty text, although the inspector exists and has a name.
  EXPECT_EQ(visu.Nom(numero, 21), "");
}

// Every person kind answers its names through the person interface, whatever fields it holds:
// one table of layout x person kind x fields present.
TEST_F(RequetesVisuIndividus, LesNomsParLInterfaceDesPersonnes) {
  // The values index the array individus below: the order here and the order of the formatters
  // there must stay the same.
  enum Genre { Prof, Pers, Insp, Elev };
  struct Personne {
    const char* Nom;
    const char* Prenom;
    bool AvecCivilite;
  };
  // The cases point to these objects, and their addresses are part of the key that finds a row
  // again: they must outlive the loop, and two cases share a person only if they name the same
  // object.
  const Personne complet{"Dupont", "jean", true};
  const Personne sansPrenom{"Dupont", "", false};
  const Personne vide{"", "", false};
  const Personne compose{"Dupont", "JEAN-PIERRE MARIE", false};
  // Without a first name the initials become "D." instead of two letters. For "JEAN-PIERRE MARIE"
  // the pupil's layout cuts at the space, keeps the hyphen and rebuilds the case, giving
  // "Jean-Pierre"; the inspector's gives the field as it is. MNP_1er_PrenomFormatte cuts but keeps
  // the capitals.
  struct Cas {
    Genre Individu;
    const Personne* Champs;
    int32_t Mode;
    const char* Attendu;
  } cas[] = {
      {Prof, &complet, MNP_INom_IPrenom, "DJ"},
      {Pers, &complet, MNP_INom_IPrenom, "DJ"},
      {Insp, &complet, MNP_INom_IPrenom, "DJ"},
      {Elev, &complet, MNP_INom_IPrenom, "DJ"},
      {Prof, &sansPrenom, MNP_INom_IPrenom, "D."},
      {Elev, &sansPrenom, MNP_INom_IPrenom, "D."},
      {Pers, &vide, MNP_INom_IPrenom, ""},
      {Prof, &sansPrenom, MNP_Civ_Nom, "Dupont"},
      {Insp, &complet, MNP_Civ_Nom, "Mme Dupont"},
      {Elev, &complet, MNP_Civ_Nom_IPrenom, "Mme Dupont J."},
      {Pers, &complet, MNP_IPrenom_Nom, "J. Dupont"},
      {Elev, &sansPrenom, MNP_IPrenom_Nom, "Dupont"},
      {Prof, &complet, MNP_2eme_Prenom, ""},
      {Elev, &complet, MNP_Prenoms, "jean"},
      {Elev, &compose, MNP_Nom_PremierPrenomFormatte, "Dupont Jean-Pierre"},
      {Insp, &compose, MNP_Nom_PremierPrenomFormatte, "Dupont JEAN-PIERRE MARIE"},
      {Elev, &compose, MNP_1er_PrenomFormatte, "JEAN-PIERRE"},
      {Prof, &complet, 21, ""},
      {Elev, &complet, 21, ""},
  };
  // Writes one person of the asked kind with the given fields and returns the number. The kinds
  // have different row types, hence one branch for each.
  auto creer = [&](Genre AGenre, const Personne& AChamps) -> uint32_t {
    const uint32_t civilite = AChamps.AvecCivilite ? FMadame : 0;
    switch (AGenre) {
      case Prof: {
        TypeProfesseur ligne = Table<TXiProfesseur>().NouvelArticle();
        ligne.Ident = 900 + ++FIdents;
        ligne.Nom = AChamps.Nom;
        ligne.Prenom = AChamps.Prenom;
        ligne.NumeroCivilite = civilite;
        return Table<TXiProfesseur>().TCustomXi::Creer(&ligne);
      }
      case Pers: {
        TypePersonnel ligne = Table<TXiPersonnel>().NouvelArticle();
        ligne.Ident = 900 + ++FIdents;
        ligne.Nom = AChamps.Nom;
        ligne.Prenom = AChamps.Prenom;
        ligne.NumeroCivilite = civilite;
        return Table<TXiPersonnel>().TCustomXi::Creer(&ligne);
      }
      case Insp: {
        TypeInspecteurPedagogique ligne;
        ligne.Ident = 900 + ++FIdents;
        ligne.Nom = AChamps.Nom;
        ligne.Prenom = AChamps.Prenom;
        ligne.NumeroCivilite = civilite;
        return Table<TXiInspecteurPedagogique>().TCustomXi::Creer(&ligne);
      }
      case Elev: {
        // NouvelEleve takes only a name, so the pupil is created under a passing one, distinct
        // thanks to the counter, and the row is then rewritten with the wanted fields, which may
        // be empty.
        const uint32_t eleve = NouvelEleve("X" + std::to_string(++FIdents));
        TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
        ligne.Nom = AChamps.Nom;
        ligne.Prenom = AChamps.Prenom;
        ligne.NumeroCivilite = civilite;
        Table<TXiEleve>().Modifier(eleve, ligne);
        return eleve;
      }
    }
    // Not reached for the four kinds, each branch returning its number; it gives the lambda a
    // value on the path after the switch.
    return 0;
  };
  const IRequetesVisuIndividu* individus[] = {
      Interroger<IRequetesVisuIndividu>(&Requetes<TRequetesVisuProfesseur>()).get(),
      Interroger<IRequetesVisuIndividu>(&Requetes<TRequetesVisuPersonnel>()).get(),
      Interroger<IRequetesVisuIndividu>(&Requetes<TRequetesVisuInspecteurPedagogique>()).get(),
      Interroger<IRequetesVisuIndividu>(&Requetes<TRequetesVisuEleve>()).get()};
  // Stops the test here if a formatter does not offer the interface, since the loop dereferences
  // these pointers.
  for (const IRequetesVisuIndividu* individu : individus) ASSERT_NE(individu, nullptr);
  std::map<std::pair<Genre, const Personne*>, uint32_t> personnes;
  for (const Cas& un : cas) {
    const IRequetesVisuIndividu& individu = *individus[un.Individu];
    // One row per person kind and fields: the tables refuse two people of the same name.
    uint32_t& numero = personnes[{un.Individu, un.Champs}];
    // The map makes a missing entry with the value 0, which stands for "not created yet". As
    // numero is a reference into the map, the assignment is what later cases with the same person
    // find.
    if (numero == 0) numero = creer(un.Individu, *un.Champs);
    EXPECT_EQ(individu.Nom(numero, un.Mode), un.Attendu) << un.Individu << " " << un.Mode;
    EXPECT_EQ(individu.Civilite(numero), un.Champs->AvecCivilite ? "Mme" : "") << un.Individu;
    // No contact record: empty address texts; a missing person: empty texts.
    EXPECT_EQ(individu.Ville(numero), "") << un.Individu;
    EXPECT_EQ(individu.Nom(numero + 400, MNP_Nom), "") << un.Individu;
  }
}

TEST_F(RequetesVisuIndividus, MatieresDUnProfesseurSelonLesStatutsDeSesCours) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  const uint32_t prof = Professeur("BLANC", "Luc");
  // The trailing blank must be gone from the joined text.
  const uint32_t anglais = NouvelleMatiere("Anglais ");
  const uint32_t maths = NouvelleMatiere("Maths");
  // A subject with a code but no label: the code must not be shown in place of the label.
  TypeMatiere vide = Table<TXiMatiere>().NouvelArticle();
  vide.Code = "VIDE";
  const uint32_t sansLibelle = Table<TXiMatiere>().Creer(vide);
  const uint32_t histoire = NouvelleMatiere("Histoire");
  // The course is created first, its status is changed in the row, and the link to the teacher
  // comes last; without that link the course would not count among his.
  auto cours = [&](uint32_t AMatiere, TypeStatutCours AStatut) {
    const uint32_t numero = NouveauCours(0, essai::SemainesBaseXiMrv(1, 30), AMatiere);
    TypeCours ligne = Table<TXiCours>().Donnees(numero);
    ligne.StatutCours = AStatut;
    Table<TXiCours>().Modifier(numero, ligne);
    Lien(numero, TypeGenreRessource::Professeur, prof);
  };
  // One course for each subject. The subject of the cancelled course still counts as taught, and
  // it comes first in the text although its course was created second.
  cours(maths, EnseignementNormal);
  cours(anglais, EnseignementAnnule);
  cours(sansLibelle, EnseignementNormal);
  cours(histoire, ConseilDeClasse);
  // A subject without label leaves no doubled separator; class councils are not teaching.
  EXPECT_EQ(visu.MatieresEnseignees(prof), "Anglais, Maths");
  // With an explicit set only the courses of those statuses count, so the council left out by
  // default can be asked for. An empty set selects nothing and does not mean "all".
  EXPECT_EQ(visu.MatieresEnseigneesSelonStatuts(prof, TypeEnsembleStatut{ConseilDeClasse}),
            "Histoire");
  EXPECT_EQ(visu.MatieresEnseigneesSelonStatuts(prof, TypeEnsembleStatut{EnseignementAnnule}),
            "Anglais");
  EXPECT_EQ(visu.MatieresEnseigneesSelonStatuts(prof, TypeEnsembleStatut{}), "");
  EXPECT_EQ(visu.MatieresEnseignees(Professeur("VIDE", "Sans")), "");
}

// The school year starts in 2025.
TEST_F(RequetesVisuIndividus, ClasseDUnEleveSelonLAnnee) {
  auto& visu = Requetes<TRequetesVisuEleve>();
  const uint32_t eleve = NouvelEleve("PETIT");
  Membre(eleve, TypeGenreRessource::Classe, NouvelleClasse("4B"));
  TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
  // The stored name differs from that of the class in the history row for the same year, so the
  // test shows which of the two was read.
  ligne.ScolaritePrecedente.NomClasse = "5A stockée";
  Table<TXiEleve>().Modifier(eleve, ligne);
  TypeClasseHistorique ancienne;
  ancienne.Nom = "6C d'autrefois";
  const uint32_t sixieme = Table<TXiClasseHistorique>().TCustomXi::Creer(&ancienne);
  auto& historiques = Table<TXiHistorique>();
  // One row is reused for three years: each Creer writes its present state, so a field not set
  // again keeps the value of the year before.
  TypeHistorique historique = historiques.NouvelArticle();
  historique.NumeroEleve = eleve;
  historique.Annee = 2024;
  historique.NumeroClasse = NouvelleClasse("5Z");
  historiques.Creer(historique);
  historique.Annee = 2023;
  // This field tells which table the class number belongs to: here the old classes, not the
  // current ones. Read in the wrong table, the number would give another class or none.
  historique.GenreClasseHistorique = CH_ClasseHistorique;
  historique.NumeroClasse = sixieme;
  historiques.Creer(historique);
  historique.Annee = 2022;
  // Has to be set back, since the reused row still says that the number is one of an old class.
  historique.GenreClasseHistorique = CH_Classe;
  historique.NumeroClasse = NouvelleClasse("CM2");
  historiques.Creer(historique);
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve, 2025), "4B");
  // The year before reads the stored previous class, whatever the history holds.
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve, 2024), "5A stockée");
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve, 2023), "6C d'autrefois");
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve, 2022), "CM2");
  // A year with no history row, and neither the current one nor the one before, has no class to
  // show.
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve, 2019), "");
  EXPECT_EQ(visu.ClasseDeLAnnee(eleve + 40, 2025), "");
}

TEST_F(RequetesVisuIndividus, LoginDUnProfesseurEnClair) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  TypeAuthentifiant compte = Table<TXiAuthentifiant>().NouvelArticle();
  compte.Login.Creer("dupont.j");
  const uint32_t numeroCompte = Table<TXiAuthentifiant>().Creer(compte);
  const uint32_t avecCompte = Professeur("DUPONT", "Jean");
  TypeProfesseur ligne = Table<TXiProfesseur>().Donnees(avecCompte);
  ligne.NumeroAuthentifiant = numeroCompte;
  // Goes through TCustomXi again, as the creation did, to put the account's number into a row
  // written that way.
  Table<TXiProfesseur>().TCustomXi::Modifier(avecCompte, &ligne);
  EXPECT_EQ(visu.Login(avecCompte), "dupont.j");
  // Without an account, the login of an empty one.
  EXPECT_EQ(visu.Login(Professeur("MARTIN", "Paul")), "");
  EXPECT_EQ(visu.Login(avecCompte + 40), "");
}

// The recruitment disciplines come in the order of the teacher's relations (by discipline),
// not in the order they were given, each in the asked form of the discipline's text.
TEST_F(RequetesVisuIndividus, DisciplinesDUnProfesseur) {
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  auto& disciplines = Table<TXiDiscipline>();
  TypeDiscipline maths = disciplines.NouvelArticle();
  // The blanks around the code and after the label must not reach the texts below.
  maths.Nom = " L1300 ";
  maths.Libelle = "Mathématiques ";
  const uint32_t numeroMaths = disciplines.Creer(maths);
  TypeDiscipline eps = disciplines.NouvelArticle();
  eps.Nom = "L1900";
  eps.Libelle = "EPS";
  const uint32_t numeroEps = disciplines.Creer(eps);
  const uint32_t prof = Professeur("BLANC", "Luc");
  // Linked in the reverse order of creation, so that the order read back cannot be that of the
  // links.
  for (uint32_t discipline : {numeroEps, numeroMaths})
    Table<TXiRelationProfesseurDiscipline>().Creer(
        TypeRelationProfesseurDiscipline{0, prof, discipline, {}});
  // Form 0 gives the code alone, so the separator passed here does not appear.
  EXPECT_EQ(visu.ListeDisciplines(prof, 0, " "), (std::vector<std::string>{"L1300", "L1900"}));
  // The first separator stands between the two texts of one discipline, the second between
  // disciplines. Form 2 puts the code before the label and form 3 the label before the code.
  EXPECT_EQ(visu.DisciplinesJointes(prof, 2, ":", " / "), "L1300:Mathématiques / L1900:EPS");
  EXPECT_EQ(visu.DisciplinesJointes(prof, 3, " ", "|"), "Mathématiques L1300|EPS L1900");
  EXPECT_EQ(visu.Disciplines(prof), "Mathématiques, EPS");
  EXPECT_EQ(visu.Disciplines(Professeur("VIDE", "Sans")), "");
  EXPECT_EQ(visu.Disciplines(prof + 40), "");
}

TEST_F(RequetesVisuIndividus, ExamenDUnEleve) {
  auto& visu = Requetes<TRequetesVisuEleve>();
  TypeExamenScolaire maison;
  maison.Abreviation = "DNB-M";
  const uint32_t examen = Table<TXiExamenScolaire>().Creer(maison);
  const uint32_t eleve = NouvelEleve("ROUX");
  // Asked before any examination is set: an existing pupil without one reads as empty text, the
  // same as the missing pupil at the end.
  EXPECT_EQ(visu.ExamenScolaire(eleve), "");
  TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
  // The pupil holds only the examination's number; the text shown is the abbreviation found in
  // that row.
  ligne.NumeroExamenScolaire = examen;
  Table<TXiEleve>().Modifier(eleve, ligne);
  EXPECT_EQ(visu.ExamenScolaire(eleve), "DNB-M");
  EXPECT_EQ(visu.ExamenScolaire(eleve + 40), "");
}

}  // namespace
}  // namespace calvane
