/*
 * Gathers from the loaded base what a home page shows about a pupil: the children of a guardian,
 * grades, acquired levels, lesson records, homework and school life events. Each request joins
 * table rows into plain structures that no longer depend on the tables. A table or query object
 * that is absent gives an empty result when the join needs it, or a blank field when it only adds
 * a label. Publication flags and dates mostly travel with the entries for the caller to apply;
 * homework is the exception, being filtered here by the visibility of its lesson record.
 */
#include "sessions/ent/DonneesAccueilENTBase.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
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
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/notes/HttpChaineNote.h"

namespace calvane {

// Answers 0, as DerniereDateAnnee does, when the base has no year parameters, so a caller must
// treat 0 as "no date" and not as a day of the year.
TDateTime TDonneesAccueilENTBase::PremiereDateAnnee() {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  return annee ? annee->GetPremiereDate() : 0;
}

TDateTime TDonneesAccueilENTBase::DerniereDateAnnee() {
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  return annee ? annee->GetDerniereDate() : 0;
}

std::vector<TypeEnfantAccueilENT> TDonneesAccueilENTBase::Enfants(uint32_t AResponsable) {
  std::vector<TypeEnfantAccueilENT> enfants;
  auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(FBase);
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(FBase);
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(FBase);
  // The accounts table is not required: without it the children are still listed, with an empty
  // identifier.
  if (!relations || !eleves || AResponsable == 0) return enfants;
  // A guardian is shown the pupils his link opens the parents' space to, as in that space.
  for (const uint32_t numero : relations->ElevesAvecAccesEspaceParents(AResponsable)) {
    TypeEleve eleve;
    // A link may name a pupil whose row cannot be read; that child is left out and the others
    // still come.
    if (!eleves->LireArticleSiExistant(numero, eleve)) continue;
    TypeEnfantAccueilENT enfant{numero, eleve.Nom, eleve.Prenom, {}};
    // The login is read only for a pupil who has an account number whose row exists; otherwise the
    // identifier keeps its empty value.
    if (comptes && eleve.NumeroAuthentifiant != 0 &&
        comptes->ArticleExiste(eleve.NumeroAuthentifiant))
      enfant.IdentifiantCalvane = comptes->Donnees(eleve.NumeroAuthentifiant).Login.EnClair();
    enfants.push_back(std::move(enfant));
  }
  return enfants;
}

// Goes through the whole grade table, keeps the pupil's rows and joins each with its assignment.
// Nothing is filtered on publication: DatePublication is handed over with the entry, and grades
// without a value come too, marked by EleveANote.
std::vector<TypeDevoirAccueilENT> TDonneesAccueilENTBase::Devoirs(uint32_t AEleve) {
  std::vector<TypeDevoirAccueilENT> devoirs;
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* notes = TableDeBaseSiPresente<TXiNoteDEleve>(FBase);
  auto* tableDevoirs = TableDeBaseSiPresente<TXiDevoir>(FBase);
  auto* visuNotes = base ? base->Requetes<TRequetesVisuCalculMoyenne>() : nullptr;
  if (!notes || !tableDevoirs || !visuNotes || AEleve == 0) return devoirs;
  // base can be used from here without a test: visuNotes is null whenever base is, and the test
  // above has already returned in that case.
  auto* visuServices = base->Requetes<TRequetesVisuServiceNotation>();
  auto* relationsServices = TableDeBaseSiPresente<TXiRelationDevoirService>(FBase);
  auto* periodesClasses = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(FBase);
  TRequetesEleve* requetesEleve = base->RequetesEleve();
  // The classes are those of the whole year, so that a period still counts as the pupil's after a
  // change of class. Without the pupil queries the list is empty and PeriodeDeLaClasse stays false
  // for every entry.
  const std::vector<uint32_t> classes = requetesEleve
                                            ? requetesEleve->ClassesDEleveSurAnnee(AEleve).Items()
                                            : std::vector<uint32_t>();

  // An assignment may be linked to several services, so the period is sought by the pair of
  // assignment and service. The first matching relation wins, and 0 means that none was found. The
  // table is read from its start for each grade.
  auto periodeDuDevoir = [&](uint32_t ADevoir, uint32_t AService) -> uint32_t {
    if (!relationsServices) return 0;
    for (const uint32_t numero : *relationsServices) {
      const TypeRelationDevoirService& relation = relationsServices->Donnees(numero);
      if (relation.NumeroDevoir == ADevoir && relation.NumeroService == AService)
        return relation.NumeroPeriodeNotationPrincipale;
    }
    return 0;
  };
  // True when one of the pupil's classes has the period. With classes 4 and 9, a relation between
  // period 2 and class 9 makes period 2 match, while a period linked only to class 5 does not.
  // Period 0, the "not found" answer of periodeDuDevoir, never matches.
  auto periodeDesClasses = [&](uint32_t APeriode) {
    if (!periodesClasses || APeriode == 0) return false;
    for (const uint32_t numero : *periodesClasses) {
      const TypeRelationPeriodeNotationClasse& relation = periodesClasses->Donnees(numero);
      if (relation.NumeroPeriodeNotation == APeriode &&
          std::find(classes.begin(), classes.end(), relation.NumeroClasse) != classes.end())
        return true;
    }
    return false;
  };

  for (const uint32_t numero : *notes) {
    const TypeNoteDEleve& note = notes->Donnees(numero);
    if (note.NumeroEleve != AEleve) continue;
    TypeDevoir devoir;
    // A grade whose assignment cannot be read has no scale, date or service to show, so it is
    // skipped.
    if (!tableDevoirs->LireArticleSiExistant(note.NumeroDevoir, devoir)) continue;
    TypeDevoirAccueilENT entree;
    // The grade and its scale go through the same conversion, so that both texts follow one
    // format.
    entree.Note = THttpChaineNote::TypeNoteToString(*visuNotes, note.Note);
    entree.Bareme = THttpChaineNote::TypeNoteToString(*visuNotes, devoir.Bareme);
    if (visuServices) entree.Matiere = visuServices->LibelleService(devoir.NumeroService);
    entree.Date = devoir.DateDevoir;
    entree.DatePublication = devoir.DatePublication;
    entree.EleveANote = EstNoteRenseignee(note.Note);
    // The period has to be known first, as the next line tests it against the classes.
    entree.Periode = periodeDuDevoir(note.NumeroDevoir, devoir.NumeroService);
    entree.PeriodeDeLaClasse = periodeDesClasses(entree.Periode);
    devoirs.push_back(std::move(entree));
  }
  return devoirs;
}

// Builds one list from four relation tables, in this order: domains, competences, sub-items, then
// evaluations. GenreElement tells them apart with the values 2, 3, 4 and 5. Each loop fills an
// entry from the most general source to the most precise one and ends with garder, which decides
// whether the entry is kept. Rows marked private or not yet published are returned with those
// marks.
std::vector<TypeAcquisitionAccueilENT> TDonneesAccueilENTBase::Acquisitions(uint32_t AEleve) {
  std::vector<TypeAcquisitionAccueilENT> resultat;
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(FBase);
  // The levels are required because garder drops an entry whose level cannot be read; without
  // their table the result could only be empty.
  if (!base || !niveaux || AEleve == 0) return resultat;
  auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(FBase);
  auto* elements = TableDeBaseSiPresente<TXiElementPilierDeCompetence>(FBase);
  auto* competences = TableDeBaseSiPresente<TXiCompetence>(FBase);
  auto* sousItems = TableDeBaseSiPresente<TXiSousItem>(FBase);
  auto* relationsPiliers = TableDeBaseSiPresente<TXiRelationElevePilierDeCompetence>(FBase);
  auto* visuServices = base->Requetes<TRequetesVisuServiceNotation>();

  // Service 0 means no service and gives an empty text, which the evaluation loop relies on to
  // fall back on the subject.
  const auto libelleService = [&](uint32_t AService) {
    return AService != 0 && visuServices ? visuServices->LibelleService(AService) : std::string();
  };
  // The entry's pillar and step from a domain of competences.
  const auto depuisElement = [&](uint32_t AElement, TypeAcquisitionAccueilENT& AEntree) {
    TypeElementPilierDeCompetence element;
    // When the domain cannot be read, the entry keeps the pillar and step it had, so a later
    // source can still provide them.
    if (!elements || !elements->LireArticleSiExistant(AElement, element)) return;
    AEntree.Pilier = element.NumeroPilierDeCompetence;
    AEntree.Palier = element.NumeroPalier;
  };
  // Answers 0 when the competence cannot be read, the same value as for a competence without a
  // domain.
  const auto elementDeCompetence = [&](uint32_t ACompetence) -> uint32_t {
    TypeCompetence competence;
    return competences && competences->LireArticleSiExistant(ACompetence, competence)
               ? competence.NumeroElementPilierDeCompetence
               : 0;
  };
  // The pupil's pillar relation gives the step, the pillar and the service when it names them.
  const auto depuisRelationPilier = [&](uint32_t ARelation, TypeAcquisitionAccueilENT& AEntree) {
    TypeRelationElevePilierDeCompetence relation;
    // Runs after depuisElement, whose values it refines. If the domain gave pillar 3 and step 2
    // and the relation holds pillar 0 and step 4, the entry ends with pillar 3 and step 4. In the
    // reverse order the domain would overwrite the pupil's own relation.
    if (!relationsPiliers || !relationsPiliers->LireArticleSiExistant(ARelation, relation)) return;
    if (relation.NumeroPilierDeCompetence != 0) AEntree.Pilier = relation.NumeroPilierDeCompetence;
    if (relation.NumeroPalier != 0) AEntree.Palier = relation.NumeroPalier;
    // Unlike the pillar and the step, the service is copied even when it is 0, and the subject
    // label follows it.
    AEntree.Service = relation.NumeroService;
    AEntree.Matiere = libelleService(relation.NumeroService);
  };
  // Completes the entry with its level and pillar label and keeps it; left out without a level.
  const auto garder = [&](TypeAcquisitionAccueilENT&& AEntree, uint32_t ANiveau) {
    TypeNiveauDAcquisition niveau;
    // Returning here is how an entry without a readable level is discarded; the caller gets no
    // sign of it.
    if (!niveaux->LireArticleSiExistant(ANiveau, niveau)) return;
    AEntree.Niveau.Genre = static_cast<int32_t>(niveau.OrigineCreation);
    AEntree.Niveau.Libelle = niveau.Libelle;
    // Date and Pilier must have their final values before garder is called, since the dated mark
    // and the pillar label are worked out from them here.
    AEntree.Niveau.EstDate = AEntree.Date > 0;
    TypePilierDeCompetence pilier;
    if (piliers && piliers->LireArticleSiExistant(AEntree.Pilier, pilier))
      AEntree.Competence = pilier.Libelle;
    // The entry is moved into the list, so a loop must not touch it after calling garder.
    resultat.push_back(std::move(AEntree));
  };

  // The domain loop needs both the relations and the domain labels; if one is absent, the loop is
  // skipped and the other kinds are still gathered.
  if (auto* domaines = TableDeBaseSiPresente<TXiRelationEleveElementPilier>(FBase);
      domaines && elements) {
    for (const uint32_t numero : *domaines) {
      const TypeRelationEleveElementPilier& ligne = domaines->Donnees(numero);
      TypeElementPilierDeCompetence element;
      if (ligne.NumeroEleve != AEleve ||
          !elements->LireArticleSiExistant(ligne.NumeroElementPilier, element))
        continue;
      TypeAcquisitionAccueilENT entree;
      entree.GenreElement = 2;
      entree.Intitule = element.Libelle;
      entree.Date = ligne.Date;
      // The domain gives the usual pillar and step first, then the pupil's relation may replace
      // them.
      depuisElement(ligne.NumeroElementPilier, entree);
      depuisRelationPilier(ligne.NumeroRelationElevePilier, entree);
      garder(std::move(entree), ligne.NumeroNiveauDAcquisition);
    }
  }
  // Same scheme as for the domains, one level lower: the competence row supplies the title and
  // leads to the domain from which the pillar and step are taken.
  if (auto* items = TableDeBaseSiPresente<TXiRelationEleveCompetence>(FBase);
      items && competences) {
    for (const uint32_t numero : *items) {
      const TypeRelationEleveCompetence& ligne = items->Donnees(numero);
      TypeCompetence competence;
      if (ligne.NumeroEleve != AEleve ||
          !competences->LireArticleSiExistant(ligne.NumeroCompetence, competence))
        continue;
      TypeAcquisitionAccueilENT entree;
      entree.GenreElement = 3;
      entree.Intitule = competence.Libelle;
      entree.Date = ligne.DateEvaluation;
      depuisElement(competence.NumeroElementPilierDeCompetence, entree);
      depuisRelationPilier(ligne.NumeroRelationElevePilier, entree);
      garder(std::move(entree), ligne.NumeroNiveauDAcquisition);
    }
  }
  if (auto* items = TableDeBaseSiPresente<TXiRelationEleveSousItem>(FBase); items && sousItems) {
    for (const uint32_t numero : *items) {
      const TypeRelationEleveSousItem& ligne = items->Donnees(numero);
      TypeSousItem sousItem;
      if (ligne.NumeroEleve != AEleve ||
          !sousItems->LireArticleSiExistant(ligne.NumeroSousItem, sousItem))
        continue;
      TypeAcquisitionAccueilENT entree;
      entree.GenreElement = 4;
      entree.Intitule = sousItem.Libelle;
      entree.Date = ligne.Date;
      // A sub-item does not name its domain, so the path goes through its competence. Sub-item 8
      // of competence 5, itself in domain 12, takes its pillar and step from domain 12.
      depuisElement(elementDeCompetence(sousItem.NumeroCompetence), entree);
      depuisRelationPilier(ligne.NumeroRelationElevePilier, entree);
      garder(std::move(entree), ligne.NumeroNiveauDAcquisition);
    }
  }
  auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(FBase);
  auto* evaluationsItems = TableDeBaseSiPresente<TXiRelationEvaluationSousItem>(FBase);
  // The pupil's result points to an evaluation item, which points to the evaluation, so the three
  // tables are needed together. The subjects serve only as a fallback label.
  if (auto* evalues = TableDeBaseSiPresente<TXiRelationEvaluationEleve>(FBase);
      evalues && evaluations && evaluationsItems) {
    auto* matieres = TableDeBaseSiPresente<TXiMatiere>(FBase);
    for (const uint32_t numero : *evalues) {
      const TypeRelationEvaluationEleve& ligne = evalues->Donnees(numero);
      TypeRelationEvaluationSousItem item;
      TypeEvaluation evaluation;
      // The conditions are in order of dependence: the item must be read before its kind is tested
      // and before its evaluation number is used. Items of a kind other than tGE_Evaluation are
      // left out.
      if (ligne.NumeroEleve != AEleve ||
          !evaluationsItems->LireArticleSiExistant(ligne.NumeroRelationEvaluationSousItem, item) ||
          item.GenreEvaluation != tGE_Evaluation ||
          !evaluations->LireArticleSiExistant(item.NumeroEvaluation, evaluation))
        continue;
      TypeAcquisitionAccueilENT entree;
      entree.GenreElement = 5;
      entree.Intitule = evaluation.Libelle;
      entree.Date = ligne.DateEvaluation;
      TypeSousItem sousItem;
      TypeCompetence competence;
      // The domain named by the item itself has priority. Only when it is 0 is it deduced, from
      // the competence of the sub-item or from the competence the item names.
      uint32_t element = item.NumeroElementPilierDeCompetence;
      // A readable sub-item gives the label. When the item has none, or its row is gone, the
      // competence takes its place; with neither, Item stays empty and the entry is still offered
      // to garder.
      if (sousItems && item.NumeroSousItem != 0 &&
          sousItems->LireArticleSiExistant(item.NumeroSousItem, sousItem)) {
        entree.Item = sousItem.Libelle;
        if (element == 0) element = elementDeCompetence(sousItem.NumeroCompetence);
      } else if (competences &&
                 competences->LireArticleSiExistant(item.NumeroCompetence, competence)) {
        entree.Item = competence.Libelle;
        if (element == 0) element = competence.NumeroElementPilierDeCompetence;
      }
      depuisElement(element, entree);
      // Evaluations take the service from their own row and do not use a pupil's pillar relation,
      // so depuisRelationPilier is not called here.
      entree.Service = evaluation.NumeroService;
      // The private mark and the publication date are handed over unapplied: a caller showing this
      // list has to test them.
      entree.Prive = evaluation.Prive;
      entree.DatePublication = evaluation.DatePublication;
      entree.Matiere = libelleService(evaluation.NumeroService);
      // A service that is 0 or has no label leaves the text empty; the evaluation's own subject is
      // then used when it names one.
      if (entree.Matiere.empty() && matieres && evaluation.NumeroMatiere != 0)
        entree.Matiere = matieres->Libelle(evaluation.NumeroMatiere);
      garder(std::move(entree), ligne.NumeroNiveauDAcquisition);
    }
  }
  return resultat;
}

// Lists the attachments of one element, either a lesson content or a homework. The kind must go
// with the number, since both are needed to find the relations.
std::vector<TypeDocumentJointAccueilENT> TDonneesAccueilENTBase::DocumentsDeLElement(
    int32_t AGenre, uint32_t AElement) {
  std::vector<TypeDocumentJointAccueilENT> documents;
  auto* relations = TableDeBaseSiPresente<TXiRelationDocumentJointTAF>(FBase);
  auto* tableDocuments = TableDeBaseSiPresente<TXiDocumentJoint>(FBase);
  if (!relations || !tableDocuments) return documents;
  for (const uint32_t numero :
       relations->DocumentsDElement(static_cast<TypeGenreElementCDT>(AGenre), AElement)) {
    TypeDocumentJoint document;
    // A relation to a document that cannot be read is passed over, so the list may be shorter than
    // the number of relations.
    if (!tableDocuments->LireArticleSiExistant(numero, document)) continue;
    documents.push_back({document.LienExterne.LibellePublie,
                         static_cast<int32_t>(document.LienExterne.NatureDocument)});
  }
  return documents;
}

// Builds the entry of one lesson record for a given week. The week affects DateCours alone; the
// visibility and the contents are the same whichever week is asked.
std::optional<TypeCahierDeTextesAccueilENT> TDonneesAccueilENTBase::LireCahierDeTextes(
    uint32_t ANumero, int32_t ASemaine) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(FBase);
  auto* tableCours = TableDeBaseSiPresente<TXiCours>(FBase);
  auto* coursDEleve = base ? base->Requetes<TRequetesCoursDEleve>() : nullptr;
  TypeCahierDeTexte cahier;
  TypeCours cours;
  // The record is read before its course because the course number comes from it. If either is
  // missing there is no entry at all, whereas a missing subject, category or content table just
  // leaves its part empty.
  if (!cahiers || !tableCours || !coursDEleve || !cahiers->LireArticleSiExistant(ANumero, cahier) ||
      !tableCours->LireArticleSiExistant(cahier.NumeroCours, cours))
    return std::nullopt;
  TypeCahierDeTextesAccueilENT entree;
  entree.Numero = ANumero;
  if (auto* matieres = TableDeBaseSiPresente<TXiMatiere>(FBase);
      matieres && cours.NumeroMatiere != 0)
    entree.Matiere = matieres->Libelle(cours.NumeroMatiere);
  entree.DateCours = coursDEleve->DateDeCoursEnSemaine(cahier.NumeroCours, ASemaine);
  // An unpublished row shows once its course has begun.
  const TDateTime debut =
      coursDEleve->DateDeCoursEnSemaine(cahier.NumeroCours, cahier.Domaine.PremiereSemaine());
  // FMaintenant, when set, replaces the system clock, which lets the visibility be worked out for
  // a chosen moment.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // The start is taken in the first week of the record, not in ASemaine. An unpublished record
  // whose course begins at 45000.5 is hidden at 45000.4 and visible from 45000.5 on. A start of 0
  // means no date was found and must not count as past, hence the test debut > 0.
  entree.Visible = cahier.Publie || (debut > 0 && maintenant >= debut);
  auto* elements = TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(FBase);
  auto* contenus = TableDeBaseSiPresente<TXiContenuDeCours>(FBase);
  auto* categories = TableDeBaseSiPresente<TXiCategorieCahierDeTexte>(FBase);
  if (elements && contenus) {
    for (const uint32_t numero :
         elements->ElementsDeCahierDeTexte(ANumero, tGECDT_ContenuDeCours)) {
      TypeContenuDeCours contenu;
      // A content that cannot be read is skipped without giving up the rest of the record.
      if (!contenus->LireArticleSiExistant(numero, contenu)) continue;
      TypeContenuCoursAccueilENT ligne;
      ligne.Titre = contenu.Titre;
      TypeCategorieCahierDeTexte categorie;
      // The category is optional: when its row is not found, the content is kept with an empty
      // category.
      if (categories && categories->LireArticleSiExistant(contenu.NumeroCategorie, categorie))
        ligne.Categorie = categorie.Libelle;
      ligne.Descriptif = contenu.Libelle;
      ligne.Documents = DocumentsDeLElement(tGECDT_ContenuDeCours, numero);
      entree.Contenus.push_back(std::move(ligne));
    }
  }
  return entree;
}

