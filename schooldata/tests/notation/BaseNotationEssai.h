/*
 * Fills a test database with a small, linked set of grading data and keeps the row numbers in
 * public fields for tests to use. The constructor does the work in order of dependency: a row is
 * created before the rows that store its number. The same public helpers that serve the
 * constructor let a test add or alter rows afterwards, and they all write to the one inherited
 * base through its tables. Most links are plain row numbers, but a service refers to its parent by
 * ident, which shapes how services are created.
 */
#pragma once

// One school base for the grading data's tests, built in code on the base of
// the server (year 1 September 2025 - 3 July 2026):
// - the six predefined periods registered as the loader does (three terms,
//   two semesters, the year), a user period and the standard report card;
// - classes 3A (trimestrial) and 3B, a group G over both;
// - subjects Maths (sub-subjects Algebre, Geometrie) and Francais;
// - a maths service T of 3A held by the teacher Titulaire and co-taught with
//   two sub-subject services, Algebre by CoA and Geometrie by CoB;
// - a French service of group G held by Autre, its shares in 3A and 3B, and
//   a sub-subject service under the share of 3A;
// - stages P1 to P5, pillars MATH and LVE-A2 at P3, one element, one
//   competence and one sub-item of (MATH, P3);
// - the evaluation of T by Titulaire this year, and one of an earlier year by
//   the same teacher.

#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane::essai {

// The fields start at 0 and are filled by the constructor body, so a helper that reads one, such
// as Palier, works only after the step that sets it.
class TBaseNotationEssai : public TBaseXiMrvEssai {
 public:
  TBaseNotationEssai() {
    CreerPeriodes();
    auto& bulletins = Table<TXiBulletin>();
    TypeBulletin standard = bulletins.NouvelArticle();
    standard.Nom = "Standard";
    standard.OrigineCreation = OCB_Pre_Standard;
    FBulletinStandard = bulletins.Creer(standard);
    // Creating the row does not register it: its number is then declared both as a fixed report
    // card and as the standard one.
    bulletins.AjouterBulletinFixe(FBulletinStandard);
    bulletins.SetBulletinStandard(FBulletinStandard);

    F3A = ClasseNotee("3A", Trimestrielle);
    // 3B is graded by semester, unlike 3A, so the group over both classes mixes two kinds of
    // grading period.
    F3B = ClasseNotee("3B", Semestrielle);
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = "G";
    FGroupe = Table<TXiGroupe>().Creer(groupe);
    FEleve3A = NouvelEleve("MARTIN");
    FEleve3B = NouvelEleve("DURAND");

    auto& professeurs = Table<TXiProfesseur>();
    // The nameless teacher is created and registered as the empty one before the base declares its
    // forbidden values.
    professeurs.ProfesseurVide = Professeur("");
    FTitulaire = Professeur("Titulaire");
    FCoA = Professeur("CoA");
    FCoB = Professeur("CoB");
    FAutre = Professeur("Autre");
    FBase->DeclarerValeursInterdites();

    FMaths = NouvelleMatiere("Maths");
    FFrancais = NouvelleMatiere("Francais");
    FAlgebre = SousMatiere(FMaths, "Algebre");
    FGeometrie = SousMatiere(FMaths, "Geometrie");
    FLecture = SousMatiere(FFrancais, "Lecture");

    // T comes first because its number is the parent of the next two services. For those, the
    // subject argument is the number of a sub-subject row, not of a subject.
    FServiceT = Service(GS_Matiere, FMaths, FTitulaire, F3A, 0, 0);
    FServiceA = Service(GS_SousMatiere, FAlgebre, FCoA, F3A, 0, FServiceT);
    FServiceB = Service(GS_SousMatiere, FGeometrie, FCoB, F3A, 0, FServiceT);
    // The row is read back rather than rebuilt, since Service() has already written T's own ident
    // into it as parent and Modifier takes the whole row.
    TypeService coEnseigne = Table<TXiService>().Donnees(FServiceT);
    coEnseigne.EstEnCoEnseignement = true;
    Table<TXiService>().Modifier(FServiceT, coEnseigne);
    // The group's service has class 0, while its shares carry both the class and the group. With
    // Lecture under the share of 3A, this makes a chain of three levels: group service, share,
    // sub-subject service.
    FServiceGroupe = Service(GS_Matiere, FFrancais, FAutre, 0, FGroupe, 0);
    FPart3A = Service(GS_Matiere, FFrancais, FAutre, F3A, FGroupe, FServiceGroupe);
    FPart3B = Service(GS_Matiere, FFrancais, FAutre, F3B, FGroupe, FServiceGroupe);
    FLecturePart3A = Service(GS_SousMatiere, FLecture, FAutre, F3A, FGroupe, FPart3A);

    CreerReferentiel();
    FEvaluation = Evaluation("Contrôle", FServiceT, FTitulaire);
    auto& historiques = Table<TXiEvaluationHistorique>();
    TypeEvaluationHistorique ancienne = historiques.NouvelArticle();
    // A past evaluation names its teacher, subject and level directly, with no service set.
    ancienne.IdentifiantGUID = TGUID::Nouveau();
    ancienne.GenreIndividu = GIA_Professeur;
    ancienne.NumeroIndividu = FTitulaire;
    ancienne.Libelle = "Contrôle de l'an dernier";
    ancienne.NumeroMatiere = FMaths;
    // This level is made for the past evaluation alone; no class is attached to it here.
    TypeNiveau niveauAncien = Table<TXiNiveau>().NouvelArticle();
    niveauAncien.Libelle = "Niveau de l'an dernier";
    ancienne.NumeroNiveau = Table<TXiNiveau>().Creer(niveauAncien);
    FEvaluationAncienne = historiques.Creer(ancienne);
  }

