/*
 * Builds the JSON that describes quizzes, their runs and their questions, from the tables of one
 * base. The methods that start from an assignment, a homework or a lesson content only find the
 * runs, then hand them to ExecutionQCMToJSON, which adds the quiz, the publication state, the
 * progress, and the public and teachers. QuestionsToJSON loads the quiz into a questionnaire,
 * chooses or draws the questions and passes them one by one to QuestionToJSON. What a pupil may
 * see depends on the kind of run (assignment, homework, revision), through EstEnPublication and
 * CorrectionsVisibles. A pupil number of 0 asks for the view of the run or quiz itself, not of one
 * pupil.
 */
#include "web/notation/UtilitaireHttpQCM.h"

#include <array>
#include <cmath>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/qcm/Question.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Cours.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

using TJSONQ = TJSONUtilitaire;

// Sent as the public's name when a run that is not tied to an assignment leads to no valid
// homework book; AjouterRessourcesCahierDeTexte starts from it and clears it once a valid book is
// found.
inline constexpr TChaineRessource kRSTAFCahierDetache{
    "MrvUtilitaireHttpQCM_RS_TAFCahierDetache", 77300,
    "Le travail à faire est dans un cahier de texte détaché !"};
// Row references of the quiz tables, which have no builder of their own in the replies.
class TXmlUtilitaireXiQCM : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiQCM(TXiQCM& AQCM, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(AQCM, nullptr), FQCM(AQCM) {
    SetXmlDonnee(&AXmlDonnee);
  }
  // Supplies the label from the quiz row. The existence test comes first so that a number without
  // a row gives an empty label instead of reading a missing row.
  std::string StrLibelle(uint32_t ANumero) const override {
    return FQCM.ArticleExiste(ANumero) ? FQCM.Donnees(ANumero).Libelle : std::string();
  }

 private:
  TXiQCM& FQCM;
};

// Same role for the quiz publishers, whose label is the publisher's name. It writes both the owner
// of a quiz and the publisher of a single question.
class TXmlUtilitaireXiQCMEditeur : public TXmlUtilitaireXi {
 public:
  TXmlUtilitaireXiQCMEditeur(TXiQCMEditeur& AEditeurs, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(AEditeurs, nullptr), FEditeurs(AEditeurs) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FEditeurs.ArticleExiste(ANumero) ? FEditeurs.Donnees(ANumero).NomEditeur : std::string();
  }

 private:
  TXiQCMEditeur& FEditeurs;
};

// A time limit in whole minutes, to the nearest.
int64_t MinutesQCM(const TypeDuree& ADuree) {
  // Durations are fractions of a day, and a day has 1440 minutes: 0.03125 gives 45. A limit under
  // half a minute comes out as 0.
  return std::llround(static_cast<double>(ADuree) * 1440);
}

// Adds the reference under ANom only when one can be written. With a number of 0, an unknown
// subject or no reference from the reply builder, the key stays absent rather than null, so
// readers must test for its presence.
void AjouterReferenceQCM(const TXmlDonnee& AXmlDonnee, boost::json::object& AObjet,
                         std::string_view ANom, uint32_t ANumero, TypeHttpRessource AGenre) {
  if (ANumero == 0) return;
  // The reply builder has no builder of subjects by kind: their own writes them, with the
  // subject's kind.
  if (AGenre == TypeHttpRessource::HttpRessource_Matiere) {
    if (AXmlDonnee.FMatiere && AXmlDonnee.FMatiere->Xi().ArticleExiste(ANumero))
      AObjet[ANom] =
          AXmlDonnee.FMatiere->ArticleToJSON(ANumero, {}, static_cast<int64_t>(AGenre), -1, true);
    return;
  }
  if (std::optional<boost::json::object> reference = AXmlDonnee.ArticleToJSON(ANumero, AGenre))
    AObjet[ANom] = std::move(*reference);
}

// Asks the external-file cache, when the server has one, for the quiz's content now.
void DemanderContenuQCM(uint32_t ANumeroFichier) {
  // The extension is optional: without a cache nothing is asked, and callers go on with whatever
  // content is already there.
  if (TRef<IGestionnaireCacheFichiersExternes> cache =
          TSingletonDictionnaireExtensions::Extension<IGestionnaireCacheFichiersExternes>())
    cache->ChangerPriorite(ANumeroFichier, 2);
}

// The seconds of the time of day of the span between the start and the stop: whole days are
// not counted, milliseconds are dropped.
int64_t SecondesEcouleesQCM(TDateTime ADemarrage, TDateTime AArret) {
  // Dates count in days, so the fractional part of the difference is the time of day of the span:
  // 1.5 days keeps 0.5, which gives 43200 seconds. The absolute value keeps the result from being
  // negative when the stop is before the start.
  const double jour = std::fabs(std::fmod(AArret - ADemarrage, 1.0));
  // Rounded to the millisecond before the division, so that floating-point noise just under a
  // whole second does not lose that second.
  const auto millisecondes = static_cast<int64_t>(std::llround(jour * 86400000.0));
  return millisecondes / 1000;
}

}  // namespace

