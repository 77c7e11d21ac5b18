/*
 * Lists for a staff member the punishments that have a session to supervise in the period asked.
 * Each punishment is read twice through its sessions: a first pass decides whether it is kept,
 * then, once its class is accepted, a second pass writes one "Punition" node per session. In both
 * passes a postponement row, when there is one, replaces the date planned in the session.
 */
#include "web/viescolaire/RequeteHttpPunitions.h"

#include <cmath>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// Writes the node of one row of table T, or nothing when the row does not exist. The label is an
// argument, so it is computed before that test: a caller that reads it from the row with Donnees
// must check the row itself first. ALibelle is only a view, and a temporary string passed for it
// lives until the call ends.
template <class T>
void AjouterLigne(TBaseXiMrv& ABase, const TXmlDonnee& AXml, const TNoeudXml& AParent,
                  const char* ANom, uint32_t ANumero, std::string_view ALibelle = {},
                  int64_t AGenre = -1) {
  auto& table = TableDeBase<T>(ABase);
  if (!table.ArticleExiste(ANumero)) return;
  TXmlUtilitaireXi utilitaire(table, nullptr);
  utilitaire.SetXmlDonnee(&AXml);
  X::CreerNoeudArticle(utilitaire, AParent, ANom, ANumero, AGenre, ALibelle);
}

}  // namespace

