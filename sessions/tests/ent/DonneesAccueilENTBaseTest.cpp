/*
 * Exercises TDonneesAccueilENTBase, which reads from a school base what the portal's home page
 * shows. Each test writes rows into a base of its own, then either asks the reader for its
 * structures directly or lets TRequeteHttpAccueilENT compose the whole document, which is searched
 * as plain text. Creer returns the number of the new row, so a row that others refer to is written
 * before them. The clock is passed in as a function that gives 10 December 2025, so the expected
 * periods do not move with the real date. Two fixtures hold the data: the first fills its base row
 * by row, the second starts from TBaseXiMrvEssai and adds a homework book.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "sessions/ent/DonneesAccueilENTBase.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlDonnee.h"

namespace calvane {
namespace {

// A school base of a year from 1 September 2025 to 3 July 2026 with one pupil in class "3A",
// a mathematics service, the first term (a period of the class) and a mock exam (not one);
// today is 10 December 2025.
class DonneesAccueilENTBaseTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so rows and settings written by one test are
  // not seen by another. FBase is already set here, because the members' initialisers run before
  // this body.
  DonneesAccueilENTBaseTest() {
    FBase->ReinitialiserParametres();
    // The special rows that the other rows refer to.
    auto& entetes = TableDeBase<TXiEntete>(*FBase);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Principal";
    entete.OrigineCreation = OCE_Pre_Principal;
    // Creer runs first, as the argument, and its result tells the table which row is the principal
    // one. The contract, exit regime, transcript layout and empty subject below are registered in
    // the same way.
    entetes.SetEntetePrincipal(entetes.Creer(entete));
    auto& etablissements = TableDeBase<TXiEtablissement>(*FBase);
    TypeEtablissement etablissement = etablissements.NouvelArticle();
    etablissement.Nom = "Principal";
    auto& bases = TableDeBase<TXiEtablissementBase>(*FBase);
    TypeEtablissementBase principal = bases.NouvelArticle();
    // The establishment is written at this point, from the record filled above, so that the base
    // row can hold its number.
    principal.NumeroEtablissement = etablissements.Creer(etablissement);
    principal.Rang = Et_Principal;
    bases.Creer(principal);
    auto& contrats = TableDeBase<TXiContrat>(*FBase);
    contrats.SetContratVide(contrats.Creer(TypeContrat{}));
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    TypeMaquetteReleve standard;
    standard.OrigineCreation = OCMR_Pre_Standard;
    standard.Libelle = "Standard";
    maquettes.MaquetteStandard = maquettes.Creer(standard);
    // Sets the bounds of the school year. The pupil's membership of the class below takes the same
    // two dates, and the dates used in the tests lie between them.
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    TypeMatiere maths = matieres.NouvelArticle();
    maths.Libelle = "MATHS";
    maths.Code = "MAT";
    const uint32_t matiere = matieres.Creer(maths);

    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = "3A";
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
    // The class holds the number of its constraints row, so that row is created before the class
    // itself.
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    FClasse = classes.Creer(classe);

    auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
    TypeAuthentifiant compte = comptes.NouvelArticle();
    // One account is enough for the whole fixture: both pupils and the teacher are given its
    // number.
    compte.Login.Creer("eleve");
    const uint32_t numeroCompte = comptes.Creer(compte);
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    // The loop runs over the addresses of the two fields, so each turn stores the new number
    // straight into the right one. The name follows from the address: &FEleve gives "ARNAUD", the
    // other "BERNARD".
    for (uint32_t* numero : {&FEleve, &FAutreEleve}) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Nom = numero == &FEleve ? "ARNAUD" : "BERNARD";
      eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT = numeroCompte;
      *numero = eleves.Creer(eleve);
    }
    // Puts FEleve alone in the class, for the whole year. FAutreEleve is left without a class in
    // this fixture.
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasse, FEleve,
                                   EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});

    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.OrigineCreation = OCAPr_Pre_Profil1;
    profil.Libelle = "Profil 1";
    // The number of the status row is not kept: no line below sets a status on the teacher by
    // hand.
    TableDeBase<TXiStatut>(*FBase).Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "DUPONT";
    // The profile was filled in above but is written here, where its number is needed.
    professeur.NumeroAutorisation = profils.Creer(profil);
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = numeroCompte;
    auto& contraintesProfesseur = TableDeBase<TXiContraintesProfesseur>(*FBase);
    // As with the class, the constraints row comes first and the teacher then holds its number.
    professeur.NumeroContraintes =
        contraintesProfesseur.Creer(contraintesProfesseur.NouvelArticle());

    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matiere;
    service.NumeroClasse = FClasse;
    // The teacher's number is not stored in a field of the fixture. A test that needs it reads it
    // back from the service, as the one on observations does.
    service.NumeroProfesseur = professeurs.Creer(professeur);
    FService = services.Creer(service);

    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    // One local record serves for two rows: after the first Creer its label is changed and it is
    // written again, which gives two periods with different numbers.
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = "Trimestre 1";
    FTrimestre = periodes.Creer(periode);
    periode.Libelle = "Brevet blanc";
    FBrevetBlanc = periodes.Creer(periode);
    // This row is what makes the first term a period of class 3A. None is written for the mock
    // exam, and the tests on links rely on that difference: a grade of the term leads to the
    // transcript, one of the mock exam does not.
    TypeRelationPeriodeNotationClasse duTrimestre;
    duTrimestre.NumeroClasse = FClasse;
    duTrimestre.NumeroPeriodeNotation = FTrimestre;
    auto& bulletins = TableDeBase<TXiBulletin>(*FBase);
    duTrimestre.NumeroBulletin = bulletins.Creer(bulletins.NouvelArticle());
    TableDeBase<TXiRelationPeriodeNotationClasse>(*FBase).Creer(duTrimestre);
  }

  // An assessment of the service on 20 in the period, published on that day of December.
  void Devoir(uint32_t AJourPublication, uint32_t APeriode, TypeNote ANote, uint32_t AEleve = 0) {
    // The assessment, its place in the period and the pupil's grade are three separate rows; the
    // last two need the number of the first.
    auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
    TypeDevoir devoir = devoirs.NouvelArticle();
    devoir.NumeroService = FService;
    // The assessment takes place the day before its publication. With AJourPublication = 5 it is
    // dated 4 December and published on 5 December; with 1 it is dated 30 November. The two days
    // differ so that a test can tell which one the document shows.
    devoir.DateDevoir = EncoderDate(2025, 12, 1) + AJourPublication - 2;
    devoir.DatePublication = EncoderDate(2025, 12, 1) + AJourPublication - 1;
    devoir.Bareme = ComposerNote(20, 0);
    const uint32_t numero = devoirs.Creer(devoir);
    // The period is set on the link between assessment and service, not on the assessment, so the
    // caller's choice of FTrimestre or FBrevetBlanc ends up here.
    TableDeBase<TXiRelationDevoirService>(*FBase).Creer(
        TypeRelationDevoirService{0, numero, FService, APeriode, 0});
    // An AEleve of 0, the default, stands for the fixture's own pupil.
    TableDeBase<TXiNoteDEleve>(*FBase).Creer(
        TypeNoteDEleve{0, ANote, AEleve == 0 ? FEleve : AEleve, numero});
  }

  // A Boolean option of the school-life tab's settings.
  void OptionVieScolaire(const std::string& ANom) {
    // The settings form a tree whose nodes name their parent by IdentPere. The option is a leaf
    // under "Onglets", then under the "Onglet" node whose index is the number of the absences tab.
    auto& parametres = TableDeBase<TXiPublicationSurInternet>(*FBase);
    // Finds a node or creates it. A non-zero identifier from IdentCategorie means that the node
    // exists and is reused, so two options set in one test hang from the same tab node. Otherwise
    // the node is written and its Ident read back, because children refer to their parent by Ident
    // whereas Creer returns a row number.
    auto categorie = [&](uint32_t APere, const std::string& ANomNoeud, uint32_t AIndice) {
      if (const uint32_t ident = parametres.IdentCategorie(APere, ANomNoeud, AIndice)) return ident;
      TypePublicationSurInternet noeud;
      noeud.IdentPere = APere;
      noeud.Nom = ANomNoeud;
      noeud.Indice = AIndice;
      return parametres.Donnees(parametres.Creer(noeud)).Ident;
    };
    TypePublicationSurInternet variable;
    // The inner call runs first and yields the "Onglets" node under the root, 0; the outer one
    // then yields the tab's node below it.
    variable.IdentPere = categorie(categorie(0, "Onglets", 0), "Onglet",
                                   static_cast<uint32_t>(TypeGenreOngletInternet::Onglet_Absences));
    variable.Nom = ANom;
    variable.TypeVariable = TXiPublicationSurInternet::KTypeBooleen;
    // The value is stored as text; TypeVariable is what marks it as a Boolean.
    variable.Valeur = "true";
    // Unlike the two nodes, the variable is written without a search for an existing one, so a
    // test sets each option name once.
    parametres.Creer(variable);
  }

  // Builds a new reader and a new request at each call. A test may therefore compose once, change
  // the settings, compose again and compare the two.
  std::string Composer() {
    // The links are reduced to a short code that tests can compare: tab 19, pupil 1 and period 0
    // give "o19m1p0".
    TRequeteHttpAccueilENT requete(
        TRef<IDonneesAccueilENT>(Creer<TDonneesAccueilENTBase>(*FBase)),
        [](const TypePageAccueilENT& APage) {
          // An empty link stands for the home tab. Such an entry is written without a page
          // attribute, which Devoirs shows as "-".
          if (APage.Onglet == TypeGenreOngletInternet::Onglet_Accueil) return std::string();
          return "o" + std::to_string(static_cast<int>(APage.Onglet)) + "m" +
                 std::to_string(APage.Membre) + "p" + std::to_string(APage.Periode);
        },
        {}, [] { return EncoderDate(2025, 12, 10); });
    return requete.ComposerAccueilENT(Espace_Eleve, FEleve);
  }

  // The "Devoir" entries of the document, one line each: page, grade, scale, subject, date.
  static std::vector<std::string> Devoirs(const std::string& ATexte) {
    std::vector<std::string> entrees;
    // Text of the first ANom element found after ADebut; the element is expected to be there. The
    // 2 accounts for the angle brackets: "<Note>" is 4 + 2 characters long, so debut falls on the
    // first character of the content.
    auto contenu = [&](const std::string& ANom, size_t ADebut) {
      const size_t debut = ATexte.find("<" + ANom + ">", ADebut) + ANom.size() + 2;
      return ATexte.substr(debut, ATexte.find("</" + ANom + ">", debut) - debut);
    };
    // The opening bracket and name are searched without the closing ">", because the tag may carry
    // a page attribute. Starting again at position + 1 moves past the entry just read.
    for (size_t position = ATexte.find("<Devoir"); position != std::string::npos;
         position = ATexte.find("<Devoir", position + 1)) {
      // Position of the ">" that ends the opening tag. The tag is cut just before it, and the
      // child elements are searched from there, so they belong to this entry and not to an earlier
      // one.
      const size_t fin = ATexte.find('>', position);
      const std::string ouverture = ATexte.substr(position, fin - position);
      // page=" takes 6 characters and the closing quote 1, hence the 7 taken off. For <Devoir
      // page="o1" the size is 17 and page is 8, which leaves 17 - 8 - 7 = 2 characters: o1. This
      // supposes that page is the last attribute of the tag.
      const size_t page = ouverture.find("page=\"");
      entrees.push_back((page == std::string::npos
                             ? "-"
                             : ouverture.substr(page + 6, ouverture.size() - page - 7)) +
                        " " + contenu("Note", fin) + "/" + contenu("Bareme", fin) + " " +
                        contenu("Matiere", fin) + " " + contenu("Date", fin));
    }
    return entrees;
  }

  // The entries of one kind, each as its element's text.
  static std::vector<std::string> Entrees(const std::string& ATexte, const std::string& ANom) {
    // Each text runs from the "<" of the opening tag up to, but not including, the closing tag. It
    // keeps the attributes, the line breaks and the indentation, which matters to a test that
    // compares it whole.
    std::vector<std::string> entrees;
    for (size_t position = ATexte.find("<" + ANom); position != std::string::npos;
         position = ATexte.find("<" + ANom, position + 1)) {
      const size_t fin = ATexte.find("</" + ANom + ">", position);
      entrees.push_back(ATexte.substr(position, fin - position));
    }
    return entrees;
  }

  // Owns the base for the life of the test. The tables are reached through references into it, so
  // it must outlive any reader built on *FBase.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // These numbers are 0 until the constructor has created the rows.
  uint32_t FClasse = 0, FEleve = 0, FAutreEleve = 0, FService = 0;
  uint32_t FTrimestre = 0, FBrevetBlanc = 0;
};

// A guardian of both pupils whose link to the second does not open the parents' space: the
// portal's page lists the first one only.
TEST_F(DonneesAccueilENTBaseTest, AGuardianIsShownThePupilsHisLinkOpensTheParentsSpaceTo) {
  // The guardian's own references (contact details, civility) do not matter here.
  auto& responsables = TableDeBase<TXiResponsable>(*FBase);
  TypeResponsable ligne = responsables.NouvelArticle();
  ligne.Nom = "ARNAUD";
  // A plain Creer would check the references that the row leaves unset, so the row is written
  // without those checks.
  const uint32_t responsable = essai::CreerSansControle(responsables, ligne);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(*FBase);
  // The two links differ in the pupil and in the access flag alone, so the flag decides who is
  // listed.
  for (const auto& [eleve, acces] : {std::pair{FEleve, true}, std::pair{FAutreEleve, false}}) {
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = responsable;
    lien.AccesEspaceParents = acces;
    liens.Creer(lien);
  }
  const std::vector<TypeEnfantAccueilENT> enfants =
      Creer<TDonneesAccueilENTBase>(*FBase)->Enfants(responsable);
  // Stops the test here if the list has another size, before enfants[0] is read. The other tests
  // use ASSERT_EQ on a size in the same way.
  ASSERT_EQ(enfants.size(), 1u);
  EXPECT_EQ(enfants[0].Numero, FEleve);
  EXPECT_EQ(enfants[0].Nom, "ARNAUD");
}

// The entries come newest first and show the date of the assessment, one day before its
// publication. Seven can be shown and five are kept, so those published on 1 and 2 December, with
// 10 and 11, drop out.
TEST_F(DonneesAccueilENTBaseTest, SevenGradesOfTheBaseGiveTheFiveNewestPublishedOnes) {
  // The grade follows the day, which makes each entry recognisable: day 3 gives 12, dated 2
  // December, and day 6 gives 15, dated 5 December.
  for (uint32_t jour = 1; jour <= 6; ++jour) Devoir(jour, FTrimestre, ComposerNote(9 + jour, 0));
  // The newest of the seven, published on 7 December, and the one with a fractional grade: 16 and
  // 50 hundredths are written "16,50".
  Devoir(7, FBrevetBlanc, ComposerNote(16, 50));
  // Not shown: published after today, another pupil's, and a row without a grade.
  Devoir(20, FTrimestre, ComposerNote(19, 0));
  // Published on 8 December, before today, so the pupil alone keeps it out.
  Devoir(8, FTrimestre, ComposerNote(18, 0), FAutreEleve);
  // Published on 9 December and of the right pupil: the missing grade alone keeps it out. If it
  // were counted it would come first and push out the grade of 12.
  Devoir(9, FTrimestre, KNoteNonRenseignee);

  // The code that the fixture's link function returns for the transcript tab on this pupil and the
  // first term.
  const std::string releve =
      "o" + std::to_string(static_cast<int>(TypeGenreOngletInternet::Onglet_Releve)) + "m" +
      std::to_string(FEleve) + "p" + std::to_string(FTrimestre);
  // The mock exam is no period of the pupil's class: its entry opens no transcript.
  EXPECT_EQ(Devoirs(Composer()), (std::vector<std::string>{
                                     "- 16,50/20,00 MATHS 2025-12-06",
                                     releve + " 15,00/20,00 MATHS 2025-12-05",
                                     releve + " 14,00/20,00 MATHS 2025-12-04",
                                     releve + " 13,00/20,00 MATHS 2025-12-03",
                                     releve + " 12,00/20,00 MATHS 2025-12-02",
                                 }));
}

// Thirty days before 10 December is 10 November, so the rows dated October lie outside the period
// and the December ones inside it.
TEST_F(DonneesAccueilENTBaseTest, SchoolLifeOfTheLastThirtyDaysAsTheTabsSettingsPublishIt) {
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
  TypeMotifAbsenceEleve maladie = motifs.NouvelArticle();
  maladie.Libelle = "Maladie";
  maladie.Recevable = true;
  const uint32_t motif = motifs.Creer(maladie);
  // Absences and late arrivals are stored as places of the timetable grid, so their times are
  // converted through this query object. Passages to the infirmary below keep their date and time
  // as they are.
  auto& places = *FBase->Requetes<TRequetesPlaces>();
  auto absence = [&](TDateTime ADebut, TDateTime AFin) {
    auto& absences = TableDeBase<TXiAbsenceEleve>(*FBase);
    TypeAbsenceEleve ligne = absences.NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.NumeroMotif = ligne.NumeroMotifParent = motif;
    // Set on the row as well as on the reason itself; the document is then expected to say that
    // the absence is justified.
    ligne.MotifRecevable = true;
    ligne.PlaceDebut = places.PlaceDeDateHeure(ADebut);
    ligne.PlaceFin = places.PlaceDeDateHeure(AFin);
    absences.Creer(ligne);
  };
  // A time of day is a fraction of a day: 10.0 / 24 is ten o'clock. The decimal point matters,
  // since 10 / 24 in integers would be 0, that is midnight.
  absence(EncoderDate(2025, 12, 8) + 10.0 / 24, EncoderDate(2025, 12, 8) + 11.0 / 24);
  // More than 30 days ago.
  absence(EncoderDate(2025, 10, 6) + 10.0 / 24, EncoderDate(2025, 10, 6) + 11.0 / 24);

  auto& motifsRetard = TableDeBase<TXiMotifRetard>(*FBase);
  TypeMotifRetard transport = motifsRetard.NouvelArticle();
  transport.Libelle = "Transport";
  // The late arrival gets no end: it has a single place, at nine o'clock on 9 December.
  TypeRetard retard = TableDeBase<TXiRetard>(*FBase).NouvelArticle();
  retard.NumeroEleve = FEleve;
  retard.NumeroMotif = retard.NumeroMotifParent = motifsRetard.Creer(transport);
  retard.Place = places.PlaceDeDateHeure(EncoderDate(2025, 12, 9) + 9.0 / 24);
  TableDeBase<TXiRetard>(*FBase).Creer(retard);

  auto& passages = TableDeBase<TXiPassageInfirmerie>(*FBase);
  // The pupil, the time and the publication flag are the three things on which a passage can be
  // left out, hence the three parameters.
  auto passage = [&](uint32_t AEleve, TDateTime ADepart, bool APublie) {
    TypePassageInfirmerie ligne = passages.NouvelArticle();
    ligne.NumeroEleve = AEleve;
    ligne.HeureDepart = ADepart;
    ligne.PublicationWeb = APublie;
    passages.Creer(ligne);
  };
  // The one passage that should be shown, at 14.5 / 24, half past two. Each of the next three
  // differs from it by a single reason to be left out: not published, another pupil's, too old.
  passage(FEleve, EncoderDate(2025, 12, 5) + 14.5 / 24, true);
  passage(FEleve, EncoderDate(2025, 12, 6) + 14.5 / 24, false);
  passage(FAutreEleve, EncoderDate(2025, 12, 5) + 14.5 / 24, true);
  passage(FEleve, EncoderDate(2025, 10, 1) + 14.5 / 24, true);

  // Nothing is published before the tab's settings say so.
  EXPECT_TRUE(Entrees(Composer(), "Absence").empty());

  // The rows have been in the base since before the first composition, which showed no absence.
  // Setting the options is the one change between the two, so what appears now is due to them.
  for (const char* option : {"PublierAbsences", "PublierRetards", "PublierInfirmerie"})
    OptionVieScolaire(option);
  const std::string texte = Composer();
  const std::vector<std::string> absences = Entrees(texte, "Absence");
  ASSERT_EQ(absences.size(), 1u) << texte;
  // The search stops at the "T", so the day is checked but not the hour that the grid place gives
  // back.
  EXPECT_NE(absences[0].find("<DateDebut>2025-12-08T"), std::string::npos) << absences[0];
  // The absence ended on 8 December, two days before today, so it is not an open one.
  EXPECT_NE(absences[0].find("<EstOuverte>false</EstOuverte>"), std::string::npos);
  EXPECT_NE(absences[0].find("<Justifie>true</Justifie>"), std::string::npos);
  EXPECT_NE(absences[0].find("<Motif>Maladie</Motif>"), std::string::npos);
  const std::vector<std::string> retards = Entrees(texte, "Retard");
  ASSERT_EQ(retards.size(), 1u);
  EXPECT_NE(retards[0].find("<Date>2025-12-09T"), std::string::npos) << retards[0];
  EXPECT_NE(retards[0].find("<Motif>Transport</Motif>"), std::string::npos);
  // Compared whole, layout included: a line break and six spaces before Date, a line break and
  // four spaces before the closing tag that Entrees leaves out. A change of indentation in the
  // writer would make this fail. The period in the link is 0, as a passage belongs to no grading
  // period.
  EXPECT_EQ(Entrees(texte, "PassageInfirmerie"),
            std::vector<std::string>{"<PassageInfirmerie page=\"o19m" + std::to_string(FEleve) +
                                     "p0\">\n      <Date>2025-12-05T14:30:00</Date>\n    "});
}

TEST_F(DonneesAccueilENTBaseTest, PunitionsAndSanctionsOfThePeriodWithTheirReasonsWhenPublished) {
  auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
  TypeObjetDossier insulte = objets.NouvelArticle();
  insulte.Libelle = "Insulte";
  // The same reason is used for the punishments and for the sanctions, so "Insulte" is expected in
  // both kinds of entry.
  const uint32_t motif = objets.Creer(insulte);
  auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
  TypeNaturePunition retenue = natures.NouvelArticle();
  retenue.Libelle = "Retenue";
  retenue.GenrePunition = GP_Retenues;
  const uint32_t natureRetenue = natures.Creer(retenue);
  // The exclusion is marked by its OrigineCreation, whereas the detention above is marked by its
  // GenrePunition.
  TypeNaturePunition exclusion = natures.NouvelArticle();
  exclusion.OrigineCreation = OCNP_Pre_ExclusionCours;
  exclusion.Libelle = "Exclusion de cours";
  const uint32_t natureExclusion = natures.Creer(exclusion);
  auto& punitions = TableDeBase<TXiPunition>(*FBase);
  // Pupil, reason and circumstances are the same for all the rows; the nature, the date and the
  // flag are what the test varies.
  auto punition = [&](uint32_t ANature, TDateTime ADate, bool APubliee) {
    TypePunition ligne = punitions.NouvelArticle();
    ligne.NumeroEleve = FEleve;
    ligne.NumeroNaturePunition = ANature;
    ligne.NumeroObjetDossier = motif;
    ligne.DateDemande = ADate;
    ligne.Circonstance = "En classe";
    ligne.PublicationWeb = APubliee;
    punitions.Creer(ligne);
  };
  punition(natureRetenue, EncoderDate(2025, 12, 1), true);
  punition(natureExclusion, EncoderDate(2025, 12, 3), true);
  punition(natureRetenue, EncoderDate(2025, 12, 4), false);  // not published
  punition(natureRetenue, EncoderDate(2025, 10, 1), true);   // more than 30 days ago

  auto& naturesSanction = TableDeBase<TXiNatureSanction>(*FBase);
  TypeNatureSanction avertissement = naturesSanction.NouvelArticle();
  avertissement.Libelle = "Avertissement";
  auto& sanctions = TableDeBase<TXiSanction>(*FBase);
  TypeSanction sanction = sanctions.NouvelArticle();
  sanction.NumeroEleve = FEleve;
  sanction.NumeroNatureSanction = naturesSanction.Creer(avertissement);
  sanction.NumeroObjetDossier = motif;
  sanction.DateDemande = EncoderDate(2025, 12, 2);
  sanction.DateDebut = EncoderDate(2025, 12, 2);
  // A fractional duration on purpose: the document is expected to show 2.
  sanction.NombreDeJours = 2.4f;
  sanction.Circonstances = "Récidive";
  sanction.PublicationWeb = true;
  sanctions.Creer(sanction);
  // The same local record is written a second time with other values, which gives a second row.
  // Its date, 5 December, lies within the thirty days, so the flag alone keeps it out.
  sanction.PublicationWeb = false;
  sanction.DateDemande = sanction.DateDebut = EncoderDate(2025, 12, 5);
  sanctions.Creer(sanction);

  // Both options are needed: the punishments and the sanctions are published by separate settings.
  for (const char* option : {"PublierPunitions", "PublierSanctions"}) OptionVieScolaire(option);
  const std::string texte = Composer();
  const std::vector<std::string> lignes = Entrees(texte, "Punition");
  // Two of the four rows remain. The exclusion is also the later of the two, 3 December against 1
  // December.
  ASSERT_EQ(lignes.size(), 2u) << texte;
  // The exclusion first.
  EXPECT_NE(lignes[0].find("<Date>2025-12-03</Date>"), std::string::npos) << lignes[0];
  EXPECT_NE(lignes[0].find("<Nature>Exclusion de cours</Nature>"), std::string::npos);
  EXPECT_NE(lignes[1].find("<Date>2025-12-01</Date>"), std::string::npos) << lignes[1];
  EXPECT_NE(lignes[1].find("<Nature>Retenue</Nature>"), std::string::npos);
  EXPECT_NE(lignes[1].find("<Motif>Insulte</Motif>"), std::string::npos);
  EXPECT_NE(lignes[1].find("<Circonstances>En classe</Circonstances>"), std::string::npos);
  const std::vector<std::string> sanctionsEcrites = Entrees(texte, "Sanction");
  // The published sanction alone is left, and its date, 2 December, tells it from the other one.
  ASSERT_EQ(sanctionsEcrites.size(), 1u) << texte;
  EXPECT_NE(sanctionsEcrites[0].find("<Date>2025-12-02</Date>"), std::string::npos)
      << sanctionsEcrites[0];
  EXPECT_NE(sanctionsEcrites[0].find("<Nature>Avertissement</Nature>"), std::string::npos);
  EXPECT_NE(sanctionsEcrites[0].find("<Motif>Insulte</Motif>"), std::string::npos);
  EXPECT_NE(sanctionsEcrites[0].find("<Duree>2</Duree>"), std::string::npos);
}

// With the spaces' page descriptions, a grade of a period of the pupil's class opens the
// transcript tab on the pupil and the period, named by their permanent identifiers.
TEST_F(DonneesAccueilENTBaseTest, EntriesLinkToTheirPageThroughThePageDescriptions) {
  // The two grades differ in their period: the term is one of the class, the mock exam is not.
  // Both are published before today, so both appear.
  Devoir(5, FTrimestre, ComposerNote(12, 0));
  Devoir(6, FBrevetBlanc, ComposerNote(14, 0));
  TXmlDonnee xml(*FBase);
  const TUtilitaireHttpPage pages(xml, false, "0123456789abcdef");
  // The request is built here rather than by Composer, because the links must come from
  // LienPageAccueilENT instead of the short codes of the fixture.
  TRequeteHttpAccueilENT requete(TRef<IDonneesAccueilENT>(Creer<TDonneesAccueilENTBase>(*FBase)),
                                 LienPageAccueilENT(pages, *FBase), {},
                                 [] { return EncoderDate(2025, 12, 10); });
  const std::string texte = requete.ComposerAccueilENT(Espace_Eleve, FEleve);
  // The rows are known by number in the base, but the links carry identifiers, so both expected
  // values are converted before the search.
  const std::string eleve = std::to_string(TableDeBase<TXiEleve>(*FBase).IdentDeNumero(FEleve));
  const std::string trimestre =
      std::to_string(TableDeBase<TXiPeriodeNotation>(*FBase).IdentDeNumero(FTrimestre));
  // The page is a JSON object inside an attribute, so its quotes are written &quot;. This search
  // takes in the end of the tag and so fixes the whole link, tab 12 with pupil and period. The
  // next one, for tab 7, stops after the pupil and leaves the rest unchecked.
  EXPECT_NE(texte.find("<Devoir page=\"{&quot;Onglet&quot;:12,&quot;Membre&quot;:" + eleve +
                       ",&quot;Periode&quot;:" + trimestre + "}\">"),
            std::string::npos)
      << texte;
  // The mock exam's period is not one of the class: the home tab, on the pupil.
  EXPECT_NE(texte.find("<Devoir page=\"{&quot;Onglet&quot;:7,&quot;Membre&quot;:" + eleve + ","),
            std::string::npos)
      << texte;
}

// The pupil's levels of a domain, a competence item, a sub-item and an assessment, each named
// with its pillar; the item's subject is that of the pupil's pillar relation, the assessment's
// that of its service. A row without a level and another pupil's stay out.
TEST_F(DonneesAccueilENTBaseTest, CompetenceLevelsOfThePupilWithTheirPillarAndSubject) {
  // The rows are built from the top down, as each names the one above it: pillar, then domain,
  // then item, then sub-item. The pupil's own rows come afterwards and attach the level "Acquis"
  // to them.
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(*FBase);
  TypeNiveauDAcquisition niveau = niveaux.NouvelArticle();
  niveau.OrigineCreation = OCNDA_Acquis;
  niveau.Libelle = "Acquis";
  const uint32_t acquis = niveaux.Creer(niveau);
  TypePalier ligneDuPalier;
  ligneDuPalier.Libelle = "Palier 3";
  const uint32_t palier = TableDeBase<TXiPalier>(*FBase).Creer(ligneDuPalier);
  TypePilierDeCompetence pilier;
  pilier.Libelle = "Maîtrise de la langue";
  const uint32_t numeroPilier = TableDeBase<TXiPilierDeCompetence>(*FBase).Creer(pilier);
  // The domain ties the pillar to the level of schooling, "Palier 3". The numbers of both are
  // expected in each of the four results.
  TypeElementPilierDeCompetence element;
  element.NumeroPilierDeCompetence = numeroPilier;
  element.NumeroPalier = palier;
  element.Libelle = "Lire";
  const uint32_t domaine = TableDeBase<TXiElementPilierDeCompetence>(*FBase).Creer(element);
  TypeCompetence competence;
  competence.NumeroElementPilierDeCompetence = domaine;
  competence.Libelle = "Lire un texte";
  competence.Ordre = 1;
  competence.IdCompetence = "LIRE-TEXTE";
  const uint32_t item = TableDeBase<TXiCompetence>(*FBase).Creer(competence);
  TypeSousItem sousItem;
  sousItem.NumeroCompetence = item;
  sousItem.Libelle = "Lire à voix haute";
  sousItem.IdSousItem = "LIRE-VOIX-HAUTE";
  const uint32_t numeroSousItem = TableDeBase<TXiSousItem>(*FBase).Creer(sousItem);
  // The pupil's relation to the pillar carries the service. The item refers to this relation and
  // is therefore expected with a subject and a service; the domain and the sub-item do not, and
  // are expected without.
  TypeRelationElevePilierDeCompetence relationPilier;
  relationPilier.NumeroEleve = FEleve;
  relationPilier.NumeroPilierDeCompetence = numeroPilier;
  relationPilier.NumeroPalier = palier;
  relationPilier.NumeroService = FService;
  const uint32_t duPilier =
      TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase).Creer(relationPilier);

  // The domain's and the sub-item's rows name no pillar relation: written
  // without the checks of their references.
  essai::CreerSansControle(
      TableDeBase<TXiRelationEleveElementPilier>(*FBase),
      TypeRelationEleveElementPilier{0, FEleve, domaine, 0, acquis, EncoderDate(2025, 11, 5), ""});
  auto& items = TableDeBase<TXiRelationEleveCompetence>(*FBase);
  TypeRelationEleveCompetence ligneItem;
  ligneItem.NumeroEleve = FEleve;
  ligneItem.NumeroCompetence = item;
  ligneItem.NumeroRelationElevePilier = duPilier;
  ligneItem.NumeroNiveauDAcquisition = acquis;
  ligneItem.DateEvaluation = EncoderDate(2025, 11, 20);
  items.Creer(ligneItem);
  // One row of a pupil per item: the row without a level is another item's.
  competence.Libelle = "Lire une consigne";
  // The record of the first item is reused with another label, order and identifier, which makes a
  // second item under the same domain.
  competence.Ordre = 2;
  competence.IdCompetence = "LIRE-CONSIGNE";
  ligneItem.NumeroCompetence = TableDeBase<TXiCompetence>(*FBase).Creer(competence);
  ligneItem.NumeroNiveauDAcquisition = 0;  // no level
  items.Creer(ligneItem);
  // Puts back the item and the level of the first row, so that this one differs from it by the
  // pupil alone.
  ligneItem.NumeroCompetence = item;
  ligneItem.NumeroNiveauDAcquisition = acquis;
  ligneItem.NumeroEleve = FAutreEleve;
  items.Creer(ligneItem);
  TypeRelationEleveSousItem ligneSousItem;
  ligneSousItem.NumeroEleve = FEleve;
  ligneSousItem.NumeroSousItem = numeroSousItem;
  ligneSousItem.NumeroNiveauDAcquisition = acquis;
  ligneSousItem.Date = EncoderDate(2025, 12, 1);
  // The sub-item's row has a pupil, a level and a date but no relation to a pillar, which Creer
  // would check.
  essai::CreerSansControle(TableDeBase<TXiRelationEleveSousItem>(*FBase), ligneSousItem);
  TypeEvaluation evaluation;
  evaluation.Libelle = "Dictée";
  evaluation.NumeroService = FService;
  // Published on 6 December but assessed on 5 December: with two different days the checks below
  // can tell Date from DatePublication.
  evaluation.DatePublication = EncoderDate(2025, 12, 6);
  TypeRelationEvaluationSousItem evalue;
  evalue.NumeroEvaluation = TableDeBase<TXiEvaluation>(*FBase).Creer(evaluation);
  // The assessment bears on the item and no sub-item is named, so its result is expected with
  // "Lire un texte" as Item.
  evalue.NumeroCompetence = item;
  TypeRelationEvaluationEleve ligneEvaluation;
  ligneEvaluation.NumeroRelationEvaluationSousItem =
      TableDeBase<TXiRelationEvaluationSousItem>(*FBase).Creer(evalue);
  ligneEvaluation.NumeroEleve = FEleve;
  ligneEvaluation.NumeroNiveauDAcquisition = acquis;
  ligneEvaluation.DateEvaluation = EncoderDate(2025, 12, 5);
  TableDeBase<TXiRelationEvaluationEleve>(*FBase).Creer(ligneEvaluation);

  // Read through the concrete type, because the levels are checked field by field before the
  // document is composed from them.
  TRef<TDonneesAccueilENTBase> donnees = Creer<TDonneesAccueilENTBase>(*FBase);
  const std::vector<TypeAcquisitionAccueilENT> lus = donnees->Acquisitions(FEleve);
  ASSERT_EQ(lus.size(), 4u);
  // The subject's text is taken from the assessment's result rather than spelled out here. It must
  // not be empty, and the item, which reaches the same service by way of the pillar relation, must
  // show the same text.
  const std::string matiere = lus[3].Matiere;
  EXPECT_FALSE(matiere.empty());
  // One expected result. AvecMatiere says whether the text read above is expected or an empty one.
  struct Attendu {
    int32_t Genre;
    const char* Intitule;
    const char* Item;
    bool AvecMatiere;
    uint32_t Service;
    TDateTime Date;
  };
  // The results come by kind: 2 for the domain, 3 for the item, 4 for the sub-item, 5 for the
  // assessment. The rows without a level or of the other pupil would make the count exceed four.
  const Attendu attendus[] = {
      {2, "Lire", "", false, 0, EncoderDate(2025, 11, 5)},
      {3, "Lire un texte", "", true, FService, EncoderDate(2025, 11, 20)},
      {4, "Lire à voix haute", "", false, 0, EncoderDate(2025, 12, 1)},
      {5, "Dictée", "Lire un texte", true, FService, EncoderDate(2025, 12, 5)},
  };
  for (size_t i = 0; i < 4; ++i) {
    // Adds the index to the message of a failed check, since the same lines run for four different
    // results.
    SCOPED_TRACE(i);
    EXPECT_EQ(lus[i].GenreElement, attendus[i].Genre);
    EXPECT_EQ(lus[i].Intitule, attendus[i].Intitule);
    EXPECT_EQ(lus[i].Item, attendus[i].Item);
    EXPECT_EQ(lus[i].Competence, "Maîtrise de la langue");
    EXPECT_EQ(lus[i].Matiere, attendus[i].AvecMatiere ? matiere : std::string());
    EXPECT_EQ(lus[i].Service, attendus[i].Service);
    EXPECT_EQ(lus[i].Pilier, numeroPilier);
    EXPECT_EQ(lus[i].Palier, palier);
    EXPECT_DOUBLE_EQ(lus[i].Date, attendus[i].Date);
    EXPECT_EQ(lus[i].Niveau.Libelle, "Acquis");
    EXPECT_EQ(lus[i].Niveau.Genre, static_cast<int32_t>(OCNDA_Acquis));
  }
  // The assessment carries its evaluation's visibility for the summary to judge.
  EXPECT_DOUBLE_EQ(lus[3].DatePublication, EncoderDate(2025, 12, 6));
  // No line above sets a private flag on the evaluation, so the result must not be private.
  EXPECT_FALSE(lus[3].Prive);
  // In the document the assessment comes first, then the items, then the domain.
  const std::string texte = Composer();
  // The document reverses the order of the reader: the assessment, last in the list above, is
  // written first and the domain last.
  const size_t dictee = texte.find("<Intitule>Dictée</Intitule>");
  // The closing tag is part of the search: without it "Lire" would also match "Lire un texte" and
  // "Lire à voix haute".
  const size_t lire = texte.find("<Intitule>Lire</Intitule>");
  ASSERT_NE(dictee, std::string::npos) << texte;
  ASSERT_NE(lire, std::string::npos) << texte;
  EXPECT_LT(dictee, texte.find("<Intitule>Lire à voix haute</Intitule>"));
  EXPECT_LT(texte.find("<Intitule>Lire un texte</Intitule>"), lire);
}

// The pupil's observations of the period, by date, signed by their author, each with its
// publication flag; another pupil's and those outside the period stay out.
TEST_F(DonneesAccueilENTBaseTest, ObservationsOfThePeriodAreSignedByTheirAuthor) {
  auto& genres = TableDeBase<TXiObservation>(*FBase);
  TypeObservation genre;
  genre.Libelle = "Observation aux parents";
  genre.GenreObservation = OVS_ObservationParent;
  const uint32_t auxParents = genres.Creer(genre);
  // The teacher of the fixture's service signs the observations; his number is read back from
  // there.
  const uint32_t professeur = TableDeBase<TXiService>(*FBase).Donnees(FService).NumeroProfesseur;
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(*FBase);
  // The author is given by two fields: GenreIndividu says which kind of person it is,
  // NumeroIndividu which one. Both are fixed here, as the test varies the pupil, the date, the
  // text and the flag.
  const auto observation = [&](uint32_t AEleve, TDateTime ADate, const std::string& ATexte,
                               bool APubliee) {
    TypeObservationIndividuEleve ligne = observations.NouvelArticle();
    ligne.NumeroObservation = auxParents;
    ligne.GenreIndividu = GIA_Professeur;
    ligne.NumeroIndividu = professeur;
    ligne.NumeroEleve = AEleve;
    ligne.DTObservation = ADate;
    ligne.Commentaire = ATexte;
    ligne.PublicationWeb = APubliee;
    observations.Creer(ligne);
  };
  // The bounds are those of a thirty-day period that ends today, passed to the reader directly
  // rather than through the request.
  const TDateTime debut = EncoderDate(2025, 11, 10);
  const TDateTime fin = EncoderDate(2025, 12, 10);
  // Written before the older observation of 20 November, so the order expected below comes from
  // the dates and not from the order of creation.
  observation(FEleve, EncoderDate(2025, 12, 3) + 0.5, "Bavardages", true);
  // Not published, yet the reader returns it with its flag at false: unlike the composed document,
  // this list leaves the choice to its user.
  observation(FEleve, EncoderDate(2025, 11, 20) + 0.25, "Oubli", false);
  // 0.75 of a day is 18:00, later than fin, which is midnight at the start of 10 December. It is
  // expected all the same: the last day counts in full.
  observation(FEleve, EncoderDate(2025, 12, 10) + 0.75, "Dernier jour", true);
  // One day before the first bound; the next row is one day after the last. The two mark the edges
  // of the period as closely as whole days allow.
  observation(FEleve, EncoderDate(2025, 11, 9), "Trop tot", true);
  observation(FEleve, EncoderDate(2025, 12, 11), "Trop tard", true);
  observation(FAutreEleve, EncoderDate(2025, 12, 1), "Autre eleve", true);

  TRef<TDonneesAccueilENTBase> donnees = Creer<TDonneesAccueilENTBase>(*FBase);
  const std::vector<TypeObservationAccueilENT> lues =
      donnees->VieScolaire(FEleve, debut, fin).Observations;
  // Six were written; the two outside the period and the one of the other pupil are gone.
  ASSERT_EQ(lues.size(), 3u);
  EXPECT_EQ(lues[0].Observation, "Oubli");
  EXPECT_FALSE(lues[0].PublicationWeb);
  EXPECT_EQ(lues[1].Observation, "Bavardages");
  EXPECT_TRUE(lues[1].PublicationWeb);
  EXPECT_DOUBLE_EQ(lues[1].Date, EncoderDate(2025, 12, 3) + 0.5);
  // Searched within the author's text rather than compared, so that the check does not depend on
  // what may stand around the name.
  EXPECT_NE(lues[1].Demandeur.find("DUPONT"), std::string::npos) << lues[1].Demandeur;
  EXPECT_FALSE(lues[1].Privee);
  EXPECT_EQ(lues[2].Observation, "Dernier jour");
}

TEST_F(DonneesAccueilENTBaseTest, ObservationsArePublishedToParentsOnly) {
  OptionVieScolaire("PublierObservations");
  // A second option, to show by comparison that the settings do reach the pupils' space: sanctions
  // are open to both, observations to parents alone.
  OptionVieScolaire("PublierSanctions");
  TRef<TDonneesAccueilENTBase> donnees = Creer<TDonneesAccueilENTBase>(*FBase);
  // No observation or sanction is written: the reader derives these flags from the settings and
  // the space alone.
  const TypePublicationVieScolaireAccueilENT parent =
      donnees->PublicationVieScolaire(Espace_Parent);
  const TypePublicationVieScolaireAccueilENT eleve = donnees->PublicationVieScolaire(Espace_Eleve);
  EXPECT_TRUE(parent.PublierObservations);
  EXPECT_FALSE(eleve.PublierObservations);
  EXPECT_TRUE(parent.PublierSanctions && eleve.PublierSanctions);
  // Options that were not set stay closed, even in the parents' space.
  EXPECT_FALSE(parent.PublierAbsences || parent.PublierPunitions);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A school base with a maths course on Mondays (weeks 14 to 16: 1, 8 and 15 December 2025)
// of the pupil's class, and its homework book; today is Wednesday 10 December 2025.
class CahierDeTextesAccueilENTBaseTest : public ::testing::Test {
 protected:
  // FEcole is built before this body runs and brings rows that the first fixture had to write by
  // hand, such as the account and a teacher's profile. What is added here is the class with its
  // two pupils, the course, a category of contents and a teacher.
  CahierDeTextesAccueilENTBaseTest() {
    const uint32_t classe = FEcole.NouvelleClasse("3A");
    FEleve = FEcole.NouvelEleve("ARNAUD");
    FAutreEleve = FEcole.NouvelEleve("BERNARD");
    // Here both pupils belong to the class and so share the course. When a piece of work is hidden
    // from one of them, it is not for want of the course.
    FEcole.Membre(FEleve, TypeGenreRessource::Classe, classe);
    FEcole.Membre(FAutreEleve, TypeGenreRessource::Classe, classe);
    // One session a week for three weeks: week 14 is Monday 1 December, 15 is 8 December and 16 is
    // 15 December. The tests choose a session by its week number.
    FCours = FEcole.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(14, 16),
                                 FEcole.NouvelleMatiere("MATHS"));
    // The course is tied to the class, not to the pupils, who reach it through their membership.
    FEcole.Lien(FCours, TypeGenreRessource::Classe, classe);
    auto& categories = FEcole.Table<TXiCategorieCahierDeTexte>();
    TypeCategorieCahierDeTexte categorie = categories.NouvelArticle();
    categorie.Libelle = "Cours";
    FCategorie = categories.Creer(categorie);
    // The teacher who attaches the documents.
    FEcole.Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "DUPONT";
    // Takes the first profile of the table, which supposes that FEcole has already created one.
    professeur.NumeroAutorisation = *FEcole.Table<TXiAutorisationProfesseur>().begin();
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = FEcole.FCompte;
    auto& contraintes = FEcole.Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    FProfesseur = professeurs.Creer(professeur);
  }

  // Writes the book's row for one session of the course and returns its number, to which contents
  // and work are then attached. A week outside 14 to 16 would name a session that the course does
  // not have.
  uint32_t Cahier(int32_t ASemaine, bool APublie) {
    auto& cahiers = FEcole.Table<TXiCahierDeTexte>();
    TypeCahierDeTexte cahier = cahiers.NouvelArticle();
    cahier.NumeroCours = FCours;
    cahier.Domaine.AjouterSemaine(ASemaine);
    cahier.Publie = APublie;
    return cahiers.Creer(cahier);
  }
  // Ties an element to a row of the book. AElement is a number in a table that depends on AGenre:
  // contents and pieces of work are numbered separately, so the two values must agree.
  void Element(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement) {
    auto& elements = FEcole.Table<TXiRelationCahierDeTexteElement>();
    TypeRelationCahierDeTexteElement element = elements.NouvelArticle();
    element.NumeroCahierDeTexte = ACahier;
    element.GenreElementCDT = AGenre;
    element.NumeroElementCDT = AElement;
    elements.Creer(element);
  }
  // Writes a content, attaches it to the book, then joins a web link to it. The title is used
  // again in the link's label, so "Equations" comes with "Site Equations".
  void Contenu(uint32_t ACahier, const std::string& ATitre, const std::string& ADescriptif) {
    auto& contenus = FEcole.Table<TXiContenuDeCours>();
    TypeContenuDeCours contenu = contenus.NouvelArticle();
    contenu.NumeroCategorie = FCategorie;
    contenu.Titre = ATitre;
    contenu.Libelle = ADescriptif;
    const uint32_t numero = contenus.Creer(contenu);
    Element(ACahier, tGECDT_ContenuDeCours, numero);
    auto& documents = FEcole.Table<TXiDocumentJoint>();
    TypeDocumentJoint document = documents.NouvelArticle();
    document.LienExterne.NatureDocument = DJ_URL;
    // This label is what the document shows as SiteInternet; the address is not part of the
    // expected text.
    document.LienExterne.LibellePublie = "Site " + ATitre;
    document.LienExterne.AdressePhysique = "https://exemple.fr/" + ATitre;
    document.NumeroProfesseur = FProfesseur;
    // The document is created while this row is being filled, as the row needs its number. The
    // genre says that numero is that of a content.
    FEcole.Table<TXiRelationDocumentJointTAF>().Creer(
        TypeRelationDocumentJointTAF{0, documents.Creer(document), tGECDT_ContenuDeCours, numero});
  }
  // APourLe is the day the work is due, which is independent of the session it was given in.
  void Travail(uint32_t ACahier, TDateTime APourLe, const std::string& ATexte,
               uint32_t AEleveNomme = 0) {
    auto& travaux = FEcole.Table<TXiTravailAFaire>();
    TypeTravailAFaire travail = travaux.NouvelArticle();
    travail.Date = APourLe;
    travail.Libelle = ATexte;
    const uint32_t numero = travaux.Creer(travail);
    Element(ACahier, tGECDT_TravailAFaire, numero);
    // Without a named pupil no relation is written and the work is for everyone in the class. With
    // one, it is for that pupil alone.
    if (AEleveNomme != 0)
      FEcole.Table<TXiRelationTravailAFaireEleve>().Creer(
          TypeRelationTravailAFaireEleve{0, AEleveNomme, numero, 0});
  }

  // Returns the homework page without its layout, so that a test can compare it with a single
  // string.
  std::string Composer() {
    const TDateTime aujourdhui = EncoderDate(2025, 12, 10);
    // Two clocks are given: the reader has noon, as whether a session has begun or ended depends
    // on the hour, while the request has the bare date.
    TRequeteHttpAccueilENT requete(
        TRef<IDonneesAccueilENT>(
            Creer<TDonneesAccueilENTBase>(*FEcole.FBase, [=] { return aujourdhui + 0.5; })),
        [](const TypePageAccueilENT&) { return std::string(); }, {}, [=] { return aujourdhui; });
    const std::string texte = requete.ComposerAccueilENT(Espace_Eleve, FEleve);
    const size_t debut = texte.find("<PageCahierDeTextes>");
    const size_t fin = texte.find("</PageCahierDeTextes>");
    // If the page is not there, the whole document is returned, so the failed comparison shows
    // what was composed instead.
    if (debut == std::string::npos || fin == std::string::npos) return texte;
    // Cut just before the closing tag, which is why the expected text ends without it.
    std::string page = texte.substr(debut, fin - debut);
    std::string compact;
    // True from a line break until the next character that is not a space. Line breaks and the
    // indentation after them are dropped, but spaces inside a text are kept: a line break and four
    // spaces before "Chapitre 3" vanish, the space before the 3 stays.
    bool blanc = false;
    for (const char caractere : page) {
      if (caractere == '\n' || caractere == '\r') {
        blanc = true;
        continue;
      }
      if (blanc && caractere == ' ') continue;
      blanc = false;
      compact += caractere;
    }
    return compact;
  }

  essai::TBaseXiMrvEssai FEcole;
  uint32_t FEleve = 0, FAutreEleve = 0, FCours = 0, FCategorie = 0, FProfesseur = 0;
};

// Contents and work follow different rules. Contents are chosen by the day of the session, within
// the last six days; work is chosen by the day it is due, so the session of 1 December gives no
// content but still gives its work for 11 December.
TEST_F(CahierDeTextesAccueilENTBaseTest, TheLastSixDaysCoursesAndTheWorkDueThisWeekOfTheBase) {
  const uint32_t avant = Cahier(14, true);  // 1 December: before the six days
  Contenu(avant, "Fractions", "Chapitre 2");
  const uint32_t lundi = Cahier(15, false);  // 8 December: not published, but the course is over
  Contenu(lundi, "Equations", "Chapitre 3");
  const uint32_t suivant = Cahier(16, false);  // 15 December: not published, not begun
  Travail(lundi, EncoderDate(2025, 12, 12), "Exercice 4");
  // Due on Saturday 13 December, in the current week, and given in a session that is shown: the
  // pupil it names is the one reason it stays out.
  Travail(lundi, EncoderDate(2025, 12, 13), "Exercice pour un autre", FAutreEleve);
  // Due in the following week, whereas Exercice 4 of the same session falls in the current one.
  Travail(lundi, EncoderDate(2025, 12, 20), "Trop tard");
  Travail(suivant, EncoderDate(2025, 12, 15), "Pas encore visible");
  // Names the pupil himself, which shows that work given to one pupil reaches that pupil.
  Travail(avant, EncoderDate(2025, 12, 11), "Relire le cours", FEleve);

  // The contents come first, then the work grouped by session with the latest session first. This
  // puts the work due on 12 December, given on the 8th, before the work due on the 11th, given on
  // the 1st.
  EXPECT_EQ(Composer(),
            "<PageCahierDeTextes><Titre>Cahier de textes</Titre>"
            "<CahierDeTextes><Matiere>MATHS</Matiere><Date>2025-12-08</Date>"
            "<ContenuDeCours><Titre>Equations</Titre><Categorie>Cours</Categorie>"
            "<Descriptif>Chapitre 3</Descriptif><SiteInternet>Site Equations</SiteInternet>"
            "</ContenuDeCours></CahierDeTextes>"
            "<CahierDeTextes><Matiere>MATHS</Matiere><Date>2025-12-08</Date>"
            "<TravailAFaire><Descriptif>Exercice 4</Descriptif><PourLe>2025-12-12</PourLe>"
            "</TravailAFaire></CahierDeTextes>"
            "<CahierDeTextes><Matiere>MATHS</Matiere><Date>2025-12-01</Date>"
            "<TravailAFaire><Descriptif>Relire le cours</Descriptif><PourLe>2025-12-11</PourLe>"
            "</TravailAFaire></CahierDeTextes>");
}

// The rows a pupil's courses have over the dates, week by week, even those the pupils do not
// see yet (the document leaves them out).
TEST_F(CahierDeTextesAccueilENTBaseTest, TheRowsOfThePupilsCoursesWeekByWeek) {
  // No row is written for week 15, so the session of 8 December must not appear in the result.
  const uint32_t semaine14 = Cahier(14, true);
  const uint32_t semaine16 = Cahier(16, false);
  TRef<TDonneesAccueilENTBase> donnees =
      Creer<TDonneesAccueilENTBase>(*FEcole.FBase, [] { return EncoderDate(2025, 12, 10) + 0.5; });
  // The dates run from the Monday before the first session to the Friday after the last, and so
  // take in all three.
  const std::vector<TypeCahierDeTextesAccueilENT> cahiers = donnees->CahiersDeTextesDesCours(
      FEleve, EncoderDate(2025, 11, 24), EncoderDate(2025, 12, 19));
  ASSERT_EQ(cahiers.size(), 2u);
  EXPECT_EQ(cahiers[0].Numero, semaine14);
  EXPECT_TRUE(cahiers[0].Visible);
  // DateCours carries the hour of the session; floor keeps the day.
  EXPECT_EQ(std::floor(cahiers[0].DateCours), EncoderDate(2025, 12, 1));
  EXPECT_EQ(cahiers[1].Numero, semaine16);
  // Unpublished and still to come at noon on 10 December, so not visible, but returned all the
  // same.
  EXPECT_FALSE(cahiers[1].Visible);
  EXPECT_EQ(std::floor(cahiers[1].DateCours), EncoderDate(2025, 12, 15));
  // A pupil without a class has no course, and the result is an empty list rather than a failure.
  EXPECT_TRUE(donnees
                  ->CahiersDeTextesDesCours(FEcole.NouvelEleve("SANS CLASSE"),
                                            EncoderDate(2025, 11, 24), EncoderDate(2025, 12, 19))
                  .empty());
  // A number that belongs to no row gives an empty optional.
  EXPECT_FALSE(donnees->CahierDeTextes(9999).has_value());
}

}  // namespace
}  // namespace calvane
