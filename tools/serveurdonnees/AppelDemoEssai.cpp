#include "tools/serveurdonnees/AppelDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/stockage/RuzXiClientServeur.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppelDemo(
    const boost::json::object& ARacine) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeEleves");
  TDateTime date = 0;
  if (!liste || liste->size() > KMaxElevesAppelDemo ||
      !TJSONUtilitaire::GetDateTime(donnees, "Date", true, date) || date <= 0)
    return std::nullopt;

  auto& tableCours = TableDeBase<TXiCours>(*base);
  const uint32_t cours =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Cours"), tableCours, cryptage->get());
  if (cours == 0) return std::nullopt;
  const TypeCours& lecon = tableCours.Donnees(cours);
  auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  bool valide = false;
  const int32_t semaine = annee.NumeroSemaineDeDate(std::floor(date), valide);
  const TRequetesPlaces* places = base->Requetes<TRequetesPlaces>();
  if (!valide || !lecon.DomaineCours.Contient(semaine) || !places) return std::nullopt;
  const uint32_t premiere = places->PlaceAnnee(lecon.Place, semaine);
  const uint32_t derniere = premiere + std::max<uint32_t>(lecon.Duree, 1) - 1;

  // Every pupil is read before anything changes: an entry is carried out whole or not at all.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  std::vector<std::pair<uint32_t, bool>> appel;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    bool absent = false;
    const uint32_t eleve = LigneDeSaisieEssai(element, eleves, cryptage->get());
    if (eleve == 0 || !TJSONUtilitaire::GetBoolean(element, "Absent", absent)) return std::nullopt;
    appel.emplace_back(eleve, absent);
  }
  if (appel.size() != liste->size()) return std::nullopt;

  auto& absences = TableDeBase<TXiAbsenceEleve>(*base);
  std::vector<std::vector<uint8_t>> commandes;
  for (const auto& [eleve, absent] : appel) {
    bool dejaAbsent = false;
    for (uint32_t numero : absences.AbsencesDEleve(eleve)) {
      const TypeAbsenceEleve& absence = absences.Donnees(numero);
      if (absence.PlaceDebut > derniere || absence.PlaceFin < premiere) continue;
      if (absent) {
        dejaAbsent = true;
        continue;
      }
      // An absence that reaches beyond the lesson is more than this roll call: it stays.
      if (absence.PlaceDebut < premiere || absence.PlaceFin > derniere) continue;
      std::optional<std::vector<uint8_t>> commande =
          CommandeArticleDemo(absences, TRuzXiClientServeur_::kSuppression, numero);
      if (!commande) return std::nullopt;
      absences.Supprimer(numero);
      commandes.push_back(std::move(*commande));
    }
    if (!absent || dejaAbsent) continue;
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = eleve;
    absence.PlaceDebut = premiere;
    absence.PlaceFin = derniere;
    const uint32_t numero = absences.Creer(absence);
    std::optional<std::vector<uint8_t>> commande =
        CommandeArticleDemo(absences, TRuzXiClientServeur_::kCreation, numero);
    if (!commande) return std::nullopt;
    commandes.push_back(std::move(*commande));
  }
  return commandes;
}

}  // namespace calvane
