/*
 * Builds a grid for a class or group: pupils on one side, competences or sub-items of a pillar on
 * the other, one level per cell. Traiter reads the request into a record, asks Lignes for the
 * rows, writes the pupils with their cells, then has AjouterListeCompetences describe the rows.
 * The record is shared by these steps and copied for each pupil. The pupils must be handled before
 * the rows are described, because their loop gathers the past evaluations and the classes which
 * the end of the reply needs.
 */
#include "web/competences/RequeteHttpCompetenceEnGrille.h"

#include <set>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/Requetes_Competence.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;
using R = TypeHttpRessource;

// Kinds carried by "Competence" nodes. That one name serves for several tables, so the kind tells
// which table a number belongs to. 23, 24, 25 and 28 are understood in the request; 25, 28, 29 and
// 35 are written in the reply.
constexpr int64_t KGenreGrillePilier = 23;
constexpr int64_t KGenreGrilleElementPilier = 24;
constexpr int64_t KGenreGrilleCompetence = 25;
constexpr int64_t KGenreGrilleSousItem = 28;
constexpr int64_t KGenreGrilleEvaluation = 29;
constexpr int64_t KGenreGrilleEvaluationHistorique = 35;

}  // namespace

// Turns the "Competence" node of the request into the ordered row numbers of the grid. ASousItems
// is an output: it tells the caller whether those numbers are sub-items or competences, and they
// mean nothing without it.
std::vector<uint32_t> TRequeteHttpCompetenceEnGrille::Lignes(const TNoeudXml& AParametres,
                                                             const TParametres& ARecord,
                                                             bool& ASousItems) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(base);
  auto& competences = TableDeBase<TXiCompetence>(base);
  auto& sousItems = TableDeBase<TXiSousItem>(base);
  int64_t genre = -1;
  // The first read passes no table helper and is made for the kind alone, since the kind decides
  // which table must resolve the number. The starting value -1 matches no case, so a request
  // without a known kind gives an empty list.
  NumeroDuFilsParametresHttp(nullptr, AParametres, "Competence", &genre);
  const auto numero = [&](TXiClientServeur_& ATable) {
    TXmlUtilitaireXi utilitaire(ATable, nullptr);
    utilitaire.SetXmlDonnee(&xml);
    return NumeroDuFilsParametresHttp(&utilitaire, AParametres, "Competence");
  };
  // The pillar and element cases keep this setting of the record; the two single-row cases below
  // replace it.
  ASousItems = ARecord.AvecSousItems;
  std::vector<uint32_t> lignes;
  // Expands one element into rows. For an element with two competences holding three and zero
  // sub-items, the result is two rows in competence mode and three in sub-item mode: a competence
  // without sub-items then gives no row.
  const auto deLElement = [&](uint32_t AElement) {
    for (uint32_t competence : competences.ListerCompetencesDeLElement(AElement)) {
      if (!ASousItems) {
        lignes.push_back(competence);
        continue;
      }
      for (uint32_t sousItem : sousItems.ListerSousItemsDeLaCompetence(competence))
        lignes.push_back(sousItem);
    }
  };
  switch (genre) {
    case KGenreGrillePilier: {
      const uint32_t pilier = numero(TableDeBase<TXiPilierDeCompetence>(base));
      // Elements are taken for the pillar and the stage together, so the rows depend on
      // NumeroPalier being read beforehand.
      if (pilier != 0)
        for (uint32_t element :
             elements.ListerElementsDuPilierEtDuPalier(pilier, ARecord.NumeroPalier))
          deLElement(element);
      break;
    }
    case KGenreGrilleElementPilier:
      if (const uint32_t element = numero(elements)) deLElement(element);
      break;
    case KGenreGrilleCompetence:
      // The request names a competence itself, so the row stays a competence even where the pillar
      // is normally shown by sub-items.
      ASousItems = false;
      if (const uint32_t competence = numero(competences)) lignes.push_back(competence);
      break;
    case KGenreGrilleSousItem:
      ASousItems = true;
      if (const uint32_t sousItem = numero(sousItems)) lignes.push_back(sousItem);
      break;
    default:
      break;
  }
  return lignes;
}