// Tells whether the run is open now, with a different rule for each kind. The kinds are tested in
// order, assignment first, and a run that is none of the three is not open. An unknown run is not
// open either.
bool TUtilitaireHttpQCM::EstEnPublication(uint32_t ANumeroExecutionQCM) const {
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  if (!executions.ArticleExiste(ANumeroExecutionQCM)) return false;
  const TypeExecutionQCM& execution = executions.Donnees(ANumeroExecutionQCM);
  const auto& requetes = *FBaseXi.Requetes<TRequetesExecutionQCM>();
  // Read once, so that both bounds are compared with the same instant.
  const TDateTime maintenant = FHorloge.Maintenant();
  // For an assignment the end is an exact instant and is excluded: a run ending at 45000.5 is
  // closed at 45000.5 itself.
  if (execution.NumeroDevoir != 0)
    return execution.DateDebutPublication <= maintenant &&
           maintenant < execution.DateFinPublication;
  // For homework the end counts as a whole day, since the time of now is dropped before the
  // comparison. With an end of 45000.0, a pupil at 45000.9 is still in time, because floor gives
  // 45000. The start is still compared with its time.
  if (requetes.EstTravailAFaire(ANumeroExecutionQCM))
    return execution.DateDebutPublication <= maintenant &&
           std::floor(maintenant) <= execution.DateFinPublication;
  // A revision run is open whatever its publication dates hold.
  return requetes.EstDeRevision(ANumeroExecutionQCM);
}

// Describes a quiz by itself, apart from any run: its settings are those of the quiz row, while
// ExecutionQCMToJSON sends the run's own. Returns nothing for an unknown quiz.
std::optional<boost::json::object> TUtilitaireHttpQCM::QCMToJSON(uint32_t ANumeroQCM,
                                                                 int64_t APosition) const {
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!qcms.ArticleExiste(ANumeroQCM)) return std::nullopt;
  const TypeQCM& qcm = qcms.Donnees(ANumeroQCM);
  const auto& requetes = *FBaseXi.Requetes<TRequetesExecutionQCM>();
  // Any negative position is brought back to -1, the value the other calls here pass when they
  // have no position to give.
  boost::json::object objet =
      TXmlUtilitaireXiQCM(qcms, FXmlDonnee)
          .ArticleToJSON(ANumeroQCM, {}, KGenreHttpQCM, APosition >= 0 ? APosition : -1, true);
  AjouterReferenceQCM(FXmlDonnee, objet, "matiere", qcm.NumeroMatiere,
                      TypeHttpRessource::HttpRessource_Matiere);
  AjouterReferenceQCM(FXmlDonnee, objet, "niveau", qcm.NumeroNiveau,
                      TypeHttpRessource::HttpRessource_Niveau);
  // The owner's number points into a different table for each kind of owner, so the kind must be
  // read before the number. With another kind, no owner is written.
  switch (qcm.GenreProprietaire) {
    case GPQ_Professeur:
      AjouterReferenceQCM(FXmlDonnee, objet, "proprietaire", qcm.NumeroProprietaire,
                          TypeHttpRessource::HttpRessource_Enseignant);
      break;
    case GPQ_Personnel:
      AjouterReferenceQCM(FXmlDonnee, objet, "proprietaire", qcm.NumeroProprietaire,
                          TypeHttpRessource::HttpRessource_Personnel);
      break;
    case GPQ_Editeur: {
      // Publishers have no resource kind to pass to AjouterReferenceQCM, so their own writer is
      // used, after checking that the row exists.
      auto& editeurs = TableDeBase<TXiQCMEditeur>(FBaseXi);
      if (editeurs.ArticleExiste(qcm.NumeroProprietaire))
        objet["proprietaire"] = TXmlUtilitaireXiQCMEditeur(editeurs, FXmlDonnee)
                                    .ArticleToJSON(qcm.NumeroProprietaire, {}, -1, -1, true);
      break;
    }
  }
  TJSONQ::SetBoolean(&objet, "autoriserLaNavigation", qcm.AutoriserLaNavigation);
  TJSONQ::SetInteger(&objet, "modeDiffusionCorrige", qcm.ModeDiffusionCorrige);
  TJSONQ::SetInteger(&objet, "nombreQuestionsSoumises", qcm.NombreQuestionsSoumises);
  // Despite its name, this key carries the result of BaremeUniforme and not whether a number of
  // submitted questions is set; that number has its own key above.
  TJSONQ::SetBoolean(&objet, "avecQuestionsSoumises", requetes.BaremeUniforme(ANumeroQCM));
  TJSONQ::SetInteger(&objet, "nbQuestionsTotal", qcm.NombreQuestionsTotal);
  TJSONQ::SetBoolean(&objet, "melangerLesQuestions", qcm.MelangerLesQuestions);
  TJSONQ::SetBoolean(&objet, "melangerLesReponses", qcm.MelangerLesReponses);
  TJSONQ::SetInteger(&objet, "dureeMaxQCM", MinutesQCM(qcm.DureeMaxQCM));
  TJSONQ::SetBoolean(&objet, "statutPrive", qcm.StatutPrive);
  TJSONQ::SetBoolean(&objet, "ressentiRepondant", qcm.RessentiRepondant);
  // Both totals are reduced to an unsigned 16-bit value before being written, so the reply holds 0
  // to 65535.
  TJSONQ::SetInteger(&objet, "nombreDePoints",
                     static_cast<uint16_t>(requetes.TotalPointsSoumis(ANumeroQCM)));
  TJSONQ::SetInteger(&objet, "nombreDePointsTotal",
                     static_cast<uint16_t>(requetes.TotalPointsQCM(ANumeroQCM)));
  TJSONQ::SetBoolean(&objet, "estVerrouille", requetes.QCMVerrouille(ANumeroQCM));
  return objet;
}

