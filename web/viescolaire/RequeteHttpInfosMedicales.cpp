/*
 * Fills the JSON reply by going from the pupil's row to his medical file, and from there to the
 * relation rows that name his recorded informations. Those are gathered in one set, which both
 * final lists consult to mark their elements. A pupil without a medical file still gets the
 * canteen answer and both lists, with nothing marked.
 */
#include "web/viescolaire/RequeteHttpInfosMedicales.h"

#include <boost/json.hpp>
#include <set>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_DossierMedicalEleve.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

void TRequeteHttpInfosMedicales::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  uint32_t eleve = 0;
  uint8_t genre = 0;
  const TNoeudXml noeudEleve = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, "Eleve");
  // The node is tested first, so the reader only runs on one that exists. On failure the reply
  // stays as it was received.
  if (!noeudEleve ||
      !LireElementRessourceHttp(AParametres.FParametresSession, noeudEleve, eleve, genre))
    return;
  // A family sees its own pupil's medical information only, whatever the browser names.
  RefuserAutreEleveQueLeMembre(AParametres, eleve);
  auto& eleves = TableDeBase<TXiEleve>(base);
  // A pupil number without a row also ends here, before any field is written.
  if (!eleves.ArticleExiste(eleve)) return;
  const TypeEleve& ligne = eleves.Donnees(eleve);
  boost::json::object& reponse = AParametres.FJSONReponse;
  auto& dossiers = TableDeBase<TXiDossierMedical>(base);
  const uint32_t dossier = ligne.NumeroDossierMedical;
  // The number can be 0 for no file, or name a row that does not exist; both count as having no
  // file.
  const bool avecDossier = dossier != 0 && dossiers.ArticleExiste(dossier);
  // Without a file, or without the display requests, these three keys are absent from the reply
  // rather than empty.
  if (avecDossier)
    if (const auto* visu = base.Requetes<TRequetesVisuDossierMedicalEleve>()) {
      TXmlUtilitaireProduit::CreerString(reponse, "NomMedecin", visu->NomMedecin(dossier));
      TXmlUtilitaireProduit::CreerString(reponse, "TelephoneMedecin",
                                         visu->TelephoneMedecin(dossier));
      TXmlUtilitaireProduit::CreerString(reponse, "Commentaire",
                                         visu->CommentaireParentMedical(dossier, false));
    }
  auto& regimes = TableDeBase<TXiRegimeEleve>(base);
  const uint32_t regime = ligne.ScolariteActive.NumeroRegimeEleve;
  // True only when the regime is set, its row exists and its GenreRegime is not 0. The order
  // matters: Donnees is read only after the row is known to exist. Regime number 0 therefore gives
  // false without a look at the table.
  TXmlUtilitaireProduit::CreerBoolean(
      reponse, "MangeALaCantine",
      regime != 0 && regimes.ArticleExiste(regime) && regimes.Donnees(regime).GenreRegime != 0);
  // The informations recorded in the pupil's file.
  std::set<uint32_t> enregistrees;
  // Left empty without a file, so every "Actif" below is then false.
  if (avecDossier) {
    auto& relations = TableDeBase<TXiRelationDossierInfoMedical>(base);
    for (uint32_t relation : relations.RelationsDeDossier(dossier))
      enregistrees.insert(relations.Donnees(relation).NumeroInfoMedicale);
  }
  auto& infos = TableDeBase<TXiInfoMedicale>(base);
  auto infoXml = UtilitaireLibelle(
      infos, [](const TypeInfoMedicale& AInfo) { return AInfo.Libelle; }, FUtilitaires.XmlDonnee());
  // Each kind by label, as the family reads down the list.
  const auto liste = [&](TypeGenreInfoMedicale AType) {
    boost::json::array elements;
    for (uint32_t info : infos.InfosMedicalesDeGenre(AType)) {
      boost::json::object element = infoXml.ArticleToJSON(info, {}, -1, -1, true);
      // Recorded or not, each information of the kind is sent, and this flag makes the difference.
      // With allergies 5 and 9 in the base and only 9 in the file, the list holds two elements,
      // false for 5 and true for 9.
      TXmlUtilitaireProduit::CreerBoolean(element, "Actif", enregistrees.contains(info));
      elements.push_back(std::move(element));
    }
    return elements;
  };
  // Both keys are present whenever this point is reached, with an empty array for a kind that has
  // no information.
  reponse["Allergies"] = liste(IFM_Allergie);
  reponse["Restrictions"] = liste(IFM_Restriction);
}

}  // namespace calvane
