/*
 * Lists the school year's holidays as "Vacance" nodes with their label and two dates. Row numbers
 * are first filtered against the first day of the year, then sorted, and the rows are read again
 * from the table when the nodes are written.
 */
#include "web/notation/RequeteHttpQCMReponse.h"

#include <algorithm>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpQCMReponse::Traiter(TParametresHttpConsultation& AParametres) {
  using NA = TXmlNoeudsReponse;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(base);
  // Without year parameters the bound is 0, so only negative dates would be filtered out.
  const TDateTime premiereDate = annee ? annee->GetPremiereDate() : 0;
  auto& vacances = TableDeBase<TXiJourFerie>(base);
  std::vector<uint32_t> liste;
  // Both dates must reach the bound: with a first day of 1 September, a holiday from 20 August to
  // 3 September is left out.
  for (uint32_t numero : vacances) {
    const TypeJourFerie& ligne = vacances.Donnees(numero);
    // Holidays of an earlier year are of no use to a quiz of this one.
    if (ligne.DateDebut < premiereDate || ligne.DateFin < premiereDate) continue;
    liste.push_back(numero);
  }
  // Stable, so holidays starting on the same day stay in table order.
  std::stable_sort(liste.begin(), liste.end(), [&](uint32_t AGauche, uint32_t ADroite) {
    return vacances.Donnees(AGauche).DateDebut < vacances.Donnees(ADroite).DateDebut;
  });
  auto libelles = UtilitaireLibelle(
      vacances, [](const TypeJourFerie& ALigne) { return ALigne.Libelle; },
      FUtilitaires.XmlDonnee());
  for (uint32_t numero : liste) {
    const TNoeudXml noeud = NA::CreerNoeudArticle(libelles, AParametres.FNoeud, "Vacance", numero);
    NA::CreerDateTime(noeud, "DateDebut", vacances.Donnees(numero).DateDebut);
    NA::CreerDateTime(noeud, "DateFin", vacances.Donnees(numero).DateFin);
  }
}

}  // namespace calvane
