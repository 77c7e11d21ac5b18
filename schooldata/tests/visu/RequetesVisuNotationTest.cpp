/*
 * Checks the texts built for marking, competences, evaluations, the brevet sheet and boarding
 * regimes, down to their spaces and separators. The fixture stores a class, a subject, a teacher
 * and two linked services; each test that uses it adds its own rows, mostly through Ligne, then
 * compares what a query object returns for their numbers. Rows must be created before those that
 * refer to them, because links hold the number, or for a parent service the Ident, of a stored
 * row. The tests without the fixture check static functions against tables of expected results.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/xi/CustomXi.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "schooldata/visu/RequetesVisu_ConseilDeClasse.h"
#include "schooldata/visu/RequetesVisu_Evaluation.h"
#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"
#include "schooldata/visu/RequetesVisu_PublicationSurInternet.h"
#include "schooldata/visu/RequetesVisu_Regimes.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// Mathematics taught to 4B by Paul MARTIN, with its geometry part.
class RequetesVisuNotationTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The class, subject and teacher come first because Service copies FClasse and FMartin into the
  // row. FService must exist before FGeometrie, which takes it as parent.
  RequetesVisuNotationTest() {
    FClasse = NouvelleClasse("4B");
    // The outer spaces show which texts trim the name: service labels give "Mathématiques", while
    // evaluation texts keep " Mathématiques ".
    FMathematiques = NouvelleMatiere(" Mathématiques ");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "MARTIN";
    professeur.Prenom = "Paul";
    FMartin = Ligne<TXiProfesseur>(professeur);
    FService = Service(GS_Matiere, FMathematiques, 0);
    TypeSousMatiere geometrie{0, FMathematiques, "Géométrie"};
    // A parent service is linked by its Ident, whereas subject, class and teacher are linked by
    // row number, hence the conversion of FService.
    FGeometrie = Service(GS_SousMatiere, Ligne<TXiSousMatiere>(geometrie),
                         Table<TXiService>().IdentDeNumero(FService));
  }

  // Made without the checks of the services, under an identity of its own.
  template <class X, class T>
  uint32_t Ligne(const T& ALigne) {
    // Works on a copy, so the caller's record keeps its own Ident and can be changed and stored
    // again as another row.
    T ligne = ALigne;
    // One counter serves all tables. The constructor uses 801 for the teacher, 802 for the main
    // service, 803 for the sub-subject and 804 for its service, so the first row a test adds gets
    // 805.
    ligne.Ident = 800 + ++FIdents;
    // The qualified name calls the TCustomXi version directly, past whatever the table's own class
    // adds. The result is the row number, not the Ident set above.
    return Table<X>().TCustomXi::Creer(&ligne);
  }
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AIdentPere) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = FClasse;
    service.NumeroProfesseur = FMartin;
    service.IdentServicePere = AIdentPere;
    return Ligne<TXiService>(service);
  }
  uint32_t Pilier(std::string ACode, std::string ALibelle) {
    TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = std::move(ACode);
    pilier.Libelle = std::move(ALibelle);
    // Read before Ligne moves the counter, so successive pillars get rising orders: 4 for the
    // first one made after the constructor, then 5.
    pilier.Ordre = static_cast<int32_t>(FIdents);
    return Ligne<TXiPilierDeCompetence>(pilier);
  }
  uint32_t Palier(std::string ACode, std::string AEquivalence) {
    TypePalier palier = Table<TXiPalier>().NouvelArticle();
    palier.Code = ACode;
    palier.Libelle = "Palier " + ACode;
    palier.EquivalenceCadreEuropeen = std::move(AEquivalence);
    palier.Ordre = static_cast<int32_t>(FIdents) + 1;  // one stage per order
    return Ligne<TXiPalier>(palier);
  }
  // A competence of order 3 in an element of order 2 of the pillar.
  uint32_t Competence(uint32_t APilier) {
    // The two orders end up in the displayed code: element 2 and competence 3 give the "2.3" of
    // "M2.3".
    TypeElementPilierDeCompetence element = Table<TXiElementPilierDeCompetence>().NouvelArticle();
    element.NumeroPilierDeCompetence = APilier;
    element.Ordre = 2;
    element.Libelle = "Élément";
    TypeCompetence competence = Table<TXiCompetence>().NouvelArticle();
    // The element is stored at this point because the competence needs its row number.
    competence.NumeroElementPilierDeCompetence = Ligne<TXiElementPilierDeCompetence>(element);
    competence.Ordre = 3;
    competence.Libelle = "Raisonner";
    // The pillar number keeps the identifiers apart when a test makes one competence in each of
    // two pillars.
    competence.IdCompetence = "RAISONNER-" + std::to_string(APilier);
    return Ligne<TXiCompetence>(competence);
  }

  // These hold row numbers, as the query methods expect, and not Ident values.
  uint32_t FClasse = 0;
  uint32_t FMathematiques = 0;
  uint32_t FMartin = 0;
  uint32_t FService = 0;
  uint32_t FGeometrie = 0;
  // Count of rows made through Ligne. It also supplies the orders of pillars and stages, so it
  // must only grow.
  uint32_t FIdents = 0;
};

TEST_F(RequetesVisuNotationTest, LibellesDesServicesDeNotation) {
  auto& visu = Requetes<TRequetesVisuServiceNotation>();
  EXPECT_EQ(visu.LibelleMatiereService(FService), "Mathématiques");
  EXPECT_EQ(visu.LibelleService(FService), "Mathématiques");
  // The short label shows the path from subject to sub-subject, while LibelleComplet names only
  // the last level, adds its kind in brackets and then the class.
  EXPECT_EQ(visu.LibelleService(FGeometrie), "Mathématiques > Géométrie");
  EXPECT_EQ(visu.LibelleComplet(FService), "Mathématiques (Matière) > 4B");
  EXPECT_EQ(visu.LibelleComplet(FGeometrie), "Géométrie (Sous-Matière) > 4B");
  // The separator and the name format both come from the caller.
  EXPECT_EQ(visu.LibelleAvecProfesseurs(FService, " - ", MNP_Nom_Prenom),
            "Mathématiques - MARTIN Paul");
  EXPECT_EQ(visu.ProfesseursService(FGeometrie, true, MNP_Nom, ", "), "MARTIN");
  EXPECT_EQ(visu.ClasseOuGroupe(FService), "4B");
  EXPECT_EQ(visu.VolumeHoraireService(FService), "");
  // Zero and a number beyond the rows made here both give empty texts.
  for (uint32_t absent : {0u, FGeometrie + 40}) {
    EXPECT_EQ(visu.LibelleMatiereService(absent), "");
    EXPECT_EQ(visu.LibelleService(absent), "");
    EXPECT_EQ(visu.LibelleComplet(absent), "");
  }
}

// A group's service of two hours, its share for 4B (class and group) and a sub-subject of the
// group alone: the share reads the group's hours, and names the group by its own name.
TEST_F(RequetesVisuNotationTest, ServicesDUnGroupeEtLeursHeures) {
  TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
  groupe.NomZAV = "LAT";
  groupe.NomCALVANE = "LATIN-4";
  const uint32_t latin = Table<TXiGroupe>().Creer(groupe);
  auto& services = Table<TXiService>();
  // Unlike the fixture's Service, this takes a group and hours, and receives the parent as a row
  // number.
  const auto service = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t APere,
                           uint32_t AClasse, uint32_t AGroupe, double AHeures) {
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroGroupe = AGroupe;
    ligne.NumeroProfesseur = FMartin;
    // Zero means no parent and is kept as it is; any other number is turned into the Ident that
    // the link stores.
    ligne.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    ligne.VolumeHoraire = TypeDuree::Heures(AHeures);
    return Ligne<TXiService>(ligne);
  };
  const uint32_t duGroupe = service(GS_Matiere, FMathematiques, 0, 0, latin, 2);
  // Its own 5 hours differ from the parent's 2, so the "2h00" expected below can only come from
  // the parent.
  const uint32_t part = service(GS_Matiere, FMathematiques, duGroupe, FClasse, latin, 5);
  TypeSousMatiere algebre{0, FMathematiques, "Algèbre"};
  // It has neither class nor group of its own: "LATIN-4" is reached through the parent. The hours
  // are not taken over in the same way, and its own 0 gives an empty text.
  const uint32_t sousMatiere =
      service(GS_SousMatiere, Ligne<TXiSousMatiere>(algebre), duGroupe, 0, 0, 0);
  const TRef<TOutilDuree> outil = Creer<TOutilDuree>();
  // The tool that formats durations is found through a shared dictionary, so it must be registered
  // before the hours are read.
  TSingletonDictionnaireExtensions::Ajouter<IOutilDuree>(outil);
  auto& visu = Requetes<TRequetesVisuServiceNotation>();
  EXPECT_EQ(visu.VolumeHoraireService(duGroupe), "2h00");
  EXPECT_EQ(visu.VolumeHoraireService(part), "2h00");
  EXPECT_EQ(visu.VolumeHoraireService(sousMatiere), "");
  // The dictionary is a singleton and would keep the tool after this test. The checks that follow
  // read no hours.
  TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
  EXPECT_EQ(visu.LibelleComplet(duGroupe), "Mathématiques (Matière) > LATIN-4");
  EXPECT_EQ(visu.LibelleComplet(part), "Mathématiques (Matière) > 4B > LATIN-4");
  // The class comes before the group when a service has both.
  EXPECT_EQ(visu.ClasseOuGroupe(part), "4B");
  EXPECT_EQ(visu.ClasseOuGroupe(sousMatiere), "LATIN-4");
  EXPECT_EQ(visu.GroupeServicePere(part), "LATIN-4");
  // The group's own service has no parent.
  EXPECT_EQ(visu.GroupeServicePere(duGroupe), "");
  // With no class and no parent the result is empty, although the row itself holds a group: that
  // field is not what ClasseOuGroupe falls back on.
  EXPECT_EQ(visu.ClasseOuGroupe(duGroupe), "");
}

TEST_F(RequetesVisuNotationTest, CodesEtTitresDuReferentielDeCompetences) {
  auto& visu = Requetes<TRequetesVisuCompetence>();
  const uint32_t math = Pilier("MATH", "Mathématiques et culture scientifique");
  const uint32_t infcom = Pilier("INFCOM", "Maîtrise de l'informatique");
  const uint32_t langue = Pilier("LVE-A2", "Langue vivante");
  const uint32_t p1 = Palier("P1", "");
  const uint32_t p3 = Palier("P3", "A2");
  const uint32_t competence = Competence(math);
  // M stands for the MATH pillar, 2 is the order of the element and 3 that of the competence.
  EXPECT_EQ(visu.CodeCompetence(competence), "M2.3");
  EXPECT_EQ(visu.CodeEtLibelleCompetence(competence), "M2.3 Raisonner");
  EXPECT_EQ(visu.CodeCompetence(competence + 40), "");
  // At P1 this pillar has a title of its own; at P3 the stored label is used.
  EXPECT_EQ(visu.LibellePilierAuPalier(math, p1), "Les principaux éléments de mathématiques");
  EXPECT_EQ(visu.LibellePilierAuPalier(math, p3), "Mathématiques et culture scientifique");
  // With true the European equivalence is preferred. P1 has an empty one, so its label is returned
  // instead.
  EXPECT_EQ(visu.LibellePalier(p3, true), "A2");
  EXPECT_EQ(visu.LibellePalier(p1, true), "Palier P1");
  // The language pillar adds the subject of the service in brackets and names the stage by its
  // equivalence, "A2". The MATH pillar at the same stage does neither and ends in "Palier P3".
  EXPECT_EQ(visu.TitrePilierAuPalier(langue, p3, FService), "Langue vivante (Mathématiques) au A2");
  EXPECT_EQ(visu.TitrePilierAuPalier(math, p3, FService),
            "Mathématiques et culture scientifique au Palier P3");
  EXPECT_EQ(visu.TitrePilierAuPalier(math, 0, FService), "");
  EXPECT_EQ(visu.NiveauAcquisition(0, true), "Aucune évaluation");
  EXPECT_EQ(visu.NiveauAcquisition(0, false), "");

  // A sub-item of the INFCOM pillar keeps its own code from stage P2 on.
  TypeSousItem sousItem = Table<TXiSousItem>().NouvelArticle();
  sousItem.NumeroCompetence = Competence(infcom);
  sousItem.Code = "C.2.1";
  sousItem.Ordre = 4;
  sousItem.Libelle = "Chercher";
  const uint32_t item = Ligne<TXiSousItem>(sousItem);
  EXPECT_EQ(visu.CodeSousItem(p1, item), "I2.3.4");
  EXPECT_EQ(visu.CodeSousItem(p3, item), "C.2.1");
  EXPECT_EQ(visu.CodeEtLibelleSousItem(p3, item), "C.2.1 Chercher");
  EXPECT_EQ(visu.CodeSousItem(p3, item + 40), "");
}

TEST_F(RequetesVisuNotationTest, UneCompetenceSansElementEstUneErreur) {
  TypeCompetence competence = Table<TXiCompetence>().NouvelArticle();
  // No element is created in this test, so 77 refers to nothing.
  competence.NumeroElementPilierDeCompetence = 77;
  const uint32_t orpheline = Ligne<TXiCompetence>(competence);
  // A competence number without a row gives an empty code, but a stored competence whose element
  // cannot be found must raise an error.
  EXPECT_THROW(Requetes<TRequetesVisuCompetence>().CodeCompetence(orpheline),
               EExceptionArticleInexistant);
}

TEST_F(RequetesVisuNotationTest, ObservationDUnElevePourUnPilier) {
  TypeRelationElevePilierDeCompetence relation =
      Table<TXiRelationElevePilierDeCompetence>().NouvelArticle();
  relation.Observation = "Progrès\r\nnets";
  const uint32_t numero = Ligne<TXiRelationElevePilierDeCompetence>(relation);
  auto& visu = Requetes<TRequetesVisuCompetence>();
  // With true the line break becomes a single space, so the text fits on one line; with false it
  // is returned untouched.
  EXPECT_EQ(visu.ObservationPilier(numero, true), "Progrès nets");
  EXPECT_EQ(visu.ObservationPilier(numero, false), "Progrès\r\nnets");
  EXPECT_EQ(visu.ObservationPilier(0, true), "");
}

TEST_F(RequetesVisuNotationTest, AuteurEtMatiereDesEvaluations) {
  auto& visu = Requetes<TRequetesVisuEvaluation>();
  TypeFonctionPersonnel fonction = Table<TXiFonctionPersonnel>().NouvelArticle();
  fonction.Nom = "CPE";
  TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
  personnel.Nom = "DURAND";
  personnel.Prenom = "Anne";
  personnel.NumeroCivilite = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  personnel.NumeroFonction = Ligne<TXiFonctionPersonnel>(fonction);
  // Both evaluations share service, subject, label and date; only the kind and number of the
  // author differ.
  const auto evaluation = [&](TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    TypeEvaluation ligne = Table<TXiEvaluation>().NouvelArticle();
    ligne.GenreIndividu = AGenre;
    ligne.NumeroIndividu = AIndividu;
    ligne.NumeroService = FGeometrie;
    ligne.NumeroMatiere = FMathematiques;
    ligne.Libelle = "Contrôle\r\nfinal";
    ligne.DateValidation = EncoderDate(2025, 11, 4);
    return Ligne<TXiEvaluation>(ligne);
  };
  const uint32_t parProfesseur = evaluation(GIA_Professeur, FMartin);
  const uint32_t parPersonnel = evaluation(GIA_Personnel, Ligne<TXiPersonnel>(personnel));
  // The first argument chooses the source: 0 for current evaluations, 1 for the history. The
  // subject is not trimmed here, which explains the double space before the dash in the longer
  // texts.
  EXPECT_EQ(visu.Matiere(0, parProfesseur), " Mathématiques ");
  EXPECT_EQ(visu.MatiereEtProfesseurs(0, parProfesseur), " Mathématiques  - MARTIN P.");
  // A staff member is shown with title, first name, name and function. The last argument puts the
  // subject in front.
  EXPECT_EQ(visu.Auteur(0, parPersonnel, false), "Mme Anne DURAND (CPE)");
  EXPECT_EQ(visu.Auteur(0, parPersonnel, true), " Mathématiques  - Mme Anne DURAND (CPE)");
  EXPECT_EQ(visu.LibelleEvaluation(0, parPersonnel, true), "Contrôle final");
  EXPECT_EQ(visu.DateValidation(0, parPersonnel), "04/11/25");
  EXPECT_EQ(visu.DateValidation(0, parPersonnel, "dd/mm/yyyy"), "04/11/2025");
  // Three parts are joined by " - ": the date, the subject with its teacher, and the label with
  // its line break replaced.
  EXPECT_EQ(visu.LibelleComplet(0, parProfesseur, true),
            "04/11/25 -  Mathématiques  - MARTIN P. - Contrôle final");
  // The history has its own rows; any other source none.
  TypeEvaluationHistorique historique = Table<TXiEvaluationHistorique>().NouvelArticle();
  // This row is given no service, so the teacher is found through NumeroIndividu.
  historique.GenreIndividu = GIA_Professeur;
  historique.NumeroIndividu = FMartin;
  historique.NumeroMatiere = FMathematiques;
  const uint32_t ancienne = Ligne<TXiEvaluationHistorique>(historique);
  EXPECT_EQ(visu.MatiereEtProfesseurs(1, ancienne), " Mathématiques  - MARTIN P.");
  EXPECT_EQ(visu.DateValidation(1, ancienne), "");
  // The number belongs to a real evaluation of source 0, yet source 2 reads nothing.
  EXPECT_EQ(visu.LibelleEvaluation(2, parProfesseur, false), "");
  EXPECT_EQ(visu.Auteur(0, parPersonnel + 40, true), "");
  // A staff member's evaluation without subject: the name alone, with no separator.
  TypeEvaluation sansMatiere = Table<TXiEvaluation>().Donnees(parPersonnel);
  sansMatiere.NumeroMatiere = 0;
  // The record is a copy of a stored row and would otherwise carry the same GUID.
  sansMatiere.IdentifiantGUID = TGUID::Nouveau();
  EXPECT_EQ(visu.Auteur(0, Ligne<TXiEvaluation>(sansMatiere), true), "Mme Anne DURAND (CPE)");
  // In the history, a former staff member is named from the staff history.
  TypePersonnelHistorique ancien;
  ancien.Nom = "ROUX";
  ancien.Prenom = "Luc";
  ancien.NumeroFonction = personnel.NumeroFonction;
  // The record of the teacher's row is used again, so its author and GUID are replaced while the
  // subject stays.
  historique.GenreIndividu = GIA_PersonnelHistorique;
  historique.IdentifiantGUID = TGUID::Nouveau();
  historique.NumeroIndividu = Ligne<TXiPersonnelHistorique>(ancien);
  const uint32_t parAncien = Ligne<TXiEvaluationHistorique>(historique);
  // No title is set for this person, so the text starts at the first name. The function is still
  // found through the number shared with the current staff member.
  EXPECT_EQ(visu.Auteur(1, parAncien, true), " Mathématiques  - Luc ROUX (CPE)");
  EXPECT_EQ(visu.Auteur(1, parAncien, false), "Luc ROUX (CPE)");
  // A former teacher's history evaluation names neither staff nor teacher here.
  EXPECT_EQ(visu.MatiereEtProfesseurs(1, parAncien), " Mathématiques  - ");
}

// The sheet is the one of the exam stage: a row at another stage is not read.
TEST_F(RequetesVisuNotationTest, AvisEtLangueRegionaleDeLaFicheBrevet) {
  const uint32_t p3 = Palier("P3", "A2");
  const uint32_t p2 = Palier("P2", "A1");
  TypeAvisChefDEtablissement avis = Table<TXiAvisChefDEtablissement>().NouvelArticle();
  avis.Libelle = "Très favorable";
  const uint32_t tresFavorable = Ligne<TXiAvisChefDEtablissement>(avis);
  const uint32_t avecAvis = NouvelEleve("DUPONT");
  const uint32_t sansAvis = NouvelEleve("DURAND");
  const uint32_t autrePalier = NouvelEleve("LEROY");
  const uint32_t avisDisparu = NouvelEleve("MOREAU");
  const uint32_t sansFiche = NouvelEleve("PETIT");
  // Stores one sheet per call; a pupil for whom it is not called has none.
  const auto fiche = [&](uint32_t AEleve, uint32_t APalier, uint32_t AAvis, uint32_t ALangue) {
    TypeInfosBrevetEleve infos;
    infos.NumeroEleve = AEleve;
    infos.NumeroPalier = APalier;
    infos.NumeroAvisChefDEtablissement = AAvis;
    infos.EvaluationA2LangueRegionale = ALangue;
    Ligne<TXiInfosBrevetEleve>(infos);
  };
  fiche(avecAvis, p3, tresFavorable, 1);
  fiche(sansAvis, p3, 0, 3);
  // If this P2 row were read, it would give "Très favorable" and "Non validé" instead of the
  // default texts expected below.
  fiche(autrePalier, p2, tresFavorable, 2);
  // The first opinion is already stored, so changing the record affects only the second row.
  avis.Libelle = "Défavorable";
  const uint32_t defavorable = Ligne<TXiAvisChefDEtablissement>(avis);
  // The sheet is stored while the opinion exists, and keeps its number once that row is deleted.
  fiche(avisDisparu, p3, defavorable, 0);
  // Gone without the reference check, as from a damaged base.
  Table<TXiAvisChefDEtablissement>().TXiCourant::Supprimer(defavorable);
  auto& visu = Requetes<TRequetesVisuInfosBrevetEleve>();
  // The flag decides what an unfilled value gives: a default text or an empty one. Given values
  // ignore it, so language result 3 reads "Absent" with either flag.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    bool AvecTexteParDefaut;
    const char* Avis;
    const char* Langue;
  } cas[] = {
      {"opinion given", avecAvis, false, "Très favorable", "Validé"},
      {"opinion given, default asked", avecAvis, true, "Très favorable", "Validé"},
      {"no opinion", sansAvis, true, "Avis non rempli", "Absent"},
      {"no opinion, no default", sansAvis, false, "", "Absent"},
      {"a row at another stage only", autrePalier, true, "Avis non rempli", "Non rempli"},
      {"an opinion that is gone", avisDisparu, true, "Avis non rempli", "Non rempli"},
      {"no sheet", sansFiche, false, "", ""},
      {"pupil 0", 0, true, "Avis non rempli", "Non rempli"},
  };
  // The same flag goes to both methods, and the case name is printed on failure.
  for (const auto& un : cas) {
    EXPECT_EQ(visu.AvisChefDEtablissement(un.Eleve, un.AvecTexteParDefaut), un.Avis) << un.Nom;
    EXPECT_EQ(visu.LangueRegionale(un.Eleve, un.AvecTexteParDefaut), un.Langue) << un.Nom;
  }
}

TEST(RequetesVisuLibellesFixes, ResultatsDeLangueRegionale) {
  // Zero depends on the flag: "Non rempli" with it, empty without. The unknown value 4 is empty
  // when no default is asked for.
  const struct {
    uint32_t Resultat;
    bool AvecTexteParDefaut;
    const char* Libelle;
  } cas[] = {
      {1, false, "Validé"},    {2, true, "Non validé"}, {3, false, "Absent"},
      {0, true, "Non rempli"}, {4, false, ""},          {0, false, ""},
  };
  for (const auto& un : cas)
    EXPECT_EQ(
        TRequetesVisuInfosBrevetEleve::LibelleLangueRegionale(un.Resultat, un.AvecTexteParDefaut),
        un.Libelle)
        << un.Resultat;
}

TEST(RequetesVisuLibellesFixes, EspacesEtGenresDeVieScolaire) {
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleEspace(Espace_Eleve), "Espace Élèves");
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleEspace(Espace_Etablissement),
            "Espace Vie scolaire");
  // The common spaces have no label, nor does resource kind 16 below; the result is empty in both
  // cases.
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleEspace(Espace_Commun), "");
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleEspace(Mobile_Commun), "");
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleRessourceVieScolaire(46), "Observations");
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleRessourceVieScolaire(41),
            "Autres punitions");
  EXPECT_EQ(TRequetesVisuPublicationSurInternet::LibelleRessourceVieScolaire(16), "");
}

// Whether a constraint of the second kind may stand beside one of the first: every one of the
// 81 pairs, a row per first kind, a column per second kind in the order of the kinds.
TEST(RequetesVisuLibellesFixes, ContraintesDeMatieresCompatibles) {
  // This order fixes the meaning of the table below: the same index picks the row for the first
  // kind and the column for the second. A kind moved here must be moved in both directions there.
  constexpr TypeIncompatibiliteMatiereClasse kGenres[] = {
      MemeDemiJournee,     MemeJournee,       DeuxJours,
      SuccessionInterdite, MaxHDemiJournee,   MaxHJournee,
      OrdreHebdo,          SuccessionImposee, Rien};
  // In the first row, column 1 is '1', so MemeDemiJournee accepts MemeJournee beside it; column 5
  // is '0', so it refuses MaxHJournee. No kind accepts itself. The order of the arguments matters
  // only with Rien: as second kind it is accepted by the first six, as first kind it accepts
  // nothing.
  constexpr const char* kCompatibles[] = {
      "011110001",  // MemeDemiJournee
      "101111001",  // MemeJournee
      "110111011",  // DeuxJours
      "111000001",  // SuccessionInterdite
      "111000001",  // MaxHDemiJournee
      "011000001",  // MaxHJournee
      "000000010",  // OrdreHebdo
      "001000100",  // SuccessionImposee
      "000000000",  // Rien
  };
  // A failure prints the two indices, which lead straight to the row and column concerned.
  for (size_t premier = 0; premier < std::size(kGenres); ++premier)
    for (size_t second = 0; second < std::size(kGenres); ++second)
      EXPECT_EQ(IncompatibilitesCompatibles(kGenres[premier], kGenres[second]),
                kCompatibles[premier][second] == '1')
          << premier << " " << second;
}

TEST_F(RequetesVisuNotationTest, RegimesDesEleves) {
  auto& visu = Requetes<TRequetesVisuRegimes>();
  TypeRegimeEleve regime = Table<TXiRegimeEleve>().NouvelArticle();
  regime.LibelleCourt = "DP";
  regime.LibelleLong = " Demi-pensionnaire ";
  const uint32_t numero = Ligne<TXiRegimeEleve>(regime);
  const uint32_t eleve = NouvelEleve("PETIT");
  // The pupil is read, changed and written back whole, through the TCustomXi version of Modifier.
  // The regime belongs to the active schooling, not to the pupil directly.
  auto ligne = Table<TXiEleve>().Donnees(eleve);
  ligne.ScolariteActive.NumeroRegimeEleve = numero;
  Table<TXiEleve>().TCustomXi::Modifier(eleve, &ligne);
  EXPECT_EQ(visu.LibelleRegime(numero, false), "DP");
  // The regime's own label keeps its spaces, while the text asked for through the pupil is the
  // long label trimmed.
  EXPECT_EQ(visu.LibelleRegime(numero, true), " Demi-pensionnaire ");
  EXPECT_EQ(visu.RegimeDEleve(eleve), "Demi-pensionnaire");
  EXPECT_EQ(visu.RegimeDEleve(eleve + 40), "");
  EXPECT_EQ(visu.LibelleRegime(0, true), "");
}

TEST_F(RequetesVisuNotationTest, UneEvaluationDUnServiceSansProfesseurGardeLeSeparateur) {
  auto& visu = Requetes<TRequetesVisuEvaluation>();
  // A copy of the main service that differs by having no teacher, stored as a new row so that
  // FService stays as it was.
  TypeService service = Table<TXiService>().Donnees(FService);
  service.NumeroProfesseur = 0;
  const uint32_t sansProfesseur = Ligne<TXiService>(service);
  TypeEvaluation ligne = Table<TXiEvaluation>().NouvelArticle();
  ligne.GenreIndividu = GIA_Professeur;
  // The author is a known teacher, yet no name appears below: for a current evaluation the names
  // come from the service.
  ligne.NumeroIndividu = FMartin;
  ligne.NumeroService = sansProfesseur;
  const uint32_t evaluation = Ligne<TXiEvaluation>(ligne);
  // No subject is set on the evaluation, so the one shown comes from the service. The separator
  // stays although no name follows it.
  EXPECT_EQ(visu.MatiereEtProfesseurs(0, evaluation), " Mathématiques  - ");
  // Date, teacher and label are all empty, but their three separators remain: " - ", then "
  // Mathématiques ", then " - " twice.
  EXPECT_EQ(visu.LibelleComplet(0, evaluation, false), " -  Mathématiques  -  - ");
}

}  // namespace
}  // namespace calvane
