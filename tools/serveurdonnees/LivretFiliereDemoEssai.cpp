/*
 * Gives the demonstration base a stream booklet built around a pupil, a teacher and a service that
 * the base already holds. The lookups come first, and a missing pupil, service or meta-subject
 * ends the work before anything is written. The rows are then created from parent to child, since
 * the number returned for the stream or the teaching is the key that the following rows carry.
 */
#include "tools/serveurdonnees/LivretFiliereDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void AjouterLivretFiliereDemo(TBaseXiMrv& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  // Zero means not found. The loops do not stop at a match, so the last matching row listed is
  // kept.
  uint32_t hugo = 0, blanc = 0, serviceMaths = 0;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "ROCHE") hugo = numero;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "BLANC") blanc = numero;
  // Testing blanc against 0 keeps a missing teacher from matching a service that has no teacher
  // number.
  for (const uint32_t numero : services.ListeNumeros().Items())
    if (services.Donnees(numero).NumeroProfesseur == blanc && blanc != 0) serviceMaths = numero;
  // The booklet rows below are keyed by this meta-subject, not by the service's own subject.
  const uint32_t maths = matieres.NumeroMetaMatiere(services.GetMatiere(serviceMaths));
  if (hugo == 0 || serviceMaths == 0 || maths == 0) return;

  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  TypeFiliere generale = filieres.NouvelArticle();
  generale.LibelleCourt = "3e générale";
  generale.LibelleLong = "Troisième générale";
  generale.Visible = true;
  const uint32_t filiere = filieres.Creer(generale);
  // The whole row is read, changed and written back, so the pupil's other fields keep their
  // values.
  TypeEleve eleve = eleves.Donnees(hugo);
  eleve.NumeroFiliere = filiere;
  eleves.Modifier(hugo, eleve);

  const uint32_t enseignement = TableDeBase<TXiEnseignementLivretScolaire>(ABase).Creer(
      TypeEnseignementLivretScolaire{0, filiere, maths, EnsCommun, 1});
  // Incremented before use: "Chercher" takes rank 1 and "Raisonner" rank 2.
  int32_t rang = 0;
  for (const char* libelle : {"Chercher", "Raisonner"})
    TableDeBase<TXiItemLivretScolaire>(ABase).Creer(
        TypeItemLivretScolaire{0, enseignement, ++rang, libelle});
  // Carries the same meta-subject and kind as the teaching row above, and not that row's number:
  // change one and the other must follow.
  TableDeBase<TXiCorrespondanceLivretScolaire>(ABase).Creer(
      TypeCorrespondanceLivretScolaire{0, maths, EnsCommun, serviceMaths, hugo});
}

}  // namespace calvane