// Writes "ListeCompetences": one node per row, in the order of ALignes, followed by the
// evaluations when there is exactly one row. ASousItems must be the value Lignes returned with
// ALignes, since it chooses the table in which each number is looked up.
void TRequeteHttpCompetenceEnGrille::AjouterListeCompetences(const TNoeudXml& AReponse,
                                                             const TParametres& ARecord,
                                                             const std::vector<uint32_t>& ALignes,
                                                             bool ASousItems) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(base);
  auto& competences = TableDeBase<TXiCompetence>(base);
  auto& sousItems = TableDeBase<TXiSousItem>(base);
  const TRequetesVisuCompetence* visu = base.Requetes<TRequetesVisuCompetence>();
  const TXmlUtilitaireLibelle<TXiElementPilierDeCompetence, &TypeElementPilierDeCompetence::Libelle>
      utilitaireElement(elements, xml);
  const TXmlUtilitaireLibelle<TXiCompetence, &TypeCompetence::Libelle> utilitaireCompetence(
      competences, xml);
  const TXmlUtilitaireLibelle<TXiSousItem, &TypeSousItem::Libelle> utilitaireSousItem(sousItems,
                                                                                      xml);
  const TNoeudXml liste = N::CreerNoeud(AReponse, "ListeCompetences");
  for (uint32_t ligne : ALignes) {
    // Climbs from the row to its element: a sub-item goes through its competence first, a
    // competence is its own starting point. A missing competence gives element 0, and the
    // "ElementPilier" node is then left out.
    const uint32_t competence = ASousItems ? sousItems.Donnees(ligne).NumeroCompetence : ligne;
    const uint32_t element = competences.ArticleExiste(competence)
                                 ? competences.Donnees(competence).NumeroElementPilierDeCompetence
                                 : 0;
    const TNoeudXml noeud = ASousItems
                                ? N::CreerNoeudArticle(utilitaireSousItem, liste, "Competence",
                                                       ligne, KGenreGrilleSousItem)
                                : N::CreerNoeudArticle(utilitaireCompetence, liste, "Competence",
                                                       ligne, KGenreGrilleCompetence);
    if (elements.ArticleExiste(element))
      N::CreerNoeudArticle(utilitaireElement, noeud, "ElementPilier", element);
    // Without the display queries the "Code" member is still written, as an empty string. The code
    // of a sub-item also depends on the stage, that of a competence does not.
    N::CreerString(noeud, "Code",
                   !visu        ? std::string()
                   : ASousItems ? visu->CodeSousItem(ARecord.NumeroPalier, ligne)
                                : visu->CodeCompetence(ligne));
    if (ASousItems) N::CreerBoolean(noeud, "Optionnel", sousItems.Donnees(ligne).Optionnel);
  }
  auto* requetes = base.Requetes<TRequetesCompetence>();
  // With several rows, with none, or without a class or group, the list ends here and holds rows
  // alone.
  if (ALignes.size() != 1 || !requetes || ARecord.NumeroClasseGroupe == 0) return;
  // A single row shows its evaluations for the class or group beside the pupils' cells.
  const TypeGenreRessource genre = ARecord.GenreClasseGroupe == R::HttpRessource_Groupe
                                       ? TypeGenreRessource::Groupe
                                       : TypeGenreRessource::Classe;
  const uint32_t ligne = ALignes.front();
  const std::vector<uint32_t> liees =
      ASousItems ? requetes->ListerEvaluationsDuSousItemPourRessource(
                       ligne, ARecord.NumeroService, true, ARecord.NumeroClasseGroupe, genre)
                 : requetes->ListerEvaluationsDeLaCompetencePourRessource(
                       ligne, ARecord.NumeroService, true, ARecord.NumeroClasseGroupe, genre);
  auto& evaluations = TableDeBase<TXiEvaluation>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  const TXmlUtilitaireLibelle<TXiEvaluation, &TypeEvaluation::Libelle> utilitaireEvaluation(
      evaluations, xml);
  const TXmlUtilitaireLibelle<TXiMatiere, &TypeMatiere::Libelle> utilitaireMatiere(matieres, xml);
  const uint32_t competence = ASousItems ? sousItems.Donnees(ligne).NumeroCompetence : ligne;
  // Worked out once, because every evaluation below hangs on the same single row and so shares its
  // element.
  const uint32_t element = competences.ArticleExiste(competence)
                               ? competences.Donnees(competence).NumeroElementPilierDeCompetence
                               : 0;
  // An evaluation's element, date, subject and the subject's colour.
  const auto detail = [&](const TNoeudXml& ANoeud, TDateTime ADate, uint32_t AMatiere) {
    if (elements.ArticleExiste(element))
      N::CreerNoeudArticle(utilitaireElement, ANoeud, "ElementPilier", element);
    N::CreerDateTime(ANoeud, "Date", ADate, false);
    // An evaluation whose subject is not in the table keeps its date but gets neither subject nor
    // colour.
    if (matieres.ArticleExiste(AMatiere)) {
      N::CreerNoeudArticle(utilitaireMatiere, ANoeud, "Matiere", AMatiere);
      N::CreerCardinal(ANoeud, "Couleur",
                       static_cast<uint32_t>(matieres.Donnees(AMatiere).CouleurMatiere));
    }
  };
  // Evaluations join the same list under the same "Competence" name as the row; their kind, 29,
  // sets them apart from the row's 25 or 28.
  for (uint32_t evaluation : liees) {
    if (!evaluations.ArticleExiste(evaluation)) continue;
    detail(N::CreerNoeudArticle(utilitaireEvaluation, liste, "Competence", evaluation,
                                KGenreGrilleEvaluation),
           evaluations.Donnees(evaluation).DateValidation,
           evaluations.MatiereDeLEvaluation(evaluation));
  }
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(base);
  const TXmlUtilitaireLibelle<TXiEvaluationHistorique, &TypeEvaluationHistorique::Libelle>
      utilitaireHistorique(historiques, xml);
  // These numbers were put into the record by the pupil loop of Traiter, so calling this method
  // before that loop would leave them out.
  for (uint32_t historique : ARecord.ListeEvaluationsHistoriques.Items()) {
    if (!historiques.ArticleExiste(historique)) continue;
    const TypeEvaluationHistorique& ligneHistorique = historiques.Donnees(historique);
    detail(N::CreerNoeudArticle(utilitaireHistorique, liste, "Competence", historique,
                                KGenreGrilleEvaluationHistorique),
           ligneHistorique.DateValidation, ligneHistorique.NumeroMatiere);
  }
}

