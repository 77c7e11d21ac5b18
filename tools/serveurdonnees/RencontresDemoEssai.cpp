/*
 * Seeds the base with a parent-teacher session, its meeting and some unavailabilities, and on
 * request with two more sessions in other states. The pupil, her father and the teacher must
 * already be there, as they are looked up before anything is written and their absence ends the
 * call. The teacher's rights and the meeting parameters are set next, then the calendar period
 * that the sessions refer to. Two local helpers build a session and a meeting, and the number
 * returned by the first feeds the second. Times are minutes counted from midnight.
 */
#include "tools/serveurdonnees/RencontresDemoEssai.h"

#include <cstdint>
#include <initializer_list>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// 1020, five in the afternoon; the meeting's place and the unavailable minutes below are offsets
// from it.
constexpr uint32_t KDebutSession = 17 * 60;
// The place of a meeting not placed.
constexpr uint32_t KNonPlacee = 1440;

// The first row that AChoisir takes; 0 when none.
template <class X, class F>
uint32_t PremiereLigne(X& ATable, F AChoisir) {
  for (const uint32_t numero : ATable.ListeNumeros().Items())
    if (AChoisir(ATable.Donnees(numero))) return numero;
  return 0;
}

// Creates one row for the element, whose kind tells which table its number belongs to.
void Indisponible(TBaseXiMrv& ABase, uint32_t ASession, TypeGenreRencontre AGenre,
                  uint32_t AElement, std::initializer_list<uint32_t> AMinutes) {
  TypeDisponibiliteRencontre ligne;
  ligne.NumeroSessionRencontre = ASession;
  ligne.GenreElement = AGenre;
  ligne.NumeroElement = AElement;
  // Each minute sets one bit in a word of 32: 1060 is bit 4 of word 33 and 1075 is bit 19 of the
  // same word, so the bits are added with an "or" to keep those already set.
  for (const uint32_t minute : AMinutes) ligne.Indisponibilites[minute / 32] |= 1u << (minute % 32);
  TableDeBase<TXiDisponibiliteRencontre>(ABase).Creer(ligne);
}

}  // namespace

