/*
 * Assembles a pupil's school life over a period in three parts: the events, two absence totals,
 * and the time missed per subject. Nothing but a message is sent when school life is not published
 * to the space. The totals depend on a further publication setting and are worked out in places of
 * the timetable grid, then turned into hours; the subject detail comes from a calculated table and
 * is added either way.
 */
#include "web/viescolaire/RequeteHttpVieScolaire.h"

#include <cmath>

#include "foundation/temps/OutilDuree.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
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

// Drives both the column headings and the cells of each subject, so their genres match. A genre
// added here appears in both.
constexpr TypeHPMEleve KColonnesPresence[] = {HPM_Absences, HPM_ExcluCours, HPM_ExcluEtab,
                                              HPM_Infirmerie};

}  // namespace

void TRequeteHttpVieScolaire::Traiter(TParametresHttpConsultation& AParametres) {
  TUtilitaireHttpVieScolaire& vieScolaire = FUtilitaires.VieScolaire();
  if (!vieScolaire.VieScolairePubliee(AParametres.GenreEspace())) {
    X::CreerString(AParametres.FNoeud, "Message", "Il n'y a aucune donnée publiée.");
    return;
  }
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t eleve = AParametres.NumeroMembre;
  const TDateTime debut = lecteur.Date("DateDebut");
  const TDateTime fin = lecteur.Date("DateFin");
  vieScolaire.AjouterEvenementsVieScolaire(AParametres, AParametres.FNoeud, false, debut, fin);
  auto outil = Creer<TOutilDuree>();

  // Created whether or not absences are published, so the node may be empty.
  const TNoeudXml recapitulatifs = X::CreerNoeud(AParametres.FNoeud, "ListeRecapitulatifs");
  auto* publication = TableDeBaseSiPresente<TXiPublicationSurInternet>(base);
  // 0 covers both a missing publication table and a tab without settings. Testing it first below
  // is what makes the use of the publication pointer valid.
  const uint32_t onglet = publication ? publication->IdentParametresOnglet(static_cast<uint32_t>(
                                            TypeGenreOngletInternet::Onglet_Absences))
                                      : 0;
  auto* requetes = base.Requetes<TRequetesAbsenceEleve>();
  if (onglet != 0 && publication->ValeurBooleen(onglet, "PublierAbsences") && requetes) {
    auto& grille = ParametresDeBase<TParametresGrille>(base);
    TRequetesPlaces places(TableDeBase<TXiJourFerie>(base), TableDeBase<TXiLibelleHoraire>(base),
                           grille, ParametresDeBase<TParametresAnnee>(base));
    const int32_t premiere = places.PremierePlaceDeDate(debut);
    // The last place of the end day is found as the one before the next day's first: if the next
    // day starts at 140, this is 139. The end date is cut to its day first so that a time in it
    // does not matter.
    const int32_t derniere = places.PremierePlaceDeDate(std::floor(fin) + 1) - 1;
    auto& absences = TableDeBase<TXiAbsenceEleve>(base);
    // First the absences of a receivable reason, then the others; an exemption's absence is
    // no absence here.
    for (const bool recevable : {true, false}) {
      uint32_t nombre = 0;
      int32_t placesManquees = 0;
      // Checked while the places are still signed, since a negative one would wrap in the casts
      // below. When the test fails, both totals are still written, with a count of 0 and the
      // duration of 0 places.
      if (premiere >= 0 && derniere >= premiere) {
        const auto f = static_cast<uint32_t>(premiere);
        const auto l = static_cast<uint32_t>(derniere);
        for (uint32_t absence : requetes->AbsencesDEleveEntrePlaces(eleve, f, l))
          if (absences.ArticleExiste(absence) && !absences.EstMotifDispense(absence) &&
              absences.Donnees(absence).MotifRecevable == recevable)
            ++nombre;
        // The missed places come from a separate request over the same bounds; they are not summed
        // from the absences counted above.
        placesManquees =
            requetes->PlacesManqueesDEleve(eleve, f, l, true, recevable ? 2 : 1, 3, {});
      }
      // The two nodes carry nothing to tell them apart, so their order matters: receivable first,
      // then the others.
      const TNoeudXml recapitulatif = X::CreerNoeud(recapitulatifs, "Recapitulatif");
      X::CreerCardinal(recapitulatif, "Nombre", nombre);
      X::CreerString(recapitulatif, "NbrHeures",
                     outil->DureeEnHeuresEtMinutes(grille.DureeDePlaces(placesManquees)));
    }
  }

  const TNoeudXml detail = X::CreerNoeud(AParametres.FNoeud, "DetailParMatiere");
  for (const TypeHPMEleve genre : KColonnesPresence)
    X::CreerString(X::CreerNoeud(detail, "Colonne", genre), "L", LibelleHPM(genre));
  TXiDetailsHeuresPrevuesManqueesEleve table(base);
  // Fills the table, and so must precede the loop on its ranks, which start at 1.
  table.Calculer(eleve, debut, fin);
  TXmlUtilitaireXi matieres(TableDeBase<TXiMatiere>(base), nullptr);
  matieres.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  for (size_t rang = 1; rang <= table.Nombre(); ++rang) {
    const TypeDetailsHeuresPrevuesManqueesEleve& ligne = table.Ligne(rang);
    // Left empty until a column has a positive duration, so a subject with no missed time gets no
    // node.
    TNoeudXml matiere;
    for (const TypeHPMEleve genre : KColonnesPresence) {
      // Zero cells are omitted; a subject with 2 hours of absence and nothing else has a single
      // "Colonne", matched to its heading by genre, not by position.
      if (ligne.StatsEleve[genre].FValeur <= 0) continue;
      if (!matiere)
        matiere = X::CreerNoeudArticle(matieres, detail, "Matiere", ligne.NumeroMatiere, -1,
                                       ligne.LibelleMatiere);
      X::CreerString(X::CreerNoeud(matiere, "Colonne", genre), "Duree",
                     outil->DureeEnHeuresEtMinutes(ligne.StatsEleve[genre]));
    }
  }
}

}  // namespace calvane