// Answers the grid request. The order matters: pillar and stage give the sub-item mode, the mode
// gives the rows, the rows give the cells of each pupil, and the pupils give the past evaluations
// and the classes written last.
void TRequeteHttpCompetenceEnGrille::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TUtilitaireHttpCompetences& utilitaire = FUtilitaires.Competences();
  const TNoeudXml& donnees = AParametres.FNoeudParametres;
  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  auto& paliers = TableDeBase<TXiPalier>(base);
  auto& services = TableDeBase<TXiService>(base);
  TParametres record;
  record.NumeroUtilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The user is always treated as a teacher here, and the rights asked further down use the same
  // user number.
  record.GenreUtilisateur = R::HttpRessource_Enseignant;
  record.FiltrerEvaluationsParRessource = true;
  record.FiltrerEvaluationsParEleve = true;
  record.AvecTestVerrou = true;
  TXmlUtilitaireXi utilitairePilier(piliers, nullptr);
  utilitairePilier.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitairePalier(paliers, nullptr);
  utilitairePalier.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  record.NumeroPalier = NumeroDuFilsParametresHttp(&utilitairePalier, donnees, "Palier");
  record.NumeroPilier = NumeroDuFilsParametresHttp(&utilitairePilier, donnees, "Pilier");
  record.NumeroService = NumeroDuFilsParametresHttp(&utilitaireService, donnees, "Service");
  // The kind of the resource is read first because it selects the helper, class or group, that
  // resolves the number. Any other kind leaves the class and group fields of the record as
  // constructed.
  int64_t genre = -1;
  NumeroDuFilsParametresHttp(nullptr, donnees, "Ressource", &genre);
  if (genre == static_cast<int64_t>(R::HttpRessource_Classe) ||
      genre == static_cast<int64_t>(R::HttpRessource_Groupe)) {
    record.GenreClasseGroupe = static_cast<R>(genre);
    record.NumeroClasseGroupe = NumeroDuFilsParametresHttp(
        record.GenreClasseGroupe == R::HttpRessource_Classe ? xml.FClasse : xml.FGroupe, donnees,
        "Ressource");
    // NumeroClasse is filled for a class alone; for a group the number stays in
    // NumeroClasseGroupe, read together with its kind.
    if (record.GenreClasseGroupe == R::HttpRessource_Classe)
      record.NumeroClasse = record.NumeroClasseGroupe;
  }
  record.AvecSousItems = utilitaire.AvecSousItems(record.NumeroPilier, record.NumeroPalier);
  // From here on this flag, and not record.AvecSousItems, tells what the rows are. A request for a
  // single competence sets it to false even when the record says true.
  bool sousItems = false;
  const std::vector<uint32_t> lignes = Lignes(donnees, record, sousItems);

  utilitaire.AjouterPilier(reponse, record);
  utilitaire.AjouterDroitsSaisie(reponse, record);
  auto* requetes = base.Requetes<TRequetesCompetence>();
  auto* requetesEleve = base.Requetes<TRequetesCompetenceEleve>();
  TRequetesEleve* eleves = base.RequetesEleve();
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  auto& infos = TableDeBase<TXiInfosBrevetEleve>(base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  auto& sousItemsTable = TableDeBase<TXiSousItem>(base);
  auto& competences = TableDeBase<TXiCompetence>(base);
  TXmlUtilitaireXi utilitaireNiveau(niveaux, nullptr);
  utilitaireNiveau.SetXmlDonnee(&xml);
  // All the cells of a reply come from one table, so a single helper is chosen once from the mode
  // of the rows.
  TXmlUtilitaireXi utilitaireCellule(sousItems ? static_cast<TXiClientServeur_&>(sousItemsTable)
                                               : static_cast<TXiClientServeur_&>(competences),
                                     nullptr);
  utilitaireCellule.SetXmlDonnee(&xml);
  // For such a pillar the validations are held per service, which changes how a pupil is kept and
  // how his validation is found below.
  const bool parService = piliers.EstPilierLVEA2(record.NumeroPilier);
  const TNoeudXml listeEleves = N::CreerNoeud(reponse, "ListeEleves");
  // Collects each class once however many pupils share it; a group may bring pupils of several
  // classes.
  std::set<uint32_t> classes;
  for (uint32_t eleve :
       utilitaire.ElevesDeRessource(record.NumeroClasseGroupe, record.GenreClasseGroupe).Items()) {
    // A copy for each pupil, so that his number, service and validation do not carry over to the
    // next one.
    TParametres pourEleve = record;
    pourEleve.NumeroEleve = eleve;
    // When the request names no service, each pupil is shown with his own service for the stage,
    // so two pupils of one grid may have different ones.
    if (parService && record.NumeroService == 0)
      pourEleve.NumeroService = infos.ServiceLVEDuPalier(eleve, record.NumeroPalier);
    // A pupil who does not have the pillar with this teacher gets no line. Without the competence
    // queries nobody can be checked, and "ListeEleves" stays empty.
    if (!requetes || !requetes->EleveAvecPilier(eleve, record.NumeroUtilisateur,
                                                record.NumeroPilier, GIA_Professeur))
      continue;
    // With a service named in the request, a pupil without a validation record for that very
    // service is left out of the grid.
    if (parService && record.NumeroService != 0 &&
        relations.ChercherRelation(eleve, record.NumeroPilier, record.NumeroPalier,
                                   record.NumeroService) == 0)
      continue;
    pourEleve.NumeroRelationElevePilier = utilitaire.RelationElevePilier(pourEleve);
    // Outside the language pillar a pupil's validation is held for no service in particular.
    if (pourEleve.NumeroRelationElevePilier == 0 && !parService) {
      // The second search works on its own copy, so pourEleve keeps its service for the calls that
      // follow.
      TParametres sansService = pourEleve;
      sansService.NumeroService = 0;
      pourEleve.NumeroRelationElevePilier = utilitaire.RelationElevePilier(sansService);
    }
    // Pupil nodes cannot be written without this helper; the loop stops, but the rest of the reply
    // is still produced.
    if (!xml.FEleve) break;
    TNoeudXml noeud = N::CreerNoeudArticle(*xml.FEleve, listeEleves, "Eleve", eleve);
    TypeValidationsEleveImpossible raisons;
    const bool actif = !requetesEleve || requetesEleve->ValidationEleveImpossible(
                                             eleve, record.NumeroPalier, raisons,
                                             pourEleve.NumeroService, record.NumeroPilier);
    if (!actif) noeud.SetAttribut("A", "1");
    N::CreerBoolean(noeud, "EstSortiDeLEtablissement",
                    raisons.Contient(VEI_EstSortiDeLEtablissement));
    N::CreerBoolean(noeud, "EstSansLangueSocleCommun",
                    raisons.Contient(VEI_EstSansLangueSocleCommun));
    // Class 0 means no class for the year. A class enters the set only when FClasse is present,
    // which is why the loop over the classes at the end can use that pointer untested.
    const uint32_t classe = eleves ? eleves->ClasseDEleveSurAnnee(eleve) : 0;
    if (classe != 0 && xml.FClasse) {
      N::CreerNoeudArticle(*xml.FClasse, noeud, "Classe", classe);
      classes.insert(classe);
    }
    if (parService && services.ArticleExiste(pourEleve.NumeroService))
      N::CreerNoeudArticle(utilitaireService, noeud, "Service", pourEleve.NumeroService);
    // A pupil not yet validated has no relation, and his node then carries no level, date or
    // observation.
    if (relations.ArticleExiste(pourEleve.NumeroRelationElevePilier)) {
      const TypeRelationElevePilierDeCompetence& relation =
          relations.Donnees(pourEleve.NumeroRelationElevePilier);
      // The level goes out with its creation origin as the node's kind and its label given
      // explicitly.
      if (niveaux.ArticleExiste(relation.NumeroNiveauDAcquisition))
        N::CreerNoeudArticle(utilitaireNiveau, noeud, "NiveauDAcquisition",
                             relation.NumeroNiveauDAcquisition,
                             niveaux.Donnees(relation.NumeroNiveauDAcquisition).OrigineCreation,
                             niveaux.Donnees(relation.NumeroNiveauDAcquisition).Libelle);
      N::CreerDateTime(noeud, "Date", relation.Date);
      N::CreerString(noeud, "Observation", relation.Observation);
    }
    // A single row lists beside its cells the earlier years' evaluations the pupils shown had.
    if (lignes.size() == 1)
      for (uint32_t historique : utilitaire.EvaluationsHistoriquesDeLEleve(
               pourEleve, sousItems ? lignes.front() : 0,
               sousItems ? sousItemsTable.Donnees(lignes.front()).NumeroCompetence
                         : lignes.front()))
        record.ListeEvaluationsHistoriques.Add(historique);
    // Cells follow the order of lignes, the same order as the row nodes of "ListeCompetences", and
    // carry the same numbers and kinds, so a cell can be matched with its row.
    for (uint32_t ligne : lignes) {
      const TNoeudXml cellule =
          N::CreerNoeudArticle(utilitaireCellule, noeud, "Competence", ligne,
                               sousItems ? KGenreGrilleSousItem : KGenreGrilleCompetence);
      if (sousItems)
        utilitaire.AjouterNiveauSousItem(cellule, pourEleve, ligne);
      else
        utilitaire.AjouterNiveauCompetence(cellule, pourEleve, ligne);
    }
  }
  AjouterListeCompetences(reponse, record, lignes, sousItems);
  const TNoeudXml listeClasses = N::CreerNoeud(reponse, "ListeClasses");
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  // Entry rights are given per class because the pupils of one grid may belong to different
  // classes. The set yields them in increasing number.
  for (uint32_t classe : classes) {
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FClasse, listeClasses, "Classe", classe);
    // Both rights need the class to have the stage and the teacher to be allowed for the pillar in
    // that class. Without the competence queries both are written as false.
    const bool auPalier = classesPiliers.ClasseAvecPalier(classe, record.NumeroPalier);
    N::CreerBoolean(noeud, "AvecSaisieItems",
                    auPalier && requetes &&
                        requetes->ProfesseurPeutValiderItems(record.NumeroUtilisateur,
                                                             record.NumeroPilier, classe));
    N::CreerBoolean(noeud, "AvecSaisieCompetences",
                    auPalier && requetes &&
                        requetes->ProfesseurPeutValiderCompetences(record.NumeroUtilisateur,
                                                                   record.NumeroPilier, classe));
  }
  // The list of levels closes the reply and does not depend on the rows or the pupils.
  utilitaire.AjouterListeNiveauxDAcquisitions(reponse);
}

}  // namespace calvane
