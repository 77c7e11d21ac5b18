/*
 * Gathers the follow-ups of one pupil's absence events on one day into a flat "Liste", then adds
 * the lists the caller asked for. The pupil, the day and the user's rights are checked first. The
 * whole follow-up table is then indexed by event, and four passes (absences, lateness, boarding
 * absences, meals) find the day's events, describe each in a TTeteEvenement and hand it to
 * ajouterSuivis, which writes the nodes. The same indexing notes the media in use, which the media
 * lists need later.
 */
#include "web/viescolaire/RequeteHttpSuivisAbsenceRetard.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_AbsenceInternat.h"
#include "schooldata/visu/RequetesVisu_AbsenceRepas.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Retard.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// Shared by the staff nodes of the follow-ups and those of "ListePersonnel", so both carry the
// same genre.
constexpr int64_t KGenrePersonnelSuivi = 34;

// The genre of a follow-up's node by the kind of its event.
int64_t GenreNoeudSuivi(TypeGenreAbsenceRetard AGenre) {
  switch (AGenre) {
    case GAR_Absence:
      return 13;
    case GAR_Retard:
      return 14;
    case GAR_AbsenceRepas:
      return 22;
    case GAR_AbsenceInternat:
      return 44;
  }
  // Reached when the value is none of the four kinds above.
  return -1;
}

// A follow-up without any medium nor letter heads the lines of its event.
bool EstLigneDeTete(const TypeSuiviAbsenceRetard& ASuivi) {
  // All three numbers must be 0: a line with a reply medium alone already counts as an exchange.
  return ASuivi.Envoi.NumeroMedia == 0 && ASuivi.Reponse.NumeroMedia == 0 &&
         ASuivi.NumeroLettreType == 0;
}

// What the head line of an event shows.
struct TTeteEvenement {
  TDateTime Date = 0;
  std::string Libelle;
  bool Regle = false;
  // The reason's node, for absences and lateness.
  const TXmlUtilitaireXi* UtilitaireMotif = nullptr;
  // 0 stands for no reason. Boarding absences and meals leave this and the pointer above at their
  // defaults, so their head lines get no "motif" node.
  uint32_t Motif = 0;
};

}  // namespace

