/*
 * Builds the JSON page of a teacher's textbooks, with their classes, groups and pupils, and makes
 * the client wait while a textbook is being sent. Traiter writes the page at once and adds a wait
 * if a sending is running; TraiterAttente answers only the wait until the sending is over or too
 * old, then writes the page. Both rely on EnvoiEnCours and Page, which read the base's tables
 * directly. A table that is absent shortens the reply instead of failing it.
 */
#include "sessions/nathan/RequeteHttpManuelsEleves.h"

#include <boost/json.hpp>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

// A textbook being sent to the publisher.
constexpr int32_t KStatutEnvoi = 1;

using TRessourceManuel = std::pair<R, uint32_t>;

// Counted in milliseconds, so that a sending made exactly the delay ago is not a hair short.
bool EnvoiRecent(TDateTime AMaintenant, TDateTime AEnvoi) {
  // A TDateTime difference is in days and a day has 86,400,000 ms, so 0.001 day becomes 86,400 ms;
  // the delay, in seconds, is brought to the same unit. A sending dated later than now gives a
  // negative difference and counts as recent.
  return std::llround((AMaintenant - AEnvoi) * 86400000.0) <
         std::llround(TRequeteHttpManuelsEleves::KDelaiEnvoiS * 1000);
}

}  // namespace

TRequeteHttpManuelsEleves::TRequeteHttpManuelsEleves(IBaseScolaireEspaces* ABase,
                                                     TRef<IEchangesIManuelNathan> AEchanges,
                                                     TBaseXiMrv& ABaseXi,
                                                     const TXmlDonnee& AXmlDonnee,
                                                     const THorlogeSessions& AHorloge)
    : TRequeteHttpIManuelNathan(ABase, std::move(AEchanges)),
      FBaseXi(ABaseXi),
      FXmlDonnee(AXmlDonnee),
      FHorloge(AHorloge) {}

// One textbook with the sending status and a recent date is enough. The date test ends the wait
// even when the status never changes, so a lost sending cannot hold the client forever.
bool TRequeteHttpManuelsEleves::EnvoiEnCours(uint32_t AProfesseur) const {
  auto* manuels = TableDeBaseSiPresente<TXiIManuel>(FBaseXi);
  if (!manuels) return false;
  const TDateTime maintenant = FHorloge.Maintenant();
  for (uint32_t numero : manuels->ManuelsDeProfesseur(AProfesseur)) {
    const TypeIManuel& manuel = manuels->Donnees(numero);
    if (manuel.Statut == KStatutEnvoi && EnvoiRecent(maintenant, manuel.DateDernierEnvoi))
      return true;
  }
  return false;
}

void TRequeteHttpManuelsEleves::Traiter(TParametresHttpConsultation& AParametres) {
  // The page goes into the reply first, so the teacher sees the textbooks while the wait is
  // running.
  Page(AParametres);
  if (EnvoiEnCours(AParametres.FParametresSession.FNumeroUtilisateur))
    RepondreAttente(AParametres, 5, true);
}

void TRequeteHttpManuelsEleves::TraiterAttente(TParametresHttpConsultation& AParametres) {
  // No page is built while the wait lasts.
  if (EnvoiEnCours(AParametres.FParametresSession.FNumeroUtilisateur))
    return RepondreAttente(AParametres, 5);
  Page(AParametres);
}