// Lists the lesson records of the pupil's courses between two dates, ordered by course and then by
// week. A course followed over three weeks can give three entries, one for each week that has a
// record. Hidden records are included, with Visible false, so the caller must look at that mark.
std::vector<TypeCahierDeTextesAccueilENT> TDonneesAccueilENTBase::CahiersDeTextesDesCours(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  std::vector<TypeCahierDeTextesAccueilENT> resultat;
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* coursDEleve = base ? base->Requetes<TRequetesCoursDEleve>() : nullptr;
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(FBase);
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  if (!coursDEleve || !cahiers || !annee || AEleve == 0) return resultat;
  // The dates are cut to whole days, then turned into a set of school weeks; the courses are asked
  // for between the same whole days.
  const TypeDomaine semaines = annee->DomaineEntreDates(std::floor(ADebut), std::floor(AFin));
  const TypeEnsembleCardinal cours = coursDEleve->CoursDEleveEntreDates(
      AEleve, std::floor(ADebut), std::floor(AFin), 0, {Impose, Pose}, {},
      {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence,
       EnseignementHistorique});
  for (const uint32_t numeroCours : cours) {
    // The weeks are tried one by one because a record covers a set of weeks and the entry's date
    // depends on the week being looked at.
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!semaines.Contient(semaine)) continue;
      for (const uint32_t numero : *cahiers) {
        const TypeCahierDeTexte& cahier = cahiers->Donnees(numero);
        // A record must belong to the course and cover this very week: one covering weeks 10 to 12
        // answers for week 11 and is passed over for week 13.
        if (cahier.NumeroCours != numeroCours || !cahier.Domaine.Contient(semaine)) continue;
        if (std::optional<TypeCahierDeTextesAccueilENT> entree =
                LireCahierDeTextes(numero, semaine))
          resultat.push_back(std::move(*entree));
        // At most one record is taken for a course and a week. The search stops at the first
        // match, even when LireCahierDeTextes could not build its entry.
        break;
      }
    }
  }
  return resultat;
}