// Needs no test of its own when the assignment has no run: ExecutionQCMToJSON checks the number it
// receives and returns nothing if no such run exists.
std::optional<boost::json::object> TUtilitaireHttpQCM::ExecutionDeDevoirToJSON(
    uint32_t ANumeroDevoir, uint32_t ANumeroEleve) const {
  return ExecutionQCMToJSON(TableDeBase<TXiExecutionQCM>(FBaseXi).ExecutionDeDevoir(ANumeroDevoir),
                            ANumeroEleve);
}

std::optional<boost::json::object> TUtilitaireHttpQCM::ExecutionDeTravailAFaireToJSON(
    uint32_t ANumeroTravailAFaire, uint32_t ANumeroEleve) const {
  // Required by the call, which fills it beside its result; the value is not used here.
  uint32_t lien = 0;
  return ExecutionQCMToJSON(FBaseXi.Requetes<TRequetesExecutionQCM>()->ExecutionDeTravailAFaire(
                                ANumeroTravailAFaire, lien),
                            ANumeroEleve);
}

void TUtilitaireHttpQCM::AjouterExecutionsDeContenuDeCours(uint32_t ANumeroContenuDeCours,
                                                           uint32_t ANumeroEleve,
                                                           boost::json::object& AObjet) const {
  // Created before the loop, so the key is present even when the content has no run. The pointer
  // stays usable because nothing else is written to AObjet while the loop fills the array.
  boost::json::array* liste = TJSONQ::CreerTableau(&AObjet, "ListeExecutionsQCM");
  for (uint32_t execution :
       FBaseXi.Requetes<TRequetesExecutionQCM>()->ExecutionsDeContenuDeCours(ANumeroContenuDeCours))
    if (std::optional<boost::json::object> objet = ExecutionQCMToJSON(execution, ANumeroEleve))
      TJSONQ::AddElement(liste, std::move(*objet));
}

