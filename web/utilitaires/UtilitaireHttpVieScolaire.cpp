/*
 * Turns a pupil's school-life records (absences, latenesses, punishments, sanctions, infirmary
 * visits, observations) into XML event elements for the web spaces. One method walks the kinds in
 * turn, checks that each is published to the space being served, lists the pupil's rows for the
 * period and hands each row number to the writer of its kind. Each writer looks its table up
 * again, returns silently when the table or row is absent, and otherwise builds an element named
 * "Absence" whose kind attribute tells the events apart. The writers do not check the space's
 * publication rights, so that check has to come before the call. Linked rows such as motives,
 * subjects and people go through the small helpers of the anonymous namespace, which write nothing
 * for a row that does not exist. The writers finish with a "page" attribute that describes the
 * pupil's absences tab for that kind of event.
 */
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>

#include "foundation/temps/OutilDuree.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"

namespace calvane {

// JSON counterpart of the XML event elements: the same kind serves for the node and for the page
// it leads to. The result is null when no node was created, so callers have to test it before
// adding members.
boost::json::object* TUtilitaireHttpVieScolaire::AjouterElementEvenement(
    boost::json::object& AParent, uint32_t AEvenement, TypeHttpRessource AGenre,
    uint32_t AEleve) const {
  boost::json::object* element =
      FXmlDonnee.CreerNoeudParGenre(AParent, "Absence", AEvenement, AGenre);
  if (element) AjouterAttributPage(*element, AEleve, AGenre);
  return element;
}

// Serialises a page description to text: the absences tab, with the pupil as its member and the
// event kind as its filter. An empty string means that there is no page to offer, either because
// the pupil number is 0 or has no row, or because the serialisation failed; both attribute writers
// rely on that and then leave the element as it was.
std::string TUtilitaireHttpVieScolaire::TextePage(uint32_t AEleve, uint8_t AGenreAbsence) const {
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(FBaseXi);
  if (!eleves || AEleve == 0 || !eleves->ArticleExiste(AEleve)) return {};
  TypeHttpPage page;
  page.Init();
  page.GenreOnglet = TypeGenreOngletInternet::Onglet_Absences;
  page.GenreAffichage = 1;
  // The pupil is designated by the identifier stored in his row, together with the table it
  // belongs to, and not by the row number received as a parameter.
  page.Membre.IdentArticle = eleves->Donnees(AEleve).Ident;
  page.Membre.TableXi = eleves;
  // The kind travels as a byte so that the JSON and XML writers can share this method; it is
  // turned back into the enumeration here, so a kind has to fit in 8 bits.
  page.GenreAbsence = static_cast<TypeHttpRessource>(AGenreAbsence);
  std::string texte;
  // A partly filled text is dropped when the conversion reports a failure.
  return FPage.PageVersJSON({}, page, texte) ? texte : std::string();
}

void TUtilitaireHttpVieScolaire::AjouterAttributPage(boost::json::object& AElement, uint32_t AEleve,
                                                     TypeHttpRessource AGenreAbsence) const {
  const std::string texte = TextePage(AEleve, static_cast<uint8_t>(AGenreAbsence));
  if (texte.empty()) return;
  // The attribute comes last, after whatever the writers put in the element.
  AElement.erase("page");
  // Assigning over a key that is still there would keep its old position, which is why it was
  // erased first.
  AElement["page"] = texte;
}

// Same rule as the JSON form, for the XML elements. The kind is a plain byte here, so the event
// constants can be passed as they are.
void TUtilitaireHttpVieScolaire::AjouterAttributPage(TNoeudXml& AElement, uint32_t AEleve,
                                                     uint8_t AGenreAbsence) const {
  const std::string texte = TextePage(AEleve, AGenreAbsence);
  // The node may be an empty one, since the creation helpers can return a node that holds nothing.
  if (texte.empty() || !AElement) return;
  AElement.SupprimerAttribut("page");
  AElement.SetAttribut("page", texte);
}

namespace {

using NVS = TXmlNoeudsReponse;

// The kinds of the scheduled sessions of a punishment.
constexpr int64_t KGenreProgrammationPunition = 52;
// Given to a session that was postponed: its element is then built without the session's own row,
// and this kind is what tells it from an ordinary one.
constexpr int64_t KGenreReportPunition = 53;

// The event element of a row of that table: "N" its identifier, "G" its kind.
template <class TTable>
TNoeudXml NoeudEvenementVS(TTable& ATable, const TXmlDonnee& AXmlDonnee, const TNoeudXml& AParent,
                           uint32_t ANumero, uint8_t AGenre) {
  // The builder lives only for this call and is bound to the one table. It receives the shared XML
  // data before it creates the node.
  TXmlUtilitaireXi utilitaire(ATable, nullptr);
  utilitaire.SetXmlDonnee(&AXmlDonnee);
  return NVS::CreerNoeudArticle(utilitaire, AParent, "Absence", ANumero, AGenre);
}

// Writes a linked row through a builder that already exists in the XML data. A null builder, a row
// number of 0 (no link) or a row that no longer exists gives an empty node, so callers can pass a
// foreign key without testing it first.
TNoeudXml ArticleVS(const TXmlUtilitaireXi* AUtilitaire, const TNoeudXml& AParent,
                    std::string_view ANom, uint32_t ANumero, int64_t AGenre = -1,
                    std::string_view ALibelle = {}) {
  if (AUtilitaire && ANumero != 0 && AUtilitaire->Xi().ArticleExiste(ANumero))
    return NVS::CreerNoeudArticle(*AUtilitaire, AParent, ANom, ANumero, AGenre, ALibelle);
  return {};
}

// A row element of a table that has no builder of its own, under the label given; nothing
// for a missing row.
template <class TTable>
TNoeudXml LigneVS(TTable* ATable, const TXmlDonnee& AXmlDonnee, const TNoeudXml& AParent,
                  std::string_view ANom, uint32_t ANumero, int64_t AGenre,
                  std::string_view ALibelle) {
  if (!ATable || ANumero == 0 || !ATable->ArticleExiste(ANumero)) return {};
  TXmlUtilitaireXi utilitaire(*ATable, nullptr);
  utilitaire.SetXmlDonnee(&AXmlDonnee);
  return NVS::CreerNoeudArticle(utilitaire, AParent, ANom, ANumero, AGenre, ALibelle);
}

// One element per act or symptom linked to an infirmary visit, under its label.
template <class TLiens, class TTable, class TLien>
void SoinsVS(TLiens* ALiens, TTable* ATable, const TXmlDonnee& AXmlDonnee,
             const TNoeudXml& AElement, uint32_t APassage, std::string_view ANom,
             uint32_t TLien::*AChamp) {
  // Works for acts and symptoms alike: the member pointer says which column of the link row holds
  // the number of the act or symptom. A visit with three links gives up to three elements.
  if (!ALiens || !ATable) return;
  for (const uint32_t lien : ALiens->NumerosDePassage(APassage)) {
    const uint32_t numero = ALiens->Donnees(lien).*AChamp;
    // The label is read from the row while the arguments are evaluated, before LigneVS makes its
    // own existence test, so a link to a deleted row has to be stopped here.
    if (ATable->ArticleExiste(numero))
      LigneVS(ATable, AXmlDonnee, AElement, ANom, numero, -1, ATable->Donnees(numero).Libelle);
  }
}

// The motive of a punishment or a sanction: an object of the school-life files.
void MotifDossierVS(TBaseXiMrv& ABase, const TXmlDonnee& AXmlDonnee, const TNoeudXml& AElement,
                    uint32_t AObjet) {
  auto* objets = TableDeBaseSiPresente<TXiObjetDossier>(ABase);
  // The existence test is needed although LigneVS repeats it, because the label is fetched first.
  if (objets && objets->ArticleExiste(AObjet))
    LigneVS(objets, AXmlDonnee, AElement, "Motif", AObjet, -1, objets->Libelle(AObjet, false));
}

// A teacher (genre 3) or a staff member (genre 2) who asked for or decided on an event; staff
// members carry their function, and with AAvecMail either kind its mail address when it has
// one and allows mail to be sent to it. Nothing for the administration or a missing row.
TNoeudXml IndividuVS(TBaseXiMrv& ABase, const TXmlDonnee& AXmlDonnee, const TNoeudXml& AParent,
                     std::string_view ANom, TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                     bool AAvecFonction, bool AAvecMail) {
  // Stays empty for a kind that is neither teacher nor staff, so the function then falls through
  // both branches and returns an empty node.
  TNoeudXml element;
  std::string mail;
  if (AGenre == GIA_Professeur) {
    auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(ABase);
    if (!professeurs) return {};
    element = ArticleVS(AXmlDonnee.FProfesseur, AParent, ANom, ANumero, GIA_Professeur);
    // A non-empty element proves that the teacher's row exists, so the mail can be read. The
    // address is kept aside and written at the end, in the code common to both kinds.
    if (element && AAvecMail && professeurs->EmailAutorise(ANumero))
      mail = professeurs->Email(ANumero);
  } else if (AGenre == GIA_Personnel) {
    auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(ABase);
    if (!personnels) return {};
    element = ArticleVS(AXmlDonnee.FPersonnel, AParent, ANom, ANumero, GIA_Personnel);
    // Leaves before the staff row is read for its function and mail: a number of 0 or a deleted
    // row stops here.
    if (!element) return {};
    if (AAvecFonction) {
      auto* fonctions = TableDeBaseSiPresente<TXiFonctionPersonnel>(ABase);
      // The function is a link to another table; when that row does not exist the person is still
      // written, without a function.
      const uint32_t fonction = personnels->Donnees(ANumero).NumeroFonction;
      if (fonctions && fonctions->ArticleExiste(fonction))
        LigneVS(fonctions, AXmlDonnee, element, "Fonction", fonction, -1,
                fonctions->Donnees(fonction).Nom);
    }
    if (AAvecMail && personnels->EmailAutorise(ANumero)) mail = personnels->Email(ANumero);
  }
  // Written after the function, so "Mail" follows "Fonction" in a staff member's element.
  if (element && !mail.empty()) NVS::CreerString(element, "Mail", mail);
  return element;
}

// The two messages of the families' space about the motive the parents gave.
void MessageMotifParentVS(const TNoeudXml& AElement, bool AEnAttente, bool AMotifsDifferents) {
  if (AEnAttente)
    NVS::CreerString(AElement, "Message", "En attente d'acceptation par la vie scolaire");
  else if (AMotifsDifferents)
    NVS::CreerString(AElement, "Message",
                     "La raison donnée par les parents n'a pas été retenue par la vie scolaire");
}

}  // namespace

// Writes the pupil's events between two dates, the pupil being the member of the consultation
// parameters. Events go directly under AParent, beside the "Autorisations" node that holds the
// flags. ASeulementAJustifier narrows absences and latenesses alone; the other kinds are written
// in full either way.
void TUtilitaireHttpVieScolaire::AjouterEvenementsVieScolaire(
    const TParametresHttpConsultation& AParametres, const TNoeudXml& AParent,
    bool ASeulementAJustifier, TDateTime ADebut, TDateTime AFin) const {
  if (!AParent) return;
  const uint32_t eleve = AParametres.NumeroMembre;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool parent = espace == Espace_Parent;
  auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBaseXi);
  // Whether a kind is published to the current space. Without a publication table nothing is, so
  // the answer falls back to hiding the events.
  const auto publiee = [&](TypeHttpRessourceEvenementVS ARessource) {
    return publication &&
           publication->RessourceVieScolairePubliee(ARessource, static_cast<uint32_t>(espace));
  };
  // Entering a motive is a right of the parents' space: for any other space this is false whatever
  // the publication settings say.
  const auto saisieParent = [&](TypeHttpRessourceEvenementVS ARessource) {
    return parent && publication && publication->AutoriserSaisieParent(ARessource);
  };
  // The whole last day.
  const TDateTime fin = std::floor(AFin) + 1 - 1.0 / 86400;
  // Created before any event so that it comes first under the parent. The flags from "Absence" to
  // "AbsenceRepas" are written only when true, so a reader has to take an absent flag as false;
  // "AbsenceInternat" and "Observation" are written with either value.
  const TNoeudXml autorisations = NVS::CreerNoeud(AParent, "Autorisations");