// Reads a record without a given week by taking the first week it covers, so DateCours is the date
// of the course in that week. The row is tested first because its weeks are read directly from it.
std::optional<TypeCahierDeTextesAccueilENT> TDonneesAccueilENTBase::CahierDeTextes(
    uint32_t ANumero) {
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(FBase);
  if (!cahiers || !cahiers->ArticleExiste(ANumero)) return std::nullopt;
  return LireCahierDeTextes(ANumero, cahiers->Donnees(ANumero).Domaine.PremiereSemaine());
}

// Lists the homework due between two dates that concerns the pupil and whose lesson record is
// visible. The tests go from the date, which needs the row alone, to the visibility, which builds
// a whole entry, so the costly one runs on few rows.
std::vector<TypeTravailAFaireAccueilENT> TDonneesAccueilENTBase::TravauxAFaire(uint32_t AEleve,
                                                                               TDateTime ADebut,
                                                                               TDateTime AFin) {
  std::vector<TypeTravailAFaireAccueilENT> resultat;
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  auto* coursDEleve = base ? base->Requetes<TRequetesCoursDEleve>() : nullptr;
  auto* travaux = TableDeBaseSiPresente<TXiTravailAFaire>(FBase);
  auto* elements = TableDeBaseSiPresente<TXiRelationCahierDeTexteElement>(FBase);
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(FBase);
  auto* eleves = TableDeBaseSiPresente<TXiRelationTravailAFaireEleve>(FBase);
  if (!coursDEleve || !travaux || !elements || !cahiers || AEleve == 0) return resultat;
  // Comparing whole days makes both ends inclusive whatever the hour: homework due at 45010.6 is
  // kept when AFin is 45010.2, since both floor to 45010.
  const double premier = std::floor(ADebut);
  const double dernier = std::floor(AFin);
  for (const uint32_t numero : *travaux) {
    const TypeTravailAFaire& travail = travaux->Donnees(numero);
    const double jour = std::floor(travail.Date);
    if (jour < premier || jour > dernier) continue;
    // Homework does not name its course; the lesson record it is attached to does. When that
    // record no longer exists, the homework is skipped.
    const uint32_t numeroCahier = elements->CahierDeTexteDElement(tGECDT_TravailAFaire, numero);
    if (!cahiers->ArticleExiste(numeroCahier)) continue;
    const TypeCahierDeTexte& cahier = cahiers->Donnees(numeroCahier);
    const std::vector<uint32_t> nommes =
        eleves ? eleves->ElevesDeTravailAFaire(numero) : std::vector<uint32_t>();
    // Homework that names no pupil is for those who follow the course in the weeks of the record.
    // As soon as it names some, the list alone decides: with pupils 3 and 7 named, pupil 5 gets
    // nothing even when following the course. Without the relation table, homework counts as given
    // to the whole course.
    const bool concerne =
        nommes.empty()
            ? coursDEleve->EleveSuitCoursDansDomaine(AEleve, cahier.NumeroCours, 0, cahier.Domaine)
            : std::find(nommes.begin(), nommes.end(), AEleve) != nommes.end();
    if (!concerne) continue;
    // The full record is built just to apply the visibility rule of LireCahierDeTextes, so
    // homework cannot appear before the lesson record it belongs to.
    const std::optional<TypeCahierDeTextesAccueilENT> ligne = CahierDeTextes(numeroCahier);
    if (!ligne || !ligne->Visible) continue;
    TypeTravailAFaireAccueilENT entree;
    entree.CahierDeTextes = numeroCahier;
    entree.Descriptif = travail.Libelle;
    entree.PourLe = travail.Date;
    entree.Documents = DocumentsDeLElement(tGECDT_TravailAFaire, numero);
    resultat.push_back(std::move(entree));
  }
  return resultat;
}

