/*
 * Publishes the read routes for grades, report cards, transcripts, appraisals and councils, and
 * builds the request that produces PDF documents. Most rows use a shared factory template, while
 * the PDF row needs a function of its own because its request must be given its document kinds
 * after it is made. TableRoutesWeb leaves this list out and TableRoutesCvl adds it, so these names
 * exist only in a table built by the latter.
 */
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"
#include "web/notation/CvlGestionGenerationPDF_ReleveDeNotes.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/notation/RequeteHttpAppreciationsBrevetParDiscipline.h"
#include "web/notation/RequeteHttpAppreciationsBulletin.h"
#include "web/notation/RequeteHttpAppreciationsGenerales.h"
#include "web/notation/RequeteHttpAppreciationsReleve.h"
#include "web/notation/RequeteHttpBulletins.h"
#include "web/notation/RequeteHttpConseilDeClasse.h"
#include "web/notation/RequeteHttpFicheBrevet.h"
#include "web/notation/RequeteHttpGenerationPDF.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/notation/RequeteHttpListeServices.h"
#include "web/notation/RequeteHttpMethodeCalculMoyenne.h"
#include "web/notation/RequeteHttpNotes.h"
#include "web/notation/RequeteHttpReleve.h"
#include "web/notation/RequeteHttpResultatsClasses.h"
#include "web/notation/RequeteHttpSuiviPluriannuel.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// One request makes every kind of document: report cards, transcripts, the ZAV sheet and the
// record book.
TRef<TRequeteHttpConsultation> GenerationPDF(const TContexteRouteWeb& AContexte) {
  TListeUtilitaires& utilitaires = AContexte.Aides;
  // Held by its concrete type because DefinirGenre is called on it below; the return then converts
  // it to the general consultation type.
  TRef<TRequeteHttpGenerationPDF> requete =
      Creer<TRequeteHttpGenerationPDF>(AContexte.Dependances.BaseScolaire, utilitaires);
  // Each document type is paired with a newly made generator before the request is handed out. A
  // new kind of document needs its own call here as well as its TypeHttpGenerationPDF value.
  requete->DefinirGenre(TypeHttpGenerationPDF::Bulletin, GenreGenerationPDFBulletin());
  // The transcript and the record book generators take the helpers' clock; the report card and ZAV
  // ones need none.
  requete->DefinirGenre(TypeHttpGenerationPDF::ReleveDeNotes,
                        GenreGenerationPDFReleveDeNotes(utilitaires.Horloge()));
  requete->DefinirGenre(TypeHttpGenerationPDF::ZAV, GenreGenerationPDFZAV());
  requete->DefinirGenre(TypeHttpGenerationPDF::LivretScolaire,
                        GenreGenerationPDFLivretScolaire(utilitaires.Horloge()));
  return requete;
}

// The factory must suit the constructor of the request it makes, so PageSimple and PageWeb can't
// be swapped freely. A request reached from several places lists each tab: MethodeCalculMoyenne
// names three, for the transcript, the grade entry and the class results.
const TRouteLectureWeb KLecturesNotation[] = {
    {"Graphique", PageSimple<TRequeteHttpGraphique>, {Pa, El}, {O::Onglet_GraphiqueResultat}},
    {"PageAppreciationsBrevetParDiscipline",
     PageWeb<TRequeteHttpAppreciationsBrevetParDiscipline>,
     {Pr},
     {O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {"ResultatsClasses", PageWeb<TRequeteHttpResultatsClasses>, {Pr}, {O::Onglet_ResultatClasses}},
    {"PageSuiviPluriannuel",
     PageSimple<TRequeteHttpSuiviPluriannuel>,
     {Pr, Pa, El},
     {O::Onglet_SuiviPluriannuel}},
    {"PageFicheBrevet", PageWeb<TRequeteHttpFicheBrevet>, {Pr, Pa, El}, {O::Onglet_FicheBrevet}},
    {"PageNotes", PageWeb<TRequeteHttpNotes>, {Pr}, {O::Onglet_Saisie_Notes}},
    {"PageAppreciationsGenerales",
     PageWeb<TRequeteHttpAppreciationsGenerales>,
     {Pr},
     {O::Onglet_Saisie_AppreciationsGenerales}},
    {"PageAppreciationsBulletin",
     PageWeb<TRequeteHttpAppreciationsBulletin>,
     {Pr},
     {O::Onglet_Saisie_AppreciationsBulletin}},
    {"PageAppreciationsReleve",
     PageWeb<TRequeteHttpAppreciationsReleve>,
     {Pr},
     {O::Onglet_Saisie_AppreciationsReleve}},
    {"PageConseilDeClasse",
     PageWeb<TRequeteHttpConseilDeClasse>,
     {Pr, Pa, El},
     {O::Onglet_Bulletin, O::Onglet_ConseilDeClasse}},
    {"PageBulletins", PageWeb<TRequeteHttpBulletins>, {Pr, Pa, El, En}, {O::Onglet_Bulletin}},
    {"PageReleve", PageWeb<TRequeteHttpReleve>, {Pr, Pa, El, En, MEl, MPa}, {O::Onglet_Releve}},
    {"ListeServices", PageSimple<TRequeteHttpListeServices>, {Pr, Et}, {}},
    {"MethodeCalculMoyenne",
     PageWeb<TRequeteHttpMethodeCalculMoyenne>,
     {Pr, Pa, El, En},
     {O::Onglet_Releve, O::Onglet_Saisie_Notes, O::Onglet_ResultatClasses}},
    // Not the mobile spaces, nor the common one.
    {"GenerationPDF", GenerationPDF, {Pr, Pa, El, En, Ac, Et}, {}},
};

}  // namespace

// Called by TableRoutesCvl, which appends it after the lists of the web spaces.
std::span<const TRouteLectureWeb> LecturesNotation() {
  return KLecturesNotation;
}

}  // namespace calvane