  auto* motifsAbsence = TableDeBaseSiPresente<TXiMotifAbsenceEleve>(FBaseXi);
  auto* motifsRetard = TableDeBaseSiPresente<TXiMotifRetard>(FBaseXi);
  if (publiee(HttpRessource_Absence)) {
    NVS::CreerBoolean(autorisations, "Absence", true);
    NVS::CreerBoolean(autorisations, "SaisieMotifAbsence", saisieParent(HttpRessource_Absence));
    auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(FBaseXi);
    if (auto* requetes = FBaseXi.Requetes<TRequetesAbsenceEleve>(); requetes && absences)
      for (const uint32_t absence : requetes->ListerAbsencesSurPeriode(eleve, ADebut, fin)) {
        const TypeAbsenceEleve& donnees = absences->Donnees(absence);
        // An absence is still to be justified when it is not settled and its motive is the "not
        // yet known" one. Without the motives table that cannot be decided, and in this mode every
        // absence is then skipped.
        if (ASeulementAJustifier && (donnees.Reglee || !motifsAbsence ||
                                     !motifsAbsence->EstMotifNonEncoreConnu(donnees.NumeroMotif)))
          continue;
        AjouterAbsence(AParametres, AParent, absence);
      }
  }
  if (publiee(HttpRessource_Retard)) {
    NVS::CreerBoolean(autorisations, "Retard", true);
    NVS::CreerBoolean(autorisations, "SaisieMotifRetard", saisieParent(HttpRessource_Retard));
    auto* retards = TableDeBaseSiPresente<TXiRetard>(FBaseXi);
    if (auto* requetes = FBaseXi.Requetes<TRequetesRetard>(); requetes && retards)
      for (const uint32_t retard : requetes->ListerRetardsSurPeriode(eleve, false, ADebut, fin)) {
        const TypeRetard& donnees = retards->Donnees(retard);
        // Same filter as for absences, except that the motive is compared with the single number
        // the table gives for "not yet known".
        if (ASeulementAJustifier && (donnees.Regle || !motifsRetard ||
                                     donnees.NumeroMotif != motifsRetard->GetMotifNonEncoreConnu()))
          continue;
        AjouterRetard(AParametres, AParent, retard);
      }
  }
  // Looked up once for two kinds: punishments and exclusions from lessons are rows of the same
  // table, read by two separate queries, each under its own publication right. A space may
  // therefore see one without the other.
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(FBaseXi);
  if (publiee(HttpRessource_Punition)) {
    NVS::CreerBoolean(autorisations, "Punition", true);
    if (punitions)
      for (const uint32_t punition : punitions->AutresPunitionsDEleveEntreDates(eleve, ADebut, fin))
        AjouterPunition(AParent, punition);
  }
  if (publiee(HttpRessource_Exclusion)) {
    NVS::CreerBoolean(autorisations, "Exclusion", true);
    if (punitions)
      for (const uint32_t punition :
           punitions->ExclusionsDeCoursDEleveEntreDates(eleve, ADebut, fin))
        AjouterPunition(AParent, punition);
  }
  if (publiee(HttpRessource_Sanction)) {
    NVS::CreerBoolean(autorisations, "Sanction", true);
    if (auto* sanctions = TableDeBaseSiPresente<TXiSanction>(FBaseXi))
      for (const uint32_t sanction : sanctions->SanctionsDEleveEntreDates(eleve, ADebut, fin))
        AjouterSanction(AParent, sanction);
  }
  if (publiee(HttpRessource_Infirmerie)) {
    NVS::CreerBoolean(autorisations, "Infirmerie", true);
    if (auto* passages = TableDeBaseSiPresente<TXiPassageInfirmerie>(FBaseXi))
      for (const uint32_t passage : passages->PassagesDEleve(eleve)) {
        // The query returns the pupil's visits whatever their date, so the period is applied here,
        // on the departure time, with both bounds included. A visit that starts inside the period
        // and ends after it is kept.
        const TDateTime depart = passages->Donnees(passage).HeureDepart;
        if (depart >= ADebut && depart <= fin) AjouterPassageInfirmerie(AParent, passage);
      }
  }
  if (publiee(HttpRessource_AbsenceRepas)) {
    NVS::CreerBoolean(autorisations, "AbsenceRepas", true);
    if (auto* repas = TableDeBaseSiPresente<TXiAbsenceRepas>(FBaseXi))
      for (const uint32_t absence : repas->AbsencesRepasDEleveEntreDates(eleve, ADebut, fin))
        AjouterAbsenceRepas(AParent, absence);
  }
  // The right is kept in a variable because the flag is written even when it is false.
  const bool internat = publiee(HttpRessource_AbsenceInternat);
  NVS::CreerBoolean(autorisations, "AbsenceInternat", internat);
  if (internat)
    if (auto* absences = TableDeBaseSiPresente<TXiAbsenceInternat>(FBaseXi))
      for (const uint32_t absence : absences->AbsencesDEleveEntre(eleve, ADebut, fin))
        AjouterAbsenceInternat(AParent, absence);
  // Observations are shown to parents only.
  const bool observations = publiee(HttpRessource_ObservationIndividuEleve);
  NVS::CreerBoolean(autorisations, "Observation", observations);
  if (observations)
    if (auto* table = TableDeBaseSiPresente<TXiObservationIndividuEleve>(FBaseXi))
      for (const uint32_t observation : table->ObservationsDEleve(eleve)) {
        // As for the infirmary, the list covers all dates and the period is tested row by row.
        const TDateTime date = table->Donnees(observation).DTObservation;
        if (date >= ADebut && date <= fin) AjouterObservation(AParent, observation);
      }
}

