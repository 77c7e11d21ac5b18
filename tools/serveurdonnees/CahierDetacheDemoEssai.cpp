/*
 * Puts on the base one homework-book entry that hangs on a detachment rather than on a lesson. It
 * looks up the teacher, the subject and the class, then makes the rows in the order of their
 * references: the detachment, its links to the teacher and the class, the entry, its content, and
 * the relation that joins these two. One week domain goes into the detachment, its links and the
 * entry, so they agree on the week.
 */
#include "tools/serveurdonnees/CahierDetacheDemoEssai.h"

#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void AjouterCahierDetacheDemo(TBaseXiMrv& ABase) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t dupont = 0, mathematiques = 0;
  // The loop does not stop at a match: with several rows of that name the last one counts, and 0
  // stays when there is none.
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  for (const uint32_t numero : matieres.ListeNumeros().Items())
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") mathematiques = numero;
  const uint32_t quatriemeA = TableDeBase<TXiClasse>(ABase).ChercherParNom("4A", false);
  // Checked before the first row is made, so a base lacking one of the three is left as it was.
  if (dupont == 0 || mathematiques == 0 || quatriemeA == 0) return;
  TypeDomaine semaine;
  semaine.AjouterSemaine(KSemaineCahierDetacheDemo);
  TypeDetachementCDT detachement;
  detachement.Place = 0;
  detachement.Duree = 1;
  detachement.NumeroMatiere = mathematiques;
  detachement.DomaineDetachement = semaine;
  const uint32_t numero = TableDeBase<TXiDetachementCDT>(ABase).Creer(detachement);
  // The two links differ only in the kind and number of their resource; subject and week are those
  // of the detachment.
  for (const auto& [genre, ressource] :
       {std::pair{Professeur, dupont}, std::pair{Classe, quatriemeA}}) {
    TypeRelationDetachementCDTRessource lien;
    lien.NumeroDetachementCDT = numero;
    lien.NumeroRessource = ressource;
    lien.GenreRessource = genre;
    lien.NumeroMatiere = mathematiques;
    lien.DomaineRelation = semaine;
    TableDeBase<TXiRelationDetachementCDTRessource>(ABase).Creer(lien);
  }
  TypeCahierDeTexte cahier;
  cahier.Domaine = semaine;
  cahier.Publie = true;
  cahier.NumeroDetachementCDT = numero;
  TypeContenuDeCours contenu;
  contenu.Titre = "Les fractions (suite)";
  TypeRelationCahierDeTexteElement lien;
  // Neither the entry nor its content refers to the other: this relation alone ties them, so both
  // must exist before it is made.
  lien.NumeroCahierDeTexte = TableDeBase<TXiCahierDeTexte>(ABase).Creer(cahier);
  lien.GenreElementCDT = tGECDT_ContenuDeCours;
  lien.NumeroElementCDT = TableDeBase<TXiContenuDeCours>(ABase).Creer(contenu);
  TableDeBase<TXiRelationCahierDeTexteElement>(ABase).Creer(lien);
}

}  // namespace calvane
