/*
 * Builds a small set of linked rows, parents before children, because each new row's number is
 * what the next rows store. No row ties the inspector to a teacher directly: the tie runs through
 * the discipline, which the inspector follows and the teacher teaches. The numbers of the three
 * people go back to the caller.
 */
#include "tools/serveurdonnees/AcademieDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CompteDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

namespace {

uint32_t CreerDisciplineDemo(TBaseXiMrv& ABase, const char* ANom) {
  auto& disciplines = TableDeBase<TXiDiscipline>(ABase);
  TypeDiscipline discipline = disciplines.NouvelArticle();
  discipline.Nom = discipline.Libelle = ANom;
  return disciplines.Creer(discipline);
}

void EnseignerDisciplineDemo(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t ADiscipline) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(ABase);
  TypeRelationProfesseurDiscipline lien = liens.NouvelArticle();
  lien.NumeroProfesseur = AProfesseur;
  lien.NumeroDiscipline = ADiscipline;
  liens.Creer(lien);
}

}  // namespace

TypeAcademieDemo AjouterAcademieDemo(TBaseXiMrv& ABase) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  // Zero stands for not found. If several teachers bear the name, the last one in the list wins.
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  // Leaves before the first write, so a base without this teacher stays as it was.
  if (dupont == 0) return {};
  // He lets the inspector read his homework book.
  TypeProfesseur inspecte = professeurs.Donnees(dupont);
  inspecte.ConsultationCDTAutorisee = true;
  // The change was made on a local copy, so it reaches the table through this call.
  professeurs.Modifier(dupont, inspecte);
  const uint32_t fabre = CreerProfesseurDemo(ABase, "luc.fabre", "Demo12", "FABRE", "Luc");
  // The number is kept because two rows need it: the teacher's link here and the inspector's link
  // below. Creating the discipline twice would give two numbers and break the tie between them.
  const uint32_t mathematiques = CreerDisciplineDemo(ABase, "Mathématiques");
  EnseignerDisciplineDemo(ABase, dupont, mathematiques);
  EnseignerDisciplineDemo(ABase, fabre, CreerDisciplineDemo(ABase, "Histoire-Géographie"));

  auto& coordonnees = TableDeBase<TXiCoordonnees>(ABase);
  auto& inspecteurs = TableDeBase<TXiInspecteurPedagogique>(ABase);
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  inspecteur.Nom = "VIDAL";
  inspecteur.Prenom = "Hélène";
  inspecteur.NumeroCoordonnees = coordonnees.Creer(coordonnees.NouvelArticle());
  // One account serves both identifier fields.
  inspecteur.NumeroAuthentifiant = inspecteur.NumeroAuthentifiantENT =
      CreerCompteDemo(ABase, GConnex_Academie, "helene.vidal", "Demo11");
  const uint32_t vidal = inspecteurs.Creer(inspecteur);
  auto& suivies = TableDeBase<TXiRelationInspecteurDiscipline>(ABase);
  TypeRelationInspecteurDiscipline suivie = suivies.NouvelArticle();
  suivie.NumeroInspecteur = vidal;
  suivie.NumeroDiscipline = mathematiques;
  suivies.Creer(suivie);
  // The values fill the structure by position, so their order must follow its fields: inspector,
  // inspected teacher, other teacher.
  return {vidal, dupont, fabre};
}

}  // namespace calvane
