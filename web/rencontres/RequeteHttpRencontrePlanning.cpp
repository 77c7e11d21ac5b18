/*
 * Lists the meetings of one session for a teacher or a guardian, in one of two forms chosen by the
 * tab of the call. The planning form stops early with a message while the planning is unpublished;
 * otherwise both forms share the session header and the loop that builds the meetings. The wishes
 * form then adds the wish labels, the entry window and the permissions. Throughout, the flag for a
 * teacher picks which side's wish, labels and settings are the user's own and which person is
 * shown as the other party.
 */
#include "web/rencontres/RequeteHttpRencontrePlanning.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/rencontres/SessionRencontreHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using O = TypeGenreOngletInternet;
using TJ = TJSONUtilitaire;

// One past the last minute of a day, 1439 (23:59), so it cannot clash with a real start.
constexpr uint32_t KNonPlacee = 1440;

}  // namespace

std::string TRequeteHttpRencontrePlanning::TexteDebut(uint32_t APlace) {
  // Larger values also count as not placed, which keeps the hour at 23 or less and the text within
  // the buffer. Place 1050 gives 1050 / 60 = 17 and 1050 % 60 = 30, hence "17:30".
  if (APlace >= KNonPlacee) return "Non Placée";
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02u:%02u", APlace / 60, APlace % 60);
  return texte;
}