// Gives one of two views. With a pupil, it adds his state, and his results or his next question;
// with 0, it adds the counts of respondents and the lock. The settings of the run follow under a
// condition, then the public and the teachers. Returns nothing for an unknown run.
std::optional<boost::json::object> TUtilitaireHttpQCM::ExecutionQCMToJSON(
    uint32_t ANumeroExecutionQCM, uint32_t ANumeroEleve) const {
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  if (!executions.ArticleExiste(ANumeroExecutionQCM)) return std::nullopt;
  const TypeExecutionQCM& execution = executions.Donnees(ANumeroExecutionQCM);
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  const auto& requetes = *FBaseXi.Requetes<TRequetesExecutionQCM>();
  // The link to an assignment is what makes a run a graded one. It decides here between a mark and
  // a replay, and at the end where the public and teachers are read from.
  const bool deDevoir = execution.NumeroDevoir != 0;
  const bool deRevision = requetes.EstDeRevision(ANumeroExecutionQCM);

  // Ciphered as the session names its rows: the pupil's requests name the run back so.
  TXmlUtilitaireXi ecrivain(executions, nullptr);
  ecrivain.SetXmlDonnee(&FXmlDonnee);
  boost::json::object objet =
      ecrivain.ArticleToJSON(ANumeroExecutionQCM, {}, KGenreHttpExecutionQCM, -1, true);
  if (qcms.ArticleExiste(execution.NumeroQCM)) {
    const TypeQCM& qcm = qcms.Donnees(execution.NumeroQCM);
    // The content is asked for before its presence is tested, so a file still missing is reported
    // as unavailable in this reply but has already been requested for a later one.
    DemanderContenuQCM(qcm.NumeroFichierExterne);
    TJSONQ::SetBoolean(&objet, "fichierDispo",
                       qcms.Fichiers().FichierPhysiquePresent(qcm.NumeroFichierExterne));
    boost::json::object reference =
        TXmlUtilitaireXiQCM(qcms, FXmlDonnee)
            .ArticleToJSON(execution.NumeroQCM, {}, KGenreHttpQCM, -1, true);
    TJSONQ::SetInteger(&reference, "nbQuestionsTotal", qcm.NombreQuestionsTotal);
    TJSONQ::SetInteger(&reference, "nombreDePointsTotal",
                       static_cast<uint16_t>(requetes.TotalPointsQCM(execution.NumeroQCM)));
    TJSONQ::SetBoolean(&reference, "avecQuestionsSoumises",
                       requetes.BaremeUniforme(execution.NumeroQCM));
    objet["QCM"] = std::move(reference);
  }
  const bool enPublication = EstEnPublication(ANumeroExecutionQCM);
  TJSONQ::SetBoolean(&objet, "estEnPublication", enPublication);
  TJSONQ::SetDateTime(&objet, "dateDebutPublication", true, execution.DateDebutPublication);
  TJSONQ::SetDateTime(&objet, "dateFinPublication", true, execution.DateFinPublication);
  TJSONQ::SetBoolean(&objet, "estLieADevoir", deDevoir);
  TJSONQ::SetBoolean(&objet, "estUnTAF", requetes.EstTravailAFaire(ANumeroExecutionQCM));

  // Stays false for a pupil with no respondent row, who then receives neither a state nor results,
  // and gets the settings only while the run is open.
  bool termine = false;
  if (ANumeroEleve != 0) {
    auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(FBaseXi);
    const uint32_t relation =
        repondants.RelationDeRepondant(ANumeroExecutionQCM, GRQ_Eleve, ANumeroEleve);
    if (relation != 0) {
      const TypeEtatExecutionQCMPourRepondant etat = repondants.Donnees(relation).EtatExecutionQCM;
      TJSONQ::SetInteger(&objet, "etatCloture", etat);
      // Running out of time ends a run just as finishing it does: both give the results, and any
      // other state gives the next question.
      termine = etat == EQR_Termine || etat == EQR_DureeMaxDepassee;
      if (termine) {
        // Indexed by the RQ_ constants. With 5 right, 2 partial, 2 wrong and 1 not evaluated, the
        // keys below give 10 done, 9 answered and 5 right: a question that is not evaluated counts
        // as done but not as answered.
        std::array<int32_t, 4> nombres{};
        requetes.CompterResultats(relation, nombres);
        TJSONQ::SetInteger(
            &objet, "nbQuestFaites",
            nombres[RQ_Juste] + nombres[RQ_Partiel] + nombres[RQ_Faux] + nombres[RQ_NonEvalue]);
        TJSONQ::SetInteger(&objet, "nbQuestRepondues",
                           nombres[RQ_Juste] + nombres[RQ_Partiel] + nombres[RQ_Faux]);
        TJSONQ::SetInteger(&objet, "nbQuestBonnes", nombres[RQ_Juste]);
        if (deDevoir) {
          auto& notes = TableDeBase<TXiNoteDEleve>(FBaseXi);
          // The mark is looked up by assignment and pupil together, the two fields filled in the
          // key. When no such row is found, "noteQCM" is left out, which is different from a mark
          // of zero.
          TypeNoteDEleve cle;
          cle.NumeroDevoir = execution.NumeroDevoir;
          cle.NumeroEleve = ANumeroEleve;
          if (const uint32_t note = notes.IndexDevoirEleve().ChercherNumero(cle, 2))
            if (const auto* visu = FBaseXi.Requetes<TRequetesVisuCalculMoyenne>())
              TJSONUtilitaireProduit(*visu).SetNote(&objet, "noteQCM", notes.Donnees(note).Note);
        } else if (deRevision) {
          // Written only for a finished revision run, and only as true; its absence means that the
          // run cannot be replayed.
          TJSONQ::SetBoolean(&objet, "estRejouable", true);
        }
      } else {
        // Lets an unfinished run resume: it is an index, in the same numbering as the
        // AIndiceQuestion that QuestionsToJSON takes.
        TJSONQ::SetInteger(&objet, "indiceProchaineQuestion",
                           requetes.IndiceProchaineQuestion(relation));
      }
    }
  } else {
    // The call fills four counters, of which only the finished and the concerned respondents are
    // sent.
    int32_t termines = 0, concernes = 0, total = 0, enCours = 0;
    FBaseXi.Requetes<TRequetesExecutionQCM>()->CompterRepondants(ANumeroExecutionQCM, termines,
                                                                 concernes, total, enCours);
    TJSONQ::SetInteger(&objet, "nbRepondu", termines);
    TJSONQ::SetInteger(&objet, "nbRepondant", concernes);
    TJSONQ::SetBoolean(&objet, "estVerrouille", requetes.ExecutionVerrouillee(ANumeroExecutionQCM));
  }
  // A pupil gets the run's settings while it is open or once he has finished. One who looks before
  // the opening, or after the end without having finished, gets the dates and his state but not
  // these keys. The view without a pupil has them at any time.
  if (enPublication || termine || ANumeroEleve == 0) {
    TJSONQ::SetBoolean(&objet, "autoriserLaNavigation", execution.AutoriserLaNavigation);
    TJSONQ::SetBoolean(&objet, "melangerLesQuestions", execution.MelangerLesQuestions);
    TJSONQ::SetBoolean(&objet, "melangerLesReponses", execution.MelangerLesReponses);
    TJSONQ::SetBoolean(&objet, "ressentiRepondant", execution.RessentiRepondant);
    TJSONQ::SetBoolean(&objet, "publierCorrige", execution.PublierCorrige);
    TJSONQ::SetInteger(&objet, "modeQuestionnaire", execution.ModeQuestionnaire);
    TJSONQ::SetInteger(&objet, "modeDiffusionCorrige", execution.ModeDiffusionCorrige);
    TJSONQ::SetInteger(&objet, "nombreQuestionsSoumises", execution.NombreQuestionsSoumises);
    TJSONQ::SetInteger(&objet, "dureeMaxQCM", MinutesQCM(execution.DureeMaxQCM));
    TJSONQ::SetInteger(&objet, "nombreDePoints",
                       static_cast<uint16_t>(requetes.TotalPointsExecution(ANumeroExecutionQCM)));
  }
  // Both branches write "listeProfesseurs" and "nomPublic", so the reader finds the same keys for
  // any run. Revision runs take the second branch, since it serves whatever has no assignment.
  if (deDevoir)
    AjouterRessourcesDevoir(objet, execution.NumeroDevoir);
  else
    AjouterRessourcesCahierDeTexte(objet, ANumeroExecutionQCM);
  return objet;
}