// Tells whether the space has anything at all to show in the absences tab. It reads the tab's
// options directly, without looking at any pupil's events, so true does not promise that there is
// an event to display.
bool TUtilitaireHttpVieScolaire::VieScolairePubliee(TypeGenreEspace AEspace) const {
  auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(FBaseXi);
  // The settings row depends on both the space and the tab; 0 stands for no settings, or no
  // publication table, and means that nothing is published. The early return also protects the
  // later uses of the table pointer.
  const uint32_t onglet = publication ? publication->IdentParametresOnglet(static_cast<uint32_t>(
                                            TypeGenreOngletInternet::Onglet_Absences))
                                      : 0;
  if (onglet == 0) return false;
  // One option set is enough, so the loop stops at the first. The names are looked up as text: a
  // new kind of event has to be added to this list for the tab to count as published on its
  // account alone.
  for (const char* option :
       {"PublierAbsences", "PublierRetards", "PublierExclusions", "PublierInfirmerie",
        "PublierRepasNonPris", "PublierPunitions", "PublierSanctions", "PublierAbsencesInternat"})
    if (publication->ValeurBooleen(onglet, option)) return true;
  // Observations are tested apart because they open the tab for the parents' space only.
  return AEspace == Espace_Parent && publication->ValeurBooleen(onglet, "PublierObservations");
}