// Collects the events of one pupil over a period, one kind after another. The kinds are
// independent: a missing table or query object leaves its own list empty and the following ones
// are still filled. Publication is not applied here: the marks on the rows are copied, and what a
// space may show as a whole comes from PublicationVieScolaire.
TypeVieScolaireAccueilENT TDonneesAccueilENTBase::VieScolaire(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) {
  TypeVieScolaireAccueilENT vie;
  auto* base = dynamic_cast<TBaseXiMrv*>(&FBase);
  if (!base || AEleve == 0) return vie;

  auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(FBase);
  auto* motifsAbsence = TableDeBaseSiPresente<TXiMotifAbsenceEleve>(FBase);
  // The query object selects the absences and works out their dates, while the table supplies the
  // row; both are needed.
  if (auto* requetes = base->Requetes<TRequetesAbsenceEleve>(); requetes && absences) {
    for (const uint32_t numero : requetes->ListerAbsencesSurPeriode(AEleve, ADebut, AFin)) {
      TypeAbsenceEleve absence;
      if (!absences->LireArticleSiExistant(numero, absence)) continue;
      TypeAbsenceAccueilENT entree;
      entree.DateDebut = requetes->DateHeureDebut(numero);
      entree.DateFin = requetes->DateHeureFin(numero);
      // An absence still open is recognised by a reserved value of its end place, so EstOuverte
      // must be read alongside DateFin.
      entree.EstOuverte = absence.PlaceFin == TRequetesAbsenceEleve::kPlaceFinOuverte;
      entree.Justifie = absence.MotifRecevable;
      TypeMotifAbsenceEleve motif;
      // The reason is a label only: an absence whose reason cannot be read is still listed, with
      // an empty text.
      if (motifsAbsence && motifsAbsence->LireArticleSiExistant(absence.NumeroMotif, motif))
        entree.Motif = motif.Libelle;
      vie.Absences.push_back(std::move(entree));
    }
  }

  auto* retards = TableDeBaseSiPresente<TXiRetard>(FBase);
  auto* motifsRetard = TableDeBaseSiPresente<TXiMotifRetard>(FBase);
  auto* places = base->Requetes<TRequetesPlaces>();
  // A late arrival stores a place in the timetable grid and not a date, so without the place
  // queries the whole list is left empty.
  if (auto* requetes = base->Requetes<TRequetesRetard>(); requetes && retards && places) {
    for (const uint32_t numero : requetes->ListerRetardsSurPeriode(AEleve, false, ADebut, AFin)) {
      TypeRetard retard;
      if (!retards->LireArticleSiExistant(numero, retard)) continue;
      TypeRetardAccueilENT entree;
      entree.Date = places->DateHeureDePlace(retard.Place, false);
      entree.Justifie = retard.Regle;
      TypeMotifRetard motif;
      if (motifsRetard && motifsRetard->LireArticleSiExistant(retard.NumeroMotif, motif))
        entree.Motif = motif.Libelle;
      vie.Retards.push_back(std::move(entree));
    }
  }

  auto* objets = TableDeBaseSiPresente<TXiObjetDossier>(FBase);
  // Shared by the punitions and the sanctions, which both point to an object holding the reason;
  // the text is empty when that table is absent.
  auto motif = [&](uint32_t AObjet) { return objets ? objets->Libelle(AObjet, false) : ""; };
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(FBase);
  auto* naturesPunition = TableDeBaseSiPresente<TXiNaturePunition>(FBase);
  auto* matieres = TableDeBaseSiPresente<TXiMatiere>(FBase);
  if (punitions) {
    // The exclusions from lessons first, then the other punitions.
    for (const std::vector<uint32_t>& liste :
         {punitions->ExclusionsDeCoursDEleveEntreDates(AEleve, ADebut, AFin),
          punitions->AutresPunitionsDEleveEntreDates(AEleve, ADebut, AFin)}) {
      // Both lists go through the same body, so a field added here applies to exclusions and to
      // the other punitions alike. Entries keep the order of the lists and are not sorted again by
      // date.
      for (const uint32_t numero : liste) {
        const TypePunition& punition = punitions->Donnees(numero);
        TypePunitionAccueilENT entree;
        entree.Date = punition.DateDemande;
        if (naturesPunition)
          entree.Nature = naturesPunition->Libelle(punition.NumeroNaturePunition, false);
        if (matieres && punition.NumeroMatiere != 0)
          entree.Matiere = matieres->Libelle(punition.NumeroMatiere);
        entree.Motif = motif(punition.NumeroObjetDossier);
        entree.Circonstances = punition.Circonstance;
        // The mark is asked of the table by punition number, whereas a sanction carries it in its
        // own row.
        entree.Publiable = punitions->PublicationWeb(numero);
        vie.Punitions.push_back(std::move(entree));
      }
    }
  }

  auto* naturesSanction = TableDeBaseSiPresente<TXiNatureSanction>(FBase);
  if (auto* sanctions = TableDeBaseSiPresente<TXiSanction>(FBase)) {
    for (const uint32_t numero : sanctions->SanctionsDEleve(AEleve)) {
      const TypeSanction& sanction = sanctions->Donnees(numero);
      // SanctionsDEleve takes no dates, so the period is applied here. The end excludes AFin + 1,
      // which keeps the whole last day when AFin is a whole date: with AFin at 45010, a sanction
      // at 45010.75 is kept and one at 45011 is not.
      if (sanction.DateDemande < ADebut || sanction.DateDemande >= AFin + 1) continue;
      TypeSanctionAccueilENT entree;
      entree.Date = sanction.DateDemande;
      TypeNatureSanction nature;
      if (naturesSanction &&
          naturesSanction->LireArticleSiExistant(sanction.NumeroNatureSanction, nature))
        entree.Nature = nature.Libelle;
      entree.Motif = motif(sanction.NumeroObjetDossier);
      entree.Circonstances = sanction.Circonstances;
      // The length in days is rounded to the nearest whole number, halves going away from zero:
      // 0.5 becomes 1, 1.5 becomes 2 and 2.4 becomes 2.
      entree.Duree = static_cast<int32_t>(std::lround(sanction.NombreDeJours));
      entree.Publiable = sanction.PublicationWeb;
      vie.Sanctions.push_back(std::move(entree));
    }
  }

  if (auto* observations = TableDeBaseSiPresente<TXiObservationIndividuEleve>(FBase)) {
    auto* visuProfesseurs = base->Requetes<TRequetesVisuProfesseur>();
    auto* visuPersonnels = base->Requetes<TRequetesVisuPersonnel>();
    for (const uint32_t numero : observations->ObservationsDEleve(AEleve)) {
      const TypeObservationIndividuEleve& observation = observations->Donnees(numero);
      // Same bounds as for the sanctions, on the time of the observation.
      if (observation.DTObservation < ADebut || observation.DTObservation >= AFin + 1) continue;
      TypeObservationAccueilENT entree;
      entree.Date = observation.DTObservation;
      // The author's number has a meaning only together with its kind, teacher or staff, as each
      // kind is looked up by its own queries. For another kind, or without the queries, Demandeur
      // stays empty and the observation is still listed.
      if (observation.GenreIndividu == GIA_Professeur && visuProfesseurs)
        entree.Demandeur = visuProfesseurs->Nom(observation.NumeroIndividu, MNP_Civ_Prenom_Nom);
      else if (observation.GenreIndividu == GIA_Personnel && visuPersonnels)
        entree.Demandeur = visuPersonnels->Nom(observation.NumeroIndividu, MNP_Civ_Prenom_Nom);
      entree.Observation = observation.Commentaire;
      entree.PublicationWeb = observation.PublicationWeb;
      vie.Observations.push_back(std::move(entree));
    }
  }

  if (auto* passages = TableDeBaseSiPresente<TXiPassageInfirmerie>(FBase)) {
    for (const uint32_t numero : *passages) {
      const TypePassageInfirmerie& passage = passages->Donnees(numero);
      // The whole table is read, so the pupil is tested here along with the period. The departure
      // time decides: a visit leaving at AFin + 1 or later belongs to the next period.
      if (passage.NumeroEleve != AEleve || passage.HeureDepart < ADebut ||
          passage.HeureDepart >= AFin + 1)
        continue;
      vie.PassagesInfirmerie.push_back({passage.HeureDepart, passage.PublicationWeb});
    }
  }
  return vie;
}

// Tells which kinds of school life events a space may show. The answer depends on the space alone
// and not on a pupil, so one result can serve for several children.
TypePublicationVieScolaireAccueilENT TDonneesAccueilENTBase::PublicationVieScolaire(
    TypeGenreEspace AEspace) {
  TypePublicationVieScolaireAccueilENT publication;
  auto* parametres = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBase);
  // Without the publication table, the structure goes back with its default values.
  if (!parametres) return publication;
  // The table knows a space by its number, hence the cast; keeping it in one place ensures that
  // the six questions below concern the same space.
  const auto publiee = [&](uint32_t ARessource) {
    return parametres->RessourceVieScolairePubliee(ARessource, static_cast<uint32_t>(AEspace));
  };
  publication.PublierAbsences = publiee(HttpRessource_Absence);
  publication.PublierRetards = publiee(HttpRessource_Retard);
  publication.PublierInfirmerie = publiee(HttpRessource_Infirmerie);
  publication.PublierPunitions = publiee(HttpRessource_Punition);
  publication.PublierSanctions = publiee(HttpRessource_Sanction);
  publication.PublierObservations = publiee(HttpRessource_ObservationIndividuEleve);
  return publication;
}

}  // namespace calvane