// Follows the links from the run to its homework or lesson content, then to the homework book, the
// course and the week, and reads the subject, the public and the teachers there. A break in this
// chain still leaves a complete reply, with an empty teacher list and the detached-book message.
void TUtilitaireHttpQCM::AjouterRessourcesCahierDeTexte(boost::json::object& AObjet,
                                                        uint32_t ANumeroExecutionQCM) const {
  // Filled apart: the keys written meanwhile may move the array inside the object.
  TJSONQ::CreerTableau(&AObjet, "listeProfesseurs");
  boost::json::array listeProfesseurs;
  boost::json::array* professeurs = &listeProfesseurs;
  const auto& requetes = *FBaseXi.Requetes<TRequetesExecutionQCM>();
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(FBaseXi);
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(FBaseXi);
  // The homework of a homework run, else the lesson content.
  const bool travail = requetes.EstTravailAFaire(ANumeroExecutionQCM);
  const TypeGenreElementCDT genre = travail ? tGECDT_TravailAFaire : tGECDT_ContenuDeCours;
  const uint32_t element = travail ? executions.TravailAFaireDExecution(ANumeroExecutionQCM)
                                   : executions.ContenuDeCoursDExecution(ANumeroExecutionQCM);
  // The kind must match the table the element number comes from, since homework and lesson
  // contents are numbered apart. 0 here means that no book is reached.
  const uint32_t cahier = element != 0 ? liens.CahierDeTexteDElement(genre, element) : 0;
  std::string nomPublic = ChaineRessource(kRSTAFCahierDetache);
  // This validity test guards the reads of the book's row that follow, so it must stay ahead of
  // them.
  if (element != 0 && FBaseXi.Requetes<TRequetesCahierDeTexte>()->EstCahierValide(cahier)) {
    const uint32_t cours = cahiers.Donnees(cahier).NumeroCours;
    // Holds only the week of the book, so the public and the teachers are those of the course in
    // that week, not those it has over the whole year.
    TypeDomaine semaine;
    semaine.AjouterSemaine(cahiers.Semaine(cahier));
    // Cleared before the lookup: once the book is valid, the detached-book message must not
    // remain, even if no name can be read.
    nomPublic.clear();
    if (const auto* visu = FBaseXi.Requetes<TRequetesVisuCours>())
      nomPublic = visu->PublicCours(cours, semaine, 0, true, ", ");
    auto& tousLesCours = TableDeBase<TXiCours>(FBaseXi);
    if (tousLesCours.ArticleExiste(cours)) {
      AjouterReferenceQCM(FXmlDonnee, AObjet, "matiere", tousLesCours.Donnees(cours).NumeroMatiere,
                          TypeHttpRessource::HttpRessource_Matiere);
      const TypeEnsemblesRessources ressources =
          TableDeBase<TXiRelationCoursRessource>(FBaseXi).RessourcesDeCoursParGenre(cours, semaine);
      for (uint32_t professeur : ressources[Professeur].Items())
        if (std::optional<boost::json::object> reference =
                FXmlDonnee.ArticleToJSON(professeur, TypeHttpRessource::HttpRessource_Enseignant))
          TJSONQ::AddElement(professeurs, std::move(*reference));
    }
  }
  // Replaces the empty array created at the start, which only reserved the key's place in the
  // object.
  AObjet["listeProfesseurs"] = std::move(listeProfesseurs);
  TJSONQ::SetString(&AObjet, "nomPublic", nomPublic);
}

