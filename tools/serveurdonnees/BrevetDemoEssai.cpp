/*
 * Builds the rows an exam record needs and links them by number: exam, class, candidate, teacher,
 * teaching service and ready-made appraisals. Each row is created before the ones that carry its
 * number, so the sequence of steps follows the references and can't be shuffled freely. Rows are
 * changed by copying them out with Donnees, editing the copy and writing it back with Modifier.
 * The work starts only when the subjects, the class and the teacher it relies on are found by
 * their labels and names.
 */
#include "tools/serveurdonnees/BrevetDemoEssai.h"

#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/ClasseDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

namespace {

// The meta-subject of the subject of that label, made when it has none; its long label, which
// the exam's lists show, is its label. 0 when the base has no such subject.
uint32_t MetaMatiereDemo(TBaseXiMrv& ABase, const std::string& ALibelle) {
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  // The label is compared exactly, accents and case included, so callers must spell it as the base
  // does. The first subject that matches ends the search.
  for (const uint32_t numero : matieres.ListeNumeros().Items()) {
    TypeMatiere matiere = matieres.Donnees(numero);
    if (matiere.Libelle != ALibelle) continue;
    // The test is on the row and not on a nonzero number, so a subject whose number leads to no
    // meta-subject gets a new one too.
    if (!metaMatieres.ArticleExiste(matiere.NumeroMetaMatiere)) {
      TypeMetaMatiere meta = metaMatieres.NouvelArticle();
      meta.Libelle = matiere.Libelle;
      meta.CouleurMeta = matiere.CouleurMatiere;
      // matiere is a local copy: the link to the new meta-subject reaches the table only with the
      // Modifier that follows.
      matiere.NumeroMetaMatiere = metaMatieres.Creer(meta);
      matieres.Modifier(numero, matiere);
    }
    // Read from the table again so that a meta-subject just made and one that was already there go
    // through the same test. A long label already filled is kept.
    TypeMetaMatiere meta = metaMatieres.Donnees(matiere.NumeroMetaMatiere);
    if (meta.LibelleLong.empty()) {
      meta.LibelleLong = meta.Libelle;
      metaMatieres.Modifier(matiere.NumeroMetaMatiere, meta);
    }
    return matiere.NumeroMetaMatiere;
  }
  return 0;
}

}  // namespace

void AjouterBrevetDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  // 0 stands for not found. Neither loop stops at a match, so with two rows of the same name the
  // last one listed is kept.
  uint32_t quatriemeA = 0, dupont = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const uint32_t maths = MetaMatiereDemo(ABase, "MATHEMATIQUES");
  const uint32_t francais = MetaMatiereDemo(ABase, "Français");
  // The two meta-subject numbers go into the exam's rows and 4A's number into the class creation.
  // DUPONT's number is only tested here.
  if (quatriemeA == 0 || dupont == 0 || maths == 0 || francais == 0) return;

  auto& examens = TableDeBase<TXiExamenScolaire>(ABase);
  TypeExamenScolaire brevet = examens.NouvelArticle();
  brevet.Abreviation = "DNB";
  brevet.LibelleCourt = "Brevet";
  brevet.LibelleLong = "Diplôme national du brevet";
  const uint32_t examen = examens.Creer(brevet);
  auto& epreuves = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(ABase);
  // Incremented before use, so mathematics takes order 1 and French order 2. Both get the same
  // coefficient.
  uint32_t ordre = 0;
  for (const uint32_t meta : {maths, francais}) {
    TypeRelationExamenScolaireMetaMatiere epreuve = epreuves.NouvelArticle();
    epreuve.NumeroExamenScolaire = examen;
    epreuve.NumeroMetaMatiere = meta;
    epreuve.Ordre = ++ordre;
    epreuve.Coefficient = KNoteUn;
    epreuves.Creer(epreuve);
  }

  // Neither the level nor the class is stored at this point: both are handed over as filled rows
  // to CreerClasseDemo, and the number it returns is what the pupil, the principal teacher and the
  // service refer to.
  TypeNiveau troisieme = TableDeBase<TXiNiveau>(ABase).NouvelArticle();
  troisieme.Libelle = "3EME";
  troisieme.OrigineCreation = OCN_Pre_3EME;
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "3C";
  classe.NumeroExamenScolaire = examen;
  classe.PublierBrevet = true;
  classe.DatePublierBrevet = ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate();
  // Its terms are set as 4A's.
  const uint32_t troisiemeC = CreerClasseDemo(ABase, troisieme, classe, quatriemeA);

  const uint32_t hugo = CreerEleveDemo(ABase, "hugo.roche", "Demo9", "ROCHE", "Hugo");
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // The exam is set on the pupil's row as well as on the class's, with the same number, before he
  // is enrolled in the class.
  TypeEleve candidat = eleves.Donnees(hugo);
  candidat.NumeroExamenScolaire = examen;
  eleves.Modifier(hugo, candidat);
  InscrireEleveDemo(ABase, hugo, troisiemeC);

  const uint32_t blanc = CreerProfesseurDemo(ABase, "marc.blanc", "Demo10", "BLANC", "Marc");
  TableDeBase<TXiRelationClassePP>(ABase).Creer(TypeRelationClassePP{0, troisiemeC, blanc});

  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& services = TableDeBase<TXiService>(ABase);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  // The same label as the one given to MetaMatiereDemo above, which has already shown that such a
  // subject exists, so the service teaches a subject the exam covers.
  service.NumeroMatiere = matieres.MatiereDeLibelle("MATHEMATIQUES");
  service.NumeroProfesseur = blanc;
  service.NumeroClasse = troisiemeC;
  const uint32_t serviceMaths = services.Creer(service);
  // The service is its own parent. Its Ident is read from the stored row, so the row is created
  // first, read back, then written a second time with that Ident.
  service = services.Donnees(serviceMaths);
  service.IdentServicePere = service.Ident;
  services.Modifier(serviceMaths, service);

  // The teachers' profile opens the appraisals' assistant, where BLANC keeps his ready-made
  // yearly appraisals.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(ABase);
  // The right is set on the profile row and not on BLANC's own, so it applies to every teacher who
  // has the same profile number.
  const uint32_t profil = professeurs.Donnees(blanc).NumeroAutorisation;
  if (profils.ArticleExiste(profil)) {
    TypeAutorisationProfesseur droits = profils.Donnees(profil);
    droits.AutInternet.AccesAssistantSaisie = true;
    profils.Modifier(profil, droits);
  }
  TypeFamilleGenerique famille;
  famille.Genre = FG_Annuelle;
  famille.NumeroProfesseur = blanc;
  famille.Libelle = "Bilan de l'année";
  // The family comes first because each appraisal carries its number, along with BLANC's.
  const uint32_t bilan = TableDeBase<TXiFamilleGenerique>(ABase).Creer(famille);
  for (const char* texte : {"Travail sérieux et régulier.", "Des efforts à poursuivre."})
    TableDeBase<TXiAppreciationGenerique>(ABase).Creer(
        TypeAppreciationGenerique{0, bilan, texte, blanc});
  // And one for the report card's overall appraisal, which he writes as principal teacher.
  famille.Genre = Globale;
  // The same local row serves again: it keeps BLANC's number and changes only its kind and label.
  // The inner Creer below yields the second family's number, which the appraisal is then built
  // with.
  famille.Libelle = "Bilan du trimestre";
  TableDeBase<TXiAppreciationGenerique>(ABase).Creer(TypeAppreciationGenerique{
      0, TableDeBase<TXiFamilleGenerique>(ABase).Creer(famille), "Bon trimestre.", blanc});
}

}  // namespace calvane