void TRequeteHttpRencontrePlanning::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& sessions = TableDeBase<TXiSessionRencontre>(base);
  const uint32_t session =
      LireSessionRencontreHttp(FUtilitaires.XmlDonnee(), sessions,
                               TJ::GetObjet(AParametres.FJSONParametres, "sessionRencontre"));
  if (session == 0) {
    TUtilitaireDivers::SignalerErreur(AParametres, "session introuvable");
    return;
  }
  const uint8_t genre = GenreUtilisateurDEspace(AParametres.GenreEspace());
  const bool professeur = genre == GenreMembreHttp_Enseignant;
  if (!professeur && genre != GenreMembreHttp_Responsable) {
    TUtilitaireDivers::SignalerErreur(AParametres, "Genre ressource non geré");
    return;
  }
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The row is copied, so the fields used down to the end of the request all come from this one
  // reading.
  const TypeSessionRencontre ligne = sessions.Donnees(session);
  const TDateTime maintenant = FHorloge.Maintenant();
  // Any tab other than the planning one is answered as the wishes tab.
  const bool planning = AParametres.Onglet == static_cast<int32_t>(O::Onglet_Rencontre_Planning);
  boost::json::object& reponse = AParametres.FJSONReponse;
  // Both publication tests return before the session header is written: the client gets a message
  // instead of a list, and no error is signalled.
  if (planning && !ligne.PublicationPlanning) {
    TJ::SetString(&reponse, "messageNonPublie", "Le planning de cette session n'est pas publié");
    return;
  }
  // Rounding down drops the time of day, so the comparison is by whole days: a planning set to
  // appear on the 12th at 18:00 is already shown on the 12th at 08:00.
  if (planning && std::floor(maintenant) < std::floor(ligne.DebutPublicationPlanning)) {
    TJ::SetString(&reponse, "messageNonPublie",
                  "Le planning de cette session sera publié à partir du " +
                      FormaterDate("dd/mm/yyyy", ligne.DebutPublicationPlanning));
    return;
  }
  TJ::SetCardinal(&reponse, "debutSession", ligne.DebutSession);
  TJ::SetCardinal(&reponse, "duree", ligne.Duree);
  TJ::SetDateTime(&reponse, "dateSession", false, ligne.Jour);

  auto& rencontres = TableDeBase<TXiRencontre>(base);
  auto& liensResponsables = TableDeBase<TXiRelationRencontreResponsable>(base);
  std::vector<uint32_t> liste;
  if (professeur) {
    liste = rencontres.RencontresDeProfesseurDansSession(utilisateur, session);
  } else {
    // A guardian may have meetings in the same session for several children; only those of the
    // pupil selected in the call are kept. The row is checked before it is read, as a link may
    // name a meeting that no longer exists.
    for (uint32_t rencontre :
         liensResponsables.RencontresDeResponsableDansSession(utilisateur, session))
      if (rencontres.ArticleExiste(rencontre) &&
          rencontres.Donnees(rencontre).NumeroEleve == AParametres.NumeroMembre)
        liste.push_back(rencontre);
  }
  // Sorting comes first because std::unique removes only neighbouring duplicates. The reply thus
  // lists each meeting once, by ascending number.
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());

  auto& matieres = TableDeBase<TXiMatiere>(base);
  auto& liensMatieres = TableDeBase<TXiRelationRencontreMatiere>(base);
  auto& salles = TableDeBase<TXiSalle>(base);
  auto& liensSalles = TableDeBase<TXiRelationSessionRencontreProfSalle>(base);
  // The subjects shown: a user's choice before the derived one, none where the user removed it.
  auto libelleRencontre = [&](uint32_t ARencontre) {
    std::string libelle;
    for (uint32_t matiere : liensMatieres.MatieresDeRencontre(ARencontre, false)) {
      if (!matieres.ArticleExiste(matiere)) continue;
      // The test looks at the text built so far, not at the position, so a skipped first subject
      // leaves no leading comma: with the first of three missing, the label is "B, C".
      if (!libelle.empty()) libelle += ", ";
      libelle += matieres.Donnees(matiere).Libelle;
    }
    return libelle;
  };
  // The label function returns an empty text because the label of each meeting is worked out and
  // passed in row by row below.
  auto libelles = UtilitaireLibelle(
      rencontres, [](const TypeRencontre&) { return std::string(); }, FUtilitaires.XmlDonnee());
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto* requetesEleves = base.Requetes<TRequetesEleve>();
  boost::json::array elements;
  for (uint32_t rencontre : liste) {
    // The teacher's list was not filtered on existence as the guardian's was, so this test
    // protects the read that follows.
    if (!rencontres.ArticleExiste(rencontre)) continue;
    const TypeRencontre& donnees = rencontres.Donnees(rencontre);
    // On the wishes tab a meeting the other side refused is not offered.
    const TypeVoeuRencontre autre = professeur ? donnees.VoeuEleve : donnees.VoeuProfesseur;
    // Only the other side's refusal hides a meeting. The user's own refusal stays listed, with its
    // value in "voeu", and the planning tab drops neither.
    if (!planning && autre == PasRencontre) continue;
    boost::json::object element =
        libelles.ArticleToJSON(rencontre, libelleRencontre(rencontre), -1, -1, true);
    TJ::SetCardinal(&element, "place", donnees.Place);
    TJ::SetString(&element, "debut", TexteDebut(donnees.Place));
    TJ::SetCardinal(&element, "duree", donnees.Duree);
    TJ::SetInteger(&element, "etat", static_cast<int64_t>(donnees.Etat));
    // The wish and its validation are those of the user's own side, the opposite of the side
    // tested above.
    TJ::SetInteger(&element, "voeu",
                   static_cast<int64_t>(professeur ? donnees.VoeuProfesseur : donnees.VoeuEleve));
    TJ::SetBoolean(&element, "validationvoeu",
                   professeur ? donnees.ValidationVoeuProf : donnees.ValidationVoeuEleve);
    // Each side is shown the other: a guardian gets the teacher, a teacher gets the pupil, the
    // class and the guardians.
    if (!professeur) {
      if (xml.FProfesseur)
        element["professeur"] = xml.FProfesseur->ArticleToJSON(
            donnees.NumeroProfesseur, {}, GenreMembreHttp_Enseignant, -2, true);
    } else {
      if (xml.FEleve)
        element["eleve"] =
            xml.FEleve->ArticleToJSON(donnees.NumeroEleve, {}, GenreMembreHttp_Eleve, -1, true);
      if (requetesEleves && xml.FClasse)
        for (uint32_t classe : requetesEleves->ClassesDEleveSurAnnee(donnees.NumeroEleve).Items()) {
          // Only the first class returned for the year is sent; a pupil without one has no
          // "classe" field.
          element["classe"] = xml.FClasse->ArticleToJSON(classe, {}, 1, -1, true);
          break;
        }
      boost::json::array responsables;
      if (xml.FResponsable)
        for (uint32_t responsable : liensResponsables.ResponsablesDeRencontre(rencontre))
          responsables.push_back(xml.FResponsable->ArticleToJSON(
              responsable, {}, GenreMembreHttp_Responsable, -1, true));
      // Written even when empty, so a teacher's reply has this array for every meeting.
      element["listeResponsables"] = std::move(responsables);
    }
    // The room belongs to the teacher for the whole session, not to the meeting: all of a
    // teacher's meetings here share it, while a guardian's may differ from one teacher to the
    // next.
    const uint32_t salle = liensSalles.SalleDeProfesseur(donnees.NumeroProfesseur, session);
    // Neither a missing room (0) nor the table's empty room is sent as a "salle".
    if (xml.FSalle && salle != 0 && salle != salles.SalleVide())
      element["salle"] = xml.FSalle->ArticleToJSON(salle, {}, -1, -1, true);
    elements.push_back(std::move(element));
  }
  reponse["listeRencontres"] = std::move(elements);
  if (planning) return;

  const IParametresRencontres* parametres = ParametresDeBaseSiPresent<TParametresRencontres>(base);
  boost::json::array legendes;
  // Four labels, for wishes 0 to 3, are sent in order with their number in "G". Without meeting
  // settings the four entries remain, with empty texts.
  for (int32_t voeu = 0; voeu <= 3; ++voeu) {
    boost::json::object legende;
    TJ::SetString(&legende, "L",
                  parametres ? (professeur ? parametres->GetLegendesProf(voeu)
                                           : parametres->GetLegendesParent(voeu))
                             : std::string());
    TJ::SetInteger(&legende, "G", voeu);
    legendes.push_back(std::move(legende));
  }
  reponse["legendevoeux"] = std::move(legendes);
  TJ::SetDateTime(&reponse, "dateDebutSaisie", true, ligne.DebutPublicationDesiderata);
  TJ::SetDateTime(&reponse, "dateFinSaisie", true, ligne.FinPublicationDesiderata);
  TUtilitaireHttpDroits& droits = FUtilitaires.Droits();
  const auto ressource = static_cast<TypeHttpRessource>(genre);
  // Computed once for both entry permissions: outside the wish period each is false whatever the
  // user's rights, and inside it each follows its own right.
  const bool fenetre = droits.EstDansPeriodeDesiderata(session, maintenant);
  boost::json::object autorisations;
  TJ::SetBoolean(&autorisations, "saisieDesiderata",
                 fenetre && droits.PeutSaisirDesiderata(utilisateur, ressource));
  TJ::SetBoolean(&autorisations, "saisieDuree",
                 fenetre && droits.PeutSaisirDuree(utilisateur, ressource));
  // This flag comes from the base's settings for the user's side and ignores the wish period; it
  // is false when the settings are absent.
  TJ::SetBoolean(&autorisations, "pasderencontre",
                 parametres && (professeur ? parametres->GetAutoriserPasDeRencontreProf()
                                           : parametres->GetAutoriserPasDeRencontreParent()));
  reponse["autorisations"] = std::move(autorisations);
}

}  // namespace calvane
