/*
 * Adds rooms, booking rights and room links to a demonstration base, and tells whether a teacher
 * may book a given room. The rights written by the second function are the rows that the first one
 * looks up. The additions build on each other's row numbers: the site comes before the rooms, the
 * rooms before the rights and links, and the study lesson before its own link.
 */
#include "tools/serveurdonnees/SallesDemoEssai.h"

#include <set>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

bool EstSalleReservableDemo(TBaseXiMrv& ABase, uint32_t ASalle, uint32_t AProfesseur) {
  auto& precisions = TableDeBase<TXiPrecisionDroit>(ABase);
  auto& groupes = TableDeBase<TXiRelationSalles>(ABase);
  std::set<uint32_t> visitees;
  // Climbs from the room to its group, then to that group's group, until the number is 0. The
  // visited set ends a loop in the groups: with 12 in 30 and 30 in 12, the second visit to 12
  // fails to insert and the answer is false.
  for (uint32_t salle = ASalle; salle != 0 && visitees.insert(salle).second;
       salle = groupes.GroupeDeSalle(salle)) {
    const uint32_t precision = precisions.PrecisionDroit(GPDS_Salle, salle, GPDP_Professeur,
                                                         AProfesseur, GPD_ReservationSalleHebdo);
    // A number alone is not enough: its row must exist, otherwise the climb goes on.
    if (precision != 0 && precisions.ArticleExiste(precision)) return true;
  }
  return false;
}

void AjouterSallesDemo(TBaseXiMrv& ABase) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  // If several teachers bear this name, the last one listed is used.
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  // Leaves before the first creation, so a base without him is left as it was.
  if (dupont == 0) return;
  auto& salles = TableDeBase<TXiSalle>(ABase);
  const uint32_t site =
      TableDeBase<TXiSite>(ABase).Creer(TypeSite{0, OCS_Utilisateur, "Bâtiment principal", 0});
  const auto salle = [&](const char* ANom) {
    TypeSalle ligne = salles.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroSite = site;
    return salles.Creer(ligne);
  };
  const uint32_t s101 = salle("Salle 101");
  const uint32_t s102 = salle("Salle 102");
  const uint32_t s103 = salle("Salle 103");
  // Its number is not kept, so it gets no booking right in the loop below.
  salle("Laboratoire");
  auto& precisions = TableDeBase<TXiPrecisionDroit>(ABase);
  for (const uint32_t reservable : {s101, s102, s103}) {
    TypePrecisionDroit precision;
    precision.Genre = GPD_ReservationSalleHebdo;
    precision.Pour = {GPDP_Professeur, dupont};
    precision.Sur = {GPDS_Salle, reservable};
    precisions.Creer(precision);
  }

  // Each of his lessons in room 101 over the weeks it has him.
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  // The new links are gathered first and created after the loop, so the table does not grow while
  // his links are being walked.
  std::vector<TypeRelationCoursRessource> ajouts;
  for (const uint32_t numero : liens.NumerosDeRessource(TypeGenreRessource::Professeur, dupont)) {
    TypeRelationCoursRessource lien = liens.Donnees(numero);
    // The copy keeps the lesson and the weeks of his own link; only its identity and its resource
    // change, so a lesson he has for part of the year holds the room for those weeks only.
    lien.Ident = 0;
    lien.GenreRessource = TypeGenreRessource::Salle;
    lien.NumeroRessource = s101;
    ajouts.push_back(lien);
  }
  for (const TypeRelationCoursRessource& lien : ajouts) liens.Creer(lien);

  // Room 102 taken on Mondays at 08:00 by a study lesson of its own.
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.Code = matiere.Libelle = "ETUDE";
  auto& cours = TableDeBase<TXiCours>(ABase);
  TypeCours lecon = cours.NouvelArticle();
  lecon.Place = 0;
  lecon.Duree = 1;
  // Weeks 1 to 52; the room's link below takes the same domain, so the room is held whenever the
  // lesson is given.
  lecon.DomaineCours.AjouterIntervalle(1, 52);
  lecon.DomainePotentiel = lecon.DomaineCours;
  lecon.Periode = SemaineAB;
  lecon.Etat = Pose;
  lecon.NumeroMatiere = matieres.Creer(matiere);
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  // The lesson must be created first, since the link needs its number.
  lien.NumeroCours = cours.Creer(lecon);
  lien.GenreRessource = TypeGenreRessource::Salle;
  lien.NumeroRessource = s102;
  lien.DomaineRelation = lecon.DomaineCours;
  liens.Creer(lien);

  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  // Goes through every teacher profile, not just his. Each is a local copy, so the two switches
  // count only once Modifier writes it back.
  for (const uint32_t numero : profils.ListeNumeros().Items()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutInternet.AutGestionSemaine.ModifierSalleMesCours = true;
    profil.AutInternet.AutGestionSemaine.ModificationNonLimiteeAuxSemaines = true;
    profils.Modifier(numero, profil);
  }
}

}  // namespace calvane