// Writes one absence with its period, its state and up to two motives: the one held by the school
// and the one given by the parents. The consultation parameters serve to tell whether the reader
// is a parent, who alone gets the message comparing the two.
void TUtilitaireHttpVieScolaire::AjouterAbsence(const TParametresHttpConsultation& AParametres,
                                                const TNoeudXml& AParent, uint32_t AAbsence) const {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(FBaseXi);
  auto* requetes = FBaseXi.Requetes<TRequetesAbsenceEleve>();
  if (!absences || !requetes || !absences->ArticleExiste(AAbsence)) return;
  const TypeAbsenceEleve& absence = absences->Donnees(AAbsence);
  TNoeudXml element =
      NoeudEvenementVS(*absences, FXmlDonnee, AParent, AAbsence, HttpRessource_Absence);
  NVS::CreerDateTime(element, "DateDebut", requetes->DateHeureDebut(AAbsence));
  NVS::CreerDateTime(element, "DateFin", requetes->DateHeureFinDernierePlace(AAbsence));
  // An absence still running is recognised by a special value in its end place. "DateFin" is
  // written in that case too, so a reader should look at "ouverte" before trusting the end.
  NVS::CreerBoolean(element, "ouverte",
                    absence.PlaceFin == TRequetesAbsenceEleve::kPlaceFinOuverte);
  NVS::CreerBoolean(element, "Reglee", absence.Reglee);
  NVS::CreerBoolean(element, "justifie", absence.MotifRecevable);
  NVS::CreerString(element, "justification", absence.Justification);
  // The time of the lessons the absence makes the pupil miss.
  NVS::CreerString(
      element, "NbrHeures",
      Creer<TOutilDuree>()->DureeEnHeuresEtMinutes(requetes->DureeCoursDAbsence(AAbsence)));
  // -1 until the count is worked out.
  if (absence.DemiJourneesBulletin >= 0) {
    // The count is stored in hundredths: 150 gives "1.5" and 100 gives "1". std::to_chars ignores
    // the locale, so the separator is a point on every server, and 32 characters are enough for
    // the shortest form of any double.
    char texte[32];
    const auto fin =
        std::to_chars(texte, texte + sizeof texte, absence.DemiJourneesBulletin / 100.0);
    // std::to_chars adds no terminating zero, so the length comes from the end pointer it returns.
    NVS::CreerVariable(element, "NbrJours", TypeHttpVariable::TypeHttpDouble,
                       std::string_view(texte, fin.ptr - texte));
  }
  auto* motifs = TableDeBaseSiPresente<TXiMotifAbsenceEleve>(FBaseXi);
  // With no motives table each motive counts as unknown, so neither motive element nor the
  // parents' message is written.
  const auto inconnu = [&](uint32_t AMotif) {
    return !motifs || motifs->EstMotifNonEncoreConnu(AMotif);
  };
  if (!inconnu(absence.NumeroMotif))
    ArticleVS(FXmlDonnee.FMotifAbsenceEleve, element, "Motif", absence.NumeroMotif);
  if (!inconnu(absence.NumeroMotifParent))
    ArticleVS(FXmlDonnee.FMotifAbsenceEleve, element, "MotifParent", absence.NumeroMotifParent);
  // Suppose the parents gave motive 7. While the absence is unsettled and the school's motive
  // unknown, the message says it is waiting; if the school then records 9, it says the reason was
  // not retained; if it records 7, there is no message. When the parents gave nothing, the test on
  // their motive skips all this.
  if (AParametres.GenreEspace() == Espace_Parent && !inconnu(absence.NumeroMotifParent))
    MessageMotifParentVS(element, !absence.Reglee && inconnu(absence.NumeroMotif),
                         absence.NumeroMotif != absence.NumeroMotifParent);
  AjouterAttributPage(element, absence.NumeroEleve, HttpRessource_Absence);
}

