#include "tools/serveurdonnees/AppelDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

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
  auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*base);
  uint32_t motif = motifs.MotifNonEncoreConnu();
  if (const boost::json::object* ligneMotif = TJSONUtilitaire::GetObjet(donnees, "Motif")) {
    motif = LigneDeSaisieEssai(ligneMotif, motifs, cryptage->get());
    if (motif == 0) return std::nullopt;
  }
  IServiceAbsenceEleve* service = ServiceAbsenceEleveDemo();
  if (!service) return std::nullopt;
  const TChangementsVieScolaireDemo avant;
  std::vector<uint32_t> absents;
  // What each unticked pupil had within the lesson, entered again to be taken back.
  std::vector<std::pair<uint32_t, TypeAbsenceEleve>> retirees;
  for (const auto& [eleve, absent] : appel) {
    bool dejaAbsent = false;
    for (uint32_t numero : absences.AbsencesDEleve(eleve)) {
      const TypeAbsenceEleve& absence = absences.Donnees(numero);
      if (absence.PlaceDebut > derniere || absence.PlaceFin < premiere) continue;
      dejaAbsent = true;
      // An absence that reaches beyond the lesson is more than this roll call: it stays.
      if (!absent && absence.PlaceDebut >= premiere && absence.PlaceFin <= derniere)
        retirees.emplace_back(eleve, absence);
    }
    if (absent && !dejaAbsent) absents.push_back(eleve);
  }
  DansTransactionDemo(*base, [&] {
    if (!absents.empty())
      service->GererSaisiePourLesEleves(absents, premiere, derniere, motif, false, false, 0);
    for (const auto& [eleve, absence] : retirees)
      service->GererSaisiePourLesEleves({eleve}, absence.PlaceDebut, absence.PlaceFin,
                                        absence.NumeroMotif, false, false, 0);
  });
  return avant.Commandes();
}

}  // namespace calvane