// Counterpart of AjouterRessourcesCahierDeTexte for graded runs: the public and the teacher come
// from the assignment's service, with no week involved. If the assignment or its service is
// missing, the list and the name are still written, empty.
void TUtilitaireHttpQCM::AjouterRessourcesDevoir(boost::json::object& AObjet,
                                                 uint32_t ANumeroDevoir) const {
  // Reserves the key's place. The list is filled apart, as in AjouterRessourcesCahierDeTexte,
  // because "ramenerSur20" and "service" are added to the object in the meantime.
  TJSONQ::CreerTableau(&AObjet, "listeProfesseurs");
  boost::json::array listeProfesseurs;
  boost::json::array* professeurs = &listeProfesseurs;
  std::string nomPublic;
  auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
  if (devoirs.ArticleExiste(ANumeroDevoir)) {
    const TypeDevoir& devoir = devoirs.Donnees(ANumeroDevoir);
    TJSONQ::SetBoolean(&AObjet, "ramenerSur20", devoir.RamenerSur20);
    auto& services = TableDeBase<TXiService>(FBaseXi);
    if (services.ArticleExiste(devoir.NumeroService)) {
      const TypeService& service = services.Donnees(devoir.NumeroService);
      // A service with a class is named by that class, even if it also has a group; the group's
      // name is used only when the class number is 0.
      if (const auto* visu = FBaseXi.Requetes<TRequetesVisuRessource>())
        nomPublic = service.NumeroClasse != 0 ? visu->NomClasse(service.NumeroClasse)
                                              : visu->NomGroupe(service.NumeroGroupe, true);
      // The service as the grades pages name it.
      const auto* visuServices = FBaseXi.Requetes<TRequetesVisuServiceNotation>();
      TXmlUtilitaireXi utilitaireService(services, nullptr);
      utilitaireService.SetXmlDonnee(&FXmlDonnee);
      AObjet["service"] = utilitaireService.ArticleToJSON(
          devoir.NumeroService,
          visuServices ? visuServices->LibelleService(devoir.NumeroService) : std::string(), -1, -1,
          true);
      if (service.NumeroProfesseur != 0)
        if (std::optional<boost::json::object> professeur = FXmlDonnee.ArticleToJSON(
                service.NumeroProfesseur, TypeHttpRessource::HttpRessource_Enseignant))
          TJSONQ::AddElement(professeurs, std::move(*professeur));
    }
  }
  AObjet["listeProfesseurs"] = std::move(listeProfesseurs);
  TJSONQ::SetString(&AObjet, "nomPublic", nomPublic);
}

// The setting that counts depends on the kind of run: the published-correction flag for an
// assignment, and the diffusion mode for the others, where any mode but FBQ_CorrigeSans shows
// something. The other setting is ignored, and an unknown run shows nothing.
bool TUtilitaireHttpQCM::CorrectionsVisibles(uint32_t ANumeroExecutionQCM) const {
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  if (!executions.ArticleExiste(ANumeroExecutionQCM)) return false;
  const TypeExecutionQCM& execution = executions.Donnees(ANumeroExecutionQCM);
  return execution.NumeroDevoir != 0 ? execution.PublierCorrige
                                     : execution.ModeDiffusionCorrige != FBQ_CorrigeSans;
}

