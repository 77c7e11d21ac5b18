/*
 * Decides which agenda events a reader may see and writes them as JSON objects. AjouterEvenement
 * first asks EstEvenementVisible, then builds the object step by step: common fields, audience
 * details for staff, attached files. The object joins the caller's list at the very end, so a
 * rejected event leaves no trace there. EstEvenementVisible also serves the agenda request on its
 * own, to mark the weeks that hold events.
 */
#include "web/agenda/UtilitaireHttpAgenda.h"

#include <boost/json.hpp>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/documents/XmlUtilitaireXiDocJointEtablissement.h"

namespace calvane {

namespace {

using TProduit = TXmlUtilitaireProduit;

// The individual that a request speaks for: the member where the space names one.
uint32_t IndividuAgenda(const TParametresHttpConsultation& AParametres) {
  switch (AParametres.GenreEspace()) {
    case Espace_Parent:
    case Espace_Eleve:
    case Espace_Entreprise:
      return AParametres.NumeroMembre;
    // Teachers, staff and every space not named above speak for the logged-in user.
    default:
      return AParametres.FParametresSession.FNumeroUtilisateur;
  }
}

// Writes only a true flag: the web client reads a missing flag as false.
void DrapeauAgenda(boost::json::object& AObjet, std::string_view ANom, bool AValeur) {
  if (AValeur) TProduit::CreerBoolean(AObjet, ANom, true);
}

}  // namespace

// An event is visible if it is published or if the reader wrote it. Whether it is addressed to the
// reader is not tested here: the agenda request takes its event numbers from a query that is
// already given the resource and its audience.
bool TUtilitaireHttpAgenda::EstEvenementVisible(const TParametresHttpConsultation& AParametres,
                                                uint32_t AEvenement, bool& AEstProprietaire) const {
  // Cleared first, so the caller gets false on the early return as well.
  AEstProprietaire = false;
  auto& evenements = TableDeBase<TXiInternetEvenement>(FBaseXi);
  if (AEvenement == 0 || !evenements.ArticleExiste(AEvenement)) return false;
  const TypeInternetEvenement& evenement = evenements.Donnees(AEvenement);
  const uint32_t individu = IndividuAgenda(AParametres);
  // 0 means no individual; without this test, a reader numbered 0 would match events whose author
  // number is 0.
  const bool auteur = individu != 0 && evenement.NumeroIndividu == individu;
  // The number must be confirmed by the author's kind, since teachers and staff are numbered
  // separately: teacher 12 does not own an event written by staff member 12. In the other spaces
  // nobody is an owner, so unpublished events stay hidden there.
  switch (AParametres.GenreEspace()) {
    case Espace_Professeur:
      AEstProprietaire = auteur && evenement.GenreIndividu == GIA_Professeur;
      break;
    case Espace_Etablissement:
      AEstProprietaire = auteur && evenement.GenreIndividu == GIA_Personnel;
      break;
    default:
      break;
  }
  return AEstProprietaire || evenement.Publie;
}

void TUtilitaireHttpAgenda::AjouterEvenement(const TParametresHttpConsultation& AParametres,
                                             boost::json::array& AListe, bool AAvecDetails,
                                             uint32_t AEvenement) const {
  bool proprietaire = false;
  if (!EstEvenementVisible(AParametres, AEvenement, proprietaire)) return;
  auto& evenements = TableDeBase<TXiInternetEvenement>(FBaseXi);
  const TypeInternetEvenement& evenement = evenements.Donnees(AEvenement);
  // Class councils are left out of the list even when the reader may see them.
  if (evenement.Genre == GIE_ConseilDeClasse) return;

  TXmlUtilitaireXi utilitaire(evenements, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  boost::json::object element = utilitaire.ArticleToJSON(AEvenement, evenement.Titre, -1, -1, true);
  // Dates are whole days and times fractions of a day, so their sum is the moment: 45000 + 0.375
  // is 9:00 on day 45000.
  TProduit::CreerDateTime(element, "DateDebut", evenement.DateDeDebut + evenement.HeureDeDebut,
                          true);
  TProduit::CreerDateTime(element, "DateFin", evenement.DateDeFin + evenement.HeureDeFin, true);
  TProduit::CreerString(element, "Commentaire", evenement.Commentaire);
  TProduit::CreerColor(element, "CouleurCellule", evenement.Couleur);
  DrapeauAgenda(element, "sansHoraire", evenement.SansHoraire);
  // An unpublished event gets this far only for its author, who is told with this flag that others
  // do not see it.
  DrapeauAgenda(element, "nonPublie", proprietaire && !evenement.Publie);

  // Asked for by the staff spaces; the other spaces receive none of these keys.
  if (AAvecDetails) {
    DrapeauAgenda(element, "Proprietaire", proprietaire);
    boost::json::object publics;
    DrapeauAgenda(publics, "avecParent", evenement.ListePublics.Contient(InternetPublic_Parent));
    DrapeauAgenda(publics, "avecEleve", evenement.ListePublics.Contient(InternetPublic_Eleve));
    DrapeauAgenda(publics, "avecProf", evenement.ListePublics.Contient(InternetPublic_Professeur));
    DrapeauAgenda(publics, "avecMDS",
                  evenement.ListePublics.Contient(InternetPublic_MaitreDeStage));
    // Always present in the detailed form, as an empty object when none of the four audiences is
    // addressed.
    element["Public"] = std::move(publics);

    boost::json::array classesGroupes;
    boost::json::array professeurs;
    auto& relations = TableDeBase<TXiInternetRelationEvenementPublic>(FBaseXi);
    for (uint32_t numero : relations) {
      const TypeInternetRelationEvenementPublic& relation = relations.Donnees(numero);
      if (relation.NumeroInternetEvenement != AEvenement) continue;
      // Stays null for audience kinds other than class, group and teacher, and such relations are
      // then skipped.
      const TXmlUtilitaireXi* builder = nullptr;
      // Kind 1 marks a class and 2 a group, since both go into one array; teachers have an array
      // of their own and keep -1. The agenda request numbers its class list the same way.
      int64_t genre = -1;
      boost::json::array* liste = &classesGroupes;
      switch (relation.GenrePublic) {
        case InternetPublic_Classe:
          builder = FXmlDonnee.FClasse;
          genre = 1;
          break;
        case InternetPublic_Groupe:
          builder = FXmlDonnee.FGroupe;
          genre = 2;
          break;
        case InternetPublic_Professeur:
          builder = FXmlDonnee.FProfesseur;
          liste = &professeurs;
          break;
        default:
          break;
      }
      // Covers three cases: a kind not listed, a builder that is not available, and a row that no
      // longer exists.
      if (builder && builder->Xi().ArticleExiste(relation.NumeroPublic))
        liste->push_back(builder->ArticleToJSON(relation.NumeroPublic, {}, genre, -1, true));
    }
    // Both arrays are written even when empty, unlike "PiecesJointes" below.
    element["ListeClassesGroupes"] = std::move(classesGroupes);
    element["ListeProfs"] = std::move(professeurs);
  }

  auto& documents = TableDeBase<TXiDocJointEtablissement>(FBaseXi);
  const TXmlUtilitaireXiDocJointEtablissement utilitaireDocuments(documents, FXmlDonnee);
  auto& liensDocuments = TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(FBaseXi);
  for (uint32_t numero : liensDocuments) {
    const auto& lien = liensDocuments.Donnees(numero);
    // The order of the tests matters: the document's row is read only once it is known to exist.
    // Documents that are not files, such as other kinds of external links, are left out.
    if (lien.NumeroInternetEvenement != AEvenement ||
        !documents.ArticleExiste(lien.NumeroDocJointEtablissement) ||
        documents.Donnees(lien.NumeroDocJointEtablissement).LienExterne.NatureDocument !=
            DJ_Fichier)
      continue;
    // The array comes with the first file.
    boost::json::value& pieces = element["PiecesJointes"];
    // Looking up a new key creates a null value, which the first file turns into an array; later
    // files find the array and add to it. An event without files therefore has no such key.
    if (!pieces.is_array()) pieces = boost::json::array();
    pieces.get_array().push_back(
        utilitaireDocuments.ArticleToJSON(lien.NumeroDocJointEtablissement, {}, 1, -1, true));
  }
  // The object is moved into the list, so it must not be used after this point.
  AListe.push_back(std::move(element));
}

}  // namespace calvane
