#include "tools/serveurdonnees/AppelDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// One pupil of the roll call: what the entry says of his absence, of his lateness and of his
// visit to the infirmary, each left alone when the entry says nothing of it.
struct TAppelEleveDemo {
  uint32_t Eleve = 0;
  std::optional<bool> Absent;
  std::optional<bool> Retard;
  std::optional<bool> Infirmerie;
  uint32_t DureeRetard = 0;
};

// Nothing when the row names no pupil of the base, says none of the three, gives a value of
// another type or a duration out of bounds, or has the pupil in two places at once (absent,
// late or at the infirmary).
std::optional<TAppelEleveDemo> LireAppelEleve(const boost::json::object* AElement,
                                              TXiEleve& AEleves, TCryptageXml* ACryptage,
                                              uint32_t ADureeDefaut) {
  TAppelEleveDemo ligne;
  ligne.Eleve = LigneDeSaisieEssai(AElement, AEleves, ACryptage);
  if (ligne.Eleve == 0) return std::nullopt;
  bool valeur = false;
  if (AElement->contains("Absent")) {
    if (!TJSONUtilitaire::GetBoolean(AElement, "Absent", valeur)) return std::nullopt;
    ligne.Absent = valeur;
  }
  if (AElement->contains("Retard")) {
    if (!TJSONUtilitaire::GetBoolean(AElement, "Retard", valeur)) return std::nullopt;
    ligne.Retard = valeur;
  }
  if (AElement->contains("PassageInfirmerie")) {
    if (!TJSONUtilitaire::GetBoolean(AElement, "PassageInfirmerie", valeur)) return std::nullopt;
    ligne.Infirmerie = valeur;
  }
  if (!ligne.Absent && !ligne.Retard && !ligne.Infirmerie) return std::nullopt;
  if (int(ligne.Absent.value_or(false)) + int(ligne.Retard.value_or(false)) +
          int(ligne.Infirmerie.value_or(false)) >
      1)
    return std::nullopt;
  ligne.DureeRetard = ADureeDefaut;
  if (AElement->contains("DureeRetard") &&
      !TJSONUtilitaire::GetCardinal(AElement, "DureeRetard", ligne.DureeRetard))
    return std::nullopt;
  if (ligne.Retard.value_or(false) &&
      (ligne.DureeRetard == 0 || ligne.DureeRetard > KDureeMaxRetardAppelDemo))
    return std::nullopt;
  return ligne;
}

}  // namespace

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
  TRequetesPlaces* places = base->Requetes<TRequetesPlaces>();
  if (!valide || !lecon.DomaineCours.Contient(semaine) || !places) return std::nullopt;
  const uint32_t premiere = places->PlaceAnnee(lecon.Place, semaine);
  const uint32_t derniere = premiere + std::max<uint32_t>(lecon.Duree, 1) - 1;

  // Every pupil is read before anything changes: an entry is carried out whole or not at all.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  const auto* parametres = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(*base);
  const uint32_t dureeDefaut = parametres ? parametres->GetDureeRetardDefaut() : 0;
  std::vector<TAppelEleveDemo> appel;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    const std::optional<TAppelEleveDemo> ligne =
        LireAppelEleve(element, eleves, cryptage->get(), dureeDefaut);
    if (!ligne) return std::nullopt;
    appel.push_back(*ligne);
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
  IServiceRetard* serviceRetards = ServiceRetardDemo();
  IServicePassageInfirmerie* servicePassages = ServicePassageInfirmerieDemo();
  if (!service || !serviceRetards || !servicePassages) return std::nullopt;
  auto& passages = TableDeBase<TXiPassageInfirmerie>(*base);
  const TDateTime debutLecon = places->DateHeureDePlace(premiere, false);
  const TDateTime finLecon = places->DateHeureDePlace(derniere, true);
  auto& retards = TableDeBase<TXiRetard>(*base);
  const uint32_t motifRetard = TableDeBase<TXiMotifRetard>(*base).GetMotifNonEncoreConnu();
  const uint32_t professeur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base), cryptage->get());
  const TChangementsVieScolaireDemo avant;
  std::vector<uint32_t> absents;
  // What each unticked pupil had within the lesson, entered again to be taken back.
  std::vector<std::pair<uint32_t, TypeAbsenceEleve>> retirees;
  // The lesson's lateness of each pupil whose lateness the entry removes, changes or makes.
  std::vector<uint32_t> retardsRetires;
  std::vector<std::pair<uint32_t, uint32_t>> durees;
  std::vector<std::pair<uint32_t, uint32_t>> nouveaux;
  // The pupils sent to the infirmary, and the visits within the lesson of those called back.
  std::vector<uint32_t> envoyes;
  std::vector<uint32_t> passagesRetires;
  for (const TAppelEleveDemo& ligne : appel) {
    if (ligne.Infirmerie) {
      const std::vector<uint32_t> pendant =
          passages.PassagesDEleveChevauchant(ligne.Eleve, debutLecon, finLecon);
      if (*ligne.Infirmerie && pendant.empty()) envoyes.push_back(ligne.Eleve);
      if (!*ligne.Infirmerie)
        for (const uint32_t passage : pendant) {
          const TypePassageInfirmerie& visite = passages.Donnees(passage);
          if (visite.HeureDepart >= debutLecon && visite.HeureRetour <= finLecon)
            passagesRetires.push_back(passage);
        }
    }
    if (ligne.Absent) {
      bool dejaAbsent = false;
      for (uint32_t numero : absences.AbsencesDEleve(ligne.Eleve)) {
        const TypeAbsenceEleve& absence = absences.Donnees(numero);
        if (absence.PlaceDebut > derniere || absence.PlaceFin < premiere) continue;
        dejaAbsent = true;
        // An absence that reaches beyond the lesson is more than this roll call: it stays.
        if (!*ligne.Absent && absence.PlaceDebut >= premiere && absence.PlaceFin <= derniere)
          retirees.emplace_back(ligne.Eleve, absence);
      }
      if (*ligne.Absent && !dejaAbsent) absents.push_back(ligne.Eleve);
    }
    if (!ligne.Retard) continue;
    const std::vector<uint32_t> lecon =
        retards.RetardsDEleveEntrePlaces(ligne.Eleve, premiere, derniere);
    if (!*ligne.Retard)
      retardsRetires.insert(retardsRetires.end(), lecon.begin(), lecon.end());
    else if (lecon.empty())
      nouveaux.emplace_back(ligne.Eleve, ligne.DureeRetard);
    else if (retards.Donnees(lecon.front()).Duree != ligne.DureeRetard)
      durees.emplace_back(lecon.front(), ligne.DureeRetard);
  }
  // A new lateness waits for its motive: a base without the motive not yet known takes none.
  if (!nouveaux.empty() && motifRetard == 0) return std::nullopt;
  // What a pupil leaves goes first: the services refuse an absence over a lateness and a
  // lateness over an absence.
  DansTransactionDemo(*base, [&] {
    for (const uint32_t retard : retardsRetires) serviceRetards->Supprimer(retard);
    for (const auto& [eleve, absence] : retirees)
      service->GererSaisiePourLesEleves({eleve}, absence.PlaceDebut, absence.PlaceFin,
                                        absence.NumeroMotif, false, false, 0);
    if (!absents.empty())
      service->GererSaisiePourLesEleves(absents, premiere, derniere, motif, false, false, 0);
    for (const auto& [retard, duree] : durees) serviceRetards->ModifierDuree(retard, duree);
    for (const auto& [eleve, duree] : nouveaux)
      serviceRetards->GererPourLesEleves({eleve}, premiere, motifRetard, duree, professeur);
    for (const uint32_t passage : passagesRetires) servicePassages->Supprimer(passage);
    if (!envoyes.empty()) servicePassages->GererSaisiePourLesEleves(envoyes, premiere, derniere);
  });
  return avant.Commandes();
}

}  // namespace calvane
