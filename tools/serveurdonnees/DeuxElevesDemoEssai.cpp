/*
 * Adds people to the demonstration base: pupils with their logins, class and first grade, and
 * teachers modelled on one already there. AjouterDeuxiemeEleveDemo ties the helpers together, and
 * each helper can also serve alone. A person's account is created before the row that refers to
 * it, and a pupil's row before the enrolment and the grade that carry its number.
 */
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

#include <vector>

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/CompteDemoEssai.h"

namespace calvane {

uint32_t CreerEleveDemo(TBaseXiMrv& ABase, const char* ALogin, const char* AMotDePasse,
                        const char* ANom, const char* APrenom) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Nom = ANom;
  eleve.Prenom = APrenom;
  // One account serves both references, so the pupil has the same login by either.
  eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT =
      CreerCompteDemo(ABase, GConnex_Eleves, ALogin, AMotDePasse);
  return eleves.Creer(eleve);
}

void InscrireEleveDemo(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse) {
  TypeRelationRessourceEleve inscription;
  // The genre tells which table NumeroRessource refers to, so the two must be set together: here
  // the number is that of a class.
  inscription.GenreRessource = TypeGenreRessource::Classe;
  inscription.NumeroRessource = AClasse;
  inscription.NumeroEleve = AEleve;
  TableDeBase<TXiRelationRessourceEleve>(ABase).Creer(inscription);
}

void NoterPremierDevoirDemo(TBaseXiMrv& ABase, uint32_t AEleve, int32_t ANote) {
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  // The first assessment is the first in the table's own list, not the earliest by date, so a
  // change in that order moves the grade to another assessment.
  if (const std::vector<uint32_t> numeros = devoirs.ListeNumeros().Items(); !numeros.empty())
    TableDeBase<TXiNoteDEleve>(ABase).Creer(
        TypeNoteDEleve{0, ComposerNote(ANote, 0), AEleve, numeros.front()});
}

void AjouterDeuxiemeEleveDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  uint32_t quatriemeA = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  // Without the class nothing at all is added, neither the motive nor the teacher, although
  // neither of them depends on it.
  if (quatriemeA == 0) return;

  const uint32_t tom = CreerEleveDemo(ABase, "tom.bernard", "Demo6", "BERNARD", "Tom");
  InscrireEleveDemo(ABase, tom, quatriemeA);
  // His 18 in the demonstration's first assessment, which only he and his teacher may read.
  NoterPremierDevoirDemo(ABase, tom, 18);

  TypeMotifAbsenceEleve malade;
  malade.Libelle = "Malade";
  malade.Sante = true;
  malade.Recevable = true;
  TableDeBase<TXiMotifAbsenceEleve>(ABase).Creer(malade);

  // A second teacher with DUPONT's rights and none of his services or lessons.
  CreerProfesseurDemo(ABase, "claire.moreau", "Demo7", "MOREAU", "Claire");
}

uint32_t CreerProfesseurDemo(TBaseXiMrv& ABase, const char* ALogin, const char* AMotDePasse,
                             const char* ANom, const char* APrenom) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  uint32_t dupont = 0;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  // Returns before the account is created, so that a base without the model teacher is not left
  // with a login that belongs to nobody.
  if (dupont == 0) return 0;
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  // The numbers are copied, not the rows behind them: both teachers share one authorisation and
  // one status, and a change to either row affects both.
  professeur.NumeroAutorisation = professeurs.Donnees(dupont).NumeroAutorisation;
  professeur.NumeroStatut = professeurs.Donnees(dupont).NumeroStatut;
  professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
      professeur.NumeroAuthentifiantDalvarin =
          CreerCompteDemo(ABase, GConnex_PersonnelProfs, ALogin, AMotDePasse);
  auto& contraintes = TableDeBase<TXiContraintesProfesseur>(ABase);
  // Unlike the authorisation, the constraints get a row of their own, so changing this teacher's
  // leaves the model's alone.
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  return professeurs.Creer(professeur);
}

}  // namespace calvane
