/*
 * Lists the exemptions that meet a period, once the connected user's right to consult them is
 * established. The two dates come from the parameter node, and each row found is written by the
 * shared absence helper.
 */
#include "web/viescolaire/RequeteHttpDispenses.h"

#include <cmath>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

void TRequeteHttpDispenses::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto* droits = base.Requetes<TRequetesAutorisation>();
  if (!droits || !droits->PersConsulterDispense(AParametres.FParametresSession.FNumeroUtilisateur))
    return;
  const auto date = [&](const char* ANom) {
    const TNoeudXml noeud = TXmlNoeudsReponse::Fils(AParametres.FNoeudParametres, ANom);
    return noeud ? THttpChaine::StringToTDateTime(noeud.Texte(), false) : TDateTime{0};
  };
  const TDateTime debut = date("DateDebut");
  const TDateTime fin = date("DateFin");
  // Created before the search, so a period without exemptions gives an empty list.
  const TNoeudXml liste = TXmlNoeudsReponse::CreerNoeud(AParametres.FNoeud, "ListeDispenses");
  // The period's dates have no time: an exemption that starts at some hour of its last day
  // meets it too.
  const TDateTime finDuJour = std::nextafter(std::floor(fin) + 1, TDateTime{0});
  // The search bound is the last value below the next midnight: an end of 45200 becomes just under
  // 45201, which takes in 45200.9 but not 45201. The helper still receives the dates as they were
  // asked for.
  for (uint32_t dispense : TableDeBase<TXiDispense>(base).DispensesSurPeriode(debut, finDuJour))
    FUtilitaires.Absence().AjouterDispense(AParametres, liste, debut, fin, dispense);
}

}  // namespace calvane
