/*
 * Builds the answer of a space's home page: settles which space, person and date the call is
 * about, then adds one widget after another. Traiter puts these values in a TAppelAccueil that
 * lives for the one call, and the Ajouter methods read them from there, so user and followed
 * member are told apart in one place. Grades, school life, menu and news become XML nodes under
 * FNoeud, while class absences, agenda, homework and quizzes become keys of FJSONReponse. Traiter
 * tests the tabs and rights before calling a widget, except for the timetable, which tests its
 * own. Many widgets end with a page the client can open on the full tab.
 */
#include "web/requetes/RequeteHttpAccueil.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/internet/Requetes_Agenda.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "sessions/authentification/I_RequetesEspacesBase.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/actualites/UtilitaireHttpActualite.h"
#include "web/agenda/UtilitaireHttpAgenda.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/fichiers/MrvGlossaireOngletInternet.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

namespace calvane {

namespace {

using OA = TypeGenreOngletInternet;
using NA = TXmlNoeudsReponse;

// How many days of agenda the widget shows after the date, and of quizzes after today.
constexpr double KJoursAgendaAccueil = 14;
// Added to today's midnight in AjouterQCMAFaire: on day 100 the end given to both searches is 107.
constexpr double KJoursQCMAccueil = 7;
// How many days of school life before the date the widget shows.
constexpr double KJoursVieScolaireAccueil = 14;

// This test drives several choices at once: whose data is shown (the followed member or the user),
// whether the published tabs are looked up, which news query runs and whether a page names a
// pupil. Adding a space here changes all of them together.
bool EspaceDeFamilleAccueil(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

// The mean of the numeric grades of the assessment's service's pupils on its date, on its scale;
// no value when none. A pupil who has left the service since keeps his grade in the table, but
// no longer counts in what his former classmates are shown.
TypeNote MoyenneDuDevoir(TXiNoteDEleve& ANotes, TRequetesServiceNotation* AServices,
                         const TypeDevoir& ADevoir, uint32_t ANumeroDevoir) {
  // Without the service queries the pupils who count cannot be known, so the answer is no value
  // rather than a mean over every grade in the table.
  if (!AServices) return KNoteSansValeur;
  // Both bounds are the assessment's date, so membership is judged on that single day.
  const TypeEnsembleCardinal eleves = AServices->ListerElevesDuService(
      ADevoir.NumeroService, ADevoir.DateDevoir, ADevoir.DateDevoir);
  uint64_t somme = 0;
  uint64_t nombre = 0;
  // The numeric test comes first, so a grade that is not a number adds neither to the sum nor to
  // the count.
  for (uint32_t note : ANotes.ListerNotesDuDevoir(ANumeroDevoir))
    if (ANotes.EstNoteNumerique(note) && eleves.Contains(ANotes.Donnees(note).NumeroEleve)) {
      somme += ANotes.Donnees(note).Note;
      ++nombre;
    }
  // Adding half the count before the integer division rounds to the nearest, halves upwards: a sum
  // of 25 over 2 grades gives (25 + 1) / 2 = 13, where 25 / 2 would give 12. The test on zero also
  // keeps the division from running with no grade.
  return nombre == 0 ? KNoteSansValeur : static_cast<TypeNote>((somme + nombre / 2) / nombre);
}

}  // namespace

// What one call's widgets share.
struct TRequeteHttpAccueil::TAppelAccueil {
  // References to objects owned by the caller, so this struct must not outlive the call to
  // Traiter. Traiter fills the first three members by position: their order matters.
  TParametresHttpConsultation& Parametres;
  TBaseXiMrv& Base;
  TypeGenreEspace Espace;
  // The requested date and time.
  TDateTime Date = 0;
  // The user, or in the families' spaces the followed member.
  uint32_t Individu = 0;
  // Derived from the space, and passed with Individu to the news and agenda queries, which need to
  // know what kind of reader the number designates.
  TypeGenreInternetPublic Public{};