// Writes one lateness, much like an absence but with a single date and a duration. The timetable
// queries are required, since the row stores a place in the grid and not a date.
void TUtilitaireHttpVieScolaire::AjouterRetard(const TParametresHttpConsultation& AParametres,
                                               const TNoeudXml& AParent, uint32_t ARetard) const {
  auto* retards = TableDeBaseSiPresente<TXiRetard>(FBaseXi);
  auto* places = FBaseXi.Requetes<TRequetesPlaces>();
  if (!retards || !places || !retards->ArticleExiste(ARetard)) return;
  const TypeRetard& retard = retards->Donnees(ARetard);
  TNoeudXml element =
      NoeudEvenementVS(*retards, FXmlDonnee, AParent, ARetard, HttpRessource_Retard);
  NVS::CreerDateTime(element, "Date", places->DateHeureDePlace(retard.Place, false));
  NVS::CreerBoolean(element, "Reglee", retard.Regle);
  auto* motifs = TableDeBaseSiPresente<TXiMotifRetard>(FBaseXi);
  // The 0 used without a table has no effect on the result, as the test below first checks that
  // the table exists.
  const uint32_t nonConnu = motifs ? motifs->GetMotifNonEncoreConnu() : 0;
  const auto inconnu = [&](uint32_t AMotif) {
    // Wider than a comparison with the "not yet known" number: a motive whose row was deleted is
    // unknown too, and so does not make the lateness justified.
    return !motifs || AMotif == nonConnu || !motifs->ArticleExiste(AMotif);
  };
  // A lateness counts as justified once its motive is known, as on the roll call.
  NVS::CreerBoolean(element, "justifie", !inconnu(retard.NumeroMotif));
  NVS::CreerString(element, "justification", retard.Justification);
  NVS::CreerCardinal(element, "Duree", retard.Duree);
  if (!inconnu(retard.NumeroMotif))
    ArticleVS(FXmlDonnee.FMotifRetard, element, "Motif", retard.NumeroMotif);
  if (!inconnu(retard.NumeroMotifParent))
    ArticleVS(FXmlDonnee.FMotifRetard, element, "MotifParent", retard.NumeroMotifParent);
  if (AParametres.GenreEspace() == Espace_Parent && !inconnu(retard.NumeroMotifParent))
    MessageMotifParentVS(element, !retard.Regle && inconnu(retard.NumeroMotif),
                         retard.NumeroMotif != retard.NumeroMotifParent);
  AjouterAttributPage(element, retard.NumeroEleve, HttpRessource_Retard);
}

