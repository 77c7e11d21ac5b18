/*
 * Builds a flat table in which each pupil's row is followed directly by the rows of his events.
 * Remplir sorts the pupils, asks EvenementsDetailVieScolaire for each one's events and appends
 * parent and children to FLignes, linked by article numbers equal to the position in that vector
 * plus one. A last pass sets sort values and visibility, since these depend on how many pupils
 * turned out to have events. Fils follows the same links back to find a pupil's events.
 */
#include "web/viescolaire/AffichageListeDetailVieScolaire.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// "%.2f" with a fraction, "%.0f" without.
std::string TexteDemiJournees(double AValeur) {
  char texte[32];
  // 3.0 gives "3" and 2.5 gives "2.50".
  std::snprintf(texte, sizeof texte, AValeur == std::floor(AValeur) ? "%.0f" : "%.2f", AValeur);
  return texte;
}

}  // namespace

void TAffichageListeDetailVieScolaire::Remplir(const TDemandeDetailVieScolaire& ADemande,
                                               const std::vector<uint32_t>& AEleves) {
  FLignes.clear();
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         ParametresDeBase<TParametresGrille>(FBase),
                         ParametresDeBase<TParametresAnnee>(FBase));
  const std::vector<uint32_t> eleves = TableDeBase<TXiEleve>(FBase).DansLOrdreDuTri(AEleves);
  auto* visu = FBase.Requetes<TRequetesVisuEleve>();
  auto* absences = FBase.Requetes<TRequetesAbsenceEleve>();
  for (uint32_t eleve : eleves) {
    TDemandeDetailVieScolaire demande = ADemande;
    demande.Eleve = eleve;
    std::vector<TEvenementDetailVieScolaire> evenements =
        EvenementsDetailVieScolaire(FBase, places, demande, FHorloge.Maintenant());
    // A pupil without events gets no row at all, so he does not count when unSeul is worked out
    // below.
    if (evenements.empty()) continue;
    TypeAffLigneEleveDetailVieScolaire pere;
    pere.NumeroArticle = static_cast<uint32_t>(FLignes.size() + 1);
    pere.ColonneDetail = ADemande.Colonne;
    pere.NumeroEleve = eleve;
    if (visu) pere.NomPrenomEleve = visu->Nom(eleve, MNP_Nom_Prenom);
    if (ADemande.Colonne == ccAbsence && absences) {
      std::vector<uint32_t> lignes;
      for (const TEvenementDetailVieScolaire& evenement : evenements)
        lignes.push_back(evenement.Numero);
      // The sum comes in hundredths of a half-day: 250 becomes 2.5, shown as "2.50".
      const double demiJournees = static_cast<double>(absences->SommeDemiJourneesBulletin(
                                      lignes, ADemande.PlaceComptage, ADemande.PlaceFin)) /
                                  100.0;
      pere.NombreAbsEnDJ = static_cast<float>(demiJournees);
      pere.StrNbAbsencesDemiJBulletin = TexteDemiJournees(demiJournees);
    }
    // Kept aside because pere is moved into FLignes next, and a reference into the vector could
    // dangle after the later push_back calls.
    const uint32_t article = pere.NumeroArticle;
    FLignes.push_back(std::move(pere));
    // Stable, so events starting at the same place keep the order of their table.
    std::stable_sort(
        evenements.begin(), evenements.end(),
        [](const TEvenementDetailVieScolaire& AGauche, const TEvenementDetailVieScolaire& ADroite) {
          return AGauche.PlaceDebut > ADroite.PlaceDebut;
        });
    for (const TEvenementDetailVieScolaire& evenement : evenements) {
      TypeAffLigneEleveDetailVieScolaire ligne;
      // Taken before the row is added: a first pupil with two events uses articles 1, 2 and 3, and
      // the next pupil gets 4.
      ligne.NumeroArticle = static_cast<uint32_t>(FLignes.size() + 1);
      ligne.NumeroArticlePere = article;
      ligne.ColonneDetail = evenement.Colonne;
      ligne.NumeroEleve = eleve;
      ligne.PlaceDebut = evenement.PlaceDebut;
      ligne.PlaceFin = evenement.PlaceFin;
      AffecterEvenementDetail(ligne, evenement);
      FLignes.push_back(std::move(ligne));
    }
  }
  // Counts the parent rows, which is possible only once every pupil has been handled.
  const bool unSeul = std::count_if(FLignes.begin(), FLignes.end(), [](const auto& ALigne) {
                        return ALigne.NumeroArticlePere == 0;
                      }) == 1;
  for (size_t rang = 0; rang < FLignes.size(); ++rang) {
    TypeAffLigneEleveDetailVieScolaire& ligne = FLignes[rang];
    ligne.ValeurTri = static_cast<int32_t>(rang);
    if (ligne.NumeroArticlePere == 0) {
      ligne.EstVisible = !unSeul;
      ligne.EstDeployee = unSeul;
    } else {
      // A parent stands before its events, so its EstDeployee has already been set by this same
      // loop.
      ligne.EstVisible = FLignes[ligne.NumeroArticlePere - 1].EstDeployee;
    }
  }
}

// The pointers lead into FLignes and hold until the next Remplir. The test against 0 keeps pupil
// rows, which have no parent, from matching a row whose article is 0.
std::vector<const TypeAffLigneEleveDetailVieScolaire*> TAffichageListeDetailVieScolaire::Fils(
    const TypeAffLigneEleveDetailVieScolaire& ALigne) const {
  std::vector<const TypeAffLigneEleveDetailVieScolaire*> fils;
  for (const TypeAffLigneEleveDetailVieScolaire& ligne : FLignes)
    if (ligne.NumeroArticlePere != 0 && ligne.NumeroArticlePere == ALigne.NumeroArticle)
      fils.push_back(&ligne);
  return fils;
}

}  // namespace calvane
