/*
 * Looks up a pupil and a subject, then writes one history line that ties them to a past class, a
 * level and two averages. The line stores only numbers of other rows, so the meta-subject, the
 * level and the class are created before it. Both lookups are checked before the first write,
 * which leaves a base without either of them unchanged.
 */
#include "tools/serveurdonnees/SuiviPluriannuelDemoEssai.h"

#include <cstdint>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void AjouterHistoriqueDemo(TBaseXiMrv& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  uint32_t lea = 0;
  // The whole list is read, so the last pupil of that name is kept; 0 means none was found.
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT") lea = numero;
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t maths = 0;
  for (const uint32_t numero : matieres.ListeNumeros().Items())
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
  if (lea == 0 || maths == 0) return;
  TypeMatiere matiere = matieres.Donnees(maths);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  // The new number goes both into the stored subject and into the local copy. The history line
  // below reads that copy, so it gets a valid meta-subject whether one existed or was just made.
  if (!metaMatieres.ArticleExiste(matiere.NumeroMetaMatiere)) {
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = matiere.Libelle;
    meta.CouleurMeta = matiere.CouleurMatiere;
    matiere.NumeroMetaMatiere = metaMatieres.Creer(meta);
    matieres.Modifier(maths, matiere);
  }
  auto& classesPassees = TableDeBase<TXiClasseHistorique>(ABase);
  auto& niveaux = TableDeBase<TXiNiveau>(ABase);
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "5EME";
  TypeClasseHistorique classe = classesPassees.NouvelArticle();
  classe.Nom = "5A";
  // The level's number is kept in classe, from which the history line takes it again below.
  classe.NumeroNiveau = niveaux.Creer(niveau);
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate(), annee, mois, jour);
  auto& historiques = TableDeBase<TXiHistorique>(ABase);
  TypeHistorique ligne = historiques.NouvelArticle();
  ligne.EstPere = true;
  ligne.Annee = static_cast<uint32_t>(annee - 1);
  ligne.NumeroEleve = lea;
  ligne.NumeroMatiere = maths;
  ligne.NumeroMetaMatiere = matiere.NumeroMetaMatiere;
  ligne.GenreClasseHistorique = CH_ClasseHistorique;
  ligne.NumeroClasse = classesPassees.Creer(classe);
  ligne.NumeroNiveau = classe.NumeroNiveau;
  // The second argument counts hundredths: 11 and 50 make 11.5.
  ligne.MoyenneEleve = ComposerNote(13, 0);
  ligne.MoyenneClasse = ComposerNote(11, 50);
  historiques.Creer(ligne);
}

}  // namespace calvane