// Writes one punishment or exclusion from a lesson, with its requester and its scheduled sessions.
// Being listed is not enough: the row itself has to be marked for publication on the web.
void TUtilitaireHttpVieScolaire::AjouterPunition(const TNoeudXml& AParent,
                                                 uint32_t APunition) const {
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(FBaseXi);
  if (!punitions || !punitions->ArticleExiste(APunition) || !punitions->PublicationWeb(APunition))
    return;
  const TypePunition& punition = punitions->Donnees(APunition);
  // The element has the punishment kind even for an exclusion from a lesson; "EstUneExclusion"
  // makes the difference here, and the page attribute at the end takes the exclusion kind.
  TNoeudXml element =
      NoeudEvenementVS(*punitions, FXmlDonnee, AParent, APunition, HttpRessource_Punition);
  NVS::CreerDateTime(element, "DateDemande", punition.DateDemande, false);
  NVS::CreerCardinal(element, "PlaceDemande", punition.PlaceDemandee);
  const bool exclusion = punitions->EstExclusionDeCours(APunition);
  NVS::CreerBoolean(element, "EstUneExclusion", exclusion);
  NVS::CreerBoolean(element, "HorsCours", punition.HorsCours);
  NVS::CreerString(element, "Circonstances", punition.Circonstance);
  NVS::CreerString(element, "TravailAFaire", punition.CommentaireDemande);
  auto* natures = TableDeBaseSiPresente<TXiNaturePunition>(FBaseXi);
  // Without the natures table the kind falls back to "other", which is handled as a punishment
  // with a length, not as extra homework.
  const TypeGenrePunition genre =
      natures ? natures->GenrePunition(punition.NumeroNaturePunition) : GP_Autre;
  if (natures && natures->ArticleExiste(punition.NumeroNaturePunition))
    LigneVS(natures, FXmlDonnee, element, "Nature", punition.NumeroNaturePunition, genre,
            natures->Libelle(punition.NumeroNaturePunition, false));
  ArticleVS(FXmlDonnee.FMatiere, element, "Matiere", punition.NumeroMatiere);
  MotifDossierVS(FBaseXi, FXmlDonnee, element, punition.NumeroObjetDossier);
  // The requester is stored in two columns, and the teacher's wins when it is filled. When both
  // are 0, the second branch is taken and writes nothing.
  if (punition.NumeroProfesseurDemandeur != 0)
    IndividuVS(FBaseXi, FXmlDonnee, element, "Demandeur", GIA_Professeur,
               punition.NumeroProfesseurDemandeur, false, false);
  else
    IndividuVS(FBaseXi, FXmlDonnee, element, "Demandeur", GIA_Personnel,
               punition.NumeroPersonnelDemandeur, true, false);
  // Extra homework has no length.
  if (genre != GP_Devoir) NVS::CreerCardinal(element, "Duree", punition.DureePunition);
  // The nature decides, extra homework included (it is scheduled without a place or a length).
  const bool programmable = punitions->NatureEstProgrammable(APunition);
  NVS::CreerBoolean(element, "estProgrammable", programmable);
  auto* seances = TableDeBaseSiPresente<TXiProgrammationPunition>(FBaseXi);
  auto* reports = TableDeBaseSiPresente<TXiReportPunition>(FBaseXi);
  if (programmable && seances)
    for (const uint32_t seance : seances->NumerosDePunition(APunition)) {
      const TypeProgrammationPunition& donnees = seances->Donnees(seance);
      // A session without a date is not planned yet and is left out, even if a postponement is
      // attached to it.
      if (donnees.DateExecution <= 0) continue;
      uint32_t report = 0;
      TNoeudXml programmation;
      TDateTime date = donnees.DateExecution;
      int32_t place = seances->PlaceDExecution(seance);
      // Extra homework sessions carry a date alone, unless the session was postponed.
      bool avecPlaceEtDuree = genre != GP_Devoir;
      // A postponement replaces the session in the answer: its date and place are shown instead of
      // the original ones, and the original date does not appear. If the postponement's row cannot
      // be read, the session is written as first planned.
      if (seances->ReportDeProgrammation(seance, report) && reports &&
          reports->ArticleExiste(report)) {
        programmation = NVS::CreerNoeud(element, "Programmation", KGenreReportPunition);
        date = reports->Donnees(report).DateReport;
        place = reports->PlaceDeReport(report);
        // Set even for extra homework, so a postponed session gives its length, and its place when
        // there is one.
        avecPlaceEtDuree = true;
      } else {
        programmation = LigneVS(seances, FXmlDonnee, element, "Programmation", seance,
                                KGenreProgrammationPunition, {});
      }
      NVS::CreerDateTime(programmation, "Date", date, false);
      if (!avecPlaceEtDuree) continue;
      // A negative place means none was set; 0 is a real place and is written.
      if (place >= 0) NVS::CreerCardinal(programmation, "PlaceExecution", place);
      // A postponement keeps the length of the session it moves.
      NVS::CreerCardinal(
          programmation, "Duree",
          static_cast<uint32_t>(std::lround(static_cast<double>(donnees.DureeExecution) * 1440)));
    }
  AjouterAttributPage(element, punition.NumeroEleve,
                      exclusion ? HttpRessource_Exclusion : HttpRessource_Punition);
}