void TRequeteHttpSuivisAbsenceRetard::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TNoeudXml& reponse = AParametres.FNoeud;
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t eleve = lecteur.Ligne(xml.FEleve, "Eleve");
  if (eleve == 0) throw EExceptionConsultationHttp("Eleve incorrect");
  const TDateTime dateLue = lecteur.Date("DateDebut");
  // Has to precede the clamping below, which would turn a missing date of 0 into the first day of
  // the year and let it pass.
  if (dateLue <= 0) throw EExceptionConsultationHttp("DateDebut incorrect");
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // Brought into the school year.
  TDateTime jour = dateLue;
  // A year bound of 0 or less is ignored. With a year from 45170 to 45500, a request for 45100
  // becomes 45170 and one for 45600 becomes 45500.
  if (annee.GetPremiereDate() > 0 && jour < annee.GetPremiereDate()) jour = annee.GetPremiereDate();
  if (annee.GetDerniereDate() > 0 && jour > annee.GetDerniereDate()) jour = annee.GetDerniereDate();
  // Cut to a whole day after the clamping, because a year bound may itself carry a time: 45500.9
  // gives 45500. The date comparisons further down count on it.
  jour = std::floor(jour);
  // Created before the access test, so a refusal by message still comes with an empty "Liste".
  const TNoeudXml liste = X::CreerNoeud(reponse, "Liste");

  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The two refusals differ: a pupil outside the user's classes gives a message and a normal
  // return, while a missing right to enter follow-ups throws.
  if (AParametres.GenreEspace() == Espace_Etablissement) {
    TRequetesEleve* eleves = base.RequetesEleve();
    // The link is tested on the clamped day, the same one whose events are listed. A missing
    // request object counts as a refusal.
    if (!eleves || !eleves->PersonnelLieAClasseDEleve(eleve, utilisateur, jour, jour)) {
      X::CreerString(reponse, "message", "L'élève n'est pas accessible");
      return;
    }
    auto* droits = base.Requetes<TRequetesAutorisation>();
    if (!droits || !droits->PersAutoriserSaisie_Suivi(utilisateur))
      throw EExceptionSecuriteHttp("LePersonnelPeutSaisirLesSuivis");
  }

  // The follow-ups of each event, in table order.
  auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(base);
  // The kind is part of the key because event numbers come from separate tables: absence 12 and
  // lateness 12 must not share their follow-ups.
  std::map<std::pair<TypeGenreAbsenceRetard, uint32_t>, std::vector<uint32_t>> suivisParEvenement;
  std::set<uint32_t> mediasUtilises;
  for (uint32_t suivi : suivis) {
    const TypeSuiviAbsenceRetard& ligne = suivis.Donnees(suivi);
    suivisParEvenement[{ligne.GenreAbsenceRetard, ligne.NumeroElement}].push_back(suivi);
    // Taken from the follow-ups of every pupil, not just the requested one, so a medium used
    // elsewhere is not offered as deletable.
    mediasUtilises.insert(ligne.Envoi.NumeroMedia);
    mediasUtilises.insert(ligne.Reponse.NumeroMedia);
  }

  auto* places = base.Requetes<TRequetesPlaces>();
  auto& medias = TableDeBase<TXiMedia>(base);
  auto& lettres = TableDeBase<TXiLettreType>(base);
  auto& sms = TableDeBase<TXiSMSType>(base);
  const auto* visuPersonnels = base.Requetes<TRequetesVisuPersonnel>();
  TXmlUtilitaireXi utilitaireSuivis(suivis, nullptr);
  utilitaireSuivis.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitaireMedias(medias, nullptr);
  utilitaireMedias.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitairePersonnels(TableDeBase<TXiPersonnel>(base), nullptr);
  utilitairePersonnels.SetXmlDonnee(&xml);
  // Without the display requests the name is empty, but the staff member's node is still written
  // with its number.
  const auto nomPersonnel = [&](uint32_t APersonnel) {
    return visuPersonnels ? visuPersonnels->Nom(APersonnel, MNP_Nom_Prenom) : std::string();
  };
  // Writes nothing for number 0 or for a member absent from the table, so callers can pass the
  // stored number untested.
  const auto personnel = [&](const TNoeudXml& ANoeud, std::string_view ANom, uint32_t ANumero) {
    if (ANumero != 0 && TableDeBase<TXiPersonnel>(base).ArticleExiste(ANumero))
      X::CreerNoeudArticle(utilitairePersonnels, ANoeud, ANom, ANumero, KGenrePersonnelSuivi,
                           nomPersonnel(ANumero));
  };
  const auto media = [&](const TNoeudXml& ANoeud, std::string_view ANom, uint32_t ANumero) {
    if (ANumero != 0 && medias.ArticleExiste(ANumero))
      X::CreerNoeudArticle(utilitaireMedias, ANoeud, ANom, ANumero, -1, medias.Libelle(ANumero));
  };
  // Appends to the shared "Liste", so the order in which the passes call it is the order of the
  // events in the answer.
  const auto ajouterSuivis = [&](TypeGenreAbsenceRetard AGenre, uint32_t AEvenement,
                                 const TTeteEvenement& ATete) {
    // Uses find rather than the index operator, which would insert an empty entry. An event
    // without follow-ups adds no node at all, not even its head line.
    const auto trouves = suivisParEvenement.find({AGenre, AEvenement});
    if (trouves == suivisParEvenement.end()) return;
    for (uint32_t suivi : trouves->second) {
      const TypeSuiviAbsenceRetard& ligne = suivis.Donnees(suivi);
      const TNoeudXml noeud =
          X::CreerNoeudArticle(utilitaireSuivis, liste, "Suivi", suivi, GenreNoeudSuivi(AGenre));
      // A head line takes its date, label and settled state from the event, not from the
      // follow-up, and skips the exchange fields below.
      if (EstLigneDeTete(ligne)) {
        X::CreerBoolean(noeud, "estPere", true);
        X::CreerDateTime(noeud, "date", ATete.Date);
        X::CreerString(noeud, "libellePere", ATete.Libelle);
        X::CreerBoolean(noeud, "regle", ATete.Regle);
        if (ATete.UtilitaireMotif && ATete.Motif != 0)
          X::CreerNoeudArticle(*ATete.UtilitaireMotif, noeud, "motif", ATete.Motif);
        continue;
      }
      X::CreerDateTime(noeud, "date", ligne.Envoi.Date);
      // A reply date of 0 or less means no reply is recorded, and the field is left out.
      if (ligne.Reponse.Date > 0) X::CreerDateTime(noeud, "dateReponse", ligne.Reponse.Date);
      media(noeud, "media", ligne.Envoi.NumeroMedia);
      media(noeud, "mediaR", ligne.Reponse.NumeroMedia);
      // A letter type takes precedence over an SMS type. If neither record exists, "libLettre" is
      // still written, as an empty string, unlike the optional fields that follow.
      std::string lettre;
      if (lettres.ArticleExiste(ligne.NumeroLettreType))
        lettre = lettres.Donnees(ligne.NumeroLettreType).Libelle;
      else if (sms.ArticleExiste(ligne.NumeroSMSType))
        lettre = sms.Donnees(ligne.NumeroSMSType).Libelle;
      X::CreerString(noeud, "libLettre", lettre);
      if (!ligne.Envoi.Interlocuteur.empty())
        X::CreerString(noeud, "respEleve", ligne.Envoi.Interlocuteur);
      if (!ligne.Reponse.Interlocuteur.empty())
        X::CreerString(noeud, "respEleveReponse", ligne.Reponse.Interlocuteur);
      personnel(noeud, "personnel", ligne.Envoi.NumeroPersonnel);
      personnel(noeud, "personnelReponse", ligne.Reponse.NumeroPersonnel);
      if (!ligne.Commentaire.empty()) X::CreerString(noeud, "comm", ligne.Commentaire);
    }
  };

  // Absences and lateness over the day's places.
  if (places) {
    // A negative place is raised to 0 before the cast; -1 would otherwise wrap to 4294967295.
    const auto premiere = static_cast<uint32_t>(std::max(0, places->PremierePlaceDeDate(jour)));
    // The last place is included: with 20 places a day and a first place of 100, it is 119.
    // Counting at least one place a day keeps a grid of 0 from giving a last place before the
    // first, which would wrap when the first is 0.
    const uint32_t derniere = premiere + std::max(1u, places->PlacesParJour()) - 1;
    auto& absences = TableDeBase<TXiAbsenceEleve>(base);
    const auto* visuAbsences = base.Requetes<TRequetesVisuAbsenceEleve>();
    for (uint32_t absence : absences.AbsencesDEleveSurPlaces(eleve, premiere, derniere)) {
      const TypeAbsenceEleve& ligne = absences.Donnees(absence);
      TTeteEvenement tete;
      tete.Date = places->DateHeureDePlace(ligne.PlaceDebut, false);
      tete.Libelle = visuAbsences ? visuAbsences->PeriodeAbsence(absence, true, false) : "";
      tete.Regle = ligne.Reglee;
      tete.UtilitaireMotif = xml.FMotifAbsenceEleve;
      tete.Motif = ligne.NumeroMotif;
      ajouterSuivis(GAR_Absence, absence, tete);
    }
    auto& retards = TableDeBase<TXiRetard>(base);
    const auto* visuRetards = base.Requetes<TRequetesVisuRetard>();
    auto& horaires = TableDeBase<TXiLibelleHoraire>(base);
    std::vector<uint32_t> retardsDuJour;
    // Lateness is fetched for the pupil without a period, so the day is picked here by place, both
    // ends included.
    for (uint32_t retard : retards.RetardsDEleve(eleve))
      if (const uint32_t place = retards.Place(retard); place >= premiere && place <= derniere)
        retardsDuJour.push_back(retard);
    // Orders by place in the day; entries on the same place keep the order in which the table gave
    // them.
    std::stable_sort(
        retardsDuJour.begin(), retardsDuJour.end(),
        [&](uint32_t AUn, uint32_t AAutre) { return retards.Place(AUn) < retards.Place(AAutre); });
    for (uint32_t retard : retardsDuJour) {
      const TypeRetard& ligne = retards.Donnees(retard);
      TTeteEvenement tete;
      tete.Date = places->DateHeureDePlace(ligne.Place, false);
      // Turns the place within the year into a place within the day: with 20 places a day, 107
      // becomes 7. The minimum of 1 avoids a division by zero.
      const uint32_t placeDansJour = ligne.Place % std::max(1u, places->PlacesParJour());
      // Builds "de", the duration, "le", the date, "à" and the start time. The first word is a
      // std::string because two literals cannot be joined with +. Without the display requests the
      // linking words and the time remain.
      tete.Libelle = std::string("de") + " " +
                     (visuRetards ? visuRetards->DureeRetard(retard) : std::string()) + " " + "le" +
                     " " + (visuRetards ? visuRetards->DateRetard(retard, false) : std::string()) +
                     " " + "à" + " " + horaires.StrHeureDebutDePlace(placeDansJour);
      tete.Regle = ligne.Regle;
      tete.UtilitaireMotif = xml.FMotifRetard;
      tete.Motif = ligne.NumeroMotif;
      ajouterSuivis(GAR_Retard, retard, tete);
    }
  }

  // Boarding absences that cover the day, by their dates, then the missed meals of the day.
  auto& internats = TableDeBase<TXiAbsenceInternat>(base);
  const auto* visuInternats = base.Requetes<TRequetesVisuAbsenceInternat>();
  std::vector<uint32_t> internatsDuJour;
  for (uint32_t absence : internats.AbsencesDEleve(eleve)) {
    const TypeAbsenceInternat& ligne = internats.Donnees(absence);
    // The start is cut to its day, so an absence beginning at 45200.75 covers day 45200. An end of
    // 0 or less means it is still open, and an end at any time of the day still covers that day.
    if (std::floor(ligne.DateDebut) <= jour && (ligne.DateFin <= 0 || ligne.DateFin >= jour))
      internatsDuJour.push_back(absence);
  }
  // Earliest start first; equal starts keep the table's order.
  std::stable_sort(internatsDuJour.begin(), internatsDuJour.end(),
                   [&](uint32_t AUn, uint32_t AAutre) {
                     return internats.Donnees(AUn).DateDebut < internats.Donnees(AAutre).DateDebut;
                   });
  for (uint32_t absence : internatsDuJour) {
    const TypeAbsenceInternat& ligne = internats.Donnees(absence);
    TTeteEvenement tete;
    tete.Date = ligne.DateDebut;
    tete.Libelle = visuInternats ? visuInternats->PeriodeAbsenceInternat(absence, false) : "";
    tete.Regle = ligne.Reglee;
    ajouterSuivis(GAR_AbsenceInternat, absence, tete);
  }
  auto& repas = TableDeBase<TXiAbsenceRepas>(base);
  const auto* visuRepas = base.Requetes<TRequetesVisuAbsenceRepas>();
  // The same day is given as both bounds. Meals are written in the order this call returns them,
  // with no sort here.
  for (uint32_t absence : repas.AbsencesRepasDEleveEntreDates(eleve, jour, jour)) {
    const TypeAbsenceRepas& ligne = repas.Donnees(absence);
    TTeteEvenement tete;
    tete.Date = ligne.DateRepas;
    tete.Libelle = visuRepas ? visuRepas->TexteAbsenceRepas(absence, false, false, true) : "";
    tete.Regle = ligne.Reglee;
    ajouterSuivis(GAR_AbsenceRepas, absence, tete);
  }

  // The lists the entry form asks for.
  if (lecteur.Booleen("AvecListePersonnel", false)) {
    const TNoeudXml noeud = X::CreerNoeud(reponse, "ListePersonnel");
    for (uint32_t membre : TableDeBase<TXiPersonnel>(base))
      X::CreerNoeudArticle(utilitairePersonnels, noeud, "P", membre, KGenrePersonnelSuivi,
                           nomPersonnel(membre));
  }
  // Serves the sending and the reply media alike, under the node name it is given.
  const auto listeMedias = [&](std::string_view ANom, const std::vector<uint32_t>& AMedias) {
    const TNoeudXml noeud = X::CreerNoeud(reponse, ANom);
    for (uint32_t numero : AMedias) {
      const TypeMedia& ligne = medias.Donnees(numero);
      const TNoeudXml element =
          X::CreerNoeudArticle(utilitaireMedias, noeud, "M", numero,
                               static_cast<int64_t>(ligne.OrigineCreation), ligne.Libelle);
      X::CreerString(element, "code", ligne.Code);
      // Needs both conditions: the medium was created by a user, and no follow-up in the table
      // refers to it. The set must therefore be complete before this runs.
      if (ligne.OrigineCreation == OCM_Utilisateur && !mediasUtilises.contains(numero))
        X::CreerBoolean(element, "supprimable", true);
    }
  };
  if (lecteur.Booleen("AvecListeMedias", false)) listeMedias("ListeMedias", medias.MediasEnvoi());
  if (lecteur.Booleen("AvecListeMediasReponse", false))
    listeMedias("ListeMediasReponse", medias.MediasReception());
  // This list goes into the JSON answer, whereas the others are nodes of the XML answer.
  if (lecteur.Booleen("AvecListeResponsables", false))
    FUtilitaires.Divers().AjouterListeResponsables(AParametres.FJSONReponse, eleve);
  // The table's type is left open so that absence and lateness reasons share this code; each table
  // must offer Donnees with Couleur and Code, and EstMotifNonEncoreConnu.
  const auto listeMotifs = [&](std::string_view ANom, const TXmlUtilitaireXi* AUtilitaire,
                               auto& AMotifs) {
    // Without a node helper the whole list is left out, not sent empty.
    if (!AUtilitaire) return;
    const TNoeudXml noeud = X::CreerNoeud(reponse, ANom);
    for (uint32_t motif : AMotifs) {
      const auto& ligne = AMotifs.Donnees(motif);
      const TNoeudXml element = X::CreerNoeudArticle(*AUtilitaire, noeud, "M", motif);
      X::CreerVariable(element, "C", TypeHttpVariable::TypeHttpColor,
                       THttpChaine::TColorToString(static_cast<int32_t>(ligne.Couleur)));
      X::CreerString(element, "Co", ligne.Code);
      // Written when true and omitted otherwise, so a reader must take its absence as false.
      if (AMotifs.EstMotifNonEncoreConnu(motif)) X::CreerBoolean(element, "NonC", true);
    }
  };
  if (lecteur.Booleen("AvecMotifsAbsenceEleve", false))
    listeMotifs("ListeMotifsAbsence", xml.FMotifAbsenceEleve,
                TableDeBase<TXiMotifAbsenceEleve>(base));
  if (lecteur.Booleen("AvecMotifsRetard", false))
    listeMotifs("ListeMotifsRetard", xml.FMotifRetard, TableDeBase<TXiMotifRetard>(base));
}

}  // namespace calvane