void AjouterRencontresDemo(TBaseXiMrv& ABase, bool AAutresSessions) {
  // The family name alone is compared, so the first pupil in the table's order bearing it is
  // taken.
  const uint32_t lea = PremiereLigne(TableDeBase<TXiEleve>(ABase),
                                     [](const TypeEleve& AEleve) { return AEleve.Nom == "PETIT"; });
  const uint32_t pere = PremiereLigne(
      TableDeBase<TXiResponsable>(ABase),
      [](const TypeResponsable& AResponsable) { return AResponsable.Nom == "PETIT"; });
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  const uint32_t dupont = PremiereLigne(
      professeurs, [](const TypeProfesseur& AProfesseur) { return AProfesseur.Nom == "DUPONT"; });
  if (lea == 0 || pere == 0 || dupont == 0) return;
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  const uint32_t numeroProfil = professeurs.Donnees(dupont).NumeroAutorisation;
  // The rights belong to the profile, not to the teacher, so they also change for a teacher who
  // has the same profile number. The desiderata entry tests two of them and the unavailabilities
  // entry a third.
  if (profils.ArticleExiste(numeroProfil)) {
    TypeAutorisationProfesseur profil = profils.Donnees(numeroProfil);
    TypeAutorisationRencontre& droits = profil.AutInternet.AutRencontres;
    droits.AccesMesRencontres = true;
    droits.ConsulterMonPlanningRencontres = true;
    droits.SaisieIProfMesRencontres = true;
    droits.SaisieDesiderataProfMesRencontres = true;
    profils.Modifier(numeroProfil, profil);
  }
  // Opens "no meeting" to parents; the matching setting for teachers is not touched here.
  ParametresDeBase<TParametresRencontres>(ABase).SetAutoriserPasDeRencontreParent(true);

  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  periode.Libelle = "Année";
  const uint32_t numeroPeriode = periodes.Creer(periode);
  auto& sessions = TableDeBase<TXiSessionRencontre>(ABase);
  // A session taking wishes over the days given, its planning published from the year's first
  // day or not published.
  auto nouvelleSession = [&](const char* ALibelle, TDateTime AJour, TDateTime ADebutDesiderata,
                             TDateTime AFinDesiderata, bool APlanning) {
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.NumeroPeriodeCalendrier = numeroPeriode;
    session.Jour = AJour;
    session.DebutSession = KDebutSession;
    // The session ends at minute 1080, so its five-minute slots are numbered 0 to 11.
    session.Duree = 60;
    session.PublicationDesiderata = true;
    session.DebutPublicationDesiderata = ADebutDesiderata;
    session.FinPublicationDesiderata = AFinDesiderata;
    session.PublicationPlanning = APlanning;
    // Set even for an unpublished planning, where the flag above decides.
    session.DebutPublicationPlanning = annee.GetPremiereDate();
    return sessions.Creer(session);
  };
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  const uint32_t maths = PremiereLigne(
      matieres, [](const TypeMatiere& AMatiere) { return AMatiere.Libelle == "MATHEMATIQUES"; });
  // Léa's father meets DUPONT in the session about maths, from APlace for ten minutes.
  auto nouvelleRencontre = [&](uint32_t ASession, uint32_t APlace) {
    auto& rencontres = TableDeBase<TXiRencontre>(ABase);
    TypeRencontre rencontre = rencontres.NouvelArticle();
    rencontre.NumeroSessionRencontre = ASession;
    rencontre.NumeroEleve = lea;
    rencontre.NumeroProfesseur = dupont;
    rencontre.Place = APlace;
    rencontre.Duree = 10;
    // The meeting comes first because both links below carry its number. Without the link to the
    // father, his wish for this meeting would be refused.
    const uint32_t numeroRencontre = rencontres.Creer(rencontre);
    TableDeBase<TXiRelationRencontreResponsable>(ABase).Creer(
        TypeRelationRencontreResponsable{0, numeroRencontre, pere});
    // A base without this subject still gets the meeting, only with no subject attached.
    if (maths != 0)
      TableDeBase<TXiRelationRencontreMatiere>(ABase).Creer(
          TypeRelationRencontreMatiere{0, numeroRencontre, maths, maths});
  };

  // Wishes are taken from the first to the last day of the year, so this session accepts them on
  // any school date.
  const uint32_t numeroSession =
      nouvelleSession("Réunion des 4e", annee.DateDebutSemaine(2), annee.GetPremiereDate(),
                      annee.GetDerniereDate(), true);
  // Placed at 1040, the meeting runs from 17:20 to 17:30, clear of the two unavailable minutes
  // that follow.
  nouvelleRencontre(numeroSession, KDebutSession + 20);
  // The father cannot come at 17:40, a single minute and not a whole slot.
  Indisponible(ABase, numeroSession, GR_Responsable, pere, {KDebutSession + 40});
  // Here the element is the session itself, under its own kind, which marks 17:55 unavailable for
  // the session rather than for one person.
  Indisponible(ABase, numeroSession, GR_Session, numeroSession, {KDebutSession + 55});
  if (!AAutresSessions) return;
  // Held two weeks before the year's last day, with wishes open all year, no published planning
  // and a meeting still without a place.
  nouvelleRencontre(nouvelleSession("Entretiens de juin", annee.GetDerniereDate() - 14,
                                    annee.GetPremiereDate(), annee.GetDerniereDate(), false),
                    KNonPlacee);
  // Its wishes closed the day before the year began, so entries dated within the year find it shut
  // to them, although its planning is published.
  nouvelleRencontre(
      nouvelleSession("Réunion de rentrée", annee.GetPremiereDate() + 7,
                      annee.GetPremiereDate() - 30, annee.GetPremiereDate() - 1, true),
      KNonPlacee);
}

}  // namespace calvane