  // The page of the tab, in the client's form.
  std::string Page(TUtilitaireHttpPage& APages, OA AOnglet, int32_t AAffichage = -1,
                   TDateTime ADate = 0, uint32_t APeriode = 0) const {
    // Init gives each field its starting value; the optional parts below stay as it left them when
    // their row is not found.
    TypeHttpPage page;
    page.Init();
    page.GenreEspace = Espace;
    page.GenreOnglet = AOnglet;
    page.GenreAffichage = AAffichage;
    page.Date = ADate;
    // The page carries the period's Ident and its table, not the row number received. A zero or
    // unknown period is left out and the page is still produced.
    if (auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(Base);
        periodes && APeriode != 0 && periodes->ArticleExiste(APeriode)) {
      page.Periode.IdentArticle = periodes->Donnees(APeriode).Ident;
      page.Periode.TableXi = periodes;
    }
    // In a family's space the page also names the followed pupil, again by Ident; the other spaces
    // leave the member unset.
    if (EspaceDeFamilleAccueil(Espace))
      if (auto* eleves = TableDeBaseSiPresente<TXiEleve>(Base);
          eleves && eleves->ArticleExiste(Individu)) {
        page.Membre.IdentArticle = eleves->Donnees(Individu).Ident;
        page.Membre.TableXi = eleves;
      }
    std::string texte;
    APages.PageVersJSON({}, page, texte);
    return texte;
  }
  // Parses the text made by Page back into a value, so that it nests in a JSON answer as an
  // object. Inserted as text it would reach the client as a quoted string. The XML widgets use
  // Page directly, since their variable holds text.
  boost::json::value PageJSON(TUtilitaireHttpPage& APages, OA AOnglet, int32_t AAffichage = -1,
                              TDateTime ADate = 0) const {
    // With an error code given, malformed text is reported here instead of thrown, and the widget
    // gets an empty object as its page.
    boost::system::error_code erreur;
    boost::json::value page = boost::json::parse(Page(APages, AOnglet, AAffichage, ADate), erreur);
    return erreur ? boost::json::value(boost::json::object()) : page;
  }
};

// The order matters: date, person and public are set before the switch because the widgets read
// them. A home tab that is not open to the reader ends the call before any widget has been added.
void TRequeteHttpAccueil::Traiter(TParametresHttpConsultation& AParametres) {
  TListeUtilitaires& utilitaires = Utilitaires();
  TAppelAccueil appel{AParametres, utilitaires.BaseXi(), AParametres.GenreEspace()};
  // The present moment is the default. A "Date" that is missing, unreadable, zero or negative
  // leaves it in place.
  appel.Date = FHorloge.Maintenant();
  if (TDateTime date = 0;
      TJSONUtilitaire::GetDateTime(AParametres.FJSONParametres, "Date", true, date) && date > 0)
    appel.Date = date;
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // In a family's space the data is that of the followed member, while the rights of teachers and
  // staff are tested with the user's own number.
  appel.Individu = EspaceDeFamilleAccueil(appel.Espace) ? AParametres.NumeroMembre : utilisateur;
  appel.Public = TTypeGenreEspace::GetPublicDEspace(appel.Espace);
  TUtilitaireHttpDroits& droits = utilitaires.Droits();
  // A mobile space is published with its desktop space.
  const auto publies =
      EspaceDeFamilleAccueil(appel.Espace)
          ? FRequetes.OngletsPublies(TTypeGenreEspace::EspaceMobileToEspace(appel.Espace))
          : IRequetesEspacesBase::TypeEnsembleOnglets{};
  // Outside the families' spaces the set is empty and this answers false, which is why the teacher
  // and staff cases ask the rights helper instead.
  const auto publie = [&](OA AOnglet) { return publies.Contient(static_cast<uint8_t>(AOnglet)); };
  auto& publication = TableDeBase<TXiPublicationSurInternet>(appel.Base);
  // Grades follow the publication's own setting for home page elements, not the list of published
  // tabs, so the two can differ.
  const auto avecNotes = [&] {
    return publication.ElementAccueilPublie(static_cast<uint32_t>(OA::Onglet_Releve));
  };
  switch (appel.Espace) {
    case Espace_Professeur:
      if (!droits.OngletAutoriseProfesseur(utilisateur, OA::Onglet_Accueil)) return;
      if (droits.OngletAutoriseProfesseur(utilisateur, OA::Onglet_Actualites))
        AjouterActualites(appel);
      if (droits.OngletAutoriseProfesseur(utilisateur, OA::Onglet_Agenda)) AjouterAgenda(appel);
      // Called without a test here because the method checks the timetable tab itself.
      AjouterEmploiDuTemps(appel);
      // The absences of classes depend on the right to search for a free slot, not on a tab.
      if (droits.PeutRechercherCreneauLibre(utilisateur)) AjouterAbsencesDeClasses(appel);
      break;
    case Espace_Parent:
    case Espace_Eleve:
      if (!publie(OA::Onglet_Accueil)) return;
      // The second argument sizes the widget: ten assessments and seven days of homework here,
      // three and one in the mobile spaces below.
      if (avecNotes()) AjouterNotes(appel, 10);
      if (publie(OA::Onglet_Absences)) AjouterVieScolaire(appel);
      if (publie(OA::Onglet_Menus)) AjouterMenuDeLaCantine(appel);
      if (publie(OA::Onglet_Actualites)) AjouterActualites(appel);
      if (publie(OA::Onglet_Agenda)) AjouterAgenda(appel);
      if (publie(OA::Onglet_EmploiDuTemps)) AjouterEmploiDuTemps(appel);
      if (publie(OA::Onglet_CDT_TAF)) AjouterTravailAFaire(appel, 7);
      // Parents share this case but do not get the quizzes, which are shown to the pupil alone.
      if (appel.Espace == Espace_Eleve) AjouterQCMAFaire(appel);
      break;
    case Mobile_Eleve:
      if (!publie(OA::Onglet_Accueil)) return;
      if (avecNotes()) AjouterNotes(appel, 3);
      if (publie(OA::Onglet_Absences)) AjouterVieScolaire(appel);
      if (publie(OA::Onglet_Menus)) AjouterMenuDeLaCantine(appel);
      if (publie(OA::Onglet_EmploiDuTemps)) AjouterEmploiDuTemps(appel);
      if (publie(OA::Onglet_CDT_TAF)) AjouterTravailAFaire(appel, 1);
      break;
    case Mobile_Parent:
      if (!publie(OA::Onglet_Accueil)) return;
      if (avecNotes()) AjouterNotes(appel, 3);
      if (publie(OA::Onglet_Absences)) AjouterVieScolaire(appel);
      if (publie(OA::Onglet_CahierDeTexte)) AjouterTravailAFaire(appel, 1);
      break;
    case Espace_Etablissement:
      if (!droits.OngletAutorisePersonnel(utilisateur, OA::Onglet_Accueil)) return;
      if (droits.OngletAutorisePersonnel(utilisateur, OA::Onglet_Actualites))
        AjouterActualites(appel);
      if (droits.OngletAutorisePersonnel(utilisateur, OA::Onglet_Agenda)) AjouterAgenda(appel);
      break;
    default:
      // The teachers' mobile space and the others have no home page.
      break;
  }
}

// Adds the "Notes" node with one "Devoir" for each recent assessment where the pupil has a grade,
// then a link to the transcript. The node exists even when there is nothing to list. Tables may be
// absent: those the loop cannot do without are tested together, the others where they are used.
void TRequeteHttpAccueil::AjouterNotes(TAppelAccueil& AAppel, int32_t ANombre) {
  TBaseXiMrv& base = AAppel.Base;
  const TNoeudXml notes = NA::CreerNoeud(AAppel.Parametres.FNoeud, "Notes");
  auto* tableNotes = TableDeBaseSiPresente<TXiNoteDEleve>(base);
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(base);
  auto* services = TableDeBaseSiPresente<TXiService>(base);
  auto* liens = TableDeBaseSiPresente<TXiRelationDevoirService>(base);
  auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(base);
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  const auto* visuServices = base.Requetes<TRequetesVisuServiceNotation>();
  auto* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  TRequetesEleve* eleves = base.RequetesEleve();
  const uint32_t eleve = AAppel.Individu;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  const bool avecMoyenne = publication.PublierMoyenneClasse();
  // Both are declared outside the loop's block because the transcript link at the end depends on
  // them. They stay 0 when no assessment could be listed.
  uint32_t classe = 0;
  uint32_t periodePage = 0;
  if (tableNotes && devoirs && services && liens && visu && eleve != 0) {
    TXmlDonnee& xml = Utilitaires().XmlDonnee();
    TXmlUtilitaireXi serviceXml(*services, nullptr);
    serviceXml.SetXmlDonnee(&xml);
    // The class on the requested date, used to choose the assessments and check the transcript.
    // The class on an assessment's own date is looked up separately in the loop, as a pupil may
    // have changed class in between.
    classe = eleves ? eleves->ClasseDEleveALaDate(eleve, AAppel.Date) : 0;
    // A transcript that keeps its own subjects, not the report card's, shows only the
    // assessments it lists: so does the widget.
    bool visiblesDansReleve = false;
    if (auto* classes = TableDeBaseSiPresente<TXiClasse>(base);
        classes && classes->ArticleExiste(classe))
      if (auto* maquettes = TableDeBaseSiPresente<TXiMaquetteReleve>(base)) {
        const uint32_t maquette = classes->Donnees(classe).NumeroMaquetteReleve;
        // True only for a template that exists and does not apply the report card's order. A class
        // without a template leaves the filter off.
        visiblesDansReleve = maquettes->ArticleExiste(maquette) &&
                             !maquettes->Donnees(maquette).AppliquerOrdreMatiereBulletin;
      }
    auto* masques = TableDeBaseSiPresente<TXiMasqueNote>(base);
    // The limit applies to the search, not to the nodes written: if one of three assessments is
    // skipped below, two are shown and no older one takes its place.
    for (uint32_t devoir : tableNotes->ListerDerniersDevoirsDeLEleve(
             eleve, classe, false, visiblesDansReleve, ANombre, AAppel.Date)) {
      TypeDevoir ligne;
      const uint32_t note = tableNotes->ChercherNote(devoir, eleve);
      // A zero number means the pupil has no grade row for this assessment. The assessment's row
      // is copied into ligne, which the rest of the turn reads.
      if (note == 0 || !devoirs->LireArticleSiExistant(devoir, ligne)) continue;
      const TNoeudXml element = NA::CreerNoeud(notes, "Devoir");
      NA::CreerVariable(element, "Note", TypeHttpVariable::TypeHttpNote,
                        THttpChaineNote::TypeNoteToString(*visu, tableNotes->Donnees(note).Note));
      NA::CreerVariable(element, "Bareme", TypeHttpVariable::TypeHttpNote,
                        THttpChaineNote::TypeNoteToString(*visu, ligne.Bareme));
      NA::CreerDateTime(element, "Date", ligne.DateDevoir, false);
      // A missing table is given the same "no value" mark as a grade without a mask, so one test
      // covers both.
      if (const uint16_t masque =
              masques ? masques->ValeurMasqueDeNote(note) : TXiMasqueNote::kSansValeur;
          masque != TXiMasqueNote::kSansValeur)
        NA::CreerVariable(element, "Masque", TypeHttpVariable::TypeHttpNote,
                          THttpChaineNote::TypeNoteToString(*visu, masque));
      // The transcript the widget opens shows the period of the latest assessment that has a
      // predefined one: its last.
      if (periodePage == 0 && periodes)
        for (uint32_t periode : liens->ListerPeriodesDuDevoir(devoir))
          if (periode != 0 && periodes->EstUnePeriodePredefinie(periode)) periodePage = periode;
      // A sub-service shows as the service it belongs to.
      uint32_t service = ligne.NumeroService;
      // IdentServicePere is an Ident and must be converted to a row number. With a parent Ident of
      // 900 found at row 5, the node shows service 5; if the Ident matches no row, the sub-service
      // is shown itself. Only one level is climbed.
      if (services->ArticleExiste(service))
        if (const uint32_t pere = services->Donnees(service).IdentServicePere;
            pere != 0 && services->NumeroDIdent(pere) != 0)
          service = services->NumeroDIdent(pere);
      NA::CreerNoeudArticle(serviceXml, element, "Service", service, -1,
                            visuServices ? visuServices->LibelleService(service) : std::string());
      // The assessment's link to a service of the one class the pupil had on its date.
      uint32_t lien = 0;
      const TypeEnsembleCardinal classes =
          eleves ? eleves->ClassesDEleveALaDate(eleve, ligne.DateDevoir) : TypeEnsembleCardinal();
      // With no class, or with several on that date, the link cannot be tied to one class: lien
      // stays 0, no period is written and the group mark is false.
      if (classes.Count() == 1)
        for (uint32_t candidat : liens->ListerRelationsDuDevoir(devoir)) {
          // Existence is tested before the class is read, and the first link that fits is kept.
          // The group test further down relies on this when it reads the linked service without
          // testing it again.
          const uint32_t serviceLie = liens->Donnees(candidat).NumeroService;
          if (services->ArticleExiste(serviceLie) &&
              classes.Contains(services->Donnees(serviceLie).NumeroClasse)) {
            lien = candidat;
            break;
          }
        }
      if (const uint32_t periode = lien ? liens->Donnees(lien).NumeroPeriodeNotationPrincipale : 0;
          periodes && periode != 0 && periodes->ArticleExiste(periode)) {
        TXmlUtilitaireXi periodeXml(*periodes, nullptr);
        periodeXml.SetXmlDonnee(&xml);
        NA::CreerNoeudArticle(periodeXml, element, "Periode", periode, -1,
                              periodes->Donnees(periode).Libelle);
      }
      // The class publication setting covers the mean and the group mark together: without it,
      // neither is written.
      if (avecMoyenne) {
        NA::CreerVariable(
            element, "Moyenne", TypeHttpVariable::TypeHttpNote,
            THttpChaineNote::TypeNoteToString(
                *visu, MoyenneDuDevoir(*tableNotes, servicesNotation, ligne, devoir)));
        // The grade was given in a group when the service the assessment counts for in the
        // pupil's class is a group's.
        NA::CreerBoolean(
            element, "EstEnGroupe",
            lien != 0 && services->Donnees(liens->Donnees(lien).NumeroService).NumeroGroupe != 0);
      }
      if (const std::optional<boost::json::object> execution =
              Utilitaires().QCM().ExecutionDeDevoirToJSON(devoir, eleve))
        NA::CreerVariable(element, "ExcecutionQCM", TypeHttpVariable::TypeHttpJSON,
                          boost::json::serialize(*execution));
      // The label goes out only when a correction file is attached, so that the client does not
      // announce a file that is not there.
      if (ligne.NumeroFichierExterneCorrige != 0)
        NA::CreerString(element, "LibelleCorrige", ligne.LibelleCorrige);
    }
  }
  // No link to a transcript the class does not publish for that period.
  if (auto* liensClasses = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(base);
      periodePage != 0 && liensClasses) {
    // Leaving here drops only the "Page" variable, since the assessments are already in the
    // answer. The link is dropped when the class has a row for the period and that row is
    // unpublished; without a row it stays.
    const uint32_t lien = liensClasses->ChercherParClasseEtPeriode(classe, periodePage);
    if (lien != 0 && !liensClasses->Donnees(lien).RelevePublie) return;
  }
  NA::CreerVariable(notes, "Page", TypeHttpVariable::TypeHttpJSON,
                    AAppel.Page(Utilitaires().Page(), OA::Onglet_Releve, -1, 0, periodePage));
}

void TRequeteHttpAccueil::AjouterVieScolaire(TAppelAccueil& AAppel) {
  TNoeudXml vieScolaire = NA::CreerNoeud(AAppel.Parametres.FNoeud, "VieScolaire");
  // The node is used directly to create and append its title, so a null one ends the widget.
  if (!vieScolaire) return;
  vieScolaire.AjouterFils(vieScolaire.CreerTexte(GetLibelleOnglet(
      static_cast<uint32_t>(OA::Onglet_Absences), static_cast<uint32_t>(AAppel.Espace))));
  // What the family still has to justify of the last two weeks.
  Utilitaires().VieScolaire().AjouterEvenementsVieScolaire(
      AAppel.Parametres, vieScolaire, true, AAppel.Date - KJoursVieScolaireAccueil, AAppel.Date);
  NA::CreerVariable(vieScolaire, "Page", TypeHttpVariable::TypeHttpJSON,
                    AAppel.Page(Utilitaires().Page(), OA::Onglet_Absences, 1));
}

// For each class and group of the teacher, counts the places of his lessons lost through their
// absence, in the requested week and the next. Each lesson's places go into a "held" or a "missed"
// set, and the count is what is missed and not held.
void TRequeteHttpAccueil::AjouterAbsencesDeClasses(TAppelAccueil& AAppel) {
  TBaseXiMrv& base = AAppel.Base;
  auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
  auto* coursDeRessource = base.Requetes<TRequetesCoursDeRessource>();
  auto* absences = base.Requetes<TRequetesAbsenceRessource>();
  auto* places = base.Requetes<TRequetesVisuPlaces>();
  auto* cours = TableDeBaseSiPresente<TXiCours>(base);
  auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(base);
  // Leaving here, or on a date outside the school year, puts no "absencesDeClasses" key in the
  // answer. A complete search that finds nothing gives an empty array instead.
  if (!equipes || !coursDeRessource || !absences || !places || !cours || !annulations) return;
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  bool valide = false;
  const int32_t premiere = annee.NumeroSemaineDeDate(AAppel.Date, valide);
  if (!valide || premiere <= 0) return;
  // The cap keeps the search within the year: if the requested week is the last one, it is the
  // only one examined.
  const int32_t derniere =
      std::min(premiere + 1, static_cast<int32_t>(annee.GetNumeroDerniereSemaine()));
  const uint32_t professeur = AAppel.Individu;
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement};
  const TypeEnsembleEtatsCours etats{Impose, Pose};
  const TypeEnsembleStatut tousStatuts{EnseignementNormal,       ConseilDeClasse,
                                       EnseignementRemplacement, EnseignementAnnule,
                                       EnseignementPermanence,   EnseignementHistorique};
  // Held as planned: taught, replaced, supervised or from the history.
  const TypeEnsembleStatut tenus{EnseignementNormal, EnseignementRemplacement,
                                 EnseignementPermanence, EnseignementHistorique};
  // The kind travels with the number, since the same number can designate a class and a group.
  std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
  for (uint32_t classe :
       equipes->ClassesDeProfesseur(professeur, true, etats, statuts, false, true, true).Items())
    ressources.emplace_back(TypeGenreRessource::Classe, classe);
  for (uint32_t groupe :
       equipes->GroupesDeProfesseur(professeur, true, etats, statuts, true, true).Items())
    ressources.emplace_back(TypeGenreRessource::Groupe, groupe);
  boost::json::array liste;
  for (const auto& [genre, ressource] : ressources) {
    boost::json::array semaines;
    for (int32_t semaine = premiere; semaine <= derniere; ++semaine) {
      // A domain of one week, so that the queries below answer for this week and not for the
      // lesson's whole run.
      TypeDomaine domaine;
      domaine.AjouterIntervalle(semaine, semaine);
      // Weeks are numbered from 1: week 3 starts 7 * (3 - 1) = 14 days after the start of the
      // first.
      const TDateTime jour = annee.GetDateDebutPremiereSemaine() + 7.0 * (semaine - 1);
      // Sets, because two lessons may cover the same place and it must count once.
      std::set<uint32_t> faites;
      std::set<uint32_t> manquees;
      for (uint32_t numero : coursDeRessource->CoursActifsDeRessourceEnSemaine(
               TypeGenreRessource::Professeur, professeur, jour, tousStatuts, {})) {
        const TypeCours& ligne = cours->Donnees(numero);
        // The search returns all the teacher's lessons; those not planned this week or not
        // attended by this class or group are passed over.
        if (!ligne.DomaineCours.Contient(semaine) ||
            !coursDeRessource->RessourceDansCours(genre, ressource, {}, false, domaine, numero))
          continue;
        // A lesson is held when its status says so and no cancellation for this resource's absence
        // covers the week. Failing either is not enough to count it as missed: its places must
        // still match an absence.
        const bool tenu =
            tenus.Contient(ligne.StatutCours) &&
            annulations->AnnulationsPourAbsencesDeRessource(numero, domaine, genre, ressource)
                .empty();
        const uint32_t debut = cours->PlaceReelle(ligne);
        // Places are tested one by one, with a duration of 1, so an absence covering part of a
        // lesson counts only for that part. A lesson starting at place 20 with a duration of 3
        // tests 20, 21 and 22.
        for (uint32_t place = debut; place < debut + ligne.Duree; ++place)
          if (tenu)
            faites.insert(place);
          else if (absences->AbsencesSurPlaces(genre, ressource, nullptr,
                                               TypePlaceEtDuree{place, 1, SemaineAB, domaine}))
            manquees.insert(place);
      }
      uint32_t nombre = 0;
      // A missed place that another lesson filled is not lost: with 10 and 11 missed and 11 held,
      // the count is 1.
      for (uint32_t place : manquees) nombre += faites.count(place) ? 0 : 1;
      if (nombre == 0) continue;
      boost::json::object absence;
      TJSONUtilitaire::SetInteger(&absence, "semaine", semaine);
      TJSONUtilitaire::SetString(&absence, "duree", places->TexteDureeDePlaces(nombre));
      semaines.emplace_back(std::move(absence));
    }
    // Weeks without loss were left out above, so an empty list means there is nothing to show for
    // this class or group.
    if (semaines.empty()) continue;
    std::optional<boost::json::object> objet = Utilitaires().XmlDonnee().ArticleToJSON(
        ressource, genre == TypeGenreRessource::Classe ? TypeHttpRessource::HttpRessource_Classe
                                                       : TypeHttpRessource::HttpRessource_Groupe);
    if (!objet) continue;
    (*objet)["absences"] = std::move(semaines);
    liste.emplace_back(std::move(*objet));
  }
  AAppel.Parametres.FJSONReponse["absencesDeClasses"] = std::move(liste);
}

// Adds the dishes of the day's published lunch, grouped by course. The node and its page are
// written even when there is no meal to show.
void TRequeteHttpAccueil::AjouterMenuDeLaCantine(TAppelAccueil& AAppel) {
  const TNoeudXml menu = NA::CreerNoeud(AAppel.Parametres.FNoeud, "MenuDeLaCantine");
  // The day's lunch is stored at its midnight, its dinner at noon.
  auto& repas = TableDeBase<TXiInternetRepas>(AAppel.Base);
  // Dates count days, with the time as the fraction, so the floor gives midnight. For day 100.6
  // this is 100, which equals a lunch at 100 and not a dinner at 100.5.
  const TDateTime jour = std::floor(AAppel.Date);
  uint32_t duJour = 0;
  // The whole table is read, and if several meals share the date the last one met is kept.
  for (uint32_t numero : repas)
    if (repas.Donnees(numero).Date == jour) duJour = numero;
  if (duJour != 0 && repas.Donnees(duJour).Publie) {
    auto& aliments = TableDeBase<TXiInternetAliment>(AAppel.Base);
    auto& liens = TableDeBase<TXiInternetRelationRepasAliment>(AAppel.Base);
    // Only foods whose row exists are collected, which lets the loops below read them without
    // testing again.
    std::vector<uint32_t> composition;
    for (uint32_t lien : liens)
      if (const TypeInternetRelationRepasAliment& ligne = liens.Donnees(lien);
          ligne.NumeroInternetRepas == duJour &&
          aliments.ArticleExiste(ligne.NumeroInternetAliment))
        composition.push_back(ligne.NumeroInternetAliment);
    TXmlUtilitaireXi utilitaire(aliments, nullptr);
    utilitaire.SetXmlDonnee(&Utilitaires().XmlDonnee());
    // Cheese comes before the dessert.
    for (const TypeGenrePlat plat :
         {Entree, PlatPrincipal, Accompagnement, Boisson, Fromage, Dessert}) {
      TNoeudXml noeud;
      for (uint32_t aliment : composition) {
        if (aliments.Donnees(aliment).Plat != plat) continue;
        // The course's node is created at its first food, so a course without any leaves no empty
        // "Plat".
        if (!noeud) noeud = NA::CreerNoeud(menu, "Plat", plat);
        NA::CreerNoeudArticle(utilitaire, noeud, "Aliment", aliment, -1,
                              aliments.Donnees(aliment).Nom);
      }
    }
  }
  NA::CreerVariable(menu, "Page", TypeHttpVariable::TypeHttpJSON,
                    AAppel.Page(Utilitaires().Page(), OA::Onglet_Menus));
}

// Families and the other readers go through different queries: the first looks for a pupil's news,
// the second for a resource's. Without the query object the node holds only its page.
void TRequeteHttpAccueil::AjouterActualites(TAppelAccueil& AAppel) {
  const TNoeudXml actualites = NA::CreerNoeud(AAppel.Parametres.FNoeud, "Actualites");
  if (auto* requetes = AAppel.Base.Requetes<TRequetesActualite>()) {
    const std::vector<uint32_t> liste =
        EspaceDeFamilleAccueil(AAppel.Espace)
            ? requetes->ActualitesDEleve(AAppel.Individu, AAppel.Public)
            : requetes->ActualitesDeRessource(AAppel.Individu, AAppel.Public);
    // What the reader has already read (a family: answered) leaves the home page; the news tab
    // keeps it.
    for (uint32_t actualite : liste)
      Utilitaires().Actualite().AjouterActualite(AAppel.Parametres, actualites, false, actualite);
  }
  NA::CreerVariable(actualites, "Page", TypeHttpVariable::TypeHttpJSON,
                    AAppel.Page(Utilitaires().Page(), OA::Onglet_Actualites));
}

void TRequeteHttpAccueil::AjouterAgenda(TAppelAccueil& AAppel) {
  boost::json::object agenda;
  boost::json::array evenements;
  if (auto* requetes = AAppel.Base.Requetes<TRequetesAgenda>()) {
    // Starting at midnight rather than at the requested time includes the whole day in the search.
    const TDateTime jour = std::floor(AAppel.Date);
    for (uint32_t evenement : requetes->EvenementsDeRessource(AAppel.Individu, AAppel.Public, jour,
                                                              jour + KJoursAgendaAccueil, 4)) {
      bool proprietaire = false;
      // The search goes by person and dates; visibility to this reader is a separate test, made
      // before each event is added.
      if (Utilitaires().Agenda().EstEvenementVisible(AAppel.Parametres, evenement, proprietaire))
        Utilitaires().Agenda().AjouterEvenement(AAppel.Parametres, evenements, false, evenement);
    }
  }
  agenda["ListeEvenements"] = std::move(evenements);
  agenda["Page"] = AAppel.PageJSON(Utilitaires().Page(), OA::Onglet_Agenda, 0);
  AAppel.Parametres.FJSONReponse["Agenda"] = std::move(agenda);
}

void TRequeteHttpAccueil::AjouterEmploiDuTemps(TAppelAccueil& AAppel) {
  const TypeGenreEspace espace = AAppel.Espace;
  // Teachers and staff are checked as such, and the remaining spaces that call this method as
  // pupils.
  const TypeHttpRessource genre =
      espace == Espace_Professeur      ? TypeHttpRessource::HttpRessource_Enseignant
      : espace == Espace_Etablissement ? TypeHttpRessource::HttpRessource_Personnel
                                       : TypeHttpRessource::HttpRessource_Eleve;
  // A refused tab leaves the answer without a timetable and without "PageZAV".
  if (!Utilitaires().Droits().EstOngletAutorise(
          AAppel.Parametres.FParametresSession.FNumeroUtilisateur, genre, OA::Onglet_EmploiDuTemps))
    return;
  // The week of today, with its lessons that do not take place shown as cancelled.
  Utilitaires().EmploiDuTemps().RemplirEmploiDuTemps(AAppel.Parametres, true);
  AAppel.Parametres.FJSONReponse["PageZAV"] =
      AAppel.PageJSON(Utilitaires().Page(), OA::Onglet_EmploiDuTemps);
}

// ANombreJours counts the requested day itself. From day 100, a value of 7 gives 106 as the last
// day, and a value of 1 keeps to day 100.
void TRequeteHttpAccueil::AjouterTravailAFaire(TAppelAccueil& AAppel, int32_t ANombreJours) {
  const TDateTime jour = std::floor(AAppel.Date);
  boost::json::object travail;
  Utilitaires().CahierDeTextes().AjouterListeTAFAccueil(AAppel.Parametres, travail,
                                                        jour + ANombreJours - 1, jour);
  // The page carries the widget's first day, so the tab opens on the same date.
  travail["Page"] = AAppel.PageJSON(Utilitaires().Page(), OA::Onglet_CDT_TAF, -1, jour);
  AAppel.Parametres.FJSONReponse["travailAFaire"] = std::move(travail);
}

// Gathers the pupil's quizzes from two sources, assessments and homework, and keeps those not yet
// started or still under way. The key is written in every case, with an empty array when nothing
// is found.
void TRequeteHttpAccueil::AjouterQCMAFaire(TAppelAccueil& AAppel) {
  boost::json::array liste;
  TBaseXiMrv& base = AAppel.Base;
  auto* executions = base.Requetes<TRequetesExecutionQCM>();
  auto* repondants = TableDeBaseSiPresente<TXiRelationExecutionQCMRepondant>(base);
  const uint32_t eleve = AAppel.Individu;
  if (executions && repondants && eleve != 0) {
    // From today whatever the date asked: what is still to do.
    const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
    const TDateTime fin = aujourdhui + KJoursQCMAccueil;
    // A set, because the same run can come from both sources and must be listed once.
    std::set<uint32_t> runs;
    for (uint32_t execution : executions->ExecutionsDevoirsDEleve(eleve, aujourdhui, fin))
      runs.insert(execution);
    for (uint32_t travail :
         Utilitaires().CahierDeTextes().TravauxAFaireDEleve(eleve, aujourdhui, fin)) {
      uint32_t lien = 0;
      // Homework without a quiz gives 0 and adds nothing.
      if (const uint32_t execution = executions->ExecutionDeTravailAFaire(travail, lien))
        runs.insert(execution);
    }
    for (uint32_t execution : runs) {
      const uint32_t relation = repondants->RelationDeRepondant(execution, GRQ_Eleve, eleve);
      // No row for the pupil keeps the quiz in the list; an existing row keeps it only in the
      // state EQR_EnCours.
      if (relation != 0 && repondants->Donnees(relation).EtatExecutionQCM != EQR_EnCours) continue;
      // The helper may return nothing for a run, which is then left out.
      if (auto element = Utilitaires().QCM().ExecutionQCMToJSON(execution, eleve))
        liste.push_back(std::move(*element));
    }
  }
  AAppel.Parametres.FJSONReponse["listeExecutionsQCM"] = std::move(liste);
}

}  // namespace calvane