// Writes one question, with its right answers only if AAvecCorrection is set. The three pointers
// may be null: without AOriginale no right answer is marked, without AReponses no given answer is
// written, and without AJSONCollections the image goes inside the question.
boost::json::object TUtilitaireHttpQCM::QuestionToJSON(const TQuestion& AQuestion,
                                                       int64_t APosition,
                                                       boost::json::array* AJSONCollections,
                                                       const std::vector<std::string>* AReponses,
                                                       const TQuestion* AOriginale,
                                                       bool AAvecCorrection) const {
  boost::json::object objet;
  TJSONQ::SetInteger(&objet, "G", AQuestion.FType);
  TJSONQ::SetString(&objet, "L", AQuestion.FNameID);
  TJSONQ::SetHtml(&objet, "enonce", AQuestion.GetEnonceHTML());
  TJSONQ::SetInteger(&objet, "note", AQuestion.GetNote());
  if (AQuestion.FIdentEditeur != 0) {
    auto& editeurs = TableDeBase<TXiQCMEditeur>(FBaseXi);
    // A question names its publisher by identifier, not by row number, so it is converted first; 0
    // means that the base does not know it, and the key is left out.
    if (const uint32_t editeur = editeurs.NumeroDIdent(AQuestion.FIdentEditeur))
      objet["editeur"] =
          TXmlUtilitaireXiQCMEditeur(editeurs, FXmlDonnee).ArticleToJSON(editeur, {}, -1, -1, true);
  }
  std::string image;
  // With a collection, the image is stored there and the question keeps only what refers to it;
  // without one, "image" is the base64 text itself. Readers must expect both shapes.
  if (AQuestion.GetPngBytesBase64(image)) {
    if (AJSONCollections) {
      if (std::optional<boost::json::object> fichier =
              TJSONUtilitaireProduit::CreerFichierBase64(image, AJSONCollections))
        objet["image"] = std::move(*fichier);
    } else {
      TJSONQ::SetString(&objet, "image", image);
    }
  }
  TJSONQ::SetInteger(&objet, "P", APosition);
  const TypeGenreExerciceDeQuestionnaire genre = AQuestion.FType;
  // The elements of a short-answer question are its accepted answers, not choices to show. Listing
  // them without the correction would give the solution away, so they are held back.
  const bool avecReponses =
      !AQuestion.FElements.empty() && (AAvecCorrection || genre != GEQ_ShortAnswer);
  // With the correction, a GEQ_ClozeField question gets the list even if it has no elements, and
  // the list is then empty rather than absent.
  if (avecReponses || (AAvecCorrection && genre == GEQ_ClozeField)) {
    boost::json::array reponses;
    for (size_t i = 0; i < AQuestion.FElements.size(); ++i) {
      const TElementQuestion& element = AQuestion.FElements[i];
      boost::json::object reponse;
      TJSONQ::SetString(&reponse, "L", element.FAnswer);
      TJSONQ::SetInteger(&reponse, "P", static_cast<int64_t>(i));
      TJSONQ::SetString(&reponse, "association", element.FAssociation);
      if (AAvecCorrection) {
        TJSONQ::SetString(&reponse, "feedback", element.FFeedback);
        // "bonneReponse" changes type with the kind of question: a boolean for choices and short
        // answers, a text for matching. In matching, if the drawn question has "B" at index 0 and
        // the original has "A" there, "association" is "B" and "bonneReponse" is "A". The size
        // test covers an original with fewer elements.
        if (AOriginale) {
          if (genre == GEQ_SingleChoice || genre == GEQ_MultiChoice || genre == GEQ_ShortAnswer)
            TJSONQ::SetBoolean(&reponse, "bonneReponse", element.FBonneReponse);
          else if (genre == GEQ_Matching && i < AOriginale->FElements.size())
            TJSONQ::SetString(&reponse, "bonneReponse", AOriginale->FElements[i].FAssociation);
        }
      }
      // The proposed choices are sent with or without the correction, since the pupil needs them
      // to answer.
      if (!element.FClozeList.empty()) {
        boost::json::array choix;
        for (const std::string& un : element.FClozeList) choix.emplace_back(un);
        reponse["listeChoix"] = std::move(choix);
      }
      reponses.emplace_back(std::move(reponse));
    }
    objet["listeReponses"] = std::move(reponses);
  }
  // For these kinds the statement shown may differ from the original one, so the correction sends
  // both: "enonce" as drawn and "enonceOriginel" as written.
  if (AAvecCorrection && AOriginale &&
      (genre == GEQ_ClozeField || genre == GEQ_ClozeFixed || genre == GEQ_ClozeVariable))
    TJSONQ::SetHtml(&objet, "enonceOriginel", AOriginale->GetEnonceHTML());
  if (AReponses && !AReponses->empty()) {
    boost::json::array reponses;
    for (const std::string& reponse : *AReponses) reponses.emplace_back(reponse);
    objet["reponsesRepondant"] = std::move(reponses);
  }
  return objet;
}

