/*
 * Totals a pupil's followed and missed time per subject and writes it out in seconds. The
 * publication test comes first and ends the call with a lone message; otherwise the period is read
 * from the request, the table is calculated for the session's member, and its lines become nodes
 * under "Matieres".
 */
#include "web/viescolaire/RequeteHttpRecapitulatifAbsenceEleve.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireHttpVieScolaire.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/TableAff_DetailsHeuresPrevuesManqueesEleve.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// The unit is one 86400th of a day, so a one-hour lesson comes out as 3600.
int32_t SecondesRecapitulatif(TypeDuree ADuree) {
  return ADuree.EnNombreDUnites(86400);
}

}  // namespace

void TRequeteHttpRecapitulatifAbsenceEleve::Traiter(TParametresHttpConsultation& AParametres) {
  if (!FUtilitaires.VieScolaire().VieScolairePubliee(AParametres.GenreEspace())) {
    X::CreerString(AParametres.FNoeud, "Message", "Il n'y a aucune donnée publiée.");
    return;
  }
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  TXiDetailsHeuresPrevuesManqueesEleve table(base);
  // Must run before Nombre and Ligne are read below, since it fills the table for this pupil and
  // period.
  table.Calculer(AParametres.NumeroMembre, lecteur.Date("DateDebut"), lecteur.Date("DateFin"));
  TXmlUtilitaireXi matieres(TableDeBase<TXiMatiere>(base), nullptr);
  matieres.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  const TNoeudXml liste = X::CreerNoeud(AParametres.FNoeud, "Matieres");
  // Ranks run from 1 to Nombre() inclusive. An empty table leaves "Matieres" present but without
  // children.
  for (size_t rang = 1; rang <= table.Nombre(); ++rang) {
    const TypeDetailsHeuresPrevuesManqueesEleve& ligne = table.Ligne(rang);
    const TNoeudXml matiere = X::CreerNoeudArticle(matieres, liste, "Matiere", ligne.NumeroMatiere,
                                                   -1, ligne.LibelleMatiere);
    X::CreerInteger(matiere, "suivi", SecondesRecapitulatif(ligne.StatsEleve[HPM_Suivie]));
    X::CreerInteger(matiere, "absence", SecondesRecapitulatif(ligne.StatsEleve[HPM_Absences]));
    X::CreerInteger(matiere, "excluCours", SecondesRecapitulatif(ligne.StatsEleve[HPM_ExcluCours]));
    X::CreerInteger(matiere, "excluEtab", SecondesRecapitulatif(ligne.StatsEleve[HPM_ExcluEtab]));
  }
}

}  // namespace calvane