void TRequeteHttpPunitions::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  auto* droits = base.Requetes<TRequetesAutorisation>();
  // Leaves before "ListePunitions" is created: without the right the reply has no list node,
  // whereas a user with the right and no match gets an empty one.
  if (!droits || !droits->PersConsulterRetenuesEtTIG(utilisateur)) return;
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  // Both bounds are cut to whole days, as are the session dates they are compared with. A session
  // at 45000.6 becomes 45000 and is kept for a period that starts or ends on that day.
  const TDateTime debut = std::floor(lecteur.Date("DateDebut"));
  const TDateTime fin = std::floor(lecteur.Date("DateFin"));
  // Read once, so that all the rows are judged against the same moment.
  const TDateTime maintenant = FHorloge.Maintenant();
  auto& punitions = TableDeBase<TXiPunition>(base);
  auto& seances = TableDeBase<TXiProgrammationPunition>(base);
  auto& reports = TableDeBase<TXiReportPunition>(base);
  auto& natures = TableDeBase<TXiNaturePunition>(base);
  auto& objets = TableDeBase<TXiObjetDossier>(base);
  auto& lieux = TableDeBase<TXiLieuDossier>(base);
  auto& responsabilites = TableDeBase<TXiRelationPersonnelRessource>(base);
  const auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  const auto* visuPersonnels = base.Requetes<TRequetesVisuPersonnel>();
  TRequetesEleve* eleves = base.RequetesEleve();
  TXmlUtilitaireXi utilitairePunitions(punitions, nullptr);
  utilitairePunitions.SetXmlDonnee(&xml);
  TXmlUtilitaireXi utilitaireSeances(seances, nullptr);
  utilitaireSeances.SetXmlDonnee(&xml);

  const TNoeudXml liste = X::CreerNoeud(AParametres.FNoeud, "ListePunitions");
  for (uint32_t numero : punitions) {
    // Used by both passes. A punishment without any session is never kept, since nothing can set
    // the flag below.
    const std::vector<uint32_t> programmations = seances.NumerosDePunition(numero);
    bool retenue = false;
    for (uint32_t seance : programmations) {
      const TypeProgrammationPunition& ligne = seances.Donnees(seance);
      // The session counts for the user when he supervises it or when nobody is named, neither
      // staff nor teacher. For user 7, a session with staff 7 counts, one with both numbers at 0
      // counts, and one with staff 0 and teacher 12 does not.
      const bool surveillee =
          ligne.NumeroPersonnelSurveillant == utilisateur ||
          (ligne.NumeroPersonnelSurveillant == 0 && ligne.NumeroProfesseurSurveillant == 0);
      const bool reportee = reports.ArticleExiste(ligne.NumeroReportPunition);
      // The postponed day replaces the planned one: a session planned for day 10 and postponed to
      // day 17 is found in the period 15 to 20, not in 8 to 12.
      const TDateTime jour = std::floor(
          reportee ? reports.Donnees(ligne.NumeroReportPunition).DateReport : ligne.DateExecution);
      // Supervision and period must hold for the same session; one such session keeps the whole
      // punishment.
      if (surveillee && jour >= debut && jour <= fin) retenue = true;
    }
    if (!retenue) continue;
    const TypePunition& punition = punitions.Donnees(numero);
    // The class is the pupil's class today, not the one he had when punished, so after a change of
    // class the punishment goes to the staff who follow the new one.
    const uint32_t classe =
        eleves ? eleves->ClasseDEleveALaDate(punition.NumeroEleve, std::floor(maintenant)) : 0;
    // A staff member reads the punishments of the classes he follows.
    if (!responsabilites.EstPersonnelDeClasse(utilisateur, classe)) continue;
    // Goes through all the sessions again without the tests above, so a kept punishment also shows
    // those outside the period or supervised by someone else. The "Punition" nodes of one
    // punishment share its number; their "ProgrammationPunition" child tells them apart.
    for (uint32_t seance : programmations) {
      const TypeProgrammationPunition& ligne = seances.Donnees(seance);
      const TNoeudXml element =
          X::CreerNoeudArticle(utilitairePunitions, liste, "Punition", numero);
      // Counts every session of the punishment, not just those that matched.
      X::CreerBoolean(element, "EstMultiProgrammation", programmations.size() > 1);
      if (xml.FEleve) X::CreerNoeudArticle(*xml.FEleve, element, "Eleve", punition.NumeroEleve);
      if (xml.FClasse && classe != 0) X::CreerNoeudArticle(*xml.FClasse, element, "Classe", classe);
      AjouterLigne<TXiNaturePunition>(base, xml, element, "Nature", punition.NumeroNaturePunition,
                                      natures.Libelle(punition.NumeroNaturePunition, false));
      // The two possible requesters are tested separately, each giving its own node when its row
      // exists. The suffix in the label marks the teacher.
      if (TableDeBase<TXiProfesseur>(base).ArticleExiste(punition.NumeroProfesseurDemandeur) &&
          xml.FProfesseur)
        X::CreerNoeudArticle(
            *xml.FProfesseur, element, "ProfesseurDemandeur", punition.NumeroProfesseurDemandeur,
            -1,
            (visuProfesseurs ? visuProfesseurs->NomSimple(punition.NumeroProfesseurDemandeur)
                             : "") +
                "(Professeur)");
      if (TableDeBase<TXiPersonnel>(base).ArticleExiste(punition.NumeroPersonnelDemandeur) &&
          xml.FPersonnel)
        X::CreerNoeudArticle(
            *xml.FPersonnel, element, "PersonnelDemandeur", punition.NumeroPersonnelDemandeur, -1,
            visuPersonnels ? visuPersonnels->NomSimple(punition.NumeroPersonnelDemandeur) : "");
      // Tested here although AjouterLigne tests it too, because the label is read from the row
      // before the call begins.
      if (objets.ArticleExiste(punition.NumeroObjetDossier))
        AjouterLigne<TXiObjetDossier>(base, xml, element, "ObjetDossier",
                                      punition.NumeroObjetDossier,
                                      objets.Donnees(punition.NumeroObjetDossier).Libelle);
      X::CreerString(element, "CommentaireDemande", punition.CommentaireDemande);
      X::CreerInteger(element, "DureePunition", static_cast<int32_t>(punition.DureePunition));
      X::CreerInteger(
          element, "DureeProgrammation",
          static_cast<int32_t>(std::floor(static_cast<double>(ligne.DureeExecution) * 24) * 60));
      // The state of the session travels as the genre of its node.
      const TNoeudXml programmation = X::CreerNoeudArticle(
          utilitaireSeances, element, "ProgrammationPunition", seance, ligne.Etat);
      // Past once its day is: a session of today is still to come, whatever its hour.
      X::CreerBoolean(
          programmation, "estDateExecutionDepassee",
          ligne.DateExecution > 0 && std::floor(maintenant) > std::floor(ligne.DateExecution));
      // Places are stored plus one, 0 for none.
      const bool reportee = reports.ArticleExiste(ligne.NumeroReportPunition);
      // Date, place and room come together from the postponement or together from the session,
      // never mixed. A postponement that names no room therefore gives no "LieuDossier", even if
      // the session had one.
      const TDateTime date =
          reportee ? reports.Donnees(ligne.NumeroReportPunition).DateReport : ligne.DateExecution;
      const uint32_t place =
          reportee ? reports.Donnees(ligne.NumeroReportPunition).PlaceReport : ligne.PlaceExecution;
      const uint32_t lieu = reportee ? reports.Donnees(ligne.NumeroReportPunition).NumeroLieuDossier
                                     : ligne.NumeroLieuDossier;
      X::CreerDateTime(programmation, "DateExecution", date);
      // A stored 1 is sent as 0 and a stored 5 as 4. With 0 the field is left out, which also
      // keeps the unsigned subtraction from wrapping to 4294967295.
      if (place != 0) X::CreerCardinal(programmation, "PlaceExecution", place - 1);
      if (lieux.ArticleExiste(lieu))
        AjouterLigne<TXiLieuDossier>(base, xml, programmation, "LieuDossier", lieu,
                                     lieux.Donnees(lieu).Nom);
      // Its presence tells the reader that the "DateExecution" sent above is the postponed one.
      if (reportee)
        AjouterLigne<TXiReportPunition>(base, xml, programmation, "ReportPunition",
                                        ligne.NumeroReportPunition);
      // Taken from the session itself, whether or not it was postponed.
      X::CreerDateTime(programmation, "DateRealisation", ligne.DateRealisation);
    }
  }
}

}  // namespace calvane