// Gives the quiz with the questions the caller may see. For a pupil, his own questions are read
// back from his respondent row; without one, they are drawn or listed with their corrections.
// Returns nothing if the quiz is unknown or its content cannot be loaded.
std::optional<boost::json::object> TUtilitaireHttpQCM::QuestionsToJSON(
    uint32_t ANumeroQCM, uint32_t ANumeroExecutionQCM, uint32_t ANumeroEleve,
    int32_t AIndiceQuestion, bool AAvecBrassage, boost::json::array* AJSONCollections) const {
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  const bool avecExecution = executions.ArticleExiste(ANumeroExecutionQCM);
  // A quiz number given by the caller wins; the run supplies it only when it is 0. The existence
  // test below then also covers a call with neither.
  if (ANumeroQCM == 0 && avecExecution)
    ANumeroQCM = executions.Donnees(ANumeroExecutionQCM).NumeroQCM;
  if (!qcms.ArticleExiste(ANumeroQCM)) return std::nullopt;
  const TypeQCM qcm = qcms.Donnees(ANumeroQCM);
  TQuestionnaire questionnaire(FBaseXi);
  questionnaire.SetTirage(FTirage);
  DemanderContenuQCM(qcm.NumeroFichierExterne);
  if (!questionnaire.AssignerQCM(ANumeroQCM)) return std::nullopt;

  boost::json::object objet =
      TXmlUtilitaireXiQCM(qcms, FXmlDonnee).ArticleToJSON(ANumeroQCM, {}, KGenreHttpQCM, -1, true);
  // The run's own number comes before the quiz's, and 0 means no limit. A run set to 10 gives 10;
  // a run set to 0 on a quiz of 20 questions gives 20.
  int32_t nombre = avecExecution ? executions.Donnees(ANumeroExecutionQCM).NombreQuestionsSoumises
                                 : qcm.NombreQuestionsSoumises;
  if (nombre == 0) nombre = qcm.NombreQuestionsTotal;
  TJSONQ::SetInteger(&objet, "nbQuestion", nombre);
  // Its place among the keys; filled once the other keys are written, which may move it.
  TJSONQ::CreerTableau(&objet, "listeQuestions");
  boost::json::array questionsJSON;
  boost::json::array* liste = &questionsJSON;

  if (ANumeroEleve != 0) {
    auto& repondants = TableDeBase<TXiRelationExecutionQCMRepondant>(FBaseXi);
    // Without shuffling, or without a respondent row, the relation is 0 and the pupil gets an
    // empty list. The code does not fall back on the branch without a pupil, which would send him
    // the corrections.
    const uint32_t relation =
        AAvecBrassage ? repondants.RelationDeRepondant(ANumeroExecutionQCM, GRQ_Eleve, ANumeroEleve)
                      : 0;
    if (relation != 0) {
      const TypeRelationExecutionQCMRepondant& repondant = repondants.Donnees(relation);
      const bool enPublication = EstEnPublication(ANumeroExecutionQCM);
      TJSONQ::SetInteger(&objet, "etatCloture", repondant.EtatExecutionQCM);
      // Every state but EQR_EnCours counts as finished here, which is wider than the two states
      // tested in ExecutionQCMToJSON.
      const bool termine = repondant.EtatExecutionQCM != EQR_EnCours;
      const bool corrections = CorrectionsVisibles(ANumeroExecutionQCM);
      // A pupil still answering reads his question without its correction, whatever the run
      // shows once he is done: the answers' reply gives what the run corrects as he goes.
      const bool correctionsDesQuestions = corrections && termine;
      TJSONQ::SetInteger(&objet, "secEcoulees",
                         SecondesEcouleesQCM(repondant.DTDemarrage, repondant.DTArret));
      std::vector<int32_t> positions;
      if (AIndiceQuestion < 0) {
        // Nothing is listed.
      } else if (termine &&
                 (corrections || executions.Donnees(ANumeroExecutionQCM).NumeroDevoir == 0)) {
        // Once finished, the whole set is listed and the index asked for no longer matters,
        // provided it is not negative: 10 questions give positions 0 to 9. On an assignment whose
        // corrections are not shown, this branch is not taken and nothing is listed.
        for (int32_t i = 0; i < nombre; ++i) positions.push_back(i);
      } else if (!termine && enPublication && AIndiceQuestion < nombre) {
        // While answering, a pupil gets one question at a time, only while the run is open and
        // only for an index below the number of questions. An index of 10 on 10 questions lists
        // nothing.
        positions.push_back(AIndiceQuestion);
      }
      const auto& requetes = *FBaseXi.Requetes<TRequetesExecutionQCM>();
      for (int32_t position : positions) {
        TQuestion originale, question;
        // A position that cannot be read back is skipped, so the list may be shorter than
        // "nbQuestion". The question's "P" keeps the true position, so readers should rely on it
        // and not on the rank in the list.
        if (!questionnaire.GetQuestionRepondantParIndice(relation, position, originale, question))
          continue;
        std::vector<std::string> reponses;
        const bool avecReponses = requetes.ReponsesQuestion(relation, position, reponses);
        TJSONQ::AddElement(liste, QuestionToJSON(question, position, AJSONCollections,
                                                 avecReponses ? &reponses : nullptr, &originale,
                                                 correctionsDesQuestions));
      }
    }
  } else {
    std::vector<TQuestion> originales, questions;
    // With a run, the draw follows that run; with only a quiz, it follows the quiz. Without
    // shuffling, the questions are taken as they stand and the originals stay empty.
    if (AAvecBrassage && ANumeroExecutionQCM != 0)
      questionnaire.GenererUnBrassageDeLExecutionQCM(ANumeroExecutionQCM, originales, questions);
    else if (AAvecBrassage)
      questionnaire.GenererUnBrassageDuQCM(0, originales, questions);
    else
      questions = questionnaire.GetQuestionsQCM(ANumeroQCM);
    // A question without a separate original serves as its own, so that the right answers are
    // still marked in the unshuffled list.
    for (size_t i = 0; i < questions.size(); ++i)
      TJSONQ::AddElement(
          liste, QuestionToJSON(questions[i], static_cast<int64_t>(i), AJSONCollections, nullptr,
                                i < originales.size() ? &originales[i] : &questions[i], true));
  }
  objet["listeQuestions"] = std::move(questionsJSON);
  TJSONQ::SetInteger(&objet, "typeNumerotation", questionnaire.Numerotation());
  return objet;
}

void EnregistrerUtilitaireHttpQCM() {
  // Static, so the array outlives the call, whatever the registry keeps of it. A new resource
  // string of this unit must be added here and the array's size raised.
  static constexpr std::array<TChaineRessource, 1> chaines{kRSTAFCahierDetache};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
