/*
 * Builds the reply for a pupil's grade transcript. The page preparation settles pupil, class,
 * period and template; the template's switches, narrowed by the kind of space and by whether the
 * whole year is shown, become one set of display settings. Once the publication check lets the
 * request through, those settings drive the services and the general part, with the absences
 * footer and the general appraisal written in between.
 */
#include "web/notation/RequeteHttpReleve.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// Handed as it is to the publication check; %0:s marks the place of the date and must stay in the
// text.
constexpr const char* KRelevePasEncorePublie = "Le relevé de notes sera publié à partir du %0:s.";
constexpr const char* KIntituleAppreciationGenerale = "Appréciation générale";

// Only these three spaces get the reduced layout; any other one is treated as a full page.
bool EspaceMobile(TypeGenreEspace AEspace) {
  return AEspace == Mobile_Eleve || AEspace == Mobile_Parent || AEspace == Mobile_Professeur;
}

}  // namespace

void TRequeteHttpReleve::Traiter(TParametresHttpConsultation& AParametres) {
  TPageBulletin page;
  // Everything below reads what this call puts in the page, so nothing may be moved above it, and
  // a refusal ends the request here.
  if (!PreparerPageBulletin(AParametres, page, true)) return;
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool professeur = espace == Espace_Professeur;
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(base);
  // A template number without a row gives a default-built template, so the switches below can be
  // read without further tests.
  const TypeMaquetteReleve maquette = maquettes.ArticleExiste(page.NumeroMaquetteReleve)
                                          ? maquettes.Donnees(page.NumeroMaquetteReleve)
                                          : TypeMaquetteReleve{};
  const bool mobile = EspaceMobile(espace);
  // Whether the whole year is shown comes from the shared grading context, not from the page.
  const bool annee = TContexteNotation::Instance().ChoixNotationCourant == AnneeComplete;
  // Must be complete before the first node is written: the same settings are announced to the
  // client and then used for the services and the general part, which have to agree on the
  // columns.
  TypeParametresAffichageMaquette affichage;
  affichage.PourEleve = true;
  // Yearly and period averages go together, and only for the whole year outside the mobile spaces.
  affichage.AvecBulletin_MoyenneAnnuelle = affichage.AvecBulletin_MoyennePeriode =
      annee && maquette.AfficheMoyennesAnneeEtPeriode && !mobile;
  // Gives way to the yearly average. With both template switches on, a full page shows yearly and
  // period averages for the whole year but the pupil's average for a single period; a mobile space
  // shows none of the three.
  affichage.AvecBulletin_MoyenneEleve =
      maquette.AfficherMoyenneDevoirs && !affichage.AvecBulletin_MoyenneAnnuelle && !mobile;
  affichage.AvecBulletin_MoyenneClasse = maquette.AfficherMoyenneClasse;
  affichage.AvecBulletin_MoyenneInfEtSup = !annee && maquette.AfficheMoyennesInfEtSup && !mobile;
  affichage.AvecMoyenneGenerale = maquette.AfficherMoyenneGenerale;
  affichage.AvecDevoirs = true;
  affichage.AvecDevoirs_Commentaire = maquette.AfficherCommentaire;
  affichage.AvecDevoirs_Date = maquette.AfficherDateDevoir;
  affichage.AvecDevoirs_Coefficient = maquette.AfficherCoefficients;
  affichage.AvecAppreciationParSousService = maquette.AfficherAppreciationParSousService && !mobile;
  affichage.AvecAppreciationReleve = maquette.AfficherAppreciations && !mobile;
  affichage.NombreAppreciations = affichage.AvecAppreciationReleve ? 1 : 0;
  // Stays 0 unless period averages are shown, so the class is only consulted when they are.
  affichage.NombreMoyennesPeriodes =
      affichage.AvecBulletin_MoyennePeriode ? NombreMoyennesPeriodesARappeler(page.Classe) : 0;
  // Has to come before the first node, so that a transcript held back carries no grades.
  if (AvantPublication(AParametres, page, KRelevePasEncorePublie)) return;

  const TNoeudXml& reponse = AParametres.FNoeud;
  if (xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, reponse, "Classe", page.Classe);
  AjouterParametresAffichage(reponse, page.NumeroBulletin, page.Classe, affichage);
  AjouterServices(N::CreerNoeud(reponse, "ListeServices"), page.Eleve, page.Impression, affichage,
                  page.Limite, espace, page.Periode, page.Utilisateur, page.NumeroBulletin,
                  page.Classe, page.NumeroMaquetteReleve);
  // The absences footer the transcript's template shows.
  TypeAbsencesPied pied;
  pied.Absences = maquette.AfficherAbsence;
  pied.AbsencesInjustifiees = maquette.AfficherAbsenceInjustifiees;
  pied.CoursManques = maquette.AfficherHCoursManquees;
  pied.Retards = maquette.AfficherRetard;
  pied.Punitions = maquette.AfficherPunition;
  pied.Sanctions = maquette.AfficherSanction;
  AjouterAbsences(reponse, page.Eleve, pied, page.Classe);

  // The transcript's general appraisal, under an element of the class designating no row.
  if (maquette.AfficherAppreciationPiedDeReleve && xml.FClasse) {
    // The right is only looked up for the teachers' space; everyone else reads the appraisal
    // without editing it.
    const bool editable =
        professeur && PeutSaisirAppreciationGenerale(page.Utilisateur, page.Classe);
    auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
    const TNoeudXml liste = N::CreerNoeudArticle(*xml.FClasse, reponse, "ListeAppreciations", 0);
    N::CreerBoolean(liste, "Editable", editable);
    auto& appreciations = TableDeBase<TXiAppreciation>(base);
    // Searched by pupil, class and period, with 0 for the two other keys.
    const uint32_t appreciation =
        appreciations.ChercherAppreciation(page.Eleve, page.Classe, 0, page.Periode, 0);
    const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaire(
        appreciations, xml);
    // Created whatever the search returned, so the client has the heading and the editing flag
    // even where no appraisal has been entered.
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaire, liste, "AppreciationGenerale", appreciation, 0);
    N::CreerString(noeud, "Intitule", KIntituleAppreciationGenerale);
    N::CreerBoolean(noeud, "Editable", editable);
    // Without a relation between period and class the table is not read and the appraisal is
    // reported as not closed.
    N::CreerBoolean(noeud, "Cloture",
                    page.Relation != 0 && relations.Donnees(page.Relation).AppConseilCloturee);
  }
  AjouterGeneral(reponse, page.Eleve, affichage, page.Limite, page.NumeroBulletin, page.Classe,
                 true);
}

}  // namespace calvane