// Writes one sanction, provided it is marked for the web and has a request date. That date is
// required because it also stands in for the period when there is none to show.
void TUtilitaireHttpVieScolaire::AjouterSanction(const TNoeudXml& AParent,
                                                 uint32_t ASanction) const {
  auto* sanctions = TableDeBaseSiPresente<TXiSanction>(FBaseXi);
  if (!sanctions || !sanctions->ArticleExiste(ASanction)) return;
  const TypeSanction& sanction = sanctions->Donnees(ASanction);
  if (!sanction.PublicationWeb || sanction.DateDemande <= 0) return;
  TNoeudXml element =
      NoeudEvenementVS(*sanctions, FXmlDonnee, AParent, ASanction, HttpRessource_Sanction);
  NVS::CreerDateTime(element, "DateDemande", sanction.DateDemande, false);
  if (auto* natures = TableDeBaseSiPresente<TXiNatureSanction>(FBaseXi);
      natures && natures->ArticleExiste(sanction.NumeroNatureSanction))
    LigneVS(natures, FXmlDonnee, element, "Nature", sanction.NumeroNatureSanction,
            natures->GenreSanction(sanction.NumeroNatureSanction),
            natures->Libelle(sanction.NumeroNatureSanction, false));
  // A definitive exclusion is an exclusion too.
  NVS::CreerBoolean(element, "EstUneExclusion", sanctions->EstExclusion(ASanction, true));
  MotifDossierVS(FBaseXi, FXmlDonnee, element, sanction.NumeroObjetDossier);
  NVS::CreerString(element, "Circonstances", sanction.Circonstances);
  // The decision maker is looked up among the staff, whereas the requester further down may be a
  // teacher or a staff member according to the kind stored in the row.
  IndividuVS(FBaseXi, FXmlDonnee, element, "Decideur", GIA_Personnel, sanction.NumeroPersonnel,
             true, false);
  const bool sursis = sanction.Sursis != GSU_SansSursis;
  // The period is used only when it is complete and the sanction is not suspended. In the other
  // cases both ends take the request date, so a suspended sanction, or one with a start but no
  // end, appears as a single day on the date of the request.
  const bool avecPeriode = !sursis && sanction.DateDebut > 0 && sanction.DateFin > 0;
  NVS::CreerDateTime(element, "DateDebut", avecPeriode ? sanction.DateDebut : sanction.DateDemande,
                     false);
  NVS::CreerDateTime(element, "DateFin", avecPeriode ? sanction.DateFin : sanction.DateDemande,
                     false);
  IndividuVS(FBaseXi, FXmlDonnee, element, "Demandeur", sanction.GenreIndividu,
             sanction.NumeroIndividu, true, false);
  // Whole days, with halves rounded away from zero: 2.5 gives 3 and 0.4 gives 0.
  NVS::CreerInteger(element, "Duree", static_cast<int32_t>(std::lround(sanction.NombreDeJours)));
  // The end and length of the suspension are present only for a suspended sanction, so their
  // absence tells the reader that it is not one.
  if (sursis) {
    NVS::CreerDateTime(element, "DateFinSursis", sanction.DateDeFinDeSursis, false);
    NVS::CreerInteger(element, "DureeSursis",
                      static_cast<int32_t>(std::lround(sanction.DureeSursis)));
  }
  AjouterAttributPage(element, sanction.NumeroEleve, HttpRessource_Sanction);
}