void TRequeteHttpManuelsEleves::Page(TParametresHttpConsultation& AParametres) {
  boost::json::object& reponse = AParametres.FJSONReponse;
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The clock is read once, so all textbooks are judged against the same instant. The floor drops
  // the time of day: 45000.75 becomes 45000, the date used for class and group membership.
  const TDateTime maintenant = FHorloge.Maintenant();
  const TDateTime jour = std::floor(maintenant);
  auto* manuels = TableDeBaseSiPresente<TXiIManuel>(FBaseXi);
  const bool existeId = ExisteIdNathan(AParametres);
  TJSONUtilitaire::SetBoolean(&reponse, "ExisteIdNathan", existeId);
  TJSONUtilitaire::SetBoolean(&reponse, "AutoriserConnexionIManuel",
                              manuels && manuels->ProfesseurAvecManuelActif(professeur));
  if (AParametres.FEstUneAttente) TJSONUtilitaire::SetBoolean(&reponse, "apresActualisation", true);

  auto* classes = TableDeBaseSiPresente<TXiClasse>(FBaseXi);
  TRequetesEleve* eleves = FBaseXi.RequetesEleve();
  // The result is empty when the article gives no object; the loops below then leave that row out
  // instead of writing a null.
  const auto ligne = [this](uint32_t ANumero, R AGenre) {
    return FXmlDonnee.ArticleToJSON(ANumero, AGenre);
  };
  // A class's row object with its level.
  const auto ligneClasse = [&](uint32_t AClasse) {
    // The class must exist in the table before its data is read for the level. A class without a
    // level object is still returned, just without "niveau".
    std::optional<boost::json::object> objet = ligne(AClasse, R::HttpRessource_Classe);
    if (objet && classes && classes->ArticleExiste(AClasse))
      if (std::optional<boost::json::object> niveau =
              ligne(classes->Donnees(AClasse).NumeroNiveau, R::HttpRessource_Niveau))
        (*objet)["niveau"] = std::move(*niveau);
    return objet;
  };
  const auto listeEleves = [&](const TypeEnsembleCardinal& AEleves) {
    boost::json::array liste;
    for (uint32_t eleve : AEleves.Items())
      if (std::optional<boost::json::object> objet = ligne(eleve, R::HttpRessource_Eleve))
        liste.emplace_back(std::move(*objet));
    return liste;
  };

  // The teacher's own classes and groups are known once the publisher knows him.
  std::set<TRessourceManuel> siennes;
  if (existeId)
    if (auto* equipes = FBaseXi.Requetes<TRequetesEquipePedagogique>()) {
      // The same states and statuses select both classes and groups, so the two lists describe the
      // same teaching.
      const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement};
      const TypeEnsembleEtatsCours etats{Impose, Pose};
      const std::vector<uint32_t> sesClasses =
          equipes->ClassesDeProfesseur(professeur, true, etats, statuts, false, true, true).Items();
      const std::vector<uint32_t> sesGroupes =
          equipes->GroupesDeProfesseur(professeur, true, etats, statuts, true, true).Items();
      // The kind is part of the key because classes and groups are numbered in separate tables:
      // class 12 and group 12 must not be confused.
      for (uint32_t classe : sesClasses) siennes.emplace(R::HttpRessource_Classe, classe);
      for (uint32_t groupe : sesGroupes) siennes.emplace(R::HttpRessource_Groupe, groupe);
      bool avecClassesGroupes = false;
      // A missing parameter leaves the flag false, and the reply then has no "listeClassesGroupes"
      // at this level at all.
      TJSONUtilitaire::GetBoolean(AParametres.FJSONParametres, "AvecClassesGroupes",
                                  avecClassesGroupes);
      if (avecClassesGroupes) {
        boost::json::array liste;
        for (uint32_t classe : sesClasses)
          if (std::optional<boost::json::object> objet = ligneClasse(classe)) {
            // Without the pupil queries the key is left out, which differs from an empty list,
            // meaning a class with no pupil to show.
            if (eleves)
              (*objet)["listeEleves"] = listeEleves(eleves->ElevesDeClasseALaDate(classe, jour));
            liste.emplace_back(std::move(*objet));
          }
        for (uint32_t groupe : sesGroupes)
          if (std::optional<boost::json::object> objet = ligne(groupe, R::HttpRessource_Groupe)) {
            if (eleves)
              (*objet)["listeEleves"] =
                  listeEleves(eleves->ElevesDesComposantesDeGroupe(groupe, 0, jour, jour));
            liste.emplace_back(std::move(*objet));
          }
        reponse["listeClassesGroupes"] = std::move(liste);
      }
    }

  boost::json::array listeManuels;
  boost::json::array horsEnseignement;
  // Declared outside the textbook loop so that a class or group tied to several textbooks is
  // listed only once for the whole page.
  std::set<TRessourceManuel> horsEnseignementVus;
  if (manuels) {
    auto* proprietaires = TableDeBaseSiPresente<TXiRelationIManuelProprietaire>(FBaseXi);
    auto* ressources = TableDeBaseSiPresente<TXiRelationIManuelRessource>(FBaseXi);
    const TXmlUtilitaireLibelle<TXiIManuel, &TypeIManuel::Titre> utilitaire(*manuels, FXmlDonnee);
    for (uint32_t numero : manuels->ManuelsDeProfesseur(professeur)) {
      const TypeIManuel& manuel = manuels->Donnees(numero);
      boost::json::object objet = utilitaire.ArticleToJSON(numero, {}, -1, -1, true);
      // A textbook without a positive sending date gets no "date" pair, since SetDateTime writes
      // nothing for it.
      TJSONUtilitaire::SetDateTime(&objet, "date", true, manuel.DateDernierEnvoi);
      TJSONUtilitaire::SetInteger(&objet, "statut", manuel.Statut);
      TJSONUtilitaire::SetStringBrute(&objet, "url", manuel.UrlCouverture);
      TJSONUtilitaire::SetBoolean(&objet, "existePourEleves", manuel.ExistePourEleves);
      TJSONUtilitaire::SetString(&objet, "EAN", manuel.EAN);
      // The counterpart of EnvoiEnCours: the status still says sending but the delay has run out,
      // so the client is told the sending failed to complete instead of being made to wait.
      TJSONUtilitaire::SetBoolean(
          &objet, "envoiNonValide",
          manuel.Statut == KStatutEnvoi && !EnvoiRecent(maintenant, manuel.DateDernierEnvoi));
      boost::json::array elevesProprietaires;
      if (proprietaires)
        for (uint32_t lien : *proprietaires) {
          const TypeRelationIManuelProprietaire& relation = proprietaires->Donnees(lien);
          if (relation.NumeroIManuel != numero) continue;
          // The teacher's own link puts its key on the textbook, under "statutProp" because
          // "statut" already holds the textbook's own status. Links of other teachers match
          // neither branch and are ignored.
          if (relation.GenreProprietaire == PIM_Professeur &&
              relation.NumeroProprietaire == professeur) {
            TJSONUtilitaire::SetString(&objet, "cle", relation.CleActivation);
            TJSONUtilitaire::SetInteger(&objet, "statutProp", relation.Statut);
          } else if (relation.GenreProprietaire == PIM_Eleve) {
            std::optional<boost::json::object> eleve =
                ligne(relation.NumeroProprietaire, R::HttpRessource_Eleve);
            // A pupil whose article gives no object is left out along with the key.
            if (!eleve) continue;
            TJSONUtilitaire::SetString(&*eleve, "cle", relation.CleActivation);
            TJSONUtilitaire::SetInteger(&*eleve, "statut", relation.Statut);
            elevesProprietaires.emplace_back(std::move(*eleve));
          }
        }
      // Its groups, then its classes.
      std::vector<TRessourceManuel> donnees;
      if (ressources) {
        // The links are walked twice, once per kind, so that groups come before classes whatever
        // the order in the table. Links to other kinds of resource are left out.
        for (const auto& [genreRessource, genreHttp] :
             {std::pair{TypeGenreRessource::Groupe, R::HttpRessource_Groupe},
              std::pair{TypeGenreRessource::Classe, R::HttpRessource_Classe}})
          for (uint32_t lien : *ressources) {
            const TypeRelationIManuelRessource& relation = ressources->Donnees(lien);
            if (relation.NumeroIManuel == numero && relation.GenreRessource == genreRessource)
              donnees.emplace_back(genreHttp, relation.NumeroRessource);
          }
      }
      boost::json::array classesGroupes;
      for (const TRessourceManuel& ressource : donnees) {
        const bool classe = ressource.first == R::HttpRessource_Classe;
        std::optional<boost::json::object> objetRessource =
            classe ? ligneClasse(ressource.second) : ligne(ressource.second, ressource.first);
        if (!objetRessource) continue;
        // The insertion is tested last, so only resources outside the teacher's own set are
        // recorded, and a second meeting with the same one adds nothing.
        if (existeId && !siennes.count(ressource) && horsEnseignementVus.insert(ressource).second)
          horsEnseignement.emplace_back(*objetRessource);
        // The level is removed only after the copy above, which keeps it: the list outside
        // teaching shows "niveau", the textbook's own list does not.
        if (classe) objetRessource->erase("niveau");
        classesGroupes.emplace_back(std::move(*objetRessource));
      }
      objet["listeClassesGroupes"] = std::move(classesGroupes);
      objet["listeEleves"] = std::move(elevesProprietaires);
      listeManuels.emplace_back(std::move(objet));
    }
  }
  // Written in every case, as an empty array when the table is absent or the teacher has no
  // textbook, whereas the next list appears only when the identifier exists.
  reponse["listeManuels"] = std::move(listeManuels);
  if (existeId) reponse["listeClassesGroupeHorsEnseignement"] = std::move(horsEnseignement);
}

}  // namespace calvane