  // A teacher row written without the checks of its many references.
  uint32_t Professeur(std::string ANom) {
    auto& professeurs = Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    // The ident is set by hand because the row is written through the base class below.
    professeur.Ident = professeurs.NouvelIdent();
    professeur.Nom = std::move(ANom);
    // Naming TCustomXi in the call selects the base class's Creer, which takes the row by address.
    // An ordinary call would go through the teacher table's own checks.
    return professeurs.TCustomXi::Creer(&professeur);
  }
  // Gives the teacher a rights profile of his own, its web rights as AWeb sets them.
  template <class Changer>
  void DroitsWebDe(uint32_t AProfesseur, Changer AWeb) {
    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter keeps labels distinct when the same teacher gets several profiles: for teacher
    // 5, two first calls give "Profil 5.1" and "Profil 5.2". The earlier profile stays in its
    // table, but the teacher no longer points to it.
    profil.Libelle = "Profil " + std::to_string(AProfesseur) + "." + std::to_string(++FProfils);
    // AWeb must take its argument by reference for its changes to reach the profile, and it has to
    // run before the profile is created below.
    AWeb(profil.AutInternet);
    auto& professeurs = Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
    professeur.NumeroAutorisation = profils.Creer(profil);
    // Written through the base class, as in Professeur, to pass by the same reference checks.
    professeurs.TCustomXi::Modifier(AProfesseur, &professeur);
  }
  // The class is created by the inherited helper, then read back and rewritten so that only its
  // kind of grading changes.
  uint32_t ClasseNotee(std::string ANom, TypeGenreNotation AGenre) {
    const uint32_t numero = NouvelleClasse(std::move(ANom));
    TypeClasse classe = Table<TXiClasse>().Donnees(numero);
    classe.GenreNotation = AGenre;
    Table<TXiClasse>().Modifier(numero, classe);
    return numero;
  }
  uint32_t SousMatiere(uint32_t AMatiere, const char* ALibelle) {
    TypeSousMatiere sousMatiere;
    sousMatiere.NumeroMatiereMere = AMatiere;
    sousMatiere.Libelle = ALibelle;
    return Table<TXiSousMatiere>().Creer(sousMatiere);
  }
  // A service under APere, or its own parent when APere is 0.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur,
                   uint32_t AClasse, uint32_t AGroupe, uint32_t APere) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = AProfesseur;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    // The parent is stored as an ident, so the row number received is converted here. Callers pass
    // row numbers throughout.
    service.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    const uint32_t numero = services.Creer(service);
    // A top-level service needs its own ident as parent, and that is read from the stored row. It
    // is therefore first created with parent 0, then read back and updated.
    if (APere == 0) {
      service = services.Donnees(numero);
      service.IdentServicePere = service.Ident;
      services.Modifier(numero, service);
    }
    return numero;
  }
  // Points the service's parent at another service, as a damaged base may.
  void ChangerPere(uint32_t AService, uint32_t APere) {
    // Nothing in this method looks for loops: ChangerPere(FServiceT, FServiceA) puts T under A
    // while A is still under T.
    auto& services = Table<TXiService>();
    TypeService service = services.Donnees(AService);
    service.IdentServicePere = services.IdentDeNumero(APere);
    services.Modifier(AService, service);
  }
  // The teacher is stored apart from the service, so a test may give an evaluation to someone
  // other than the service's holder. ADate is the validation date and stays 0 unless given.
  uint32_t Evaluation(std::string ALibelle, uint32_t AService, uint32_t AProfesseur,
                      TDateTime ADate = 0) {
    auto& evaluations = Table<TXiEvaluation>();
    TypeEvaluation evaluation = evaluations.NouvelArticle();
    evaluation.Libelle = std::move(ALibelle);
    evaluation.NumeroService = AService;
    evaluation.NumeroIndividu = AProfesseur;
    evaluation.DateValidation = ADate;
    return evaluations.Creer(evaluation);
  }
  // The second character gives the index: for "P3", '3' - '1' is 2, the third slot. Codes have to
  // be P1 to P5, as the index is not checked.
  uint32_t Palier(const std::string& ACode) { return FPaliers[ACode[1] - '1']; }

  // The class's level, made for it.
  uint32_t Niveau(uint32_t AClasse, std::string ALibelle) {
    // Each call makes a new level, so a second call for the same class replaces its level and
    // leaves the first row unused by that class.
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    const uint32_t numero = Table<TXiNiveau>().Creer(niveau);
    TypeClasse classe = Table<TXiClasse>().Donnees(AClasse);
    classe.NumeroNiveau = numero;
    Table<TXiClasse>().Modifier(AClasse, classe);
    return numero;
  }
  // AGenre tells which kind of resource AComposante numbers, so the two must agree.
  void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
    TypeRelationGroupeComposante composante;
    composante.NumeroGroupe = AGroupe;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = AComposante;
    Table<TXiRelationGroupeComposante>().Creer(composante);
  }
  // The pupil belongs to the resource between the two dates.
  void MembreEntre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                   TDateTime ADebut, TDateTime AFin) {
    auto& relations = Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve relation = relations.NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = AGenre;
    relation.NumeroRessource = ARessource;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    relations.Creer(relation);
  }
  // The service's settings for the period.
  uint32_t Reglages(uint32_t AService, uint32_t APeriode, bool AActive, bool AAvecBonus = false,
                    uint16_t ACoefficient = 256) {
    // The returned number identifies one service in one period, and is what Bonus expects.
    auto& reglages = Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService relation = reglages.NouvelArticle();
    relation.NumeroService = AService;
    relation.NumeroPeriodeNotation = APeriode;
    relation.PeriodeActive = AActive;
    relation.AvecBonus = AAvecBonus;
    relation.CoefficientService = ACoefficient;
    return reglages.Creer(relation);
  }
  // AReglages is a number returned by Reglages, not a service number, so a bonus belongs to a
  // single period of the service.
  void Bonus(uint32_t AEleve, uint32_t AReglages, uint16_t ABonus) {
    Table<TXiRelationEleveService>().Creer(TypeRelationEleveService{0, AEleve, AReglages, ABonus});
  }

  // Indexed in the order CreerPeriodes lists them: 0 to 2 are the terms, 3 and 4 the semesters, 5
  // the year.
  uint32_t FPredefinies[6] = {};
  uint32_t FPeriodeUtilisateur = 0;
  uint32_t FBulletinStandard = 0;
  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t FGroupe = 0;
  uint32_t FEleve3A = 0;
  uint32_t FEleve3B = 0;
  uint32_t FTitulaire = 0;
  uint32_t FCoA = 0;
  uint32_t FCoB = 0;
  uint32_t FAutre = 0;
  // A count of the profiles made by DroitsWebDe, not a row number like its neighbours.
  uint32_t FProfils = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
  uint32_t FAlgebre = 0;
  uint32_t FGeometrie = 0;
  uint32_t FLecture = 0;
  uint32_t FServiceT = 0;
  uint32_t FServiceA = 0;
  uint32_t FServiceB = 0;
  uint32_t FServiceGroupe = 0;
  uint32_t FPart3A = 0;
  uint32_t FPart3B = 0;
  uint32_t FLecturePart3A = 0;
  // P1 is at index 0 and P5 at index 4, whatever their display order.
  uint32_t FPaliers[5] = {};
  uint32_t FMath = 0;
  uint32_t FLangue = 0;
  uint32_t FRelationMathP3 = 0;
  uint32_t FElement = 0;
  uint32_t FCompetence = 0;
  uint32_t FSousItem = 0;
  uint32_t FEvaluation = 0;
  uint32_t FEvaluationAncienne = 0;

 private:
  void CreerPeriodes() {
    auto& periodes = Table<TXiPeriodeNotation>();
    // The order of these entries matters: an entry's position becomes both its official period
    // value and its index in FPredefinies. The three parts of Infos are the kind, the term and the
    // semester, and the parts that do not fit the kind keep their first value, as Trimestre1 does
    // in "Semestre 2".
    const struct {
      TypeOrigineCreationPeriodeNotation Origine;
      const char* Libelle;
      TypePeriodeDeNotation Infos;
    } predefinies[] = {{OCPN_Pre_Trimestre1, "Trimestre 1", {Trimestrielle, Trimestre1, Semestre1}},
                       {OCPN_Pre_Trimestre2, "Trimestre 2", {Trimestrielle, Trimestre2, Semestre1}},
                       {OCPN_Pre_Trimestre3, "Trimestre 3", {Trimestrielle, Trimestre3, Semestre1}},
                       {OCPN_Pre_Semestre1, "Semestre 1", {Semestrielle, Trimestre1, Semestre1}},
                       {OCPN_Pre_Semestre2, "Semestre 2", {Semestrielle, Trimestre1, Semestre2}},
                       {OCPN_Pre_Annuelle, "Année continue", {Annuelle, Trimestre1, Semestre1}}};
    int32_t position = 0;
    for (const auto& predefinie : predefinies) {
      TypePeriodeNotation periode = periodes.NouvelArticle();
      periode.Libelle = predefinie.Libelle;
      periode.OrigineCreation = predefinie.Origine;
      periode.InfosPeriodeNotation = predefinie.Infos;
      // The three registrations that follow need the number of the stored row.
      const uint32_t numero = periodes.Creer(periode);
      periodes.AjouterArticleParDefaut(numero);
      periodes.AjouterPeriodeOfficielle(numero);
      periodes.DefinirPeriodePredefinie(numero,
                                        static_cast<TypePeriodeNotationOfficielle>(position));
      // The position moves on only after the cast above has used it, so "Trimestre 1" is
      // registered as 0 and "Année continue" as 5.
      FPredefinies[position++] = numero;
    }
    // The user period gets none of the registrations above and stays out of FPredefinies. Only its
    // end date is set; the start keeps what NouvelArticle gives.
    TypePeriodeNotation utilisateur = periodes.NouvelArticle();
    utilisateur.Libelle = "Stage de printemps";
    utilisateur.Modifiable = true;
    utilisateur.DateFin = EncoderDate(2026, 4, 30);
    FPeriodeUtilisateur = periodes.Creer(utilisateur);
  }

  void CreerReferentiel() {
    for (int32_t rang = 1; rang <= 5; ++rang) {
      TypePalier palier;
      palier.Code = "P" + std::to_string(rang);
      palier.Libelle = "Palier " + std::to_string(rang);
      // P1 gets order 5 and P5 gets order 1, so a list sorted by Ordre starts with P5 and cannot
      // be mistaken for one in order of creation.
      palier.Ordre = 6 - rang;  // created in the reverse of their order
      FPaliers[rang - 1] = Table<TXiPalier>().Creer(palier);
    }
    // Returns the new pillar's row number; the code serves as the label too.
    auto pilier = [this](const char* ACode, int32_t AOrdre) {
      TypePilierDeCompetence ligne = Table<TXiPilierDeCompetence>().NouvelArticle();
      ligne.Code = ligne.Libelle = ACode;
      ligne.Ordre = AOrdre;
      return Table<TXiPilierDeCompetence>().Creer(ligne);
    };
    FMath = pilier("MATH", 1);
    FLangue = pilier("LVE-A2", 2);
    auto& relations = Table<TXiRelationPalierPilierDeCompetence>();
    // One variable serves for both rows. The stage P3 carries over to the second, while the
    // pillar, order and read-only flag must be set again, or the second row would repeat those of
    // MATH.
    TypeRelationPalierPilierDeCompetence relation;
    relation.NumeroPalier = Palier("P3");
    relation.NumeroPilierDeCompetence = FMath;
    relation.OrdreDansPalier = 1;
    relation.LectureSeule = true;
    FRelationMathP3 = relations.Creer(relation);
    relation.NumeroPilierDeCompetence = FLangue;
    // The order within a stage is separate from the pillar's own: LVE-A2 is 2 among the pillars
    // but 4 in P3, which leaves a gap after MATH at 1.
    relation.OrdreDansPalier = 4;
    relation.LectureSeule = false;
    relations.Creer(relation);

    // Each of the next three rows stores the number of the one before, so they have to be created
    // from the top down. The element names its pillar and stage separately, the same pair as in
    // FRelationMathP3, and not that relation's number.
    TypeElementPilierDeCompetence element;
    element.NumeroPilierDeCompetence = FMath;
    element.NumeroPalier = Palier("P3");
    element.Ordre = 1;
    FElement = Table<TXiElementPilierDeCompetence>().Creer(element);
    TypeCompetence competence;
    competence.NumeroElementPilierDeCompetence = FElement;
    competence.Ordre = 1;
    competence.IdCompetence = "C1";
    FCompetence = Table<TXiCompetence>().Creer(competence);
    TypeSousItem sousItem;
    sousItem.NumeroCompetence = FCompetence;
    sousItem.Libelle = sousItem.IdSousItem = "S1";
    FSousItem = Table<TXiSousItem>().Creer(sousItem);
  }
};

}  // namespace calvane::essai
