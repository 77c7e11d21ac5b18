#include "web/utilitaires/UtilitaireDivers.h"

#include <array>
#include <cmath>

#include "foundation/texte/ChaineRessource.h"
#include "http/commun/CustomJournal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/requetes/RequeteHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSAucuneMention{"UtilitaireDivers_SAucuneMention", 96500, "Aucune"};

}  // namespace

bool TUtilitaireDivers::LireSignature(TParametresHttpConsultation& AParametres) const {
  const boost::json::object* signature = AParametres.FJSONParametresSignature;
  if (!signature) return true;
  try {
    const TypeGenreEspace espace = AParametres.GenreEspace();
    if (TParametresHttpConsultation::EspaceAvecMembreSignature(espace)) {
      uint32_t numero = 0;
      uint8_t genre = 0;
      if (!LireElementRessourceHttp(AParametres.FParametresSession,
                                    TJSONUtilitaire::GetObjet(signature, "membre"), numero,
                                    genre)) {
        numero = 0;
        genre = 0;
      }
      AParametres.NumeroMembre = numero;
      AParametres.GenreMembre = genre;
    } else {
      AParametres.NumeroMembre = AParametres.FParametresSession.FNumeroUtilisateur;
      AParametres.GenreMembre = GenreUtilisateurDEspace(espace);
    }
    TypeGenreOngletInternet onglet{};
    GetOngletJSON(signature, "onglet", onglet);
    AParametres.Onglet = static_cast<int32_t>(onglet);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TUtilitaireDivers::TraiterException(const std::exception& AException,
                                         TParametresHttpConsultation& AParametres) const {
  return TraiterExceptionDeRequete(AException, AParametres, std::string(Classe().Nom));
}

void TUtilitaireDivers::SignalerErreur(TParametresHttpRequeteCP& AParametres,
                                       const std::string& AMessage) {
  TJSONUtilitaire::SetBoolean(&AParametres.FJSONSignatureReponse, "Erreur", true);
  if (!AMessage.empty())
    TJSONUtilitaire::SetString(&AParametres.FJSONSignatureReponse, "MessageErreur", AMessage);
}

bool TUtilitaireDivers::GetOngletJSON(const boost::json::object* AObjet, std::string_view ANom,
                                      TypeGenreOngletInternet& AOnglet) {
  AOnglet = TypeGenreOngletInternet{};
  uint32_t valeur = 0;
  if (!TJSONUtilitaire::GetCardinal(AObjet, ANom, valeur) || valeur > KDernierOngletInternet)
    return false;
  AOnglet = static_cast<TypeGenreOngletInternet>(valeur);
  return true;
}

int32_t TUtilitaireDivers::GetPlaceCourante(TDateTime ADate) const {
  const TDateTime maintenant = FHorloge.Maintenant();
  TRequetesPlaces places(
      TableDeBase<TXiJourFerie>(FBaseXi), TableDeBase<TXiLibelleHoraire>(FBaseXi),
      ParametresDeBase<TParametresGrille>(FBaseXi), ParametresDeBase<TParametresAnnee>(FBaseXi));
  // The year place is computed signed and handed back as a Cardinal: a day before the first
  // week comes back as a negative number.
  const auto place = static_cast<int32_t>(
      places.PlaceDeDateHeure(std::floor(ADate) + (maintenant - std::floor(maintenant))));
  if (place < 0) return 0;
  int32_t semaine = 0;
  bool ouvert = false;
  return static_cast<int32_t>(
      places.PlaceSemaineEtSemaine(static_cast<uint32_t>(place), semaine, ouvert));
}

void TUtilitaireDivers::AjouterFeries(boost::json::object& AReponse,
                                      const boost::json::object* AParametres) const {
  TDateTime debut = 0;
  TDateTime fin = 0;
  TXmlUtilitaireProduit::GetDateTime(AParametres, "DateDebut", true, debut);
  TXmlUtilitaireProduit::GetDateTime(AParametres, "DateFin", true, fin);
  TXmlUtilitaireProduit::CreerDateTime(AReponse, "PremiereDate", debut, true);
  TXmlUtilitaireProduit::CreerDateTime(AReponse, "DerniereDate", fin, true);
  auto& jours = TableDeBase<TXiJourFerie>(FBaseXi);
  TXmlUtilitaireXi utilitaire(jours, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  boost::json::array vacances;
  for (uint32_t numero : jours.IndexDateDebut()->ListeNumeros()) {
    const TypeJourFerie& jour = jours.Donnees(numero);
    // A bank holiday covers whole days: one that ends on the first day still meets the range.
    if (std::floor(jour.DateDebut) > std::floor(fin) ||
        std::floor(jour.DateFin) < std::floor(debut))
      continue;
    boost::json::object vacance = utilitaire.ArticleToJSON(numero, jour.Libelle, -1, -1, true);
    TXmlUtilitaireProduit::CreerDateTime(vacance, "DateDebut", jour.DateDebut);
    TXmlUtilitaireProduit::CreerDateTime(vacance, "DateFin", jour.DateFin);
    vacances.push_back(std::move(vacance));
  }
  AReponse["Ferie"] = std::move(vacances);
}

void TUtilitaireDivers::AjouterMentions(boost::json::object& AParent) const {
  auto& mentions = TableDeBase<TXiMention>(FBaseXi);
  TXmlUtilitaireXi utilitaire(mentions, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  boost::json::array liste;
  liste.push_back(TJSONUtilitaire::CreerObjet(-1, ChaineRessource(kSAucuneMention), -1));
  for (uint32_t numero : mentions)
    liste.push_back(
        utilitaire.ArticleToJSON(numero, mentions.Donnees(numero).Libelle, -1, -1, true));
  AParent["Mentions"] = std::move(liste);
}

void TUtilitaireDivers::AjouterListeResponsables(boost::json::object& AParent,
                                                 uint32_t ANumeroEleve) const {
  auto& relations = TableDeBase<TXiRelationEleveResponsable>(FBaseXi);
  auto& responsables = TableDeBase<TXiResponsable>(FBaseXi);
  boost::json::array liste;
  for (uint32_t numero : relations) {
    const TypeRelationEleveResponsable& relation = relations.Donnees(numero);
    if (relation.NumeroEleve != ANumeroEleve || ANumeroEleve == 0 ||
        relation.NumeroResponsable == 0 || !responsables.ArticleExiste(relation.NumeroResponsable))
      continue;
    if (auto element = FXmlDonnee.ArticleToJSON(relation.NumeroResponsable,
                                                TypeHttpRessource::HttpRessource_Responsable))
      liste.push_back(std::move(*element));
  }
  AParent["ListeResponsables"] = std::move(liste);
}

void TUtilitaireDivers::GetClassesDesParties(const std::vector<uint32_t>& AParties,
                                             TypeEnsembleCardinal& AClasses) const {
  AClasses.Clear();
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
  for (uint32_t partie : AParties)
    if (partie != 0 && parties.ArticleExiste(partie))
      AClasses.Add(parties.Donnees(partie).NumeroClasse);
}

std::map<uint32_t, TypeEnsembleCardinal> TUtilitaireDivers::GetPartiesParClasse(
    const std::vector<uint32_t>& AParties) const {
  std::map<uint32_t, TypeEnsembleCardinal> resultat;
  auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
  for (uint32_t partie : AParties)
    if (partie != 0 && parties.ArticleExiste(partie))
      resultat[parties.Donnees(partie).NumeroClasse].Add(partie);
  return resultat;
}

void EnregistrerUtilitaireDivers() {
  static constexpr std::array<TChaineRessource, 1> chaines{kSAucuneMention};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