// Writes one infirmary visit with the acts and symptoms recorded for it. The row's own web flag is
// tested before the element is created, so an unpublished visit leaves no trace in the answer, not
// even an empty element.
void TUtilitaireHttpVieScolaire::AjouterPassageInfirmerie(const TNoeudXml& AParent,
                                                          uint32_t APassage) const {
  auto* passages = TableDeBaseSiPresente<TXiPassageInfirmerie>(FBaseXi);
  if (!passages || !passages->ArticleExiste(APassage)) return;
  const TypePassageInfirmerie& passage = passages->Donnees(APassage);
  if (!passage.PublicationWeb) return;
  TNoeudXml element =
      NoeudEvenementVS(*passages, FXmlDonnee, AParent, APassage, HttpRessource_Infirmerie);
  NVS::CreerDateTime(element, "DateDebut", passage.HeureDepart);
  NVS::CreerDateTime(element, "DateFin", passage.HeureRetour);
  // The companion is looked up among the pupils; a visit made alone gives no such element.
  ArticleVS(FXmlDonnee.FEleve, element, "Accompagnateur", passage.NumeroAccompagnateur);
  // The same helper runs twice, on two pairs of tables. If one pair is unavailable, its elements
  // are left out and the rest of the visit is still written.
  SoinsVS(TableDeBaseSiPresente<TXiRelationActeMedicalPassageInfirmerie>(FBaseXi),
          TableDeBaseSiPresente<TXiActeMedical>(FBaseXi), FXmlDonnee, element, APassage,
          "ActeMedical", &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical);
  SoinsVS(TableDeBaseSiPresente<TXiRelationSymptomeMedicalPassageInfirmerie>(FBaseXi),
          TableDeBaseSiPresente<TXiSymptomeMedical>(FBaseXi), FXmlDonnee, element, APassage,
          "SymptomeMedical", &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical);
  AjouterAttributPage(element, passage.NumeroEleve, HttpRessource_Infirmerie);
}

void TUtilitaireHttpVieScolaire::AjouterAbsenceRepas(const TNoeudXml& AParent,
                                                     uint32_t AAbsence) const {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceRepas>(FBaseXi);
  if (!absences || !absences->ArticleExiste(AAbsence)) return;
  const TypeAbsenceRepas& absence = absences->Donnees(AAbsence);
  // A single row covers the meals of a day, so it gives one element per meal missed: none, one or
  // two. Two elements from the same row share the same number, and "Repas" is what distinguishes
  // them.
  for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir}) {
    if (absence.GenreAbsenceRepas[repas].Vide()) continue;
    TNoeudXml element =
        NoeudEvenementVS(*absences, FXmlDonnee, AParent, AAbsence, HttpRessource_AbsenceRepas);
    NVS::CreerDateTime(element, "Date", absence.DateRepas, false);
    NVS::CreerInteger(element, "Repas", repas);
    ArticleVS(FXmlDonnee.FMotifAbsenceEleve, element, "Motif", absence.NumeroMotif);
    AjouterAttributPage(element, absence.NumeroEleve, HttpRessource_AbsenceRepas);
  }
}

// Writes one boarding absence from the dates stored in its row, with no timetable query, unlike
// the absences from lessons.
void TUtilitaireHttpVieScolaire::AjouterAbsenceInternat(const TNoeudXml& AParent,
                                                        uint32_t AAbsence) const {
  auto* absences = TableDeBaseSiPresente<TXiAbsenceInternat>(FBaseXi);
  if (!absences || !absences->ArticleExiste(AAbsence)) return;
  const TypeAbsenceInternat& absence = absences->Donnees(AAbsence);
  TNoeudXml element =
      NoeudEvenementVS(*absences, FXmlDonnee, AParent, AAbsence, HttpRessource_AbsenceInternat);
  NVS::CreerDateTime(element, "DateDebut", absence.DateDebut);
  NVS::CreerDateTime(element, "DateFin", absence.DateFin);
  ArticleVS(FXmlDonnee.FMotifAbsenceEleve, element, "Motif", absence.NumeroMotif);
  AjouterAttributPage(element, absence.NumeroEleve, HttpRessource_AbsenceInternat);
}

// Writes one observation if its row is marked for the web. Its author is given with a mail address
// when he accepts mail, and without his function, the reverse of the choice made for punishments
// and sanctions.
void TUtilitaireHttpVieScolaire::AjouterObservation(const TNoeudXml& AParent,
                                                    uint32_t AObservation) const {
  auto* observations = TableDeBaseSiPresente<TXiObservationIndividuEleve>(FBaseXi);
  if (!observations || !observations->ArticleExiste(AObservation)) return;
  const TypeObservationIndividuEleve& observation = observations->Donnees(AObservation);
  if (!observation.PublicationWeb) return;
  TNoeudXml element = NoeudEvenementVS(*observations, FXmlDonnee, AParent, AObservation,
                                       HttpRessource_ObservationIndividuEleve);
  NVS::CreerDateTime(element, "Date", observation.DTObservation);
  IndividuVS(FBaseXi, FXmlDonnee, element, "Demandeur", observation.GenreIndividu,
             observation.NumeroIndividu, false, true);
  // The subject is not read from the row here but worked out by the queries object; without it the
  // observation is written with no subject.
  if (auto* requetes = FBaseXi.Requetes<TRequetesObservationIndividuEleve>())
    ArticleVS(FXmlDonnee.FMatiere, element, "Matiere", requetes->MatiereDObservation(AObservation));
  NVS::CreerString(element, "Commentaire", observation.Commentaire);
  // The row keeps the date at which the observation was seen on the web; a date of 0 means that it
  // has not been read yet.
  NVS::CreerBoolean(element, "EstLue", observation.DTVisuWeb > 0);
  AjouterAttributPage(element, observation.NumeroEleve, HttpRessource_ObservationIndividuEleve);
}

}  // namespace calvane
